/*
 * Builds the table window and carries the engine's drawing requests to it. VentanaMesa loads the
 * picture sheets and creates the components that every table shows; CubrePantalla and
 * DimensionaCopias then give the pictures their sizes. MesaPantalla passes most hooks on to free
 * drawing routines or to the window's components, and handles a few directly on the window's
 * picture. All of them share the global mesa, which is tested for null wherever it is used here.
 */
#include "table/Mesa.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Tablero.h"
#include "platform/Recursos.h"
#include "table/DibujoFichas.h"
#include "table/DibujoTablero.h"
#include "table/Dimensiones.h"
#include "table/Paneles.h"

VentanaMesa* mesa = nullptr;

namespace {

constexpr ColorWin kGrisPanel = 0xC0C0C0;
constexpr int kLadoPaso = 32;

// The picture sheets of the resources.
const char* const kHojaVario = ":/imagenes/BmpVario.png";
const char* const kHojaBotones = ":/imagenes/BmpBoton.png";
const char* const kImagenPaso = ":/imagenes/Paso.png";

}  // namespace

// The widget and its picture are sized separately, and the colour is set before Borra so that the
// clearing uses it. The parent owns the result.
AreaDibujo* AreaOculta(QWidget* padre, int ancho, int alto, ColorWin fondo) {
    auto* a = new AreaDibujo(padre);
    a->Lienzo().PonColorFondo(fondo);
    a->resize(ancho, alto);
    a->Lienzo().Redimensiona(ancho, alto);
    a->Lienzo().Borra();
    a->hide();
    return a;
}

