/*
 * Draws the statistics page once, while the window is built, and shows it modally. Estadisticas
 * prints the turn and dice when a move is awaited, or the dice probabilities when not, and then a
 * table with a row for each piece. The height is handed along: the first part returns the table's
 * top, and the table leaves the page's end in PosTextoY. DibujaFondo comes last because it sizes
 * the window from PosTextoX and PosTextoY. Filling in the options changes the movable flags, so
 * they are worked out again for PasosJugada at the end.
 */
#include "windows/Estadis.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <algorithm>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "engine/Valores.h"
#include "platform/Cursores.h"
#include "platform/Formato.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Marcos.h"
#include "table/Mesa.h"

namespace {

// The seat colours kVerde, kRojo, kAzul and kAmarillo are the table's.
constexpr ColorWin kMagenta = 0xFF00FF;
constexpr ColorWin kGrisClaro = 0xC0C0C0;
constexpr ColorWin kGris = 0x808080;
constexpr ColorWin kGrisPalido = 0xD8D8D8;

constexpr int kAnchoPagina = 800;
constexpr int kMargen = 10;      // the page's place in the window
constexpr int kPieVentana = 88;  // the window below the page: the buttons' strip
// Taller than any page: four seats of eight pieces come to some 520 pixels.
constexpr int kAltoLienzo = 1024;
constexpr int kFila = 13;  // a piece's row
constexpr int kCasa = 72;  // squares travelled at home, counting the start square

const Fuente kFuentePagina{"Courier New", 8.25, false, false};
const Fuente kFuenteMarcas{"Courier New", 8.25, true, false};

const char* const kTituloTabla = "                        Posición de cada ficha                 ";
const char* const kCabecera = " Jugador   Ficha        Gráfico       Casillas Porcent. Seguro";

// A bonus count has a single value, PasosJugada, whatever the index; its loops run once, with
// index 0.
Entero ValorDeIndice(Entero i) { return TipoJugada == TipoBono ? PasosJugada : ValoresContar[i]; }

// A value index whose value has been counted is left out, except for a bonus count.
bool IndiceVigente(Entero i) { return TipoJugada == TipoBono || !ValorUsado[i]; }

}  // namespace

VentanaEstadis::VentanaEstadis() : VentanaLateral(W("Estadísticas"), false) {
    if (mesa) ::PonCursor(mesa, CursorFlecha);
    Fondo->Lienzo().PonColorFondo(kGrisClaro);

    marco_ = new QScrollArea(Fondo);
    marco_->setFrameShape(QFrame::NoFrame);
    // Without focus the scroll area and the page take no keys, which then reach keyPressEvent and
    // close the window.
    marco_->setFocusPolicy(Qt::NoFocus);
    marco_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent: setWidget below hands it to the scroll area, which then owns and
    // deletes it.
    Texto = new AreaDibujo;
    Texto->setFocusPolicy(Qt::NoFocus);
    // The height is known only after drawing, so the page starts with ample room and DibujaFondo
    // later sets it to PosTextoY.
    Texto->resize(kAnchoPagina, kAltoLienzo);
    Superficie& s = Texto->Lienzo();
    s.PonColorFondo(kBlanco);
    s.Pinta(kBlanco);
    s.PonFuente(kFuentePagina);
    marco_->setWidget(Texto);

    Pic_BotAyuda = BotonDeHoja(Fondo, 0, 0, kHojaAyuda, W("Ayuda sobre Estadísticas"));
    Pic_BotSalir = BotonDeHoja(Fondo, 0, 0, kHojaSalir, W("Salir de Estadísticas"));
    connect(Pic_BotAyuda, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotAyuda_MouseDown(); });
    connect(Pic_BotSalir, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotSalir_MouseDown(); });

    if (PartidaEnCurso) {
        Estadisticas();
    } else {
        // Nothing to tell: an empty page, with its way out.
        PosTextoX = kAnchoPagina;
        // A page of 10 pixels plus the 88 of the button strip makes a window 98 high.
        PosTextoY = kMargen;
        DibujaFondo();
    }
}

