#pragma once
// Move legality: where a piece may go with a value, barriers, captures, which pieces of the
// seat in turn can move a value and the choice of a value on the count switches. Nothing
// here changes the board.
#include "base/Tipos.h"

// ---- Results (owner: this file) ------------------------------------------------------------
// Each call of the routine that fills them sets them anew; nothing else resets them.
// Destination of the last CalculaDestino, -1 when the move is refused.
extern Entero DestinoCalculado;
// FichaMovible[f]: piece f of the seat in turn can move the value CalculaFichasMovibles looked
// at last (flags). [0] is unused. Asked about one piece while the seat has no barrier, it
// leaves the other entries as they were.
extern Entero FichaMovible[9];
// Barriers of the seat in turn on the ring and the slot-1 piece of each, in square order.
extern Entero NumBarreras;
extern Entero PiezaBarrera[5];
// The seat in turn must open a barrier with this value (flag); only barrier pieces can move.
extern Entero AbrirBarrera;

// ---- Inputs written elsewhere, read here ----------------------------------------------------
// State of the count switches 0..4 of the count-choice panel (flags). The panel writes them
// and calls SeleccionaValor, which keeps at most one split-value switch on. Switch 0 stands
// for the undivided value, is never shown and starts on; the panel leaves it on.
extern Entero EstadoBuleano[5];
// Owner: the computer player's analysis of the legal moves (written by EligeJugada).
// The seat must count a split value: no possible first move counts the undivided value.
extern Entero ObligadoDesglosar;
// The chosen move is a compulsory exit from the box; reset at every throw step.
extern Entero SacarObligatorio;

// Arguments these routines only read are taken by value, so callers may pass any expression.
//
// May a piece of `jugador` standing on `origen` (0 = in its box) count `pasos`? Sets
// DestinoCalculado. `ficha` 0 asks about "some piece on that square": the rules about one
// particular piece (only the lowest piece leaves the box; of a pair only slot 1 moves) are
// then not applied.
bool CalculaDestino(Entero jugador, Entero pasos, Entero origen, Entero ficha = 0);
// Slots 1 and 2 hold pieces of one seat, except on start squares without BarreraEnSalida and
// on the other safe squares without BarreraEnSeguro.
bool HayBarrera(Entero casilla);
// A piece of `jugador` arriving on `casilla` captures (asked before it is placed).
bool HayFichaParaComer(Entero jugador, Entero casilla);
// Fills FichaMovible for the seat in turn (every piece, or only `ficha` when it is not 0 and
// the seat has no barrier), NumBarreras, PiezaBarrera and AbrirBarrera.
void CalculaFichasMovibles(Entero pasos, Entero ficha);
// Count switch `indice` (0..4) has changed or been preselected: keeps one split switch on,
// sets IndiceValor and PasosJugada and recomputes the movable pieces. With every switch off
// no piece is movable.
void SeleccionaValor(Entero indice);
