#pragma once
// Fonts are sized at 96 dots per inch whatever the screen reports, so that a size given in
// points always gives the pixel heights the layout was made for (8.25 points is 11 pixels).
// The Windows faces the windows ask for are served by metric-compatible free faces.
#include <QFont>
#include <string>

struct Fuente {
    std::string nombre = "Arial";
    double puntos = 8.25;
    bool negrita = false;
    bool cursiva = false;

    bool operator==(const Fuente&) const = default;
};

// Em height in pixels of a size in points at 96 dpi, a half to the even neighbour.
int PixelesDePuntos(double puntos);

// The face that stands in for a Windows face name (matched without regard to case):
// "Arial" and "MS Sans Serif" -> "Liberation Sans", "Courier New" -> "Liberation Mono";
// any other name is passed on unchanged.
std::string FamiliaDe(const std::string& nombre);

// A Qt font for the description: pixel-sized (never point-sized, which would follow the
// screen's dpi) and without antialiasing, so that text pixels are the drawing colour only.
QFont QFontDe(const Fuente& fuente);
