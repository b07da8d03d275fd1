#pragma once
// A new game with the present settings: the table and the recorder cleared, every piece in its
// box, the settings sent to the clients of a network game, the start question, the draw for
// the seat that begins, and the game itself, which runs inside this call.
#include <string>

#include "base/Tipos.h"

// Returns when the new game has ended, or when its draw was abandoned (network play ended, or
// another game was started from inside one of its waits or messages).
void EmpiezaPartida();

// A stored position just loaded goes on from its turn, its game played inside this call; one
// without a game in progress is only taken (there is no turn to step back over).
void SigueCargada();
// The situation saved before network play ("ZUDEN33.ARE") goes on; when it cannot be loaded
// the user is told and a new game with the present settings takes its place.
void RestauraAntesDeRed();

// The draw: every active seat throws, in the order of play, and the seats with the highest
// total throw again until one is left; the winner is left in Turno. False when the draw was
// abandoned without a winner (Turno is then meaningless).
bool SorteaJugadorInicial();

// A new four-digit game code for a network game, "0001" to "9999".
std::string NuevoCodigoPartida();

// Every piece in its box and the board empty (every slot of every square): the board of a new
// game, and of the tests' positions.
void VaciaTablero();

// The state of a game before its draw, the one place it is reset: the board of VaciaTablero, no
// move recorded and a fresh move list, no six or double counted, no throw or move awaited, the
// recorder off and no slow choice of the computer counted. The settings, the turn and the
// current throw are left alone (the settings' defaults are PonValoresPorDefecto's). The new game
// and the tests' positions start from it.
void ReiniciaPartida();
