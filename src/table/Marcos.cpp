/*
 * Draws the raised frame and builds the picture buttons that the modal windows share.
 */
#include "table/Marcos.h"

#include "platform/Cursores.h"
#include "platform/TextoQt.h"
#include "table/Mesa.h"

namespace {
constexpr ColorWin kGris = 0x808080;
}

void MarcoRealzado(Superficie& s, int W, int H) {
    for (int i = 0; i < 2; ++i) s.Caja(i, i, W - 1 - i, H - 1 - i, kBlanco);
    for (int i = 0; i < 2; ++i) {
        // Grey goes over the right and bottom sides of the white boxes; the inner lines stop one
        // pixel short, which bevels the two shared corners.
        s.Linea(W - 1 - i, H - 1, W - 1 - i, i, kGris);
        s.Linea(W - 1, H - 1 - i, i, H - 1 - i, kGris);
    }
}

AreaDibujo* BotonDeHoja(QWidget* padre, int x, int y, int xHoja, const std::string& consejo) {
    auto* b = new AreaDibujo(padre);
    b->setGeometry(x, y, kLadoBotonHoja, kLadoBotonHoja);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(QTextoDe(consejo));
    Superficie& s = b->Lienzo();
    // The picture needs its size before the cell is copied into it.
    s.Redimensiona(kLadoBotonHoja, kLadoBotonHoja);
    s.Copia(0, 0, kLadoBotonHoja, kLadoBotonHoja, HojaBotones(), xHoja, kFilaBotonesHoja);
    ::PonCursor(b, "ManoIndice");
    return b;
}
