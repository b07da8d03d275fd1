/*
 * Draws the raised border of a side window and builds its picture buttons, each copying one cell
 * of the shared button strip onto its own surface.
 */
#include "windows/Lateral.h"

#include "platform/Cursores.h"
#include "platform/Superficie.h"
#include "platform/TextoQt.h"
#include "table/Mesa.h"

namespace {
constexpr int kFilaBotones = 49;
}  // namespace

void DibujaBordeLateral(Superficie& s) {
    const int W = s.Ancho(), H = s.Alto();
    for (int i = 0; i < 2; ++i) {
        s.Linea(0, i, W, i, kBlanco);
        s.Linea(i, 0, i, H, kBlanco);
    }
    // Grey comes after white and so wins the two corners where they meet; the inner strip stops
    // one pixel short of the outer.
    for (int i = 0; i < 2; ++i) {
        s.Linea(W - 1 - i, H - 1, W - 1 - i, i - 1, kGrisLateral);
        s.Linea(W - 1, H - 1 - i, i - 1, H - 1 - i, kGrisLateral);
    }
}

AreaDibujo* CreaBotonLateral(QWidget* padre, int xHoja, const std::string& consejo) {
    auto* b = new AreaDibujo(padre);
    b->resize(kLadoBotonLateral, kLadoBotonLateral);
    b->setToolTip(QTextoDe(consejo));
    Superficie& s = b->Lienzo();
    s.Redimensiona(kLadoBotonLateral, kLadoBotonLateral);
    s.Copia(0, 0, kLadoBotonLateral, kLadoBotonLateral, HojaBotones(), xHoja, kFilaBotones);
    PonCursor(b, "ManoIndice");
    return b;
}
