#pragma once
// What the side windows share: their light grey ground and raised border, the framed titles
// that hold a control, and the help and exit buttons copied from the button strip.
#include <string>

#include "platform/Colores.h"

class AreaDibujo;
class QWidget;
class Superficie;

inline constexpr ColorWin kFondoVentana = 0xC0C0C0;
inline constexpr ColorWin kGrisVentana = 0x808080;

// The font of the titles and texts the side windows draw.
void PonFuenteVentana(Superficie& s);

// The window's own raised border, two pixels wide just inside its edge.
void DibujaBordeVentana(Superficie& s);

// A framed title at (x, y), 145 by 30, with `control` placed inside it and shown; the title
// (Windows-1252) interrupts the frame's top line.
void DibujaRecuadroTitulo(Superficie& s, QWidget* control, int x, int y, const std::string& titulo);

// A 48 by 48 button of a side window at (x, y) with the pointing hand: the help picture or
// the exit picture of the button strip, and its tooltip (UTF-8).
enum class BotonVentana { Ayuda, Salir };
AreaDibujo* CreaBotonVentana(QWidget* padre, BotonVentana boton, int x, int y, const char* consejo);
