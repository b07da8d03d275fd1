/*
 * Lets the player choose which part of a split throw to count next, and keeps the switches on
 * screen in step with the engine's EstadoBuleano. MuestraOpcionesContar rebuilds the panel for the
 * current throw: it clears the switches still free, makes a first choice through SeleccionaValor
 * and then decides whether the panel is shown. A later click arrives through Buleano_Cambio and
 * takes the same path of choice, synchronisation and guidance line. SeleccionaValor may rewrite
 * EstadoBuleano, so SincronizaBuleanos has to follow it. The free functions at the end forward to
 * the open table window's panel.
 */
#include "table/PanelContar.h"

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EligeJugada.h"
#include "engine/Jugadas.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "platform/Formato.h"
#include "table/Dimensiones.h"
#include "table/Guia.h"
#include "table/Mesa.h"
#include "table/Paneles.h"

namespace {

constexpr ColorWin kGrisPanel = 0xC0C0C0;
constexpr ColorWin kGrisSombra = 0x808080;
// Switch i has its top at 25 + 31 * (i - 1), so four switches start at 25, 56, 87 and 118. The
// last one ends at 147, inside the 155 pixels AltoPanelContar gives for four values.
constexpr int kIzqSwitch = 9, kArribaSwitch = 25, kPasoSwitch = 31;
// The switches are narrower and lower than the controls' own size, so that four fit.
constexpr int kAnchoSwitch = 76, kAltoSwitch = 29;
constexpr Entero Varios = 2;

// Holds the count within 1 to 4, the switches that can be shown: a NumValores of 0 still gives a
// panel one switch high.
Entero ValoresDelPanel() { return NumValores < 1 ? 1 : (NumValores > 4 ? 4 : NumValores); }

void DibujaMarco(Superficie& s) {
    const int W = s.Ancho(), H = s.Alto();
    s.Borra();
    s.Caja(0, 0, W - 1, H - 1, kGrisSombra);
    s.Linea(0, 0, W - 1, 0, kBlanco);
    s.Linea(0, 0, 0, H, kBlanco);
    s.Caja(3, 3, 3 + W - 9, 3 + H - 8, kGrisSombra);
    s.Caja(4, 4, 4 + W - 9, 4 + H - 8, kBlanco);
    s.Linea(3, 19, 3 + W - 9, 19, kGrisSombra);
    s.Linea(4, 20, 4 + W - 9, 20, kBlanco);
    EscribeTextoRelieve(s, 22, 5, "Desglosar", true);
}

}  // namespace

void PanelContar::PreparaSwitch(Entero i) {
    Buleano* b = BuleanoContar(i);
    if (!b) return;
    b->Mueve(kIzqSwitch, kArribaSwitch + kPasoSwitch * (i - 1), kAnchoSwitch);
    b->resize(kAnchoSwitch, kAltoSwitch);
    b->PonTitulo(W("Contar ") + Formato(ValoresContar[i], "#0"));
    b->PonConSonido(SonidoActivo != Falso);
}

void PanelContar::Crea(VentanaMesa& ventana) {
    auto* panel = new AreaDibujo(&ventana);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->Lienzo().PonColorFondo(kGrisPanel);
    panel->Lienzo().PonFuente(Fuente{"MS Sans Serif", 8.25, false, false});
    panel->resize(AnchoPanelContar, AltoPanelContar(1));
    panel->hide();
    panel_ = panel;
    for (Entero i = 0; i <= 4; ++i) {
        auto* b = new Buleano(panel);
        // The keys belong to the table window, not to a switch that was clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->PonValor(EstadoBuleano[i] != Falso);
        b->hide();
        buleanos_[i] = b;
        QObject::connect(b, &Buleano::Cambio, [this, i] { Buleano_Cambio(i); });
    }
}

Buleano* PanelContar::BuleanoContar(Entero i) const {
    return i >= 0 && i <= 4 ? buleanos_[i] : nullptr;
}

int AltoPanelContar(Entero numValores) { return 31 * numValores + 31; }

void PosicionPanelContar(int alto, int& izquierda, int& arriba) {
    const double u = UnidadTablero, w = LargoCasilla;
    izquierda = CuadroEsperaX[2] + 8 * UnidadTablero +
                static_cast<int>(RedondeaPar((3 * w - 2 * u - AnchoPanelContar) / 2));
    arriba = CuadroEsperaY[2] + 8 * UnidadTablero +
             static_cast<int>(RedondeaPar((3 * w - 2 * u - alto) / 2));
}

