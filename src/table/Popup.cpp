/*
 * Runs the table's pop-up menu for saving, loading and deleting games and for moving pieces by
 * hand. OpcionDisponible decides which options get a row, and MuestraOpcionesSelec draws those
 * rows without gaps and places the menu at the pointer. Moving the mouse changes OpcionSenalada
 * and redraws; releasing the button turns that row back into an option number with OpcionDeFila
 * and carries it out. A game loaded during the release is reported through PartidaCargada, and
 * play then resumes from it.
 */
#include "table/Popup.h"

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/TemasAyuda.h"
#include "platform/Cursores.h"
#include "table/Arrastre.h"
#include "table/Dimensiones.h"
#include "table/Entrada.h"
#include "table/Laterales.h"
#include "table/Mesa.h"

std::string TextosOpciones[11] = {"", "Guardar esta partida", "Cargar una partida",
                                  "Borrar una partida", "Mover fichas manualmente"};
Entero OpcionDisponible[11] = {};
Entero NumOpcionesSel = 0;
// This is a row counted from 1 among the rows shown, while OpcionElegida is an index into
// TextosOpciones. The two differ as soon as an earlier option is unavailable. 0 means no row.
Entero OpcionSenalada = 0;
Entero OpcionElegida = 0;
Entero ModoCargua = 0;

namespace {

constexpr ColorWin kGrisPopup = 0xC0C0C0;
constexpr ColorWin kGrisSombra = 0x808080;
constexpr ColorWin kAzulFila = 0xFF0000;
// Room to draw every possible row: ten rows need 18 * 10 + 4 = 184 pixels.
constexpr int kAltoDibujo = 190;
constexpr int kAltoFila = 18;

const Fuente kFuenteFilas{"Arial", 8.25, false, false};
const Fuente kFuenteMarca{"Arial", 8.25, true, false};

void DibujaFila(Superficie& s, Entero opcion, Entero fila, bool senalada) {
    const int W = s.Ancho();
    // Row 1 has its text at y = 4 and row 2 at y = 22. The highlight runs from y - 2 to y + 15,
    // exactly the 18 pixels of one row.
    const int y = kAltoFila * (fila - 1) + 4;
    if (opcion == OpcionManual) {
        s.Linea(0, y - 3, W, y - 3, kGrisSombra);
        s.Linea(0, y - 2, W, y - 2, kBlanco);
    }
    const bool usable = OpcionUsable(opcion);
    ColorWin color = usable ? kNegro : kGrisSombra;
    if (senalada && usable) {
        s.CajaLlena(2, y - 2, W - 3, y + 15, kAzulFila, kAzulFila);
        color = kBlanco;
    }
    if (opcion == OpcionManual && MovimientoManual) {
        // Only the mark is bold. The row font has to be put back, since this surface is used for
        // the following rows and the next redraw.
        s.PonFuente(kFuenteMarca);
        s.Texto(5, y, "X", color);
        s.PonFuente(kFuenteFilas);
    }
    s.Texto(14, y, TextosOpciones[opcion], color);
}

void DibujaMarco(Superficie& s) {
    const int W = s.Ancho(), H = s.Alto();
    s.Caja(0, 0, W - 1, H - 1, kGrisSombra);
    s.Caja(1, 1, W - 2, H - 2, kGrisSombra);
    s.Linea(0, 0, W, 0, kBlanco);
    s.Linea(0, 1, W - 1, 1, kBlanco);
    s.Linea(0, 0, 0, H, kBlanco);
    s.Linea(1, 0, 1, H - 1, kBlanco);
}

void CargaGuardaBorra(Entero opcion) {
    // The mode is 1 to load, 2 to save and 3 to delete. It is set before AbreCargua is called, so
    // that the window opened there can already read it.
    ModoCargua = opcion == OpcionGuardar ? 2 : (opcion == OpcionCargar ? 1 : 3);
    if (Laterales.AbreCargua) Laterales.AbreCargua();
}

}  // namespace

void Popup::Crea(VentanaMesa& ventana) {
    auto* popup = new AreaDibujo(&ventana);
    // A window of its own, so that the window system shows its hand only over it: it opens
    // under the pointer in the middle of a click, and a pointer that leaves it at once gets
    // no leave from the toolkit's tracking of windowless children, which then kept showing
    // the hand over the board whatever pointer the board was given.
    popup->setAttribute(Qt::WA_NativeWindow);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->Lienzo().PonColorFondo(kGrisPopup);
    popup->Lienzo().PonFuente(kFuenteFilas);
    popup->resize(AnchoPopup, AltoPopup(0));
    popup->hide();
    area_ = popup;
    QObject::connect(popup, &AreaDibujo::RatonMovido,
                     [this](int, int, double, double y) { Pic_SelOpciones_MouseMove(y); });
    QObject::connect(popup, &AreaDibujo::RatonSoltado,
                     [this](int, int, double, double) { Pic_SelOpciones_MouseUp(); });
}

int AltoPopup(Entero filas) { return kAltoFila * filas + 4; }

