/*
 * Works out where pieces and dice go on the table canvas and draws them there.
 * CalculaPosicionFicha and MedidasCasilla leave their results in shared variables, which the
 * drawing here and the hit tests of manual moving read straight afterwards, before another call
 * overwrites them. Board squares are drawn from the slots of Tablero, waiting and home pieces from
 * counts alone. RedibujaTablero repaints the board in one go and brings the dice back from a
 * snapshot, while ColocaFichas sets the pieces out one by one with sound and pauses.
 */
#include "table/DibujoFichas.h"

#include <algorithm>
#include <cmath>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "table/Dimensiones.h"
#include "table/Mesa.h"
#include "table/Paneles.h"

ColorWin ColorJugador[5] = {0, kVerde, kRojo, kAzul, kAmarillo};

Entero CentroX = 0, CentroY = 0;
Entero MedioAnchoCasilla = 0, MedioAltoCasilla = 0;
// Half the distance between two pieces sharing a square. For a board square MedidasCasilla leaves
// one of them zero, and RecogeFicha tells from that which way the pair lies.
Entero DesplazaX = 0, DesplazaY = 0;

namespace {

constexpr ColorWin kContornoAzul = 0x808080;
constexpr ColorWin kBrilloFicha = 0xC0C0C0;
constexpr ColorWin kBrilloAzul = 0xD8D8D8;
constexpr ColorWin kCaraDado = 0xABFFFF;

// The pip block of the sprite sheet.
constexpr int kPuntoX = 102, kPuntoY = 67, kLadoPunto = 8;

constexpr int kEsperaColocar = 22;

Entero Rint(double v) { return static_cast<Entero>(RedondeaPar(v)); }
// True floor: a product below zero still goes down, never towards zero.
Entero Suelo(double v) { return static_cast<Entero>(std::floor(v)); }

bool EsCasillaCasa(Entero c) {
    for (Entero j = 1; j <= 4; ++j)
        if (CasillaCasa[j] == c) return true;
    return false;
}

// A count taken from loaded state, kept inside what the arrays can hold.
Entero Acotado(Entero n) {
    if (n < 0) return 0;
    return n > NumFichasMax ? NumFichasMax : n;
}

// The ring square's centre, before the end-square corrections.
void CentroAnillo(Entero c, double u, double w, double M, Entero& x, Entero& y) {
    // Square 1 is centred 20.5 units down and square 8 at 13.5, both in the lane at 5.5 lengths.
    // The other runs work alike, in lanes at 3.5 or 5.5.
    if (c <= 8) {
        x = Rint(5.5 * w + M);
        y = Suelo((21.5 - c) * u) + M;
    } else if (c <= 17) {
        x = Suelo((c + 4.5) * u) + M;
        y = Rint(5.5 * w + M);
    } else if (c <= 25) {
        x = Suelo((38.5 - c) * u) + M;
        y = Rint(3.5 * w + M);
    } else if (c <= 34) {
        x = Rint(5.5 * w + M);
        y = Suelo((33.5 - c) * u) + M;
    } else if (c <= 42) {
        x = Rint(3.5 * w + M);
        y = Suelo((c - 34.5) * u) + M;
    } else if (c <= 51) {
        x = Suelo((50.5 - c) * u) + M;
        y = Rint(3.5 * w + M);
    } else if (c <= 59) {
        x = Suelo((c - 51.5) * u) + M;
        y = Rint(5.5 * w + M);
    } else {
        x = Rint(3.5 * w + M);
        y = Suelo((c - 46.5) * u) + M;
    }
    const Entero ui = UnidadTablero, wi = LargoCasilla;
    // These squares lie in the middle lane, beside their predecessor: 17 comes out at 21.5 units
    // by 5.5 lengths and is moved to 20.5 by 4.5.
    switch (c) {
        case 17:
            x -= ui, y -= wi;
            break;
        case 34:
            x -= wi, y += ui;
            break;
        case 51:
            x += ui, y += wi;
            break;
        case 68:
            x += wi, y -= ui;
            break;
        default:
            break;
    }
}

// Squares run towards the centre along the middle lane: 69 is at 19.5 units and 75 at 13.5. The
// caller has already taken out the home squares, which these ranges would otherwise include.
void CentroPasillo(Entero c, double u, double w, double M, Entero& x, Entero& y) {
    if (c <= 75) {
        x = Rint(4.5 * w + M);
        y = Suelo((88.5 - c) * u) + M;
    } else if (c <= 83) {
        x = Suelo((96.5 - c) * u) + M;
        y = Rint(4.5 * w + M);
    } else if (c <= 91) {
        x = Rint(4.5 * w + M);
        y = Suelo((c - 83.5) * u) + M;
    } else {
        x = Suelo((c - 91.5) * u) + M;
        y = Rint(4.5 * w + M);
    }
}

// Pieces at home stand in a row across the home triangle.
void CentroCasa(Entero c, Entero m, double u, double M, Entero& x, Entero& y) {
    const double d = DiametroFicha;
    // At least two places, or a single piece would make the division by n - 1 a division by zero.
    const int n = NumFichas > 1 ? NumFichas : 2;
    const int t = Rint(5 * u - 1.7 * d);
    // The step is cut to whole pixels and the row centred on its resulting length R. With u = 30,
    // d = 26 and four pieces, t is 106, s 26 and R 104, so the centres fall 13 and 39 pixels
    // either side of C.
    const int s = (t - DiametroFicha) / (n - 1);
    const double R = (n - 1) * s + d;
    const double C = Suelo(10.5 * u) + M;
    const double paso = (m - 1) * s;
    switch (c) {
        case 76:
            x = Rint(C - R / 2 + d / 2 + paso);
            y = Suelo(12.5 * u) + M;
            break;
        case 84:
            x = Suelo(12.5 * u) + M;
            y = Rint(C + R / 2 - d / 2 - paso);
            break;
        case 92:
            x = Rint(C + R / 2 - d / 2 - paso);
            y = Suelo(8.5 * u) + M;
            break;
        default:  // 100
            x = Suelo(8.5 * u) + M;
            y = Rint(C - R / 2 + d / 2 + paso);
            break;
    }
}

void CentroEspera(Entero j, Entero k, double u, Entero& x, Entero& y) {
    const Entero d = DiametroFicha;
    // The place of rank NumFichas is fixed and lower ranks step back from it. A step of d - 9
    // makes neighbours overlap by 9 pixels; d + 4 leaves 4 between them.
    const Entero o =
        static_cast<Entero>((NumFichas - k) * (SelFichas == SelOchoFichas ? d - 9 : d + 4));
    const double X = CuadroEsperaX[j], Y = CuadroEsperaY[j];
    switch (j) {
        case 1:
            x = Suelo(4.5 * u) + X - o;
            y = Rint(0.5 * u + Y);
            break;
        case 2:
            x = Rint(6.5 * u + X);
            y = Suelo(4.5 * u) + Y - o;
            break;
        case 3:
            x = Suelo(2.5 * u) + X + o;
            y = Rint(6.5 * u + Y);
            break;
        default:
            x = Rint(0.5 * u + X);
            y = Suelo(2.5 * u) + Y + o;
            break;
    }
}

void DibujaEnCentro(Entero jugador) { DibujaFicha(CentroX, CentroY, jugador); }

void PausaColocando() {
    Servicios->Sonido(SonidoSincrono, SonidoCasilla);
    RefrescaMesa();
    Servicios->Espera(kEsperaColocar);
}

// The light outline of a die with its cut corners, closed in white along the left side.
void DibujaContornoDado(Superficie& s, int x0, int y0) {
    struct Tramo {
        int dx, dy;
        ColorWin color;
    };
    // The steps add up to zero in both directions, so the outline closes and can hold the fill of
    // DibujaCaraDado. It spans x0 - 1 to x0 + 52 and y0 + 1 to y0 + 54.
    static constexpr Tramo tramos[] = {
        {49, 0, kCaraDado},  {2, 2, kCaraDado},   {0, 49, kCaraDado}, {-2, 2, kCaraDado},
        {-49, 0, kCaraDado}, {-2, -2, kCaraDado}, {0, -49, kBlanco},  {2, -2, kBlanco},
    };
    int x = x0 + 1, y = y0 + 1;
    for (const Tramo& t : tramos) {
        s.Linea(x, y, x + t.dx, y + t.dy, t.color);
        x += t.dx;
        y += t.dy;
    }
}

void DibujaCaraDado(Superficie& s, int x0, int y0, Entero valor) {
    DibujaContornoDado(s, x0, y0);
    s.RellenaSuperficie(x0 + 4, y0 + 4, kNegro, kCaraDado);
    // The pips go to the canvas of LienzoMesa and not through s, so s must be that same surface.
    auto punto = [&](int dx, int dy) { DibujaPuntoDado(x0 + dx, y0 + dy); };
    // The conditions add up: 5 takes four corners and the centre, while 6 has the middle pair
    // instead of the centre. A 0 leaves the face blank.
    if (valor >= 4) punto(12, 14);
    if (valor >= 2) punto(40, 14);
    if (valor == 6) punto(12, 28), punto(40, 28);
    if (valor % 2 == 1) punto(26, 28);
    if (valor >= 2) punto(12, 42);
    if (valor >= 4) punto(40, 42);
}

}  // namespace

