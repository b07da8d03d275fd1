#pragma once
// The empty board: frame, playing area, home bands, squares, centre triangles, start squares,
// corner boxes with their emblem, safe circles and square numbers. Drawn once and kept as the
// window's background picture and in Pic_TableroVacio, from which every erase copies.
#include "base/Tipos.h"

// Draws the board on the table window (after a start, a load or a change of the colour
// rotation) and stores it.
void DibujaTablero();

// The 32 by 32 figures of the sprite sheet shown in the middle of a corner box.
inline constexpr int kEmblemaX = 102, kEmblemaY = 1;
inline constexpr int kSignoVictoriaX = 102, kSignoVictoriaY = 34;

// The white box in the middle of seat j's corner box, outlined black (under the emblem; the
// end of a game blinks it with the victory sign).
void DibujaCuadroCentral(Entero jugador);
// Copies the figure at (xFigura, yFigura) of the sprite sheet into the middle of seat j's box.
void CopiaFiguraCuadro(Entero jugador, int xFigura, int yFigura);