Entero IndicePreseleccionado() {
    for (Entero i = 1; i <= ValoresDelPanel(); ++i) {
        // Skipping used values makes the result the first free one. With NumValores 3,
        // ValorUsado[1] set, ValoresUsados 1 and ValoresParaContar 2, the loop passes over 1 and
        // returns 2.
        if (ValorUsado[i]) continue;
        const bool seguirDesglosando = ValoresUsados > 0 && ValoresParaContar >= Varios;
        const bool unicoValor = ValoresParaContar == 1 && i == JugadaElegida.IndiceValor;
        const bool obligado = ValoresParaContar >= Varios && ObligadoDesglosar;
        if (seguirDesglosando || unicoValor || obligado) return i;
    }
    return 0;
}

bool PanelContarVisibleParaTurno() {
    // EsAsiento comes first because Turno is then used as an index into ControlJugador.
    const bool persona = EsAsiento(Turno) && ControlJugador[Turno] == ControlPersona;
    return persona && ValoresParaContar >= Varios && TipoJugada != TipoBono;
}

void PanelContar::PonBuleano(Entero indice, bool encendido) {
    if (indice < 0 || indice > 4) return;
    EstadoBuleano[indice] = Bandera(encendido);
    if (Buleano* b = BuleanoContar(indice)) b->PonValor(encendido);
}

void PanelContar::SincronizaBuleanos() {
    for (Entero i = 0; i <= 4; ++i)
        if (Buleano* b = BuleanoContar(i)) b->PonValor(EstadoBuleano[i] != Falso);
}

void PanelContar::MuestraOpcionesContar() {
    const Entero n = ValoresDelPanel();
    const int alto = AltoPanelContar(n);
    AreaDibujo* panel = panel_;
    if (panel) {
        panel->resize(AnchoPanelContar, alto);
        DibujaMarco(panel->Lienzo());
    }

    const Entero preseleccion = IndicePreseleccionado();
    // The loop runs to 4 and not to n, so that switches left showing by an earlier throw with more
    // values are hidden.
    for (Entero i = 1; i <= 4; ++i) {
        Buleano* b = BuleanoContar(i);
        // Used values keep their place; switches beyond this throw's values are not shown.
        if (i > n || ValorUsado[i]) {
            if (b) b->hide();
            continue;
        }
        PreparaSwitch(i);
        PonBuleano(i, false);
        if (i == preseleccion) {
            PonBuleano(i, true);
            // The flag is switched on before the choice is made because SeleccionaValor reads it.
            // Free switches after this one are still cleared by the later passes of the loop.
            SeleccionaValor(i);
            SincronizaBuleanos();
        }
        if (b) b->show();
    }
    // With no preselection the undivided value is chosen explicitly; otherwise the choice made for
    // the previous throw would stay in force.
    if (preseleccion == 0) {
        SeleccionaValor(0);
        SincronizaBuleanos();
    }

    if (panel) {
        if (PanelContarVisibleParaTurno()) {
            int izquierda = 0, arriba = 0;
            PosicionPanelContar(alto, izquierda, arriba);
            panel->move(izquierda, arriba);
            // With one value left unused there is nothing to choose between, so the panel takes no
            // clicks: NumValores 2 with ValoresUsados 1 disables it.
            panel->setEnabled(ValoresUsados != NumValores - 1);
            panel->show();
            panel->raise();
        } else {
            panel->hide();
        }
        panel->update();
    }
    MuestraMensajeTurno();
}

void PanelContar::Buleano_Cambio(Entero indice) {
    if (indice < 0 || indice > 4) return;
    // The clicked switch is the source here, so its state goes to the engine first. Synchronising
    // before this copy would put the old state back and lose the click.
    if (Buleano* b = BuleanoContar(indice)) EstadoBuleano[indice] = Bandera(b->Valor());
    SeleccionaValor(indice);
    SincronizaBuleanos();
    MuestraMensajeTurno();
}

void PanelContar::OcultaOpcionesContar() {
    if (panel_) panel_->hide();
}

void MuestraOpcionesContar() {
    if (mesa) mesa->panelContar.MuestraOpcionesContar();
}

void OcultaOpcionesContar() {
    if (mesa) mesa->panelContar.OcultaOpcionesContar();
}

void PonBuleano(Entero indice, bool encendido) {
    if (mesa) mesa->panelContar.PonBuleano(indice, encendido);
}