ColorWin ColorDeAsiento(Entero jugador, Entero giro) {
    static constexpr ColorWin orden[4] = {kVerde, kRojo, kAzul, kAmarillo};
    if (!EsAsiento(jugador)) return 0;
    // In C++ the remainder keeps the sign, hence the added 4: seat 1 with giro 1 gives -1, then 3,
    // which is kAmarillo.
    int i = ((jugador - 1 - giro) % 4 + 4) % 4;
    return orden[i];
}

void AsignaColores() {
    if (GiroColores < 0 || GiroColores > 3) return;
    for (Entero j = 1; j <= 4; ++j) ColorJugador[j] = ColorDeAsiento(j, GiroColores);
}

// The result goes to CentroX and CentroY. Only square 0 uses j and k, and only a home square uses
// m; k and m are ranks in the row, counted from 1, not piece numbers. An invalid square, or square
// 0 without a valid seat, leaves the previous centre standing.
void CalculaPosicionFicha(Entero c, Entero j, Entero k, Entero m) {
    const double u = UnidadTablero, w = LargoCasilla, M = MargenTablero;
    Entero x = CentroX, y = CentroY;
    if (c < 0 || c > NumCasillas) return;
    if (c == 0) {
        if (!EsAsiento(j)) return;
        CentroEspera(j, k, u, x, y);
    } else if (c <= NumCasillasAnillo) {
        CentroAnillo(c, u, w, M, x, y);
    } else if (EsCasillaCasa(c)) {
        CentroCasa(c, m, u, M, x, y);
    } else {
        CentroPasillo(c, u, w, M, x, y);
    }
    CentroX = x;
    CentroY = y;
}

