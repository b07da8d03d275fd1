/*
 * Draws the common look of the switch and knob controls and reports their changes. A derived
 * control paints in layers: DibujaFondo fills the whole widget and returns the room under the
 * title, DibujaCara sinks the face into it, and the control adds its own lever or knob last. After
 * a user operation the control calls AvisaCambio, which starts the click before the signal goes
 * out.
 */
#include "platform/Controles.h"

#include <QPainter>

#include "platform/Colores.h"
#include "platform/Fuentes.h"
#include "platform/Sonido.h"
#include "platform/TextoQt.h"

namespace {
constexpr ColorWin kFondo = ColorRGB(192, 192, 192);
constexpr ColorWin kSombra = ColorRGB(128, 128, 128);
constexpr ColorWin kCara = ColorRGB(32, 40, 48);
constexpr ColorWin kFoco = ColorRGB(255, 224, 96);
}  // namespace

ControlConmutador::ControlConmutador(int alto, QWidget* padre) : QWidget(padre) {
    setFocusPolicy(Qt::StrongFocus);
    setFont(QFontDe(Fuente{"MS Sans Serif", 8.25, true}));
    resize(148, alto);
}

void ControlConmutador::PonTitulo(const std::string& titulo) {
    titulo_ = titulo;
    update();
}

void ControlConmutador::Mueve(int izquierda, int arriba, int ancho) {
    setGeometry(izquierda, arriba, ancho, height());
}

void ControlConmutador::AvisaCambio() {
    // The controls play their click themselves, without waiting for it.
    if (conSonido_ && sonidoClic_ != 0) ReproduceSonido(sonidoClic_, true);
    emit Cambio();
}

QRect ControlConmutador::DibujaFondo(QPainter& p, int altoTitulo) const {
    const QRect r = rect();
    p.fillRect(r, QColorDe(kFondo));
    p.setPen(QColorDe(kBlanco));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColorDe(kSombra));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColorDe(kNegro));
    p.drawText(QRect(2, 1, r.width() - 4, altoTitulo), Qt::AlignHCenter | Qt::AlignVCenter,
               QTextoDe(titulo_));
    // A control 27 pixels high with a title band of 12 gets a face from row 14, 10 rows high,
    // which leaves 3 rows under it for the margin and the raised edge.
    return QRect(4, altoTitulo + 2, r.width() - 8, r.height() - altoTitulo - 5);
}

void ControlConmutador::DibujaCara(QPainter& p, const QRect& cara) const {
    p.fillRect(cara, QColorDe(kCara));
    p.setPen(QColorDe(kSombra));
    p.drawLine(cara.topLeft(), cara.topRight());
    p.drawLine(cara.topLeft(), cara.bottomLeft());
    p.setPen(QColorDe(kBlanco));
    p.drawLine(cara.bottomLeft(), cara.bottomRight());
    p.drawLine(cara.topRight(), cara.bottomRight());
    if (hasFocus()) {
        p.setPen(QPen(QColorDe(kFoco), 1, Qt::DotLine));
        // With a pen one pixel wide drawRect paints one pixel beyond the rectangle at the right
        // and bottom, so 2 is taken off there to keep the dots inside the sunken edge.
        p.drawRect(cara.adjusted(1, 1, -2, -2));
    }
}
