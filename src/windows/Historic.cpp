/*
 * Shows the stored game results as pages drawn on a folder picture. The constructor builds the
 * page and its buttons, loads the whole list and draws from its last record, the newest.
 * DibujaPagina paints from a given index downwards, so a smaller index is an older game.
 * PasoEsquina alone decides whether a point turns the page and which way. The press and pointer
 * handlers both ask it, so the pointing hand appears just where a press works. Because its answer
 * depends on IndicePagina, that index has to change before the redraw and the pointer check.
 */
#include "windows/Historic.h"

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Campos.h"
#include "engine/Interfaz.h"
#include "engine/Sonidos.h"
#include "engine/TemasAyuda.h"
#include "platform/Cursores.h"
#include "platform/Formato.h"
#include "platform/Recursos.h"
#include "table/Marcos.h"
#include "table/Mesa.h"

namespace {

constexpr int kAnchoVentana = 413, kAltoVentana = 372;
constexpr int kPaginaX = 15, kPaginaY = 14;
// The page's width and height.
constexpr int Wp = VentanaHistoric::kAnchoPagina, Hp = VentanaHistoric::kAltoPagina;

constexpr ColorWin kFondoVentana = 0xC0C0C0;
constexpr ColorWin kRojo = 0x0000FF;
constexpr ColorWin kVerde = 0x00FF00;

// The wait between the page sound and the drawing of the new page.
constexpr Entero kEsperaPagina = 300;

// The font the page was ruled for: two of its lines and 4 pixels are one record, the pitch
// of the green lines. Our stand-in face has shorter lines, so the pitch is kept fixed.
constexpr int kAltoLinea = 14;
// Comes to 32, which is also the step written out for the green lines in DibujaPagina; change both
// together.
constexpr int kAltoRegistro = 2 * kAltoLinea + 4;
constexpr int kPrimeraLinea = 21;

const char* const kCabecera =
    "Fecha         Hora             Ganadores / Perdedores                Puntos";

// The names joined in order: each name's joiner goes in front of it when a name came before.
std::string Une(std::initializer_list<std::pair<const std::string*, const char*>> nombres) {
    // With name 2 blank the individual losers come out as "3 y 4", because the first name present
    // drops its joiner. With name 4 blank they come out as "2, 3", without any "y".
    std::string texto;
    for (const auto& [nombre, union_] : nombres) {
        const std::string n = Recorta(*nombre);
        if (n.empty()) continue;
        if (!texto.empty()) texto += union_;
        texto += n;
    }
    return texto;
}

}  // namespace

std::string GanadoresHistorial(const RegistroHistorial& r) {
    if (r.Parejas) return Une({{&r.Nombre[0], ""}, {&r.Nombre[1], " y "}});
    return Une({{&r.Nombre[0], ""}});
}

// The individual game has three losers and the pairs game two, so the same Nombre entry can change
// sides: Nombre[1] wins in pairs and loses in an individual game.
std::string PerdedoresHistorial(const RegistroHistorial& r) {
    if (r.Parejas) return Une({{&r.Nombre[2], ""}, {&r.Nombre[3], " y "}});
    return Une({{&r.Nombre[1], ""}, {&r.Nombre[2], ", "}, {&r.Nombre[3], " y "}});
}

