/*
 * Draws a title frame as two boxes one pixel apart, white then grey, and centres the title on its
 * top line and the control inside.
 */
#include "windows/Ventanas.h"

#include <QWidget>

#include "base/Redondeo.h"
#include "platform/Superficie.h"
#include "table/Paneles.h"

namespace {
constexpr int kAnchoRecuadro = 145, kAltoRecuadro = 30;
}  // namespace

void PonFuenteVentana(Superficie& s) { s.PonFuente(Fuente{"MS Sans Serif", 8.25, false, false}); }

void DibujaRecuadroTitulo(Superficie& s, QWidget* control, int x, int y,
                          const std::string& titulo) {
    s.Caja(x, y, x + kAnchoRecuadro - 1, y + kAltoRecuadro - 1, kBlanco);
    s.Caja(x + 1, y + 1, x + kAnchoRecuadro, y + kAltoRecuadro, kGrisVentana);
    EscribeTextoRelieve(s, x + (kAnchoRecuadro - s.AnchoTexto(titulo)) / 2, y - 8, titulo, false);
    // A control 100 wide leaves 45, and 22.5 rounds to the even 22, so it stands at x + 23.
    const int izq =
        x + 1 + static_cast<int>(RedondeaPar((kAnchoRecuadro - control->width()) / 2.0));
    control->move(izq, y + 8);
    control->show();
}
