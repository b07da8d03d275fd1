// The picture sheets the windows copy from, at the coordinates they copy: the button strip,
// the sprite sheet, the two board previews, the history page picture, the splash and the
// program icon.
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "Dibujo.h"
#include "Generador.h"

using namespace dibujo;

namespace {

// Since y grows downwards, angles given to std::cos and std::sin turn clockwise on the picture,
// with -kPi / 2 pointing up. drawArc counts the other way, anticlockwise, in sixteenths of a
// degree.
constexpr double kPi = 3.14159265358979323846;

// RGB32 has no transparency, and a new QImage starts with undefined pixels, so the fill is what
// shows wherever nothing is drawn.
QImage Lienzo(int ancho, int alto, const QColor& fondo) {
    QImage im(ancho, alto, QImage::Format_RGB32);
    im.fill(fondo);
    return im;
}

// The size is in pixels, not points, so the letters do not depend on the screen resolution. Qt
// uses another face if this one is not installed, which changes the lettering in the pictures.
QFont Letra(int pixeles, bool negrita) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

// Draws grueso nested one-pixel frames, light above and left, dark below and right, or the reverse
// when hundido. QRect's right and bottom are its last pixels, so a 48 by 48 face with grueso 2
// gets frames at 0 to 47 and 1 to 46, all inside r.
void Biselado(QPainter& p, const QRect& r, bool hundido, int grueso) {
    const QColor luz = hundido ? QColor(96, 80, 64) : Qt::white;
    const QColor sombra = hundido ? Qt::white : QColor(96, 80, 64);
    for (int k = 0; k < grueso; ++k) {
        const QRect q = r.adjusted(k, k, -k, -k);
        p.setPen(luz);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(sombra);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    }
}

// ---- button strip: nine bar buttons in row 0, the side windows' buttons in row 1 ----

using Pictograma = std::function<void(QPainter&)>;

// Draws one face at the painter's origin, so the caller translates to the cell first. The bevel
// comes before antialiasing is switched on, which keeps its lines sharp. An empty dibuja leaves a
// blank face; calling it would throw.
void CaraBoton(QPainter& p, const Pictograma& dibuja) {
    QLinearGradient g(0, 0, 0, 48);
    g.setColorAt(0, QColor(248, 240, 220));
    g.setColorAt(1, QColor(212, 200, 172));
    p.fillRect(QRect(0, 0, 48, 48), g);
    Biselado(p, QRect(0, 0, 48, 48), false, 2);
    if (!dibuja) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    dibuja(p);
    p.restore();
}

// Strokes the path twice, first dark and 2.5 wider, then in colour, which leaves a rim of 1.25 on
// either side. The whole path gets the dark pass first, so where two strokes cross, as in
// Cancelar, no rim cuts through the colour.
void TrazoDoble(QPainter& p, const QPainterPath& camino, const QColor& color, double grueso) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color.darker(180), grueso + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camino);
    p.setPen(QPen(color, grueso, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camino);
}

// The barbs step back 7 from the tip at 0.6 radians either side of the shaft. For Salir's arrow,
// from (23, 24) to (42, 24), the angle is 0 and they end near (36.2, 28) and (36.2, 20). Shaft and
// head share one path so that TrazoDoble rims them together.
void Flecha(QPainter& p, QPointF desde, QPointF hasta, const QColor& color) {
    QPainterPath c;
    c.moveTo(desde);
    c.lineTo(hasta);
    const double ang = std::atan2(hasta.y() - desde.y(), hasta.x() - desde.x());
    const double l = 7;
    c.moveTo(hasta.x() - l * std::cos(ang - 0.6), hasta.y() - l * std::sin(ang - 0.6));
    c.lineTo(hasta);
    c.lineTo(hasta.x() - l * std::cos(ang + 0.6), hasta.y() - l * std::sin(ang + 0.6));
    TrazoDoble(p, c, color, 3.5);
}

void NuevaPartida(QPainter& p) {
    p.save();
    // The die is drawn around the origin, so it tilts about its own centre, which lands on (17,
    // 19). The restore keeps this tilt from adding to the second die's.
    p.translate(17, 19);
    p.rotate(-14);
    Dado(p, QRectF(-10, -10, 20, 20), 5, Qt::white, Qt::black, 1.8);
    p.restore();
    p.save();
    p.translate(30, 30);
    p.rotate(10);
    Dado(p, QRectF(-10, -10, 20, 20), 3, QColor(255, 250, 200), QColor(200, 0, 0), 1.8);
    p.restore();
    // A star: it starts afresh.
    QPainterPath estrella;
    // Ten corners 36 degrees apart, at radius 7 and 3 by turns, make five points; the first is
    // straight up, at (37, 4).
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 3.0 : 7.0;
        const double a = -kPi / 2 + k * kPi / 5;
        const QPointF q(37 + r * std::cos(a), 11 + r * std::sin(a));
        k ? estrella.lineTo(q) : estrella.moveTo(q);
    }
    estrella.closeSubpath();
    p.setPen(QPen(QColor(160, 100, 0), 1));
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(estrella);
}

