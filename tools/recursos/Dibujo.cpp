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

}  // namespace dibujo
