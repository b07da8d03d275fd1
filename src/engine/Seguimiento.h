#pragma once
// What follows each executed move of the turn loop, always in the same order: the end of the
// game, a captured piece sent to its box, the second piece of a two-piece entry, the capture
// and home bonuses, the values left of the throw, the extra throw after a first or second six
// or double, and the hand-over; and the penalty of a third six or double in a row.
#include <string>

#include "base/Tipos.h"

// Where the turn loop goes on after one of its sections.
enum class Continuacion {
    OtroPaso,    // the next step of the same turn (a throw first when NuevaTirada is set)
    NuevoTurno,  // the next active seat's turn
    Mueve,       // record and carry out the current move
    Gana,        // the seat in turn brought its last piece home: the end of the game
    Termina,     // no game in progress any more: the clean-up
    Abandona,    // the game was replaced from inside a message: leave at once, change nothing
};

// After the move just recorded and executed: sends a captured piece to its box (a move of its
// own, kind 6) and sets the count of the next step (20 or 10 for a bonus, 5 for the second
// entering piece) or NuevaTirada. Returns Gana when the seat in turn has every piece home.
Continuacion SigueJugada();

// The third six or double in a row, right after the throw: the throw is not played. Either the
// seat's last moved piece stands home (a message, nothing recorded, the next turn) or the
// current move becomes its penalty move back to the box (kind 11; piece 0 when the seat could
// not move), which the loop then records and carries out (Mueve).
Continuacion TercerSeisODoble();

// The texts of that message for one die or two and the case found: the title, and the text
// (opening and ending joined).
enum class CasoPenalizacion { EnCasa, Vuelve, SinFicha };
std::string TituloPenalizacion(Entero numDados);
std::string TextoPenalizacion(Entero numDados, CasoPenalizacion caso);