// Sixteen corners 22.5 degrees apart, at r and 0.72 r by turns, make eight teeth: with r = 8 the
// inner corners sit at 5.76. The path must keep its default fill rule, since winding fill would
// close the hole.
void Engranaje(QPainter& p, QPointF c, double r) {
    QPainterPath rueda;
    for (int k = 0; k < 16; ++k) {
        const double a = k * kPi / 8;
        const double rr = k % 2 ? r * 0.72 : r;
        const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        k ? rueda.lineTo(q) : rueda.moveTo(q);
    }
    rueda.closeSubpath();
    // The hole in the middle: odd-even fill.
    rueda.addEllipse(c, r * 0.3, r * 0.3);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(150, 150, 160));
    p.drawPath(rueda);
}

void Personalizar(QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 90), 1.2));
    p.setBrush(QColor(70, 110, 210));
    QPainterPath cuerpo;
    cuerpo.moveTo(9, 41);
    cuerpo.cubicTo(9, 26, 33, 26, 33, 41);
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
    p.setBrush(kPiel);
    p.drawEllipse(QPointF(21, 17), 7.5, 8.5);
    Engranaje(p, QPointF(35, 33), 8);
}

void Normas(QPainter& p) {
    p.setPen(QPen(QColor(80, 40, 10), 1));
    p.setBrush(QColor(150, 70, 30));
    p.drawRoundedRect(QRectF(6, 12, 36, 28), 2, 2);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{8, 13}, {23.5, 15}, {23.5, 38}, {8, 36}}));
    p.drawPolygon(QPolygonF({{24.5, 15}, {40, 13}, {40, 36}, {24.5, 38}}));
    p.setPen(QPen(QColor(60, 60, 160), 1));
    for (int k = 0; k < 6; ++k) {
        const double y = 19 + k * 3;
        p.drawLine(QPointF(11, y), QPointF(21, y + 0.6));
        p.drawLine(QPointF(27, y + 0.6), QPointF(37, y));
    }
}

void Tutor(QPainter& p) {
    p.setPen(QPen(QColor(230, 150, 0), 2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 7; ++k) {
        // From 180 to 360 degrees in steps of 30, so the rays go over the top of the bulb and none
        // runs into the base below it.
        const double a = kPi + k * kPi / 6;
        p.drawLine(QPointF(24 + 14 * std::cos(a), 19 + 14 * std::sin(a)),
                   QPointF(24 + 18 * std::cos(a), 19 + 18 * std::sin(a)));
    }
    QRadialGradient brillo(QPointF(21, 16), 12);
    brillo.setColorAt(0, QColor(255, 255, 220));
    brillo.setColorAt(1, QColor(255, 210, 40));
    p.setPen(QPen(QColor(140, 100, 0), 1));
    p.setBrush(brillo);
    QPainterPath bombilla;
    // The neck starts at y 25, inside a circle that reaches 29. Winding fill and simplified make
    // them one outline; odd-even would leave the overlap unfilled.
    bombilla.setFillRule(Qt::WindingFill);
    bombilla.addEllipse(QPointF(24, 19), 10, 10);
    bombilla.addRect(QRectF(19.5, 25, 9, 6));
    p.drawPath(bombilla.simplified());
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(19, 31, 10, 8), 2, 2);
    p.drawLine(QPointF(19, 34), QPointF(29, 34));
    p.drawLine(QPointF(19, 36.5), QPointF(29, 36.5));
}

void Estadisticas(QPainter& p) {
    const QColor colores[] = {kVerde, kRojo, kAzul, kAmarillo};
    const double altos[] = {12, 22, 27, 16};
    p.setPen(QPen(Qt::black, 1));
    for (int k = 0; k < 4; ++k) {
        p.setBrush(colores[k]);
        // Bars grow upwards from a common foot at y 39: the first is 12 tall, so its top is at 27.
        // They are 6 wide at a pitch of 7.
        p.drawRect(QRectF(12 + k * 7, 39 - altos[k], 6, altos[k]));
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(9, 8), QPointF(9, 40));
    p.drawLine(QPointF(9, 40), QPointF(42, 40));
}

void Historico(QPainter& p) {
    p.setPen(QPen(QColor(20, 30, 90), 1));
    p.setBrush(QColor(40, 70, 170));
    p.drawRoundedRect(QRectF(9, 7, 30, 35), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(15, 10, 21, 29));
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.drawLine(QPointF(18, 14), QPointF(33, 14));
    p.setPen(QPen(QColor(0, 160, 0), 1));
    for (int k = 0; k < 5; ++k) p.drawLine(QPointF(18, 19 + k * 4), QPointF(33, 19 + k * 4));
    p.setPen(QPen(QColor(160, 160, 170), 2));
    p.setBrush(Qt::NoBrush);
    // The rings go last because they cross the page's left edge, running from x 10 on the cover to
    // x 18 on the page.
    for (int k = 0; k < 3; ++k) p.drawEllipse(QRectF(10, 12 + k * 9, 8, 5));
}

