/*
 * Paints the empty board in layers on the table window and stores the result for later erasing.
 * DibujaTablero sets the order: frame and message panel, seat colours, home bands, grid lines,
 * flood fills, corner boxes, numbers. The flood fills stop at black, so the outlines have to exist
 * before them. Square centres come from CalculaPosicionFicha through the globals CentroX and
 * CentroY.
 */
#include "table/DibujoTablero.h"

#include <algorithm>
#include <string>

#include "base/Redondeo.h"
#include "engine/Tablero.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Mesa.h"
#include "table/Paneles.h"

namespace {

constexpr int kLadoFigura = 32;

Entero Rint(double v) { return static_cast<Entero>(RedondeaPar(v)); }

// Copies the shared scratch centre at once, because the next position call overwrites it. A square
// outside 1..100 would return the centre of an earlier call.
void CentroCasilla(Entero c, Entero& x, Entero& y) {
    CalculaPosicionFicha(c, 0, 0, 0);
    x = CentroX;
    y = CentroY;
}

// The fill spreads from the centre to the nearest black line, so the square must already be closed
// by black outlines and have nothing black at its centre.
void RellenaCasilla(Superficie& s, Entero c, ColorWin color) {
    Entero x, y;
    CentroCasilla(c, x, y);
    s.RellenaHastaBorde(x, y, kNegro, color);
}

void DibujaMarco(Superficie& s, int L, int M) {
    s.CajaLlena(0, 0, L, L, kMarcoOscuro, kRellenoPlaca);
    s.Linea(0, 0, L, 0, kMarcoClaro);
    s.Linea(0, 0, 0, L, kMarcoClaro);
    s.CajaLlena(M, M, L - M + 1, L - M + 1, kMarcoClaro, kBlanco);
    s.Linea(M - 1, M - 1, L - M, M - 1, kMarcoOscuro);
    s.Linea(M - 1, M - 1, M - 1, L - M, kMarcoOscuro);
    // Mitres at the frame's corners.
    s.Linea(0, 0, M, M, kMarcoOscuro);
    s.Linea(L, L, L - M, L - M, kMarcoOscuro);
    s.Linea(L - 1, 0, L - M - 1, M, kMarcoOscuro);
    s.Linea(0, L, M, L - M, kMarcoOscuro);
    s.Linea(L, 0, L - M, M, kMarcoClaro);
    s.Linea(1, L, M + 1, L - M, kMarcoClaro);
}

// Nine long sides equal 21 short ones (9 * 63 = 21 * 27 = 567), so the band from 4w to 5w is
// centred. Each band is 8u deep, which leaves a 5u square in the middle. The long edges of the
// bands also serve as the grid lines between the lanes.
void DibujaPasillos(Superficie& s, int M, int u, int w) {
    s.CajaLlena(M, M + 4 * w, M + 8 * u, M + 5 * w, kNegro, ColorJugador[1]);
    s.CajaLlena(M + 4 * w, M, M + 5 * w, M + 8 * u, kNegro, ColorJugador[2]);
    s.CajaLlena(M + 13 * u, M + 4 * w, M + 21 * u, M + 5 * w, kNegro, ColorJugador[3]);
    s.CajaLlena(M + 4 * w, M + 13 * u, M + 5 * w, M + 21 * u, kNegro, ColorJugador[4]);
}

// Works from the outside in, each shape covering the middle of the one before. With u = 27 and S =
// 189, the inner box has half side 64.5, exactly the radius of the white circle; the next circle,
// 3 less, leaves a thin white ring.
void DibujaCuadroEspera(Superficie& s, Entero k) {
    const int u = UnidadTablero, S = LadoCuadroEspera;
    const int X = CuadroEsperaX[k], Y = CuadroEsperaY[k];
    const double cx = X + S / 2.0, cy = Y + S / 2.0, r = S / 2.0;
    const ColorWin c = ColorJugador[k];
    s.CajaLlena(X, Y, X + S, Y + S, kNegro, c);
    s.CajaLlena(X + u, Y + u, X + S - u, Y + S - u, kNegro, kBlanco);
    s.CajaLlena(X + u + 3, Y + u + 3, X + S - u - 3, Y + S - u - 3, kNegro, c);
    s.CirculoLleno(cx, cy, r - u - 3, kNegro, kBlanco);
    s.CirculoLleno(cx, cy, r - u - 6, kNegro, c);
    s.CajaLlena(X + 2 * u, Y + 2 * u, X + S - 2 * u, Y + S - 2 * u, kNegro, kNegro);
    s.CirculoLleno(cx, cy, r - 2 * u - 1, kNegro, c);
    DibujaCuadroCentral(k);
    CopiaFiguraCuadro(k, kEmblemaX, kEmblemaY);
    // The three safe squares of this quarter of the ring.
    const int base = 17 * (k - 1);
    // Seat 1 has base 0, and since there is no square 0 it takes 68: its squares are 68, 5 and 12.
    // Seat 2 has base 17 and gets 17, 22 and 29.
    const int seguras[3] = {base + 68 > 68 ? base : 68, base + 5, base + 12};
    for (int c : seguras) {
        Entero x, y;
        CentroCasilla(static_cast<Entero>(c), x, y);
        s.CirculoLleno(x, y, u / 2, kNegro, kBlanco);
    }
}

// Where a square's number goes, from the square's centre.
void DesplazamientoNumero(Entero c, double u, double w, double& dx, double& dy) {
    // Squares 9..24 and 44..59 stand upright, u wide and w high; the others lie flat. Both kinds
    // put the number near the top left corner: with u = 27 and w = 63, square 1 gets (-27.5,
    // -11.5). Four squares have offsets of their own.
    if (c == 25) {
        dx = 3 - u / 2, dy = -6;
    } else if (c == 42) {
        dx = 13 - w / 2, dy = 1 - u / 2;
    } else if (c == 43) {
        dx = 3 - u / 2, dy = 14 - w / 2;
    } else if (c == 60) {
        dx = -3, dy = 2 - u / 2;
    } else if ((c >= 9 && c <= 24) || (c >= 44 && c <= 59)) {
        dx = 4 - u / 2, dy = 2 - w / 2;
    } else {
        dx = 4 - w / 2, dy = 2 - u / 2;
    }
}

void DibujaNumeros(Superficie& s) {
    Fuente f = s.FuenteActual();
    f.puntos = Escala + 7;
    s.PonFuente(f);
    for (Entero c = 1; c <= NumCasillasAnillo; ++c) {
        Entero x, y;
        CentroCasilla(c, x, y);
        double dx, dy;
        DesplazamientoNumero(c, UnidadTablero, LargoCasilla, dx, dy);
        // Numbers go on after the fills and circles, which could otherwise cover them or be
        // stopped by their black strokes.
        s.Texto(x + Rint(dx), y + Rint(dy), std::to_string(c), kNegro);
    }
}

}  // namespace

