/*
 * Draws the table window's text areas in two ways: the status line and the name plates go straight
 * onto the table's surface, while the turn and wait panels are child widgets that Paneles::Crea
 * makes hidden. Both child panels count from InicioEspera through SegundosTranscurridos.
 * MuestraTurno repaints its panel in full at each call, so its clock and blinking depend on being
 * called often. MuestraEspera lays out its frame only when the panel opens, and afterwards changes
 * the texts when SegundosEspera shows that a new second has passed. Whoever starts a wait must
 * therefore set SegundosEspera to -1 along with the new InicioEspera.
 */
#include "table/Paneles.h"

#include <QLabel>
#include <cmath>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Partida.h"
#include "engine/Tablero.h"
#include "platform/Formato.h"
#include "platform/Fuentes.h"
#include "platform/TextoQt.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Mesa.h"

float SegundosEspera = -1;

namespace {

constexpr ColorWin kFondoPanel = 0xA0C3A0;
// The sunken edge of the status panel, darkest outside.
constexpr ColorWin kBordesPanel[3] = {0x506450, 0x6E876E, 0x8CAA8C};
constexpr ColorWin kSombraTexto = 0x759575;
constexpr ColorWin kTextoPanel = 0x323C32;
constexpr ColorWin kGris = 0x808080;

constexpr double kPuntosNombres = 10;
constexpr int kAltoPlaca = 20;

constexpr int kAnchoTurno = 66, kAltoTurno = 48, kIzqTurno = 69;
constexpr ColorWin kFondoTurnoPropio = 0x008000, kBordeTurnoPropio = 0x00FF00;
constexpr ColorWin kFondoTurnoOtro = 0x800000, kBordeTurnoOtro = 0xFFFF00;
constexpr int kLargoNombre = 9;

constexpr int kAnchoEspera = 440;
constexpr double kSegundosDia = 86400;

Entero Rint(double v) { return static_cast<Entero>(RedondeaPar(v)); }

QLabel* EtiquetaPanel(QWidget* padre, double puntos, bool negrita) {
    auto* l = new QLabel(padre);
    // Texts from a peer reach this panel: never rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(QFontDe(Fuente{"MS Sans Serif", puntos, negrita, false}));
    l->setAutoFillBackground(false);
    return l;
}

// Trims spaces only, not tabs or line breaks. A text made of nothing but spaces gives an empty
// string, which also keeps npos out of the substr below.
std::string Recorta(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// A grey-and-white sunken frame around a label of the wait panel.
void MarcoHundido(Superficie& s, int lx, int ly, int lw, int lh) {
    // The grey box is drawn first and its right and bottom edges are then painted over in white.
    // The lengths lw + 11 and lh + 2 bring the white lines back exactly to the box's left edge lx
    // - 6 and top edge ly - 1.
    s.Caja(lx - 6, ly - 1, lx + lw + 5, ly + lh + 1, kGris);
    const int x2 = lx + lw + 5, y2 = ly + lh + 1;
    s.Linea(x2, y2, x2 - (lw + 11), y2, kBlanco);
    s.Linea(x2, y2, x2, y2 - (lh + 2), kBlanco);
}

}  // namespace

long SegundosTranscurridos(double inicio, double ahora) {
    // A start at 86390 read at 20 gives -86370, which is below -43200, so a day is added and the
    // result is 30. A start at 100.004 read at 100 gives -0.004 and counts as 0.
    double d = ahora - inicio;
    // Only a start half a day ahead is a wait that went past midnight. A start just ahead
    // of the clock is the clock itself, stored in single precision and rounded up.
    if (d < 0) d = d < -kSegundosDia / 2 ? d + kSegundosDia : 0;
    return static_cast<long>(std::floor(d));
}

std::string TextoReloj(long segundos) {
    // 125 seconds give m = 2 and a rest of 5, shown as 2:05.
    const long m = segundos / 60;
    return Formato(m, "##0") + ":" + Formato(segundos - 60 * m, "00");
}

std::string TextoEspera(const std::string& texto, long segundos) {
    const long m = segundos / 60;
    std::string t = texto + "\r\n" + "            Tiempo de espera: ";
    // The minutes are left out below one minute: 45 seconds show only the seconds, 75 show "1
    // minuto y 15 segundos." and 130 show "2 minutos y 10 segundos."
    if (m != 0) t += Formato(m, "##0") + (m == 1 ? " minuto y " : " minutos y ");
    return t + Formato(segundos - 60 * m, "#0") + " segundos.";
}

void DibujaPanelMensaje() {
    Superficie* s = LienzoMesa();
    if (!s) return;
    const int X = IzqPanelMensaje, Y = ArribaPanelMensaje;
    const int W = AnchoPanelMensaje, H = AltoPanelMensaje;
    s->CajaLlena(X, Y, X + W, Y + H, kMarcoClaro, kFondoPanel);
    s->Linea(X, Y, X + W, Y, kMarcoOscuro);
    s->Linea(X, Y, X, Y + H, kMarcoOscuro);
    // Each pass starts one pixel further in on both axes, so the three shades form nested corners
    // along the top and left edges only.
    for (int i = 1; i <= 3; ++i) {
        s->Linea(X + i, Y + i, X + W, Y + i, kBordesPanel[i - 1]);
        s->Linea(X + i, Y + i, X + i, Y + H, kBordesPanel[i - 1]);
    }
}

void MuestraTextoMensaje(const std::string& texto) {
    Superficie* s = LienzoMesa();
    if (!s) return;
    DibujaPanelMensaje();
    const std::string t = Recorta(texto);
    const double X = IzqPanelMensaje, Y = ArribaPanelMensaje;
    const double W = AnchoPanelMensaje, H = AltoPanelMensaje;
    const int x = Rint(W / 2 + X - s->AnchoTexto(t) / 2.0);
    const int y = Rint(H / 2 + Y - s->AltoTexto(texto) / 2.0 + 1);
    // The shadow goes down first and the text then covers it one pixel up and to the left; in the
    // other order the shadow would overprint the letters.
    s->Texto(x, y, t, kSombraTexto);
    s->Texto(x - 1, y - 1, t, kTextoPanel);
    // The line changes while the turn loop waits with events running: it must reach the screen
    // then, not at the next full refresh.
    if (mesa)
        mesa->update(static_cast<int>(X), static_cast<int>(Y), AnchoPanelMensaje + 1,
                     AltoPanelMensaje + 1);
}

void RestauraPanelMensaje(const Superficie& copia) {
    Superficie* s = LienzoMesa();
    if (!s) return;
    const int X = IzqPanelMensaje, Y = ArribaPanelMensaje;
    // Source and target share the same coordinates, so the copy must be of the whole table and not
    // of the panel alone. The extra pixel each way takes in the right and bottom border, which
    // DibujaPanelMensaje draws at X + W and Y + H.
    s->Copia(X, Y, AnchoPanelMensaje + 1, AltoPanelMensaje + 1, copia, X, Y);
}

void DibujaNombres() {
    Superficie* s = LienzoMesa();
    if (!s) return;
    Fuente f = s->FuenteActual();
    f.puntos = kPuntosNombres;
    // The new size stays set on the table's surface after this method returns, so it also applies
    // to later text drawn there without a font of its own.
    s->PonFuente(f);
    const int u = UnidadTablero, L = LadoCuadroEspera;
    const int P = L - 4 * u;
    for (Entero j = 1; j <= 4; ++j) {
        const int x = CuadroEsperaX[j] + 2 * u;
        const int y = (j == 2 || j == 3) ? CuadroEsperaY[j] + 4 : CuadroEsperaY[j] + L - 23;
        // The empty board is put back before the seat is tested, so the plate of a seat that is no
        // longer active disappears and a shorter name leaves nothing of the old one.
        s->Copia(x, y, P + 1, kAltoPlaca, mesa->Pic_TableroVacio, x, y);
        if (EstadoJugador[j] != EstadoActivado) continue;
        s->CajaLlena(x, y, x + P, y + 19, kNegro, kRellenoPlaca);
        s->Linea(x, y, x + P, y, kMarcoClaro);
        s->Linea(x, y, x, y + 19, kMarcoClaro);
        s->Linea(x + P, y, x + P, y + 20, kMarcoOscuro);
        s->Linea(x, y + 19, x + P, y + 19, kMarcoOscuro);
        const std::string nombre = Recorta(NombreJugador[j]);
        const int n = P - Rint(s->AnchoTexto(nombre));
        const int x0 = x + n / 2;
        s->Texto(x0, y + 1, nombre, kMarcoOscuro);
        s->Texto(x0 + 1, y + 2, nombre, kAmarillo);
    }
}

void Paneles::Crea(VentanaMesa& ventana, QWidget* barra) {
    turno_ = AreaOculta(barra, kAnchoTurno, kAltoTurno);
    turno_->setFocusPolicy(Qt::NoFocus);
    // The height of 85 is that of a panel with one text line, 16 * 1 + 69; MuestraEspera sets the
    // real size on opening.
    info_ = AreaOculta(&ventana, kAnchoEspera, 85);
    info_->setFocusPolicy(Qt::NoFocus);
    titulo_ = EtiquetaPanel(info_, 12, true);
    mensaje_ = EtiquetaPanel(info_, 9.75, false);
}

void Paneles::MuestraTurno() {
    if (!PartidaEnCurso || !turno_) return;
    AreaDibujo* panel = turno_;
    // The panel stands at the bottom of the bar, whose height follows network play.
    panel->setGeometry(kIzqTurno, panel->parentWidget()->height() - kAltoTurno - 8, kAnchoTurno,
                       kAltoTurno);
    Superficie& s = panel->Lienzo();
    s.Redimensiona(kAnchoTurno, kAltoTurno);
    const bool propio = Turno == 4;
    const ColorWin fondo = propio ? kFondoTurnoPropio : kFondoTurnoOtro;
    const ColorWin borde = propio ? kBordeTurnoPropio : kBordeTurnoOtro;
    s.CajaLlena(0, 0, kAnchoTurno, kAltoTurno, fondo, fondo);
    s.Caja(0, 0, kAnchoTurno - 1, kAltoTurno - 1, borde);
    s.Linea(0, 0, kAnchoTurno, 0, kNegro);
    s.Linea(0, 0, 0, kAltoTurno, kNegro);
    const double ahora = Servicios->SegundosDesdeMedianoche();
    // The own seat's panel blinks: no text in the first fifth of every second.
    const bool escribe = !propio || ahora - std::floor(ahora) > 0.2;
    // For the own seat, a clock at 12.1 leaves the panel blank and one at 12.3 writes the text.
    // EsAsiento guards the indexing of NombreJugador below.
    if (escribe && EsAsiento(Turno)) {
        s.Texto(10, 1, "Turno  de", kAmarillo);
        const std::string& completo = NombreJugador[Turno];
        // The name is cut to nine bytes and then shortened from the end until it fits in 64
        // pixels. It is trimmed again after each cut, so that a space left at the end does not
        // upset the centring. The test on largo ends the loop at an empty name.
        size_t largo = kLargoNombre;
        std::string nombre = Recorta(completo.substr(0, largo));
        while (s.AnchoTexto(nombre) > kAnchoTurno - 2 && largo > 0)
            nombre = Recorta(completo.substr(0, --largo));
        s.Texto(Rint((kAnchoTurno - s.AnchoTexto(nombre)) / 2.0), 15, nombre, kAmarillo);
        const std::string reloj = TextoReloj(SegundosTranscurridos(InicioEspera, ahora));
        s.Texto(Rint((kAnchoTurno - s.AnchoTexto(reloj)) / 2.0), 30, reloj, kAmarillo);
    }
    panel->setVisible(true);
    panel->Refresca();
}

void Paneles::OcultaPanelTurno() {
    if (turno_) turno_->hide();
}

void Paneles::MuestraEspera(const std::string& titulo, const std::string& texto, Entero lineas) {
    if (!info_) return;
    const long s = SegundosTranscurridos(InicioEspera, Servicios->SegundosDesdeMedianoche());
    // Callers may call this as often as they like: nothing is redrawn until a further whole second
    // has passed. With SegundosEspera at -1 even second 0 gets through. A new wait begun without
    // that reset would show nothing until it outlasted the previous one.
    if (s <= SegundosEspera) return;
    SegundosEspera = static_cast<float>(s);
    const std::string mostrado = TextoEspera(texto, s);
    AreaDibujo* panel = info_;
    // Size, position and frame are set only while the panel is hidden, so a different lineas has
    // no effect until it is hidden and opened again. With lineas 2 the panel is 101 high and the
    // text label 35.
    if (!panel->isVisible()) {
        const int ancho = kAnchoEspera, alto = 16 * lineas + 69;
        panel->setGeometry(Rint((AnchoPantalla - ancho) / 2.0), Rint((AltoPantalla - alto) / 2.0),
                           ancho, alto);
        Superficie& p = panel->Lienzo();
        p.Redimensiona(ancho, alto);
        p.Borra();
        p.Caja(1, 1, ancho - 1, alto - 1, kBlanco);
        p.Linea(ancho - 1, alto - 1, ancho - 1, 1, kGris);
        p.Linea(ancho - 1, alto - 1, 1, alto - 1, kGris);
        titulo_->setGeometry(20, 15, 400, 22);
        mensaje_->setGeometry(20, 50, 400, 16 * lineas + 3);
        for (QLabel* l : {titulo_.data(), mensaje_.data()})
            MarcoHundido(p, l->x(), l->y(), l->width(), l->height());
        panel->setVisible(true);
    }
    titulo_->setText(QTextoDe(titulo));
    mensaje_->setText(QTextoDe(mostrado).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    panel->Refresca();
}

void Paneles::OcultaEspera() {
    // SegundosEspera is left as it is, so hiding the panel does not by itself prepare the next
    // wait.
    if (info_) info_->hide();
}

void MuestraTurno() {
    if (mesa) mesa->paneles.MuestraTurno();
}

void MuestraEspera(const std::string& titulo, const std::string& texto, Entero lineas) {
    if (mesa) mesa->paneles.MuestraEspera(titulo, texto, lineas);
}

void EscribeTextoRelieve(Superficie& destino, int x, int y, const std::string& texto,
                         bool transparente) {
    // White must come first in both branches: the blue layer, one pixel down and to the right,
    // then covers all but a white edge. The blue is always printed transparent, as an opaque
    // background would wipe out that edge.
    if (transparente)
        destino.Texto(x, y, texto, kBlanco);
    else
        destino.TextoOpaco(x, y, texto, kBlanco, destino.ColorFondo());
    destino.Texto(x + 1, y + 1, texto, kAzul);
}