void MedidasCasilla(Entero casilla) {
    const double u = UnidadTablero, w = LargoCasilla, d = DiametroFicha;
    // Square 0 leaves DesplazaX and DesplazaY at their earlier values, so they mean nothing after
    // this branch.
    if (casilla == 0) {
        MedioAnchoCasilla = MedioAltoCasilla = Rint(d / 2);
        return;
    }
    const Entero c = casilla;
    const bool vertical = (c >= 9 && c <= 25) || (c >= 43 && c <= 59) || (c >= 77 && c <= 84) ||
                          (c >= 93 && c <= 100);
    // Leaves about 2 pixels between the two pieces: a diameter of 26 gives 14, so the centres are
    // 28 apart.
    const Entero par = Rint(d / 2 + 1);
    if (vertical) {
        MedioAnchoCasilla = Rint(u / 2);
        MedioAltoCasilla = Rint(w / 2);
        DesplazaX = 0;
        DesplazaY = par;
    } else {
        MedioAnchoCasilla = Rint(w / 2);
        MedioAltoCasilla = Rint(u / 2);
        DesplazaX = par;
        DesplazaY = 0;
    }
}

void DibujaFicha(float x, float y, Entero jugador) {
    Superficie* s = LienzoMesa();
    if (!s || !EsAsiento(jugador)) return;
    const ColorWin color = ColorJugador[jugador];
    const bool azul = color == kAzul;
    const double r = DiametroFicha / 2.0;
    s->CirculoLleno(x, y, r, azul ? kContornoAzul : kNegro, color);
    s->Arco(x, y, r, 1.0, 3.5, azul ? kBrilloAzul : kBrilloFicha);
}