void Ayuda(QPainter& p) {
    QRadialGradient g(QPointF(20, 18), 20);
    g.setColorAt(0, QColor(110, 160, 255));
    g.setColorAt(1, QColor(20, 60, 190));
    p.setPen(QPen(QColor(10, 30, 110), 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(24, 24), 16, 16);
    p.setFont(Letra(26, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(8, 8, 32, 33), Qt::AlignCenter, QStringLiteral("?"));
}

void Salir(QPainter& p) {
    p.setPen(QPen(QColor(40, 30, 20), 1));
    p.setBrush(QColor(40, 40, 50));
    p.drawRect(QRectF(9, 7, 18, 34));
    p.setBrush(QColor(170, 100, 40));
    // The open leaf: its free edge is 4 lower than its hinge edge, so it seems to swing towards
    // the viewer. The arrow then starts in the dark gap between x 19 and 27.
    p.drawPolygon(QPolygonF({{9, 7}, {19, 11}, {19, 45}, {9, 41}}));
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QPointF(17, 27), 1.3, 1.3);
    Flecha(p, QPointF(23, 24), QPointF(42, 24), QColor(220, 30, 30));
}

// The tail starts 1 above the bottom edge so that it overlaps the body, and united then gives one
// outline with no line between them. For r = (5, 8, 26, 17) with the tail on the left, it hangs
// around x 11 and its tip is at (7, 31).
void Globo(QPainter& p, const QRectF& r, bool colaIzquierda, const QColor& color) {
    QPainterPath g;
    g.addRoundedRect(r, 6, 6);
    QPainterPath cola;
    const double x = colaIzquierda ? r.left() + 6 : r.right() - 6;
    const double dx = colaIzquierda ? -4 : 4;
    cola.moveTo(x - 3, r.bottom() - 1);
    cola.lineTo(x + dx, r.bottom() + 6);
    cola.lineTo(x + 3, r.bottom() - 1);
    cola.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(color);
    p.drawPath(g.united(cola));
}

void Charla(QPainter& p) {
    Globo(p, QRectF(5, 8, 26, 17), true, Qt::white);
    Globo(p, QRectF(17, 20, 26, 16), false, QColor(255, 240, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(24 + k * 6, 28), 1.6, 1.6);
}

void Aceptar(QPainter& p) {
    QPainterPath c;
    c.moveTo(11, 25);
    c.lineTo(20, 35);
    c.lineTo(37, 12);
    TrazoDoble(p, c, QColor(0, 170, 0), 6);
}

void Cancelar(QPainter& p) {
    QPainterPath c;
    c.moveTo(14, 14);
    c.lineTo(34, 34);
    c.moveTo(34, 14);
    c.lineTo(14, 34);
    TrazoDoble(p, c, QColor(220, 20, 20), 6);
}

void Carpeta(QPainter& p) {
    p.setPen(QPen(QColor(130, 90, 0), 1));
    p.setBrush(QColor(240, 190, 60));
    p.drawPolygon(QPolygonF({{6, 18}, {16, 18}, {19, 21}, {40, 21}, {40, 41}, {6, 41}}));
    p.setBrush(QColor(255, 215, 100));
    // The front leaf shares its bottom corners with the back one and leans right at the top, so
    // the folder looks open. It is drawn second to cover the back.
    p.drawPolygon(QPolygonF({{6, 41}, {11, 26}, {45, 26}, {40, 41}}));
}

void Cargar(QPainter& p) {
    Carpeta(p);
    Flecha(p, QPointF(27, 36), QPointF(27, 8), QColor(0, 160, 0));
}

void Guardar(QPainter& p) {
    p.setPen(QPen(QColor(10, 20, 60), 1));
    p.setBrush(QColor(40, 60, 150));
    p.drawPolygon(QPolygonF({{8, 7}, {36, 7}, {41, 12}, {41, 41}, {8, 41}}));
    p.setBrush(QColor(190, 195, 205));
    p.drawRect(QRectF(15, 7, 18, 11));
    p.setBrush(QColor(40, 60, 150));
    p.drawRect(QRectF(27, 9, 4, 7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 24, 25, 17));
    p.setPen(QPen(QColor(120, 120, 200), 1));
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(15, 29 + k * 4), QPointF(34, 29 + k * 4));
}

void Borrar(QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(QColor(160, 165, 175));
    p.drawPolygon(QPolygonF({{13, 15}, {35, 15}, {32, 42}, {16, 42}}));
    p.drawRoundedRect(QRectF(10, 10, 28, 5), 1.5, 1.5);
    p.drawRect(QRectF(20, 7, 8, 3));
    p.setPen(QPen(QColor(80, 80, 90), 1.5));
    for (double x : {19.0, 24.0, 29.0})
        p.drawLine(QPointF(x, 19), QPointF(x - (x - 24) * 0.15, 38));
}

// Cells are 48 wide at a pitch of 49, so one pixel of background separates them and none trails at
// the end: 9 * 49 - 1 = 440 by 97. A button's place in fila0 or fila1 fixes its place in the
// strip, so reordering them changes what the windows copy.
QImage TiraBotones() {
    QImage im = Lienzo(9 * 49 - 1, 2 * 49 - 1, QColor(192, 96, 64));
    const Pictograma fila0[9] = {NuevaPartida, Personalizar, Normas, Tutor, Estadisticas,
                                 Historico,    Ayuda,        Salir,  Charla};
    // A nullptr becomes an empty Pictograma, for which CaraBoton draws a blank face.
    const Pictograma fila1[9] = {Aceptar, Cancelar, Cargar, Guardar, Borrar,
                                 nullptr, Ayuda,    Salir,  nullptr};
    QPainter p(&im);
    for (int k = 0; k < 9; ++k) {
        for (int fila = 0; fila < 2; ++fila) {
            p.save();
            p.translate(k * 49, fila * 49);
            CaraBoton(p, fila ? fila1[k] : fila0[k]);
            p.restore();
        }
    }
    return im;
}

// ---- sprite sheet ----

// Recorder button symbols, drawn into a button's rectangle.
void SimboloGrabadora(QPainter& p, int boton, const QRect& r, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Halved as a double: QRect::center rounds to a whole pixel, which would put the symbol half a
    // pixel off in a button 13 high.
    const double cy = r.top() + r.height() / 2.0;
    // x is the tip and the base lies 5 behind it. With sentido -1 and the tip at cx - 4.5, the
    // base is at cx + 0.5, exactly where the second triangle of automatic back has its tip.
    auto triangulo = [&](double x, int sentido) {  // sentido -1 points left
        p.drawPolygon(
            QPolygonF({{x, cy}, {x - 5.0 * sentido, cy - 3.5}, {x - 5.0 * sentido, cy + 3.5}}));
    };
    const double cx = r.left() + r.width() / 2.0;
    // Button 1, the power switch, has no case: BotonGrabadora draws it and returns before calling
    // this.
    switch (boton) {
        case 2:  // back one
            p.drawRect(QRectF(cx - 4.5, cy - 3.5, 1.6, 7));
            triangulo(cx - 2.5, -1);
            break;
        case 3:  // forward one
            triangulo(cx + 2.5, 1);
            p.drawRect(QRectF(cx + 3, cy - 3.5, 1.6, 7));
            break;
        case 4:  // automatic back
            triangulo(cx - 4.5, -1);
            triangulo(cx + 0.5, -1);
            break;
        case 5:  // automatic forward
            triangulo(cx - 0.5, 1);
            triangulo(cx + 4.5, 1);
            break;
        case 6: {  // restore the game from here: a turning arrow
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(color, 1.6));
            // Runs from twelve o'clock 270 degrees anticlockwise to three o'clock, leaving the
            // upper right quarter open. The head sits at the twelve o'clock end and points right,
            // into that gap.
            p.drawArc(QRectF(cx - 4, cy - 4, 8, 8), 90 * 16, 270 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawPolygon(QPolygonF({{cx, cy - 6.5}, {cx + 3.5, cy - 4}, {cx, cy - 1.5}}));
            break;
        }
        default:
            break;
    }
}

// abajo swaps the light and dark edges and turns the symbol green. Antialiasing goes off for the
// edges and is left on at the end, so the caller has to save and restore the painter, as
// PanelGrabadora does.
void BotonGrabadora(QPainter& p, int boton, const QRect& r, bool abajo) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, abajo ? QColor(70, 70, 80) : QColor(170, 172, 185));
    g.setColorAt(1, abajo ? QColor(110, 110, 120) : QColor(110, 112, 125));
    p.fillRect(r, g);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(abajo ? QColor(20, 20, 24) : QColor(230, 230, 240));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(abajo ? QColor(200, 200, 210) : QColor(20, 20, 24));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setRenderHint(QPainter::Antialiasing, true);
    if (boton == 1) {
        // The power switch: a lamp, lit while the recorder is on, and the power sign.
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(abajo ? QColor(60, 255, 60) : QColor(90, 20, 20));
        // center().y() is a whole number, 12 for a button 13 high starting at y 6; the added 0.5
        // gives the true middle, 12.5.
        p.drawEllipse(QPointF(r.left() + 8, r.center().y() + 0.5), 3, 3);
        p.setBrush(Qt::NoBrush);
        const QColor trazo = abajo ? QColor(160, 255, 160) : Qt::white;
        p.setPen(QPen(trazo, 1.4, Qt::SolidLine, Qt::RoundCap));
        const QPointF c(r.left() + 28, r.center().y() + 0.8);
        // From 120 degrees, 300 anticlockwise, to 60: the gap is centred on the top, where the
        // short upright line goes.
        p.drawArc(QRectF(c.x() - 4, c.y() - 4, 8, 8), 120 * 16, 300 * 16);
        p.drawLine(QPointF(c.x(), c.y() - 5.5), QPointF(c.x(), c.y() - 0.5));
        return;
    }
    SimboloGrabadora(p, boton, r, abajo ? QColor(160, 255, 160) : Qt::white);
}

