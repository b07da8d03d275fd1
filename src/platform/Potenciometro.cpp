/*
 * A sliding knob for a value from 0 to 100, worked by mouse or keys. Pista gives the track that
 * both ValorEn, turning a mouse position into a value, and paintEvent, turning the value into a
 * position, rely on. A drag changes valor_ as it goes, but the change is announced only at the
 * end, when Termina compares it with the value held before.
 */
#include "platform/Potenciometro.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "base/Redondeo.h"
#include "platform/Colores.h"

namespace {
constexpr ColorWin kLuz = ColorRGB(96, 255, 96);
constexpr ColorWin kRanura = ColorRGB(96, 96, 96);
constexpr ColorWin kMando = ColorRGB(224, 224, 224);
constexpr int kCifras = 26;  // room for "100" at the right of the face
constexpr int kMedioMando = 4;

// Takes an int so that a step past either end, such as 3 - 10, is clamped before the cast to
// Entero.
Entero Acota(int v) { return static_cast<Entero>(std::clamp(v, 0, 100)); }
}  // namespace

Potenciometro::Potenciometro(QWidget* padre) : ControlConmutador(kAlto, padre) {
    // The base constructor has just set a width of 148; this replaces it.
    resize(kAncho, kAlto);
}

void Potenciometro::PonValor(Entero valor) {
    valor_ = Acota(valor);
    update();
}

QRect Potenciometro::Pista() const {
    // Must equal what DibujaFondo returns for the default title band of 15: top 15 + 2, height
    // less 15 + 5. The mouse handlers need it outside painting, so a change there must be repeated
    // here.
    const QRect cara(4, 17, width() - 8, height() - 20);
    // Half a knob is kept free at each end, and kCifras at the right for the number. At a width of
    // 148 the track runs from 12 to 109, so the knob reaches from 8 to 113 and the digits start at
    // 115.
    return QRect(cara.left() + 4 + kMedioMando, cara.top() + 2,
                 cara.width() - kCifras - 8 - 2 * kMedioMando, cara.height() - 4);
}

Entero Potenciometro::ValorEn(int x) const {
    const QRect pista = Pista();
    // Divided by the width less one, so that the last pixel of the track is exactly 100. The max
    // avoids a division by zero in a very narrow control, and positions beyond the track are
    // clamped by Acota.
    const double fraccion = double(x - pista.left()) / std::max(1, pista.width() - 1);
    return Acota(static_cast<int>(RedondeaPar(fraccion * 100.0)));
}

void Potenciometro::Termina(Entero antes) {
    update();
    // A drag brought back to its start, or Home at 0, raises no signal.
    if (valor_ != antes) AvisaCambio();
}

void Potenciometro::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    arrastrando_ = true;
    alEmpezar_ = valor_;
    valor_ = ValorEn(static_cast<int>(e->position().x()));
    update();
}

void Potenciometro::mouseMoveEvent(QMouseEvent* e) {
    if (!arrastrando_) return;
    valor_ = ValorEn(static_cast<int>(e->position().x()));
    update();
}

void Potenciometro::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !arrastrando_) return;
    // Cleared before Termina, so that the drag is already over when handlers of Cambio run.
    arrastrando_ = false;
    valor_ = ValorEn(static_cast<int>(e->position().x()));
    Termina(alEmpezar_);
}

void Potenciometro::keyPressEvent(QKeyEvent* e) {
    // A key during a drag would raise a Cambio of its own before the button is released.
    if (arrastrando_) return;
    const Entero antes = valor_;
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            valor_ = Acota(valor_ - 1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            valor_ = Acota(valor_ + 1);
            break;
        case Qt::Key_PageDown:
            valor_ = Acota(valor_ - 10);
            break;
        case Qt::Key_PageUp:
            valor_ = Acota(valor_ + 10);
            break;
        case Qt::Key_Home:
            valor_ = 0;
            break;
        case Qt::Key_End:
            valor_ = 100;
            break;
        default:
            // Other keys go on to the base class, which leaves them for the parent window.
            ControlConmutador::keyPressEvent(e);
            return;
    }
    Termina(antes);
}

void Potenciometro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect cara = DibujaFondo(p);
    DibujaCara(p, cara);
    const QRect pista = Pista();
    const int yc = pista.center().y();
    const int x =
        pista.left() + static_cast<int>(RedondeaPar(valor_ * (pista.width() - 1) / 100.0));
    // The slot, lit up to the knob.
    p.fillRect(QRect(pista.left(), yc - 1, pista.width(), 3), QColorDe(kRanura));
    // The extra pixel lights the column at x itself; the knob is painted over it afterwards.
    p.fillRect(QRect(pista.left(), yc - 1, x - pista.left() + 1, 3), QColorDe(kLuz));
    const QRect mando(x - kMedioMando, pista.top(), 2 * kMedioMando + 1, pista.height());
    p.fillRect(mando, QColorDe(kMando));
    p.setPen(QColorDe(kBlanco));
    p.drawLine(mando.topLeft(), mando.topRight());
    p.drawLine(mando.topLeft(), mando.bottomLeft());
    p.setPen(QColorDe(ColorRGB(96, 96, 96)));
    p.drawLine(mando.bottomLeft(), mando.bottomRight());
    p.drawLine(mando.topRight(), mando.bottomRight());
    p.drawLine(x, mando.top() + 2, x, mando.bottom() - 2);
    p.setPen(QColorDe(kLuz));
    p.drawText(QRect(cara.right() - kCifras - 2, cara.top(), kCifras, cara.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(valor_));
}