VentanaHistoric::VentanaHistoric() : VentanaLateral(W("Fichero Histórico de resultados"), true) {
    IniciaRecursos();
    if (mesa) ::PonCursor(mesa, CursorFlecha);
    Coloca(kAnchoVentana, kAltoVentana);

    Superficie& fondo = Fondo->Lienzo();
    fondo.PonColorFondo(kFondoVentana);
    fondo.Redimensiona(kAnchoVentana, kAltoVentana);
    fondo.Borra();
    MarcoRealzado(fondo, kAnchoVentana, kAltoVentana);

    Pic_BotAyuda =
        BotonDeHoja(Fondo, 15, kAltoVentana - 55, kHojaAyuda, W("Ayuda sobre Histórico"));
    Pic_BotSalir = BotonDeHoja(Fondo, kAnchoVentana - 63, kAltoVentana - 55, kHojaSalir,
                               W("Salir del Histórico"));
    connect(Pic_BotAyuda, &AreaDibujo::Pulsado, this, [this] { Pic_BotAyuda_Click(); });
    connect(Pic_BotSalir, &AreaDibujo::Pulsado, this, [this] { Pic_BotSalir_Click(); });

    Pic_Carpeta = new AreaDibujo(Fondo);
    Pic_Carpeta->setFocusPolicy(Qt::NoFocus);
    Pic_Carpeta->setMouseTracking(true);
    Pic_Carpeta->setGeometry(kPaginaX, kPaginaY, Wp, Hp);
    // Kept as a member because DibujaPagina cuts the rings and corner pieces from it again on each
    // draw.
    dibujoCarpeta_.CargaImagen(QStringLiteral(":/imagenes/Carpeta.png"));
    Superficie& pagina = Pic_Carpeta->Lienzo();
    pagina.PonColorFondo(kBlanco);
    pagina.Redimensiona(Wp, Hp);
    pagina.Pinta(kBlanco);
    pagina.Copia(0, 0, dibujoCarpeta_.Ancho(), dibujoCarpeta_.Alto(), dibujoCarpeta_, 0, 0);
    pagina.FijaFondo();
    connect(Pic_Carpeta, &AreaDibujo::RatonPulsado, this,
            [this](int b, int s, double x, double y) { Pic_Carpeta_MouseDown(b, s, x, y); });
    connect(Pic_Carpeta, &AreaDibujo::RatonMovido, this,
            [this](int b, int s, double x, double y) { Pic_Carpeta_MouseMove(b, s, x, y); });

    // Read whole here; nothing stays open and nothing is ever written back.
    Lis_Datos = CargaHistorial();
    // With 20 records the first page starts at index 19. An empty list gives 0 instead of -1;
    // DibujaPagina then finds no record to print and PasoEsquina offers no corner.
    IndicePagina = Lis_Datos.empty() ? 0 : static_cast<int>(Lis_Datos.size()) - 1;
    DibujaPagina(IndicePagina);
}

void VentanaHistoric::DibujaPagina(int indice) {
    Superficie& s = Pic_Carpeta->Lienzo();
    s.Borra();

    // The binding down the left edge and the page's corners.
    for (int y = 25; y <= 232; y += 23) s.Copia(0, y, 51, 23, dibujoCarpeta_, 0, 2);
    // The ten ring tiles above end at y = 255, so a tile cut to 17 rows fills the gap down to the
    // corner piece at 272, which ends at 289, the page's height.
    s.Copia(0, 255, 51, 17, dibujoCarpeta_, 0, 2);
    s.Copia(0, 272, 51, 17, dibujoCarpeta_, 0, 25);
    s.Copia(359, 0, 25, 17, dibujoCarpeta_, 26, 0);
    s.Copia(359, 272, 25, 17, dibujoCarpeta_, 26, 25);

    s.Linea(383, 16, 383, 272, kNegro);
    // Has to follow the ring tiles, as it covers the right part of their 51 columns with white;
    // the border and the ruling are then drawn over it.
    s.CajaLlena(26, 0, 50, 288, kBlanco, kBlanco);
    s.Linea(26, 0, 359, 0, kNegro);
    s.Linea(26, 288, 359, 288, kNegro);
    s.Caja(15, 5, Wp - 5, Hp - 17, kRojo);
    s.Linea(15, 20, Wp - 5, 20, kRojo);
    for (int x : {84, 122, 336}) s.Linea(x, 5, x, Hp - 17, kRojo);
    // Record k of the page (from 0) prints its lines at 21 + 32k and 35 + 32k, and the green line
    // under it lies at 50 + 32k. Seven lines, 50 to 242, separate the eight records.
    for (int y = 50; y <= 242; y += 32) s.Linea(15, y, Wp - 5, y, kVerde);

    s.PonFuente(Fuente{"Arial", 8.25, true, false});
    s.Texto(33, 6, kCabecera, kNegro);

    s.PonFuente(Fuente{"Arial", 8.25, false, true});
    int y = kPrimeraLinea;
    const int n = static_cast<int>(Lis_Datos.size());
    // From index 19 this prints 19 down to 12. On a last page starting at 3 it prints 3 to 0 and
    // skips the negative indexes, leaving the lower rows empty. The skip comes before y advances,
    // so no gap can open between records.
    for (int i = indice; i > indice - kRegistrosPorPagina; --i) {
        if (i < 0 || i >= n) continue;
        const RegistroHistorial& r = Lis_Datos[static_cast<size_t>(i)];
        const std::string fecha =
            Formato(r.Dia, "00") + "-" + Formato(r.Mes, "00") + "-" + Formato(r.Anio, "0000");
        const std::string hora = Formato(r.Hora, "00") + ":" + Formato(r.Minuto, "00");
        const std::string ganadores = GanadoresHistorial(r);
        const std::string perdedores = PerdedoresHistorial(r);
        const std::string puntos = Formato(r.Puntos, "##0");
        s.Texto(22, y, fecha, kNegro);
        s.Texto(89, y, hora, kNegro);
        // Names are centred in their column by measured width, winners on the first line and
        // losers on the second, while the points are set so that they end at x = 368.
        s.Texto(static_cast<int>(RedondeaPar(227 - s.AnchoTexto(ganadores) / 2.0)), y, ganadores,
                kNegro);
        s.Texto(368 - s.AnchoTexto(puntos), y, puntos, kNegro);
        s.Texto(static_cast<int>(RedondeaPar(228 - s.AnchoTexto(perdedores) / 2.0)), y + kAltoLinea,
                perdedores, kNegro);
        y += kAltoRegistro;
    }
    Pic_Carpeta->update();
}