// Draws the whole panel with its buttons in one state. Sprites calls it for both, so the raised
// and pressed copies of a button are 51 pixels apart at the same height.
void PanelGrabadora(QPainter& p, int x0, bool abajo) {
    const QRect panel(x0, 0, 50, 75);
    QLinearGradient g(panel.topLeft(), panel.bottomRight());
    g.setColorAt(0, QColor(80, 82, 95));
    g.setColorAt(1, QColor(40, 41, 50));
    p.fillRect(panel, g);
    p.setPen(QColor(140, 140, 155));
    p.drawLine(panel.topLeft(), panel.topRight());
    p.drawLine(panel.topLeft(), panel.bottomLeft());
    p.setPen(QColor(10, 10, 14));
    p.drawLine(panel.bottomLeft(), panel.bottomRight());
    p.drawLine(panel.topRight(), panel.bottomRight());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRect botones[6] = {{6, 6, 42, 13},  {4, 25, 21, 13},  {25, 25, 21, 13},
                              {4, 41, 21, 13}, {25, 41, 21, 13}, {14, 57, 21, 13}};
    // The index plus one is the button number that chooses the symbol, so the order of botones
    // matters: the wide first entry is the power switch and the last is restore. The rectangles
    // are relative to the panel, hence the shift by x0.
    for (int k = 0; k < 6; ++k) BotonGrabadora(p, k + 1, botones[k].translated(x0, 0), abajo);
    p.restore();
}

