#pragma once
// What the switch and knob controls (Selector, Buleano, Potenciometro) share: a title, the
// flag for their own click sound, the container operations the windows use, and the one
// change signal.
//
// Cambio is raised only by a user operation (a click, a drag ended, a key), once per
// operation, after the value has changed, so a handler reads the new value. Writing a value
// from code never raises it: a window that refuses a change writes the old value back.
// Texts cross the API as Windows-1252 bytes.
#include <QWidget>
#include <string>

class QPainter;

class ControlConmutador : public QWidget {
    Q_OBJECT

  public:
    // alto: the kind's own height, which the windows' layouts count on; Mueve keeps it.
    ControlConmutador(int alto, QWidget* padre);

    void PonTitulo(const std::string& titulo);
    const std::string& Titulo() const { return titulo_; }
    // The control clicks as the user operates it only while this is on (the windows pass
    // SonidoActivo).
    void PonConSonido(bool conSonido) { conSonido_ = conSonido; }
    bool ConSonido() const { return conSonido_; }
    // The sound number of that click, the same for every control; 0 (the start value) is
    // silent. The program gives its own at start-up.
    static void PonSonidoClic(int numero) { sonidoClic_ = numero; }

    void Muestra() { show(); }
    void Oculta() { hide(); }
    // Left and top in pixels of the containing window, and the width; the height is the
    // control's own.
    void Mueve(int izquierda, int arriba, int ancho);
    void DaFoco() { setFocus(Qt::OtherFocusReason); }

  signals:
    void Cambio();

  protected:
    // Height of the title band above the face.
    static constexpr int kAltoTitulo = 15;

    // A user operation has changed the value: the click, then the signal.
    void AvisaCambio();

    // The common look: background, raised edge, the title on top in a band altoTitulo
    // high; returns the rectangle left below the title for the control's own face.
    QRect DibujaFondo(QPainter& p, int altoTitulo = kAltoTitulo) const;
    // The sunken face the value is shown in, with the focus mark when the control has it.
    void DibujaCara(QPainter& p, const QRect& cara) const;

  private:
    std::string titulo_;
    bool conSonido_ = false;
    static inline int sonidoClic_ = 0;
};
