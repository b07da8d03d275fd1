#pragma once
// Pieces every modal window of the program shares: its raised frame and its 48 by 48 picture
// buttons cut from the table's button strip.
#include <string>

#include "platform/Superficie.h"

// Cells of the button strip's message row (y 49) that the windows' buttons show.
inline constexpr int kLadoBotonHoja = 48;
inline constexpr int kFilaBotonesHoja = 49;
inline constexpr int kHojaSi = 0, kHojaNo = 49, kHojaAyuda = 294, kHojaSalir = 343;

// The raised frame two pixels wide just inside a W by H picture: white along the top and the
// left, grey along the bottom and the right.
void MarcoRealzado(Superficie& s, int W, int H);

// A picture button at (x, y) of `padre` showing the strip's cell at (xHoja, 49), with the
// pointing hand and a tooltip (Windows-1252). It takes no keyboard focus.
AreaDibujo* BotonDeHoja(QWidget* padre, int x, int y, int xHoja, const std::string& consejo);