// Four discs of the seat colours around a white die (the board's emblem).
void Emblema(QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::white);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = QRectF(r).center();
    const struct {
        double dx, dy;
        QColor color;
    } discos[] = {
        {-8.5, -8.5, kRojo}, {8.5, -8.5, kAzul}, {-8.5, 8.5, kVerde}, {8.5, 8.5, kAmarillo}};
    for (const auto& d : discos) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(d.color);
        // Offset 8.5, radius 6.5 and half the pen reach 15.5 from the centre, just within the 16
        // available in a 32 by 32 picture.
        p.drawEllipse(QPointF(c.x() + d.dx, c.y() + d.dy), 6.5, 6.5);
    }
    Dado(p, QRectF(c.x() - 7, c.y() - 7, 14, 14), 5, Qt::white, Qt::black, 1.2);
    p.restore();
}

// A hand making the victory sign among rays of the seat colours.
void Victoria(QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::white);
    p.save();
    // The rays are 30 long so that they fill the corners, about 22.6 from the centre; without the
    // clip they would spill over the neighbouring sprites.
    p.setClipRect(r);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = QRectF(r).center();
    const QColor colores[] = {kVerde, kRojo, kAzul, kAmarillo};
    for (int k = 0; k < 12; ++k) {
        const double a0 = k * kPi / 6, a1 = a0 + kPi / 12;
        p.setPen(Qt::NoPen);
        p.setBrush(colores[k % 4]);
        p.drawPolygon(QPolygonF({c,
                                 {c.x() + 30 * std::cos(a0), c.y() + 30 * std::sin(a0)},
                                 {c.x() + 30 * std::cos(a1), c.y() + 30 * std::sin(a1)}}));
    }
    QPainterPath mano;
    mano.setFillRule(Qt::WindingFill);
    // From here on coordinates are relative to the picture's top left corner. The rays come before
    // this because they use c in the sheet's coordinates.
    p.translate(c.x() - 16, c.y() - 16);
    QPainterPath dedo1, dedo2;
    dedo1.addRoundedRect(QRectF(-2.5, -11, 5, 14), 2.5, 2.5);
    dedo2.addRoundedRect(QRectF(-2.5, -11, 5, 14), 2.5, 2.5);
    // Qt applies the last call first: the finger, upright around the origin, is tilted 16 degrees
    // and then moved into place. The opposite tilts spread the tips into a V.
    mano.addPath(QTransform().translate(13, 15).rotate(-16).map(dedo1));
    mano.addPath(QTransform().translate(19.5, 15).rotate(16).map(dedo2));
    mano.addRoundedRect(QRectF(9, 14, 15, 12), 4, 4);
    mano.addEllipse(QRectF(6, 17, 6, 6));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kPiel);
    p.drawPath(mano.simplified());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11, 26, 11, 5));
    p.restore();
}

