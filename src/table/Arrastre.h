#pragma once
// Manual moving of pieces: in the pause before a throw a person may pick up any piece and
// drop it anywhere it may stand; each drop is recorded and carried out as a manual move.
#include "base/Tipos.h"
#include "platform/Colores.h"

// No destination for a drop.
inline constexpr Entero SinDestino = 999;

// Piece f of seat j is drawn where its hit rectangle (that of its square around the point the
// piece is drawn at) contains (x, y), edges included. Box and home pieces are taken at the
// rank of the last piece there.
bool TocaFicha(Entero jugador, Entero ficha, float x, float y);

// Where a piece of seat s dropped at (x, y) goes: 0 on its own box, its home square on its own
// colour in the centre (`colorBajoPuntero` is the window's pixel there), else the first square
// under the point on which it may stand; SinDestino when none. CasillaOrigen is the square it
// was taken from (a drop back there is found, and then changes nothing).
Entero DestinoSoltar(Entero s, float x, float y, ColorWin colorBajoPuntero);

// Switches manual moving on for the seat in turn, and off again (the seat that was in turn
// comes back and a held piece stays where it was).
void EnciendeMovimientoManual();
void ApagaMovimientoManual();

// Left press at (RatonX, RatonY) with manual moving on: the piece under the pointer is held.
void RecogeFicha();
// Release at (x, y) while a piece is held: the manual move, or the piece put back.
void SueltaFicha(float x, float y);
// A held piece goes back where it stands, as a drop that moves nothing; manual moving goes on.
// Nothing when no piece is held.
void DevuelveFicha();
