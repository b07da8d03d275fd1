#pragma once
// A knob of 0 to 100 drawn as a fader: press on the track and drag, the value follows the
// pointer and Cambio comes once when the button is let go (when the value moved). With the
// focus, each arrow key moves it by 1, Page Up/Down by 10, Home/End to the ends.
#include "base/Tipos.h"
#include "platform/Controles.h"

class Potenciometro : public ControlConmutador {
    Q_OBJECT

  public:
    static constexpr int kAncho = 132;
    static constexpr int kAlto = 40;

    explicit Potenciometro(QWidget* padre = nullptr);

    // From code: raises no Cambio. Clamped to 0..100.
    void PonValor(Entero valor);
    Entero Valor() const { return valor_; }
    // The knob keeps its size; only its place changes.
    void Mueve(int izquierda, int arriba) { move(izquierda, arriba); }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QRect Pista() const;
    Entero ValorEn(int x) const;
    // Ends one user operation that started at `antes`.
    void Termina(Entero antes);

    Entero valor_ = 0;
    bool arrastrando_ = false;
    Entero alEmpezar_ = 0;
};