// A pip of the dice on the dice's light yellow (&HABFFFF).
void Punto(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(255, 255, 171));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(r).adjusted(0.8, 0.8, -0.8, -0.8));
    p.restore();
}

// The colour-rotation button, with no text (the window writes it).
void BotonColores(QPainter& p, const QRect& r, bool pulsado) {
    p.fillRect(r, QColor(192, 192, 192));
    p.setPen(Qt::black);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so 1 is taken off to keep the frame inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    Biselado(p, r.adjusted(1, 1, -2, -2), pulsado, pulsado ? 1 : 2);
}

// The rectangles here must match those the windows copy. Neighbouring blocks are a pixel apart:
// panels at x 0 to 49 and 51 to 100, small pictures from x 102, buttons at y 76 to 98 and 100 to
// 122, which ends exactly at the edge of the 134 by 123 image.
QImage Sprites() {
    QImage im = Lienzo(134, 123, QColor(192, 192, 192));
    QPainter p(&im);
    PanelGrabadora(p, 0, false);
    PanelGrabadora(p, 51, true);
    Emblema(p, QRect(102, 1, 32, 32));
    Victoria(p, QRect(102, 34, 32, 32));
    Punto(p, QRect(102, 67, 8, 8));
    BotonColores(p, QRect(0, 76, 131, 23), false);
    BotonColores(p, QRect(0, 100, 131, 23), true);
    return im;
}

// ---- board previews: red top left, blue top right, green bottom left, yellow bottom right ----

QImage Tablerito(bool directo) {
    const int n = 115;
    QImage im = Lienzo(n, n, QColor(192, 96, 64));
    QPainter p(&im);
    // With n = 115, l is 109 and a corner box is 7/19 of it, about 40.2. m is a double, so the
    // division keeps its fraction.
    const double m = 3, l = n - 2 * m, caja = l * 7 / 19;
    p.fillRect(QRectF(m, m, l, l), Qt::white);
    const struct {
        double x, y;
        QColor color;
    } cajas[] = {{m, m, kRojo},
                 {m + l - caja, m, kAzul},
                 {m, m + l - caja, kVerde},
                 {m + l - caja, m + l - caja, kAmarillo}};
    p.setPen(QPen(Qt::black, 1));
    for (const auto& c : cajas) {
        p.setBrush(c.color);
        p.drawRect(QRectF(c.x, c.y, caja, caja));
    }
    // The arms' squares and the four triangles of the centre.
    const double brazo = l - 2 * caja, u = brazo / 3;
    p.setPen(QPen(QColor(110, 110, 110), 1));
    for (int k = 1; k < 3; ++k) {
        p.drawLine(QPointF(m + caja + k * u, m), QPointF(m + caja + k * u, m + caja));
        p.drawLine(QPointF(m + caja + k * u, m + l - caja), QPointF(m + caja + k * u, m + l));
        p.drawLine(QPointF(m, m + caja + k * u), QPointF(m + caja, m + caja + k * u));
        p.drawLine(QPointF(m + l - caja, m + caja + k * u), QPointF(m + l, m + caja + k * u));
    }
    const QPointF c(n / 2.0, n / 2.0);
    // The centre's corners: a top left, b top right, d bottom left, e bottom right. Going
    // clockwise, a triangle follows the box of its colour: the red box is top left and the red
    // triangle on top.
    const QPointF a(m + caja, m + caja), b(m + l - caja, m + caja), d(m + caja, m + l - caja),
        e(m + l - caja, m + l - caja);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kVerde);
    p.drawPolygon(QPolygonF({a, c, d}));
    p.setBrush(kRojo);
    p.drawPolygon(QPolygonF({a, b, c}));
    p.setBrush(kAzul);
    p.drawPolygon(QPolygonF({b, e, c}));
    p.setBrush(kAmarillo);
    p.drawPolygon(QPolygonF({d, c, e}));
    // The ring of four arrows: clockwise in cyan for the direct direction, anticlockwise in
    // magenta for the inverse one.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor color = directo ? QColor(0, 255, 255) : QColor(255, 0, 255);
    const double r = l * 0.36;
    for (int k = 0; k < 4; ++k) {
        // An arc is a quarter turn less 0.22 radians at either end, which leaves gaps between the
        // arrows: the first runs from about -77 to -13 degrees, in the upper right.
        const double desde = -kPi / 2 + k * kPi / 2 + 0.22, hasta = desde + kPi / 2 - 0.44;
        QPainterPath arco;
        const int pasos = 20;
        for (int s = 0; s <= pasos; ++s) {
            const double t = desde + (hasta - desde) * s / pasos;
            const QPointF q(c.x() + r * std::cos(t), c.y() + r * std::sin(t));
            s ? arco.lineTo(q) : arco.moveTo(q);
        }
        // The head goes at the end the arrow runs to (screen angles grow clockwise).
        const double punta = directo ? hasta : desde;
        const double giro = directo ? kPi / 2 : -kPi / 2;
        const QPointF tip(c.x() + r * std::cos(punta), c.y() + r * std::sin(punta));
        // The direction of travel at the tip, a quarter turn from the radius. The barbs go back 8
        // from the tip at 0.55 radians either side of it.
        const double dir = punta + giro;
        for (double lado : {-0.55, 0.55}) {
            arco.moveTo(tip);
            arco.lineTo(tip.x() - 8 * std::cos(dir + lado), tip.y() - 8 * std::sin(dir + lado));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(arco);
        p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(arco);
    }
    return im;
}

