#pragma once
// An on/off switch. Each click (or the space bar, with the focus) flips it.
#include "platform/Controles.h"

class Buleano : public ControlConmutador {
    Q_OBJECT

  public:
    static constexpr int kAlto = 27;

    explicit Buleano(QWidget* padre = nullptr);

    // From code: raises no Cambio.
    void PonValor(bool encendido);
    bool Valor() const { return valor_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Invierte();

    bool valor_ = false;
};
