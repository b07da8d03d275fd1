#pragma once
// The turn loop: one call plays a whole game, turn after turn, from the present position to
// its end. While it waits for a person, for another machine or for the pause before a throw
// it lets pending events run; the handlers that run then talk to it only through the flags
// below, the current move (engine/Jugadas.h) and the receive queue ColaRed.
#include <string>

#include "base/Tipos.h"

// ---- Flags and texts of the loop (owner: this file) ------------------------------------------
// PartidaEnCurso lives with the state record (engine/Ajustes.h), NuevaTirada with the move
// records (engine/Jugadas.h); the loop writes both.

// The pause before a throw is on. Set to PausaJugadas at each throw step; cleared by the
// table when the person ends the pause, by the loop for a remote throw and by a new game.
extern Entero EsperandoTirada;
// A person at this machine must choose the move. Set at each choice step; cleared by the loop
// when the move is decided without a person, by the table when the person has chosen, and by
// a new game.
extern Entero EsperandoJugada;
// A remote move is awaited. Set and cleared by the loop around that wait.
extern Entero EsperandoMensajeRed;
// Events run between two steps, before the next step has taken its move number (every other
// wait of the loop runs after it). Set and cleared by the loop around that pass; read by the
// exit's rewind, which the close box can reach there.
extern Entero EntrePasos;
// The prompt of the status line. Written by the loop and the guidance line; emptied before
// each choice.
extern std::string MensajeTurno;
// Time of day, in seconds since midnight, at which the present throw step began (network
// play; the turn panel shows the time since then).
extern float InicioEspera;
// The 18 payload characters of the last move message taken from ColaRed.
extern std::string MensajeJugadaRed;

// Each start, load or restore of a game takes a new generation. A loop or sequence that finds
// another generation than the one it began with after letting events run (its game was
// replaced by one started from inside its wait) ends at once and changes nothing more.
// Written by NuevaGeneracionPartida only; read by the loops.
extern unsigned long GeneracionPartida;
// Starts a new generation and returns it. Called by the new game, by JuegaPartida, and by
// whoever loads or restores a game over one that may be waiting.
unsigned long NuevaGeneracionPartida();

// The chooser the loop runs before every move decided at this machine: EligeJugada. The
// headless runner wraps it to time the computer's choices.
extern void (*EligeJugadaLocal)();

// Plays from the present position until the game ends or is no longer in progress; then the
// clean-up: no game in progress, NumJugadas 0, the empty board, the recorder hidden. Expects
// Turno and NumJugadas one step behind the next move: a new game leaves the seat before the
// first player and NumJugadas 0; a stored position passes through RetrocedeTurno first.
void JuegaPartida();

// Turno back to the previous active seat and NumJugadas one lower, so that JuegaPartida
// resumes a stored position with the same seat throwing the same move number.
void RetrocedeTurno();

// The status-line prompt before a throw: the seat's name and " lanza el dado" or
// " lanza los dados".
std::string TextoLanza(Entero jugador);