// ---- the history window's page picture (51 by 42) ----
// Left half: the binding ring piece in rows 2-24 and the bottom-left turned-up corner in
// rows 25-41. Right half: the top-right end of the page in rows 0-16 and the bottom-right
// turned-up corner in rows 25-41.

void Esquina(QPainter& p, QPointF vertice, double lado, int sentidoX) {
    // The page's corner folded up along the diagonal: the page below shows through.
    const QPointF a(vertice.x(), vertice.y() - lado), b(vertice.x() - sentidoX * lado, vertice.y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygonF({a, vertice, b}));
    // The corner mirrored across the line a-b. For vertice (50, 41), lado 13 and sentidoX 1, a is
    // (50, 28), b is (37, 41) and this is (37, 28); sentidoX -1 does the same for a corner on the
    // left.
    const QPointF pliegue(vertice.x() - sentidoX * lado, vertice.y() - lado);
    // This black pen is still set on return, and PaginaHistorico draws its next edges with it.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 245, 225));
    p.drawPolygon(QPolygonF({a, b, pliegue}));
}

QImage PaginaHistorico() {
    QImage im = Lienzo(51, 42, Qt::white);
    QPainter p(&im);
    // The ring, its far end going into the page's hole.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    // The hole goes first so that the ring's end, at x 18.5, lies over it.
    p.drawEllipse(QPointF(19.5, 13.5), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 20, 140), 2.2));
    // The lower half, from nine o'clock anticlockwise through the bottom, in dark blue; the upper
    // half follows in a brighter blue, which gives the ring depth.
    p.drawArc(QRectF(1.5, 8.5, 17, 10), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(0, 40, 220), 2.2));
    p.drawArc(QRectF(1.5, 8.5, 17, 10), 0, 180 * 16);
    // Smoothing would spread these one-pixel lines over two rows or columns.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Bottom-left: the binding's edge, the bottom line and the corner turned up.
    p.setPen(Qt::black);
    p.drawLine(0, 41, 25, 41);
    Esquina(p, QPointF(0, 41), 13, -1);
    // Top-right: the page's top and right edges.
    p.drawLine(26, 0, 50, 0);
    p.drawLine(50, 0, 50, 16);
    // Bottom-right: the bottom and right edges and the corner turned up.
    p.drawLine(26, 41, 50, 41);
    p.drawLine(50, 25, 50, 41);
    Esquina(p, QPointF(50, 41), 13, 1);
    return im;
}

// ---- splash and icon ----

