#pragma once
// Modes of the table window that the turn engine reads and resets. The engine cannot look at
// a widget, so the table keeps these here and the engine sees them as plain data.
//
// Written by the table window's handlers (move recorder, manual moving, the exit button, the
// mouse); reset by the turn loop at every throw and by a new game as noted. All live for the
// whole run.
#include "base/Tipos.h"

// The move recorder is on (browsing): replays jump and never capture. Written by the
// recorder; cleared by a new game. Flag.
extern Entero GrabadoraEncendida;
// A piece is being dragged by hand: its move jumps and never captures. Written by manual
// moving; cleared at every throw step. Flag.
extern Entero ArrastrandoFicha;
// Manual moving of pieces is switched on. Written by the options popup; cleared at every
// throw step and right after the pause before a throw. Flag.
extern Entero MovimientoManual;
// Moves are carried out without their walk. Written by the exit button around the rewind of
// an interrupted throw. Flag.
extern Entero SinRecorrido;
// Last horizontal pointer position over the board, 999 when the pointer is elsewhere. Written
// by the table's mouse handlers; passed back by the turn loop when it refreshes the pointer.
extern float UltimoRatonX;

// The buttons of the button bar by number (the engine gives the settings button a pointer).
inline constexpr Entero BotonNueva = 1, BotonPersonal = 2, BotonNormas = 3, BotonTutor = 4,
                        BotonEstadis = 5, BotonHistoric = 6, BotonAyuda = 7, BotonSalir = 8,
                        BotonMensaRed = 9;

// Pointer names the engine gives the table window (the platform matches them without regard
// to case): the default arrow, the hourglass, and the program's own hands.
inline constexpr const char* PunteroNormal = "Flecha";
inline constexpr const char* PunteroEspera = "RelojArena";
inline constexpr const char* PunteroManoAbierta = "ManoAbie";
inline constexpr const char* PunteroManoIndice = "ManoIndice";