// Places each character by itself, kPaso apart, so that columns line up with the ruled lines
// whatever advance the font has. Blanks take up a cell but draw nothing.
void VentanaEstadis::Imprime(int x, int y, const std::string& texto, ColorWin color) {
    Superficie& s = Texto->Lienzo();
    for (size_t i = 0; i < texto.size(); ++i)
        if (texto[i] != ' ')
            s.Texto(x + kPaso * static_cast<int>(i), y, std::string(1, texto[i]), color);
}

// Right-aligns the text so that it fills the cells before number `ultimo`, counted from 0: "64"
// with 5 goes in cells 3 and 4. A text longer than `ultimo` starts to the left of x.
void VentanaEstadis::ImprimeHasta(int x, int y, int ultimo, const std::string& texto,
                                  ColorWin color) {
    Imprime(x + kPaso * (ultimo - static_cast<int>(texto.size())), y, texto, color);
}

void VentanaEstadis::Estadisticas() {
    const bool pendiente = EsperandoJugada != 0;
    // T is the top of the table: 28 below the turn line, 65 below the probabilities box.
    const int T = pendiente ? ImprimeTurno() : ImprimeProbabilidades();
    ImprimeTablaFichas(T, pendiente);
    // The window asked the rules about every count value; the person choosing a move works
    // with the flags of the count in hand.
    CalculaFichasMovibles(PasosJugada, 0);
    PosTextoX = kAnchoPagina;
    DibujaFondo();
}

int VentanaEstadis::ImprimeTurno() {
    Superficie& s = Texto->Lienzo();
    const int y = 10;
    Imprime(10, y, "Turno del Jugador:", kNegro);
    const ColorWin color = ColorJugador[Turno];
    s.CajaLlena(139, y + 1, 139 + 69, y + 12, color, color);
    // A yellow seat gets blue letters, since the usual yellow could not be read on its own colour.
    Imprime(143, y, NombreJugador[Turno], color == kAmarillo ? kAzul : kAmarillo);
    if (NumDados == 1) {
        Imprime(253, y, "Dado: ", kNegro);
        Imprime(302, y, Formato(Dado1, "0"), kAzul);
    } else {
        Imprime(253, y, "Dados:   y", kNegro);
        Imprime(302, y, Formato(Dado1, "0") + "   " + Formato(Dado2, "0"), kAzul);
    }
    return 28;
}

int VentanaEstadis::ImprimeProbabilidades() {
    Superficie& s = Texto->Lienzo();
    const int y = 6;
    Entero jugador = Turno;
    CalculaProbabilidades(jugador);
    // A 76-pixel label column plus 28 for each value: 412 for a MaxValor of 12, 244 for 6. The
    // line to the right of value v falls at 83 + 28v, so the last one is the box's own border.
    const int Wt = 28 * MaxValor + 76;

    s.Caja(7, y, 7 + Wt, y + 52, kNegro);
    s.Linea(8, 19, 8 + Wt - 1, 19, kNegro);
    s.Linea(8, 32, 8 + Wt - 1, 32, kNegro);
    s.Linea(8, 45, 8 + Wt - 1, 45, kGrisClaro);
    s.Linea(83, 20, 83, 20 + 38, kNegro);
    for (int x = 111; x <= Wt; x += 28) s.Linea(x, 20, x, 20 + 38, kGrisClaro);

    const std::string titulo =
        MaxValor >= 12 ? "Combinaciones posibles al lanzar los dados" : "Valores posibles de dados";
    const int ancho = kPaso * static_cast<int>(titulo.size());
    Imprime(static_cast<int>(RedondeaPar((Wt - ancho) / 2.0)) + 8, y, titulo, kNegro);

    Imprime(10, 19, "Valores", kNegro);
    Imprime(10, 32, "Totales", kNegro);
    Imprime(10, 45, "Porcentaje", kNegro);
    for (Entero v = 1; v <= MaxValor; ++v) {
        // Four text cells must match the 28-pixel column, which holds while kPaso is 7; changing
        // either moves the figures off their lines.
        const int ultimo = 4 * v + 9;  // on the column line of v
        ImprimeHasta(20, 19, ultimo, Formato(v, "#0"), kNegro);
        ImprimeHasta(20, 32, ultimo, Formato(FrecValor[v], "###"), kAzul);
        // A value with no probability leaves its percentage cell blank.
        if (ProbValor[v] > 0)
            ImprimeHasta(20, 45, ultimo, Formato(static_cast<double>(ProbValor[v]), "#0.0"), kAzul);
    }
    return 65;
}

