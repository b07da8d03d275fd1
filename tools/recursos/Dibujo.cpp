/*
 * Draws dice and hands through the caller's QPainter, in whatever transform it has set. A hand
 * gathers overlapping pieces in one path, Contorno merges them into a single outline, and Manga
 * adds the cuff last, over the wrist. Pen and brush are left changed, so callers set their own
 * afterwards.
 */
#include "Dibujo.h"

namespace dibujo {

void Dado(QPainter& p, const QRectF& r, int valor, const QColor& cuerpo, const QColor& punto,
          double radioPunto) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(cuerpo);
    p.drawRoundedRect(r, r.width() / 6, r.height() / 6);
    const double a = r.width() / 4;
    const QPointF c = r.center();
    auto pip = [&](double dx, double dy) {
        p.setPen(Qt::NoPen);
        p.setBrush(punto);
        p.drawEllipse(QPointF(c.x() + dx * a, c.y() + dy * a), radioPunto, radioPunto);
    };
    // Faces are built up from shared pips: 5 is odd, so it takes the centre, then both diagonals;
    // 6 skips the centre and adds the two side pips.
    if (valor % 2 == 1) pip(0, 0);
    if (valor >= 2) {
        pip(-1, -1);
        pip(1, 1);
    }
    if (valor >= 4) {
        pip(1, -1);
        pip(-1, 1);
    }
    if (valor == 6) {
        pip(-1, 0);
        pip(1, 0);
    }
}

void Contorno(QPainter& p, const QPainterPath& forma, const QColor& relleno) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(relleno);
    // Overlapping pieces make one shape (the default odd-even rule would cut holes).
    QPainterPath una = forma;
    una.setFillRule(Qt::WindingFill);
    p.drawPath(una.simplified());
}

void Manga(QPainter& p, double x, double y, double ancho, double alto) {
    QPainterPath manga;
    manga.addRect(QRectF(x, y, ancho, alto));
    Contorno(p, manga, Qt::white);
}

void ManoSenalando(QPainter& p, const QColor& color) {
    QPainterPath mano;
    mano.addRoundedRect(QRectF(11, 1, 5, 17), 2.5, 2.5);
    mano.addRoundedRect(QRectF(15, 10, 4, 8), 2, 2);
    mano.addRoundedRect(QRectF(18, 11, 4, 8), 2, 2);
    mano.addRoundedRect(QRectF(21, 12, 4, 8), 2, 2);
    mano.addRoundedRect(QRectF(10, 14, 16, 13), 3, 3);
    mano.addPolygon(QPolygonF({{10, 16}, {5, 14}, {3, 16}, {9, 24}}));
    // addPolygon leaves the thumb's outline open, so it is closed before merging.
    mano.closeSubpath();
    Contorno(p, mano, color);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(18, 13, 18, 17);
    p.drawLine(21, 14, 21, 18);
    Manga(p, 11, 26, 14, 5);
}

}  // namespace dibujo