// The live areas are 25 pixels wide in the bottom 16 rows: the right one goes to older games, the
// left one to newer. With 20 records the top index runs 19, 11, 3 and stops there, since 3 - 8 is
// below 0; going back it stops at 19, since 27 is past the end. Moving by whole pages keeps the
// index on the same steps both ways.
int VentanaHistoric::PasoEsquina(double x, double y) const {
    if (y < Hp - 16 || y > Hp) return 0;
    const int ultimo = static_cast<int>(Lis_Datos.size()) - 1;
    if (x >= Wp - 25 && x <= Wp && IndicePagina - kRegistrosPorPagina >= 0)
        return -kRegistrosPorPagina;
    if (x >= 0 && x <= 25 && IndicePagina + kRegistrosPorPagina <= ultimo)
        return kRegistrosPorPagina;
    return 0;
}

void VentanaHistoric::Pic_Carpeta_MouseDown(int, int, double x, double y) {
    const int paso = PasoEsquina(x, y);
    if (paso == 0) return;
    Servicios->Sonido(SonidoAsincrono, SonidoPagina);
    Servicios->Espera(kEsperaPagina);
    // The index moves first, because the pointer check after the drawing reads it through
    // PasoEsquina.
    IndicePagina += paso;
    DibujaPagina(IndicePagina);
    // The page under a still pointer may now have no corner to turn.
    Pic_Carpeta_MouseMove(0, 0, x, y);
}

void VentanaHistoric::Pic_Carpeta_MouseMove(int, int, double x, double y) {
    const std::string cursor = PasoEsquina(x, y) != 0 ? "ManoIndice" : CursorFlecha;
    // Pointer moves come in quick succession, so the cursor is set only when it differs from the
    // last one given.
    if (cursor == cursorPagina_) return;
    cursorPagina_ = cursor;
    ::PonCursor(Pic_Carpeta, cursor);
}

void VentanaHistoric::Pic_BotAyuda_Click() { PulsaAyuda(TemaHistorial); }

void VentanaHistoric::Pic_BotSalir_Click() { PulsaSalir(); }

void AbreHistoric() {
    // A new window for each opening, so the history is loaded again every time.
    VentanaHistoric ventana;
    ventana.exec();
}