void VentanaEstadis::ImprimeTablaFichas(int T, bool pendiente) {
    Superficie& s = Texto->Lienzo();
    const int N = NumFichas;
    const int ancho = pendiente ? 764 : 445;
    // One row per piece and a pixel for the line between seats: 4 pieces give 53, and four such
    // blocks with the 26-pixel heading make a table 238 high.
    const int bloque = kFila * N + 1;
    const int alto = bloque * NumJugadores + 26;

    const std::string titulo = W(kTituloTabla);
    Imprime(10, T, titulo, kNegro);
    Imprime(10, T + 13, W(kCabecera), kNegro);
    if (pendiente) {
        Imprime(10 + kPaso * static_cast<int>(titulo.size()), T, "Opc contar", kNegro);
        // Index 0 is offered only in the second double exit or before any value is used, and it is
        // the only one when NumValores is 1. With two values and none used, the columns are 0, 1
        // and 2. ImprimeFila reads the same two limits, so they must be set before the rows are
        // drawn.
        primerIndice_ = TipoJugada == TipoSaleDobleSegunda || ValoresUsados == 0 ? 0 : 1;
        ultimoIndice_ = NumValores == 1 ? 0 : NumValores;
        if (TipoJugada == TipoBono) primerIndice_ = ultimoIndice_ = 0;
        for (int i = primerIndice_; i <= ultimoIndice_; ++i)
            if (IndiceVigente(static_cast<Entero>(i)))
                ImprimeHasta(10, T + 13, 2 * i + 65,
                             Formato(ValorDeIndice(static_cast<Entero>(i)), "#0"), kNegro);
        Imprime(10 + kPaso * 85, T + 13, "Comentarios", kNegro);
    }

    // The grid.
    s.Caja(7, T, 7 + ancho, T + alto, kNegro);
    s.Linea(74, T + 13, 74 + 378, T + 13, kNegro);
    s.Linea(8, T + 26, 8 + ancho - 1, T + 26, kNegro);
    s.Linea(74, T + 1, 74, T + 27, kNegro);
    s.Linea(74, T + 27, 74, T + alto, kNegro);
    for (int x : {128, 274}) s.Linea(x, T + 14, x, T + 27, kNegro);
    for (int x : {337, 399}) {
        s.Linea(x, T + 14, x, T + 27, kNegro);
        s.Linea(x, T + 27, x, T + alto, kGrisClaro);
    }
    if (pendiente) {
        for (int x : {450, 521}) {
            s.Linea(x, T + 1, x, T + 27, kNegro);
            s.Linea(x, T + 27, x, T + alto, kGris);
        }
        s.Linea(450, T + 13, 450 + 71, T + 13, kNegro);
        for (int x : {465, 479, 493, 507}) {
            s.Linea(x, T + 14, x, T + 28, kNegro);
            s.Linea(x, T + 27, x, T + 27 + kFila * N, kGrisClaro);
        }
    }

    // The bars' column.
    const int altoBarras = bloque * NumJugadores - 1;
    // The column is 146 wide to hold the longest bar, 72 squares at two pixels each.
    s.CajaLlena(128, T + 26, 128 + 146, T + 26 + altoBarras, kGris, kGrisClaro);
    s.Linea(274, T + 26, 274, T + 26 + altoBarras + 1, kGrisPalido);
    s.Linea(128, T + 26 + altoBarras, 274 + 1, T + 26 + altoBarras, kGrisPalido);

    // Steps exactly as the rows printed below do, 13 for each piece and 1 more for each seat; a
    // change to one loop needs the same change in the other.
    int r = T + 26;
    for (int b = 1; b <= NumJugadores; ++b) {
        for (int f = 1; f <= N; ++f) {
            r += kFila;
            s.Linea(75, r, 75 + ancho - 68, r, kGrisClaro);
        }
        ++r;
        if (b < NumJugadores) {
            s.Linea(8, r - 1, 8 + ancho - 1, r - 1, kGris);
            s.Linea(8, r, 8 + ancho - 1, r, kGris);
        }
    }
    // The other seats get no count options: the first block is the seat in turn's.
    if (pendiente) {
        const int altoOtros = bloque * (NumJugadores - 1) - 2;
        // Blanks the option columns below the first block. The 56 counts on T being 28, which it
        // is whenever a move is awaited. With 4 pieces and 4 seats this covers 108 to 265, just
        // inside the bottom line at 266.
        s.CajaLlena(451, kFila * N + 56, 451 + 319, kFila * N + 56 + altoOtros, kBlanco, kBlanco);
    }

    int y = T + 26;
    Entero jugador = Turno;
    // Four steps bring the turn order back to the seat in turn, whoever is active.
    for (int b = 0; b < NumJugadoresMax; ++b) {
        Imprime(10, y, NombreJugador[jugador], kNegro);
        for (Entero f = 1; f <= N; ++f) {
            ImprimeFila(jugador, f, y, pendiente && jugador == Turno);
            y += kFila;
        }
        // Moves `jugador` on to the next seat; the loop ends early once it is Turno again, so
        // fewer seats print fewer blocks.
        SiguienteJugador(jugador);
        ++y;
        if (jugador == Turno) break;
    }
    // Ten pixels of space close the page. Four seats of eight pieces below the probabilities give
    // 65 + 26 + 420 + 10 = 521.
    PosTextoY = static_cast<Entero>(y + 10);
}

