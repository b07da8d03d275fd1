/*
 * Turns a font description into a QFont, replacing the face name through FamiliaDe and the point
 * size through PixelesDePuntos.
 */
#include "platform/Fuentes.h"

#include <QString>
#include <algorithm>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "base/Tipos.h"

// At 96 dots per inch 6.75 points give 6.75 * 96 / 72 = 9 pixels.
int PixelesDePuntos(double puntos) { return static_cast<int>(RedondeaPar(puntos * 96.0 / 72.0)); }

std::string FamiliaDe(const std::string& nombre) {
    std::string clave = Minusculas(nombre);
    if (clave == "arial" || clave == "ms sans serif") return "Liberation Sans";
    if (clave == "courier new") return "Liberation Mono";
    return nombre;
}

QFont QFontDe(const Fuente& fuente) {
    QFont f(QString::fromStdString(FamiliaDe(fuente.nombre)));
    // Qt refuses a pixel size of zero or less, so the smallest sizes are raised to 1.
    f.setPixelSize(std::max(1, PixelesDePuntos(fuente.puntos)));
    f.setBold(fuente.negrita);
    f.setItalic(fuente.cursiva);
    // Text drawn in one colour only, measured as the windows measured it (no kerning).
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setKerning(false);
    return f;
}
