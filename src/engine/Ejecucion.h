#pragma once
// Carrying out one recorded move: forward as it was played, or backward to take it back.
// Every move of a game goes through here (the captured piece sent to its box and the penalty
// of a third six or double included), and so do the recorder's replays and undos and the
// manual moves; the computer's look-ahead does not.
#include <vector>

#include "base/Tipos.h"

// ---- Results (owner: this file; written by EjecutaJugada and AplicaJugada) ------------------
// The move just executed captured a piece (flag); read by the follow-up to send the captured
// piece to its box and to give the capture bonus. The captured piece's own move to its box
// (kind 6) leaves it set, so the follow-up still knows afterwards that the capture happened;
// every other move sets or clears it. FichaComida (engine/Jugadas.h) names the victim.
extern Entero HayCaptura;
// The point the walking piece is heading for in the present step (drawing coordinates).
// Written at the start of every step of a walk and read by that step; kept between moves.
extern Entero DestinoX;
extern Entero DestinoY;

inline constexpr Entero EjecutaAdelante = 1;
inline constexpr Entero EjecutaAtras = 2;

// Carries out record NumJugadas of Jugadas: modo 1 forward, 2 backward. Marks the values the
// move counts, lifts the piece, walks it along its path on the table (unless SinRecorrido),
// puts it down and brings the board, the box and home counts and PrimeraEnEspera up to date.
// The board is always brought up to date, even when the game stops being in progress during
// the walk: then only the drawing is left out.
void EjecutaJugada(Entero modo);

// The same changes to the data, with no drawing, sound or wait.
void AplicaJugada(Entero modo);

// ---- Taking moves back (the recorder's steps back, its restore and the exit's rewind) --------
// Takes back the last recorded move, the one before NumJugadas (walking it back unless
// SinRecorrido); Turno becomes the seat that made it. False, with nothing done, when no move
// of the game is left to take back.
bool DeshaceJugada();
// Takes moves back down to the record that began the throw the present position belongs to
// (the first one whatever its record says when `primeroSiempre`: the move being chosen is not
// recorded yet), then NumDobles is again the count of sixes or doubles before that throw.
void VuelveAInicioTirada(bool primeroSiempre);
// The exit's rewind of an interrupted throw, before the game is saved: a throw already made
// is taken back to its start without walking; a throw made with no move of it recorded yet
// gives back the count of sixes or doubles it changed. The throw is made again when the game
// resumes. Between two steps of the loop the position is taken as the next step's wait would see
// it.
void RebobinaTirada();

// The squares of a walk of seat `jugador` from `desde` to `hasta`, each square reached in
// order (the box is left through the start square). Empty when the walk is a jump: `hasta`
// is the box, or cannot be reached along the path within one path's length.
std::vector<Entero> CasillasDelRecorrido(Entero jugador, Entero desde, Entero hasta);