void VentanaEstadis::ImprimeFila(Entero j, Entero f, int y, bool opciones) {
    Superficie& s = Texto->Lienzo();
    const Entero casilla = Posicion[j][f];
    // The start square counts as one, so a piece on the board that has travelled 0 shows 1, and 0
    // is left for a piece still waiting.
    const int t = CasillasRecorridas(j, f) + (casilla != 0 ? 1 : 0);

    std::string donde = (Formato(casilla, "#0") + "       ").substr(0, 7);
    // Later tests override earlier ones, so their order matters: 72 is first "Pasillo" and then
    // "Casa". That leaves 65 to 71 for the corridor.
    if (t > 64) donde = "Pasillo";
    if (t == kCasa) donde = "   Casa";
    if (t == 0) donde = " Espera";
    Imprime(76, y, donde, kAzul);

    // Two pixels for each square: 72 squares run from 129 to 272, inside the column that ends at
    // 274.
    if (casilla != 0)
        s.CajaLlena(129, y + 1, 129 + 2 * t - 1, y + 11, ColorJugador[j], ColorJugador[j]);
    if (t != 0) {
        ImprimeHasta(278, y, 5, Formato(t, "#0"), kAzul);
        // Dividing by 72.0 keeps the fraction: 36 squares give 50.0 %, where whole-number division
        // would give 0.
        ImprimeHasta(278, y, 16, Formato(t / 72.0 * 100, "##0.0") + " %", kAzul);
    }
    if (EsSeguro(casilla)) s.CirculoLleno(424, y + 7, 4, kMagenta, kMagenta);
    // Past this point only the pieces of the seat in turn are handled, and only while a move is
    // awaited.
    if (!opciones) return;

    std::string comentario;
    for (int i = primerIndice_; i <= ultimoIndice_; ++i) {
        if (!IndiceVigente(static_cast<Entero>(i))) continue;
        const Entero valor = ValorDeIndice(static_cast<Entero>(i));
        // Sets the flags for this value alone, so FichaMovible must be read before the next pass.
        // After the loop it still holds those of the last value tried.
        CalculaFichasMovibles(valor, 0);
        const bool movible = FichaMovible[f] != 0;
        // A piece at home is white even if flagged movable; the others are green when they can
        // move with this value and red when not.
        const ColorWin color = t == kCasa ? kBlanco : movible ? kVerde : kRojo;
        const int x = 453 + 14 * i;
        s.CajaLlena(x, y + 2, x + 9, y + 10, color, color);
        if (color == kVerde && CalculaDestino(j, valor, casilla)) {
            std::string marca;
            // The first match wins, so S hides the other two marks. P marks a move from no further
            // than the entry square into the last stretch: with home at 100, that is any
            // destination from 93 on.
            if (EsSeguro(DestinoCalculado))
                marca = "S";
            else if (casilla <= CasillaEntrada[j] && DestinoCalculado > CasillaCasa[j] - 8)
                marca = "P";
            else if (casilla != CasillaCasa[j] && DestinoCalculado >= CasillaCasa[j])
                marca = "C";
            s.PonFuente(kFuenteMarcas);
            Imprime(x + 2, y, marca, kBlanco);
            // Back to the page font, or the comments and the rows after this one would come out
            // bold.
            s.PonFuente(kFuentePagina);
        }
        if (casilla == 0 && movible) comentario = "Puede sacar ficha";
    }

    // The text doubles as the flag set in the loop above, so both places must keep exactly the
    // same words.
    if (comentario == "Puede sacar ficha") {
        const std::string destino = Formato(JugadaElegida.CasillaDestino, "#0");
        if (JugadaElegida.Tipo == TipoSaleContando)
            comentario = "La primera sale contando. Va a la casilla " + destino;
        else if (JugadaElegida.Tipo == TipoSaleDoblePrimera ||
                 JugadaElegida.Tipo == TipoSaleDobleSegunda)
            comentario = "Saliendo doble. Va a la casilla " + destino;
        // Replaces whichever exit text was chosen, since the obligation matters more than the
        // destination.
        if (SacarObligatorio) comentario = W("Está obligado a sacar ficha");
    }
    // The barrier is mentioned only when no exit text was set and the piece can move with the last
    // value tried.
    if (comentario.empty() && FichaMovible[f] && AbrirBarrera)
        comentario =
            NumBarreras == 1 ? "Tiene que abrir la barrera" : "Tiene que abrir una de sus barreras";
    if (!comentario.empty()) Imprime(530, y, comentario, kAzul);
}

