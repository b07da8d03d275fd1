#pragma once
// What the settings windows draw alike: their light grey ground and the framed titles that
// hold a control.
#include <string>

#include "platform/Colores.h"

class QWidget;
class Superficie;

inline constexpr ColorWin kFondoVentana = 0xC0C0C0;
inline constexpr ColorWin kGrisVentana = 0x808080;

// The font of the titles and texts the settings windows draw.
void PonFuenteVentana(Superficie& s);

// A framed title at (x, y), 145 by 30, with `control` placed inside it and shown; the title
// (Windows-1252) interrupts the frame's top line.
void DibujaRecuadroTitulo(Superficie& s, QWidget* control, int x, int y, const std::string& titulo);
