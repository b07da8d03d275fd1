#pragma once
// Small drawing pieces shared by the pointers and the pictures.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace dibujo {

// The four seat colours and the pale skin of the hands.
inline const QColor kVerde(0, 128, 0);
inline const QColor kRojo(255, 0, 0);
inline const QColor kAzul(0, 0, 255);
inline const QColor kAmarillo(255, 255, 0);
inline const QColor kPiel(255, 226, 190);

// A die of the given face value drawn in a square, with rounded corners.
void Dado(QPainter& p, const QRectF& r, int valor, const QColor& cuerpo, const QColor& punto,
          double radioPunto);

// Fills overlapping pieces as one shape, outlined in black.
void Contorno(QPainter& p, const QPainterPath& forma, const QColor& relleno);
// The white shirt cuff at the wrist.
void Manga(QPainter& p, double x, double y, double ancho, double alto);
// A hand pointing up with the index finger, drawn in a 32 by 32 square with the tip at
// (13, 1).
void ManoSenalando(QPainter& p, const QColor& color);

}  // namespace dibujo