void Ficha(QPainter& p, QPointF c, double r, const QColor& color) {
    // The highlight sits a third of the radius up and left of the centre and fades to a darker
    // shade of the same colour. Sizes scale with r, so the splash can use 20 and the icon 11, but
    // the pen widths stay fixed.
    QRadialGradient g(QPointF(c.x() - r / 3, c.y() - r / 3), r * 1.4);
    g.setColorAt(0, color.lighter(170));
    g.setColorAt(1, color.darker(130));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(color.darker(160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.62, r * 0.62);
}

QImage Careta() {
    QImage im = Lienzo(420, 260, QColor(0, 90, 40));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient tapete(QPointF(210, 110), 260);
    tapete.setColorAt(0, QColor(20, 140, 70));
    tapete.setColorAt(1, QColor(0, 60, 30));
    p.fillRect(im.rect(), tapete);
    p.setPen(QPen(QColor(230, 190, 90), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, 408, 248));
    const QColor colores[] = {kVerde, kRojo, kAzul, kAmarillo};
    for (int k = 0; k < 4; ++k) Ficha(p, QPointF(60 + k * 100, 205), 20, colores[k]);
    p.save();
    p.translate(330, 70);
    p.rotate(18);
    Dado(p, QRectF(-24, -24, 48, 48), 5, QColor(255, 255, 171), Qt::black, 4.2);
    p.restore();
    p.save();
    p.translate(368, 118);
    p.rotate(-12);
    Dado(p, QRectF(-20, -20, 40, 40), 6, QColor(255, 255, 171), Qt::black, 3.5);
    p.restore();
    QFont titulo = Letra(84, true);
    p.setFont(titulo);
    p.setPen(QColor(0, 30, 10));
    // The title is drawn twice: the dark copy goes first, 4 right and 4 down, and shows as a
    // shadow behind the yellow one. Both rectangles need the same size to keep that shift.
    p.drawText(QRectF(24, 38, 300, 100), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zuden"));
    p.setPen(QColor(255, 220, 60));
    p.drawText(QRectF(20, 34, 300, 100), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zuden"));
    p.setFont(Letra(20, false));
    p.setPen(Qt::white);
    p.drawText(QRectF(24, 130, 360, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Carrera de fichas con dados"));
    return im;
}

// ---- the table's three 32 by 32 pictures over the board ----

QImage Transparente() {
    // The alpha channel and transparent fill let the board show around the drawing.
    QImage im(32, 32, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    return im;
}

// The hand that shows a move: pointing left, the fingertip at (0, 11), where the table puts
// the square it shows.
QImage Mano() {
    QImage im = Transparente();
    QPainter p(&im);
    // The upright hand mirrored across its diagonal: its tip (13, 1) lands on (0, 11).
    p.setTransform(QTransform(0, 1, 1, 0, -1, -2));
    ManoSenalando(p, kPiel);
    return im;
}

// The tutor's pointer: a target centred on (15, 14), where the table puts the piece it
// suggests.
QImage IndicadorTutor() {
    QImage im = Transparente();
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The halves put the centre in the middle of pixel (15, 14), which spans 15 to 16 across and
    // 14 to 15 down.
    const QPointF c(15.5, 14.5);
    const QColor colores[] = {QColor(255, 0, 255), Qt::white, QColor(255, 0, 255), Qt::white};
    // Radii 12.5, 9.5, 6.5 and 3.5, largest first: the smaller discs cover the middle of the
    // larger ones and leave rings 3 wide. The outermost alone gets the black outline.
    for (int k = 0; k < 4; ++k) {
        p.setPen(k ? Qt::NoPen : QPen(Qt::black, 1));
        p.setBrush(colores[k]);
        const double r = 12.5 - k * 3;
        p.drawEllipse(c, r, r);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(c.x(), 0.5), QPointF(c.x(), 6.5));
    p.drawLine(QPointF(c.x(), 22.5), QPointF(c.x(), 28.5));
    p.drawLine(QPointF(2.5, c.y()), QPointF(8.5, c.y()));
    p.drawLine(QPointF(22.5, c.y()), QPointF(28.5, c.y()));
    return im;
}

// A move that moves no piece: a round red sign with a white bar.
QImage Paso() {
    QImage im = Transparente();
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(220, 20, 20));
    // The radius plus half the pen is 15.1, so the rim fits within the 16 from centre to edge.
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(7, 13, 18, 6), 1.5, 1.5);
    return im;
}

// A small board: the discs have the same corners as the colours in Tablerito, and the die goes
// last, over their inner parts. The area outside the rounded square stays transparent.
QImage Icono() {
    QImage im(64, 64, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(90, 40, 20), 2));
    p.setBrush(QColor(192, 96, 64));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    const struct {
        double x, y;
        QColor color;
    } discos[] = {{18, 18, kRojo}, {46, 18, kAzul}, {18, 46, kVerde}, {46, 46, kAmarillo}};
    for (const auto& d : discos) Ficha(p, QPointF(d.x, d.y), 11, d.color);
    Dado(p, QRectF(20, 20, 24, 24), 5, QColor(255, 255, 171), Qt::black, 2.2);
    return im;
}

}  // namespace

// Builds all the pictures in memory, then writes them under carpeta. Returns their paths relative
// to carpeta, in the order of the table, such as imagenes/BmpBoton.png.
QStringList GeneraImagenes(const QString& carpeta) {
    const std::pair<const char*, QImage> imagenes[] = {
        {"BmpBoton", TiraBotones()},
        {"BmpVario", Sprites()},
        {"TableDir", Tablerito(true)},
        {"TableInv", Tablerito(false)},
        {"Carpeta", PaginaHistorico()},
        {"Careta", Careta()},
        {"Icono", Icono()},
        {"Mano", Mano()},
        {"IndiTuto", IndicadorTutor()},
        {"Paso", Paso()},
    };
    // save does not create folders, so this comes first; mkpath also accepts a folder that is
    // already there.
    QDir(carpeta).mkpath(QStringLiteral("imagenes"));
    QStringList escritos;
    for (const auto& [nombre, imagen] : imagenes) {
        const QString ruta = QStringLiteral("imagenes/%1.png").arg(QLatin1String(nombre));
        // save takes the format from the .png ending. A failure ends the program through qFatal,
        // so a returned list means that all the saves succeeded; files written before a failure
        // stay on disk.
        if (!imagen.save(QDir(carpeta).filePath(ruta))) qFatal("cannot write picture");
        escritos << ruta;
    }
    return escritos;
}
