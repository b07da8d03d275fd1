#pragma once
// A switch of two or more named positions, 1 to n, n being the highest position that has a
// caption. A click on its left end steps back, anywhere else steps on, wrapping at the ends;
// with the focus, the arrow keys and the space bar do the same.
#include <array>

#include "base/Tipos.h"
#include "platform/Controles.h"

class Selector : public ControlConmutador {
    Q_OBJECT

  public:
    static constexpr int kMaxPosiciones = 10;
    static constexpr int kAlto = 38;

    explicit Selector(QWidget* padre = nullptr);

    // From code: raises no Cambio.
    void PonValor(Entero valor);
    Entero Valor() const { return valor_; }
    // Caption of position k, 1 to kMaxPosiciones (others are ignored).
    void PonLeyenda(Entero k, const std::string& leyenda);
    std::string Leyenda(Entero k) const;
    Entero Posiciones() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // A user operation: one step, forwards or back.
    void Paso(int sentido);

    Entero valor_ = 1;
    std::array<std::string, kMaxPosiciones + 1> leyendas_;
};