void VentanaEstadis::DibujaFondo() {
    const int altoPantalla = AltoPantalla > 0 ? AltoPantalla : 600;
    const int ancho = PosTextoX;
    // A page taller than the screen keeps the window on it and scrolls inside.
    const int alto = std::min(PosTextoY + kPieVentana, altoPantalla);
    const int altoVisto = alto - kPieVentana;
    Coloca(ancho, alto);

    const int L = kMargen, U = kMargen, Wd = PosTextoX - 22, Hd = altoVisto;
    Texto->resize(Wd, PosTextoY);
    marco_->setVerticalScrollBarPolicy(altoVisto < PosTextoY ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    marco_->setGeometry(L, U, Wd, Hd);

    Superficie& s = Fondo->Lienzo();
    s.Redimensiona(ancho, alto);
    s.Borra();
    MarcoRealzado(s, ancho, alto);
    // The page sunk two pixels deep just outside it.
    for (int k = 1; k <= 2; ++k) {
        s.Linea(L - k, U - k, L + Wd + k, U - k, kGris);
        s.Linea(L - k, U - k, L - k, U + Hd + k, kGris);
        s.Linea(L + Wd + k - 1, U + Hd + k - 1, L + Wd + k - 1, U - k, kNegro);
        s.Linea(L + Wd + k - 1, U + Hd + k - 1, L - k, U + Hd + k - 1, kNegro);
    }
    Pic_BotAyuda->move(15, alto - 62);
    // Placed from the window's final size, so both buttons stay in the strip below the page
    // however tall it is.
    Pic_BotSalir->move(ancho - 63, alto - 62);
}

// Any key closes the window except a modifier pressed alone, so reaching for a key combination
// does not shut it at the first key. Accepting the event keeps it from travelling on to a parent.
void VentanaEstadis::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
    switch (evento->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return;
        default:
            break;
    }
    Salir();
}

void VentanaEstadis::Pic_BotAyuda_MouseDown() { PulsaAyuda(TemaEstadisticas); }

void VentanaEstadis::Pic_BotSalir_MouseDown() { PulsaSalir(); }

// The page is drawn in the constructor, so each opening shows the game as it stands at that
// moment; exec returns once the window is closed.
void AbreEstadis() {
    VentanaEstadis ventana;
    ventana.exec();
}