VentanaMesa::VentanaMesa() : AreaDibujo(nullptr) {
    // Comes before the loads below, whose paths lie in the program's built-in resources.
    IniciaRecursos();
    setWindowTitle(QStringLiteral("Zuden"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    Lienzo().PonColorFondo(kGrisPanel);
    Pic_BmpVario.CargaImagen(QString::fromLatin1(kHojaVario));
    Pic_BmpBoton.CargaImagen(QString::fromLatin1(kHojaBotones));

    // The button bar must exist before paneles.Crea, which takes its Pic_Botonera. The sheets are
    // loaded by now, so components that receive the window find them filled.
    botonera.Crea(*this);
    grabadora.Crea(*this);

    // The pass picture has a transparent ground: the board shows around its sign.
    Ima_Paso = new QLabel(this);
    Ima_Paso->setPixmap(QPixmap(QString::fromLatin1(kImagenPaso)));
    Ima_Paso->resize(kLadoPaso, kLadoPaso);
    // Stays hidden until MuestraImagenPaso places it over a seat's box.
    Ima_Paso->hide();

    paneles.Crea(*this, botonera.Pic_Botonera());
}

void VentanaMesa::CubrePantalla(int ancho, int alto) {
    setGeometry(0, 0, ancho + 2, alto + 2);
    // A hidden widget gets its resize event only when shown; the drawing cannot wait.
    Lienzo().Redimensiona(ancho + 2, alto + 2);
    Lienzo().Pinta(Lienzo().ColorFondo());
}

void VentanaMesa::DimensionaCopias(int ancho, int alto) {
    // On an 800 by 600 screen the copies are 809 by 602 and the window's picture 802 by 602, so
    // GuardaTableroLleno can store all of it.
    Pic_TableroVacio.Redimensiona(ancho + 9, alto + 2);
    Pic_TableroLleno.Redimensiona(ancho + 9, alto + 2);
}

void VentanaMesa::closeEvent(QCloseEvent* evento) {
    // Ignoring the event keeps the window open; whoever listens to CierrePedido decides what
    // follows.
    evento->ignore();
    emit CierrePedido();
}

Superficie* LienzoMesa() { return mesa ? &mesa->Lienzo() : nullptr; }

namespace {
Superficie HojaDeRecursos(const char* ruta) {
    // Repeated here because this can run before any window's constructor has done it.
    IniciaRecursos();
    Superficie s;
    s.CargaImagen(QString::fromLatin1(ruta));
    return s;
}
}  // namespace

const Superficie& HojaBotones() {
    if (mesa) return mesa->Pic_BmpBoton;
    // Loaded on the first call made without a window and kept until the program ends. A reference
    // to the window's own sheet lasts only as long as the window, so ask again instead of storing
    // it.
    static const Superficie hoja = HojaDeRecursos(kHojaBotones);
    return hoja;
}

const Superficie& HojaVario() {
    if (mesa) return mesa->Pic_BmpVario;
    static const Superficie hoja = HojaDeRecursos(kHojaVario);
    return hoja;
}

void RefrescaMesa() {
    if (mesa) mesa->Refresca();
}

// ---- The engine's hooks ----------------------------------------------------------------------

void MesaPantalla::MuestraTextoMensaje(const std::string& texto) { ::MuestraTextoMensaje(texto); }
void MesaPantalla::MuestraTurno() { ::MuestraTurno(); }
void MesaPantalla::DibujaDados(Entero jugador, Entero d1, Entero d2) {
    ::DibujaDados(jugador, d1, d2);
}
void MesaPantalla::BorraZonasDados() { ::BorraZonasDados(); }
void MesaPantalla::MuestraUltimosDados(Entero jugador) { ::MuestraUltimosDados(jugador); }

void MesaPantalla::CalculaPosicionFicha(Entero c, Entero j, Entero k, Entero m, float& x,
                                        float& y) {
    ::CalculaPosicionFicha(c, j, k, m);
    // The free routine leaves its result in CentroX and CentroY, which are copied out at once
    // because the next calculation would replace them.
    x = CentroX;
    y = CentroY;
}

void MesaPantalla::DibujaFicha(float x, float y, Entero jugador) { ::DibujaFicha(x, y, jugador); }
void MesaPantalla::DibujaFichasCasilla(Entero casilla) { ::DibujaFichasCasilla(casilla); }
void MesaPantalla::DibujaFichasEspera(Entero jugador, bool despacio) {
    ::DibujaFichasEspera(jugador, despacio);
}
void MesaPantalla::DibujaFichasCasa(Entero jugador, bool despacio) {
    ::DibujaFichasCasa(jugador, despacio);
}
void MesaPantalla::RedibujaTablero() { ::RedibujaTablero(); }
void MesaPantalla::DibujaTablero() { ::DibujaTablero(); }
void MesaPantalla::DibujaNombres() { ::DibujaNombres(); }
void MesaPantalla::ColocaFichas() { ::ColocaFichas(); }
void MesaPantalla::Refresca() { RefrescaMesa(); }

void MesaPantalla::LimpiaMesa() {
    if (!mesa) return;
    mesa->Lienzo().Borra();
    // Only schedules a repaint, unlike RefrescaMesa; the cleared picture appears when events next
    // run.
    mesa->update();
}

void MesaPantalla::MuestraImagenPaso(Entero jugador, bool visible) {
    // The seat is checked before it indexes the box coordinates.
    if (!mesa || !EsAsiento(jugador)) return;
    const double mitad = LadoCuadroEspera / 2.0;
    // Subtracting 16, half the picture's 32 pixels, centres it on the box. It is moved even when
    // it is about to be hidden.
    mesa->Ima_Paso->move(static_cast<int>(RedondeaPar(CuadroEsperaX[jugador] + mitad - 16)),
                         static_cast<int>(RedondeaPar(CuadroEsperaY[jugador] + mitad - 16)));
    mesa->Ima_Paso->setVisible(visible);
}

void MesaPantalla::GuardaTableroLleno() {
    if (!mesa) return;
    const Superficie& s = mesa->Lienzo();
    mesa->Pic_TableroLleno.Copia(0, 0, s.Ancho(), s.Alto(), s, 0, 0);
}

void MesaPantalla::RestauraFondoFicha(Entero x, Entero y) {
    if (!mesa) return;
    const int d = DiametroFicha;
    // Puts back the square around a piece's centre from the copy made by GuardaTableroLleno, which
    // must therefore be up to date. For a diameter of 20 and a centre at x 100 it covers 90 to
    // 110, 21 pixels, the extra one taking in the far edge.
    mesa->Lienzo().Copia(x - d / 2, y - d / 2, d + 1, d + 1, mesa->Pic_TableroLleno, x - d / 2,
                         y - d / 2);
}

void MesaPantalla::OcultaPanelTurno() {
    if (mesa) mesa->paneles.OcultaPanelTurno();
}

void MesaPantalla::ApagaGrabadora() {
    if (mesa) mesa->grabadora.ApagaGrabadora();
}

void MesaPantalla::IniciaListaJugadas() {
    if (mesa) mesa->grabadora.IniciaListaJugadas();
}

void MesaPantalla::MuestraGrabadora(bool conPanel) {
    if (mesa) mesa->grabadora.MuestraGrabadora(conPanel);
}

void MesaPantalla::OcultaGrabadora() {
    if (mesa) mesa->grabadora.OcultaGrabadora();
}

void MesaPantalla::DibujaCuadroFinal(Entero jugador) {
    DibujaCuadroCentral(jugador);
    // Shown at once, so the picture does not depend on events running afterwards; the next two
    // hooks do the same.
    RefrescaMesa();
}

void MesaPantalla::DibujaSignoVictoria(Entero jugador) {
    CopiaFiguraCuadro(jugador, kSignoVictoriaX, kSignoVictoriaY);
    RefrescaMesa();
}

void MesaPantalla::DibujaEmblema(Entero jugador) {
    // Takes the same path as the victory sign; only the coordinates of the figure differ.
    CopiaFiguraCuadro(jugador, kEmblemaX, kEmblemaY);
    RefrescaMesa();
}
