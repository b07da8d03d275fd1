#pragma once
// What every side window shares: its light grey picture with the raised border drawn just
// inside its edge, and its 48 by 48 help and exit buttons cut from the table's button strip.
#include <string>

#include "platform/Colores.h"

class AreaDibujo;
class QWidget;
class Superficie;

inline constexpr ColorWin kFondoLateral = 0xC0C0C0;
inline constexpr ColorWin kGrisLateral = 0x808080;

// Where the two buttons' pictures stand in the second row of the button strip.
inline constexpr int kHojaAyudaX = 294;
inline constexpr int kHojaSalirX = 343;
inline constexpr int kLadoBotonLateral = 48;

// The raised border, two pixels wide: white along the top and the left, grey along the
// bottom and the right.
void DibujaBordeLateral(Superficie& s);

// A picture button whose picture is the strip's cell at (xHoja, 49), with the pointing hand
// and a tooltip (Windows-1252). The caller places it.
AreaDibujo* CreaBotonLateral(QWidget* padre, int xHoja, const std::string& consejo);
