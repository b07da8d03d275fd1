/*
 * Draws a switch and turns clicks and keys into single steps. Mouse and keyboard both end in Paso,
 * which takes its range from the captions through Posiciones, stores the new value, repaints and
 * then calls AvisaCambio. Until a position above 1 has a caption, user input moves nothing.
 */
#include "platform/Selector.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Colores.h"
#include "platform/TextoQt.h"

namespace {
constexpr ColorWin kLuz = ColorRGB(96, 255, 96);
constexpr ColorWin kApagado = ColorRGB(64, 80, 64);
constexpr int kFlecha = 12;  // width of each arrow end of the face
}  // namespace

Selector::Selector(QWidget* padre) : ControlConmutador(kAlto, padre) {}

void Selector::PonValor(Entero valor) {
    // Not checked against the captions: a value outside 1..n lights no mark, and the next user
    // step brings it back to one of the ends.
    valor_ = valor;
    update();
}

void Selector::PonLeyenda(Entero k, const std::string& leyenda) {
    if (k < 1 || k > kMaxPosiciones) return;
    leyendas_[k] = leyenda;
    update();
}

std::string Selector::Leyenda(Entero k) const {
    return (k >= 1 && k <= kMaxPosiciones) ? leyendas_[k] : std::string();
}

Entero Selector::Posiciones() const {
    // Searched from the top, so gaps count: captions at 1 and 4 alone give 4, with 2 and 3 blank
    // but reachable.
    for (int k = kMaxPosiciones; k >= 1; --k)
        if (!leyendas_[k].empty()) return static_cast<Entero>(k);
    return 0;
}

void Selector::Paso(int sentido) {
    const int n = Posiciones();
    if (n < 2) return;
    int nuevo = valor_ + sentido;
    // With n = 3, stepping on from 3 gives 4 and wraps to 1; stepping back from 1 gives 0 and
    // wraps to 3.
    if (nuevo < 1 || nuevo > n) nuevo = sentido > 0 ? 1 : n;
    if (nuevo == valor_) return;
    valor_ = static_cast<Entero>(nuevo);
    update();
    AvisaCambio();
}

void Selector::mouseReleaseEvent(QMouseEvent* e) {
    // Letting go outside the widget cancels the click.
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
    Paso(e->position().x() < kFlecha + 4 ? -1 : 1);
}

void Selector::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            Paso(-1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Space:
            Paso(1);
            break;
        default:
            ControlConmutador::keyPressEvent(e);
    }
}

void Selector::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect cara = DibujaFondo(p);
    DibujaCara(p, cara);
    const int n = Posiciones();
    // The arrows at both ends, the caption in the middle, one mark per position below it.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColorDe(kLuz));
    const int yc = cara.center().y();
    const QPolygon izquierda({{cara.left() + 3, yc},
                              {cara.left() + kFlecha - 2, yc - 4},
                              {cara.left() + kFlecha - 2, yc + 4}});
    const QPolygon derecha({{cara.right() - 3, yc},
                            {cara.right() - kFlecha + 2, yc - 4},
                            {cara.right() - kFlecha + 2, yc + 4}});
    p.drawPolygon(izquierda);
    p.drawPolygon(derecha);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 1; k <= n; ++k) {
        // Each mark is 4 wide on a pitch of 6; with n = 3 they start 9 and 3 left of the centre
        // and 3 right of it.
        const int x = cara.center().x() - (n * 6) / 2 + (k - 1) * 6;
        p.fillRect(QRect(x, cara.bottom() - 2, 4, 2), QColorDe(k == valor_ ? kLuz : kApagado));
    }
    p.setPen(QColorDe(kLuz));
    p.drawText(cara.adjusted(kFlecha, 0, -kFlecha, -3), Qt::AlignCenter, QTextoDe(Leyenda(valor_)));
}
