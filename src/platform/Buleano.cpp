#include "platform/Buleano.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Colores.h"
#include "platform/Fuentes.h"

namespace {
constexpr ColorWin kEncendido = ColorRGB(64, 208, 64);
constexpr ColorWin kApagado = ColorRGB(208, 64, 48);
constexpr ColorWin kPalanca = ColorRGB(224, 224, 224);
constexpr ColorWin kTextoApagado = ColorRGB(96, 96, 96);
// The switch is low: a title band of one line and a face with a smaller word in it.
constexpr int kBandaTitulo = 12;
const Fuente kFuenteCara{"MS Sans Serif", 6.75, true};
}  // namespace

Buleano::Buleano(QWidget* padre) : ControlConmutador(kAlto, padre) {}

void Buleano::PonValor(bool encendido) {
    valor_ = encendido;
    update();
}

void Buleano::Invierte() {
    valor_ = !valor_;
    update();
    AvisaCambio();
}

void Buleano::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Invierte();
}

void Buleano::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space)
        Invierte();
    else
        ControlConmutador::keyPressEvent(e);
}

void Buleano::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The face takes every row left under the title, for the word on the lit half.
    const QRect cara = DibujaFondo(p, kBandaTitulo).adjusted(0, -1, 0, 2);
    DibujaCara(p, cara);
    // The lit half says where the lever is; the lever covers the other half.
    const QRect dentro = cara.adjusted(1, 1, -1, -1);
    QRect no = dentro;
    no.setRight(dentro.center().x());
    QRect si = dentro;
    si.setLeft(dentro.center().x() + 1);
    const QRect luz = valor_ ? si : no;
    const QRect palanca = valor_ ? no : si;
    p.fillRect(luz, QColorDe(valor_ ? kEncendido : kApagado));
    p.fillRect(palanca, QColorDe(kPalanca));
    p.setPen(QColorDe(kBlanco));
    p.drawLine(palanca.topLeft(), palanca.topRight());
    p.drawLine(palanca.topLeft(), palanca.bottomLeft());
    p.setPen(QColorDe(ColorRGB(128, 128, 128)));
    p.drawLine(palanca.bottomLeft(), palanca.bottomRight());
    p.drawLine(palanca.topRight(), palanca.bottomRight());
    p.setPen(QColorDe(kBlanco));
    // The word stands on the bottom row of the lit half, so that the accent of "SÍ" keeps
    // the rows above its capitals inside the face.
    const QString palabra = valor_ ? QString::fromUtf8("S\u00cd") : QStringLiteral("NO");
    const QFont letra = QFontDe(kFuenteCara);
    p.setFont(letra);
    const int ancho = QFontMetrics(letra).horizontalAdvance(palabra);
    p.drawText(luz.left() + (luz.width() - ancho) / 2, luz.bottom(), palabra);
    p.setPen(QColorDe(kTextoApagado));
    for (int x = palanca.center().x() - 4; x <= palanca.center().x() + 4; x += 4)
        p.drawLine(x, palanca.top() + 2, x, palanca.bottom() - 2);
}