void DibujaCuadroCentral(Entero jugador) {
    Superficie* s = LienzoMesa();
    if (!s || !EsAsiento(jugador)) return;
    const int mx = CuadroEsperaX[jugador] + LadoCuadroEspera / 2;
    const int my = CuadroEsperaY[jugador] + LadoCuadroEspera / 2;
    s->CajaLlena(mx - 18, my - 18, mx + 19, my + 19, kNegro, kBlanco);
}

void CopiaFiguraCuadro(Entero jugador, int xFigura, int yFigura) {
    Superficie* s = LienzoMesa();
    if (!s || !EsAsiento(jugador)) return;
    const int mx = CuadroEsperaX[jugador] + LadoCuadroEspera / 2;
    const int my = CuadroEsperaY[jugador] + LadoCuadroEspera / 2;
    // The figure spans -15..16 around the centre, inside the white box that starts at -18, so the
    // box must be drawn first or it would hide the figure.
    s->Copia(mx - 15, my - 15, kLadoFigura, kLadoFigura, mesa->Pic_BmpVario, xFigura, yFigura);
}

void DibujaTablero() {
    Superficie* lienzo = LienzoMesa();
    if (!lienzo) return;
    Superficie& s = *lienzo;
    const int u = UnidadTablero, w = LargoCasilla, M = MargenTablero, L = LadoTablero;

    DibujaMarco(s, L, M);
    // Drawn after the frame, whose first box covers the whole board side and would paint over the
    // panel.
    DibujaPanelMensaje();
    // Must run before the first use of ColorJugador, in the bands just below.
    AsignaColores();
    DibujaPasillos(s, M, u, w);
    // Nine nested outlines cut each band into eight squares. The bands come first, as their filled
    // boxes would erase these lines.
    for (int i = 0; i <= 8; ++i) {
        const int d = M + i * u;
        s.Caja(d, d, L - d, L - d, kNegro);
    }
    s.Linea(M, M, L - M, L - M, kNegro);
    s.Linea(M + 9 * w, M, M, M + 9 * w, kNegro);

    const double medio = L / 2.0;
    // The diagonals split the middle square into four triangles. Seeds 5 pixels left, above, right
    // and below the centre each fall in a different one.
    s.RellenaHastaBorde(Rint(medio - 5), Rint(medio), kNegro, ColorJugador[1]);
    s.RellenaHastaBorde(Rint(medio), Rint(medio - 5), kNegro, ColorJugador[2]);
    s.RellenaHastaBorde(Rint(medio + 5), Rint(medio), kNegro, ColorJugador[3]);
    s.RellenaHastaBorde(Rint(medio), Rint(medio + 5), kNegro, ColorJugador[4]);

    // White laid down before DibujaPasillos would be lost wherever a band covers it.
    for (Entero k = 1; k <= 4; ++k) RellenaCasilla(s, CasillaEntrada[k], kBlanco);
    // Each start square in its own seat's colour.
    for (Entero k = 1; k <= 4; ++k) RellenaCasilla(s, CasillaSalida[k], ColorJugador[k]);

    for (Entero k = 1; k <= 4; ++k) DibujaCuadroEspera(s, k);
    DibujaNumeros(s);

    s.FijaFondo();
    Superficie& vacio = mesa->Pic_TableroVacio;
    // Grows the stored picture when needed but never shrinks it.
    vacio.Redimensiona(std::max(vacio.Ancho(), s.Ancho()), std::max(vacio.Alto(), s.Alto()));
    mesa->Pic_TableroVacio.Copia(0, 0, s.Ancho(), s.Alto(), s, 0, 0);
}