void DibujaFichasCasilla(Entero casilla) {
    if (casilla <= 0 || casilla > NumCasillas || EsCasillaCasa(casilla)) return;
    CalculaPosicionFicha(casilla, 0, 0, 0);
    const Entero x = CentroX, y = CentroY;
    const Entero* ranura = Tablero[casilla];
    // Zeroed first so that a lone piece in slot 1 or 2 stands in the middle; only a pair is
    // spread.
    DesplazaX = DesplazaY = 0;
    if (ranura[1] != 0 && ranura[2] != 0) MedidasCasilla(casilla);
    const Entero dx = DesplazaX, dy = DesplazaY;
    // A piece's seat is the first digit of its code; a code of no seat draws nothing.
    if (ranura[1] != 0) DibujaFicha(x - dx, y - dy, JugadorDeCodigo(ranura[1]));
    if (ranura[2] != 0) DibujaFicha(x + dx, y + dy, JugadorDeCodigo(ranura[2]));
    if (ranura[3] != 0) DibujaFicha(x, y, JugadorDeCodigo(ranura[3]));
}

void DibujaFichasEspera(Entero jugador, bool despacio) {
    if (!EsAsiento(jugador)) return;
    // Only the count decides what is drawn, which lets DibujaSinFicha hide a held piece by
    // lowering it during one repaint.
    for (Entero k = 1; k <= Acotado(FichasEspera[jugador]); ++k) {
        CalculaPosicionFicha(0, jugador, k, 0);
        DibujaEnCentro(jugador);
        if (despacio) PausaColocando();
    }
}

void DibujaFichasCasa(Entero jugador, bool despacio) {
    if (!EsAsiento(jugador)) return;
    for (Entero m = 1; m <= Acotado(FichasCasa[jugador]); ++m) {
        CalculaPosicionFicha(CasillaCasa[jugador], jugador, 0, m);
        DibujaEnCentro(jugador);
        if (despacio) PausaColocando();
    }
}

void ZonaDados(Entero jugador, Entero dados, Entero& x, Entero& y, Entero& lado) {
    const Entero u = UnidadTablero;
    // Both zones are centred in a span of 7 units: 2 + 3 + 2 for one die, 1 + 5 + 1 for two.
    const Entero desde = dados == 1 ? 2 * u : u;
    lado = static_cast<Entero>(dados == 1 ? 3 * u : 5 * u);
    x = static_cast<Entero>(CuadroEsperaX[jugador] + desde);
    y = static_cast<Entero>(CuadroEsperaY[jugador] + desde);
}

void PuntoDado(Entero jugador, Entero dado, Entero dados, Entero& x0, Entero& y0) {
    const Entero mitad = LadoCuadroEspera / 2;
    x0 = static_cast<Entero>(CuadroEsperaX[jugador] + mitad - 25);
    y0 = static_cast<Entero>(CuadroEsperaY[jugador] + mitad - 27);
    if (dados == 2) {
        // Moves the dice apart along the diagonal: their corners end 56 pixels apart each way, so
        // the 54-pixel outlines do not touch.
        const Entero salto = dado == 1 ? -28 : 28;
        x0 += salto;
        y0 += salto;
    }
}