Entero FilaPopup(float y) {
    // Adding 16 lines the rows up with their highlights: y = 2 gives 18 / 18 = 1, y = 19 gives 35
    // / 18 = 1 and y = 20 gives 2. The top two pixels, 0 and 1, give row 0.
    return static_cast<Entero>(RedondeaPar(static_cast<double>(y) + 16) / kAltoFila);
}

Entero OpcionDeFila(Entero fila) {
    Entero n = 0;
    for (Entero i = 1; i <= 10; ++i) {
        if (!OpcionDisponible[i]) continue;
        // With options 1, 3 and 4 available, row 2 gives option 3. A row past the last one, here
        // 4, matches nothing and gives 0.
        if (++n == fila) return i;
    }
    return 0;
}

void PosicionPopup(int ancho, int alto, int& izquierda, int& arriba) {
    // A menu that would cross the edge is shifted back until it just fits. The right limit is the
    // board's side, not the window's, while the lower limit is the full window height.
    izquierda = RatonX + ancho > LadoTablero ? LadoTablero - ancho : RatonX;
    arriba = RatonY + alto > AltoPantalla ? AltoPantalla - alto : RatonY;
}

bool OpcionUsable(Entero opcion) {
    if (opcion >= OpcionGuardar && opcion <= OpcionBorrar) return bool(Laterales.AbreCargua);
    return opcion == OpcionManual;
}

void Popup::MuestraOpcionesSelec() {
    AreaDibujo* popup = area_;
    if (!popup) return;
    // The number of rows is known only after the loop, so they are drawn at full height and the
    // menu is cut to size afterwards. The frame has to wait for that second resize because it
    // takes its edges from the final size.
    popup->resize(AnchoPopup, kAltoDibujo);
    Superficie& s = popup->Lienzo();
    s.Borra();
    Entero n = 0;
    for (Entero i = 1; i <= 10; ++i) {
        if (!OpcionDisponible[i]) continue;
        ++n;
        DibujaFila(s, i, n, n == OpcionSenalada);
    }
    NumOpcionesSel = n;
    const int alto = AltoPopup(n);
    popup->resize(AnchoPopup, alto);
    DibujaMarco(popup->Lienzo());

    int izquierda = 0, arriba = 0;
    PosicionPopup(AnchoPopup, alto, izquierda, arriba);
    popup->move(izquierda, arriba);
    PonCursor(popup, PunteroManoIndice);
    if (n >= 1) {
        popup->show();
        popup->raise();
    }
    popup->update();
}

void Popup::Pic_SelOpciones_MouseMove(float y) {
    const Entero fila = FilaPopup(y);
    // Redrawing only on a change of row avoids a full repaint for each pixel the pointer moves.
    if (fila == OpcionSenalada) return;
    OpcionSenalada = fila;
    MuestraOpcionesSelec();
}

void Popup::Pic_SelOpciones_MouseUp() {
    // Cleared on entry, so that finding it set further down means a game was loaded during this
    // very release.
    PartidaCargada = Falso;
    // A release above the first row leaves the menu open.
    if (OpcionSenalada == 0) return;
    OcultaPopup();
    OpcionElegida = OpcionDeFila(OpcionSenalada);
    if (!OpcionUsable(OpcionElegida)) OpcionElegida = 0;
    // Deleting is not held back by the recorder; only saving and loading are. Setting the option
    // to 0 makes the steps below do nothing.
    if ((OpcionElegida == OpcionGuardar || OpcionElegida == OpcionCargar) && GrabadoraEncendida) {
        Servicios->Mensaje(W("Grabadora encendida"),
                           W("Tiene que apagar la Grabadora de jugadas antes de poder cargar o "
                             "guardar una partida."),
                           2, 1, TemaGrabadora);
        OpcionElegida = 0;
    }
    if (OpcionElegida >= OpcionGuardar && OpcionElegida <= OpcionBorrar)
        CargaGuardaBorra(OpcionElegida);
    if (OpcionElegida == OpcionManual) {
        if (MovimientoManual)
            ApagaMovimientoManual();
        else
            EnciendeMovimientoManual();
    }
    if (PartidaCargada) {
        // The turn is stepped back before play resumes on the loaded game, and the flag is cleared
        // before JuegaPartida so that the load is not still marked as pending while the game runs.
        RetrocedeTurno();
        PartidaCargada = Falso;
        JuegaPartida();
    }
}

void Popup::OcultaPopup() {
    if (area_) area_->hide();
}

// isVisibleTo asks whether the menu would show if its parent did, so an open menu still counts as
// visible while the table window itself is hidden.
bool Popup::PopupVisible() const { return area_ && area_->isVisibleTo(area_->parentWidget()); }

void MuestraOpcionesSelec() {
    if (mesa) mesa->popup.MuestraOpcionesSelec();
}

void OcultaPopup() {
    if (mesa) mesa->popup.OcultaPopup();
}

bool PopupVisible() { return mesa && mesa->popup.PopupVisible(); }