void DibujaDados(Entero jugador, Entero d1, Entero d2) {
    Superficie* s = LienzoMesa();
    if (!s || !EsAsiento(jugador)) return;
    const Entero dados = NumDados == 2 ? 2 : 1;
    Entero x, y, lado;
    ZonaDados(jugador, dados, x, y, lado);
    s->CajaLlena(x, y, x + lado, y + lado, kNegro, kNegro);
    // Two zeros leave just the black box, and the refresh is then up to the caller.
    if (d1 == 0 && d2 == 0) return;
    for (Entero dado = 1; dado <= dados; ++dado) {
        Entero x0, y0;
        PuntoDado(jugador, dado, dados, x0, y0);
        DibujaCaraDado(*s, x0, y0, dado == 1 ? d1 : d2);
    }
    RefrescaMesa();
}

void DibujaPuntoDado(Entero x, Entero y) {
    Superficie* s = LienzoMesa();
    if (!s) return;
    s->Copia(x - 4, y - 4, kLadoPunto, kLadoPunto, mesa->Pic_BmpVario, kPuntoX, kPuntoY);
}

void BorraZonasDados() {
    Superficie* s = LienzoMesa();
    if (!s) return;
    const Entero dados = NumDados == 2 ? 2 : 1;
    for (Entero j = 1; j <= 4; ++j) {
        Entero x, y, lado;
        ZonaDados(j, dados, x, y, lado);
        // The black box covers both of its corners, hence the extra pixel.
        s->Copia(x, y, lado + 1, lado + 1, mesa->Pic_TableroVacio, x, y);
    }
}

void MuestraUltimosDados(Entero jugador) {
    // The search runs back from the record before the current move number and passes over records
    // with no first die. If the seat has none, two fives are shown.
    const int ultimo = std::min<int>(NumJugadas - 1, LimiteJugadas());
    for (int n = ultimo; n >= 1; --n) {
        const Jugada& r = Jugadas[n];
        if (r.Jugador == jugador && r.Dado1 > 0) {
            DibujaDados(jugador, r.Dado1, r.Dado2);
            return;
        }
    }
    DibujaDados(jugador, 5, 5);
}

void RedibujaTablero() {
    Superficie* s = LienzoMesa();
    if (!s) return;
    Superficie& lleno = mesa->Pic_TableroLleno;
    // The snapshot must come before the clear: the dice and the recorder's status line are
    // restored from it below.
    lleno.Copia(0, 0, s->Ancho(), s->Alto(), *s, 0, 0);
    s->Borra();
    DibujaNombres();
    if (!GrabadoraEncendida) {
        if (ArrastrandoFicha || MovimientoManual)
            MuestraTextoMensaje(W("Moviendo fichas manualmente"));
        else
            MuestraTextoMensaje(MensajeTurno);
    } else {
        // The recorder writes its own status line; the clear must not lose it.
        RestauraPanelMensaje(lleno);
    }
    for (Entero c = 1; c <= NumCasillas; ++c) DibujaFichasCasilla(c);
    for (Entero j = 1; j <= 4; ++j) {
        Entero x, y, lado;
        // The two-dice zone is used whatever NumDados says, since it also covers the smaller one.
        // The pieces follow the copy so that it cannot paint over them.
        ZonaDados(j, 2, x, y, lado);
        s->Copia(x, y, lado + 1, lado + 1, lleno, x, y);
        if (EstadoJugador[j] == EstadoActivado) {
            DibujaFichasEspera(j, false);
            DibujaFichasCasa(j, false);
        }
    }
}

void ColocaFichas() {
    for (Entero j = 1; j <= 4; ++j) {
        if (EstadoJugador[j] != EstadoActivado) continue;
        DibujaFichasEspera(j, true);
        Servicios->Espera(kEsperaColocar);
    }
    for (Entero c = 1; c <= NumCasillas; ++c) {
        if (Tablero[c][1] == 0) continue;
        DibujaFichasCasilla(c);
        PausaColocando();
    }
    for (Entero j = 1; j <= 4; ++j) DibujaFichasCasa(j, true);
    if (mesa) mesa->grabadora.MuestraGrabadora(!JugarEnRed);
    DibujaNombres();
    // The names are drawn after the last pause, so they need this refresh to show.
    RefrescaMesa();
}
