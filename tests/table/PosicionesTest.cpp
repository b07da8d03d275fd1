// Where pieces and dice stand on the table: pure arithmetic on the layout, no window.
#include <gtest/gtest.h>

#include "engine/Ajustes.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"

namespace {

// Sets up the 800 by 600 layout with four pieces and empty counters, then checks the layout
// functions against pixel values worked out by hand. The functions under test answer through
// globals (CentroX, CentroY, the half sizes, DesplazaX, DesplazaY, ColorJugador) or reference
// parameters, so a call that refuses its input shows up as a value left unchanged. Tests may
// change the piece count, the piece selection and the colour rotation, because TearDown puts those
// three back.
class MesaPosiciones : public ::testing::Test {
  protected:
    void SetUp() override {
        FijaDimensiones(800, 600);
        NumFichas = 4;
        SelFichas = SelCuatroFichas;
        for (Entero j = 1; j <= 4; ++j) FichasCasa[j] = FichasEspera[j] = 0;
    }
    // The rotation goes back to 0 before AsignaColores runs, because the call fills ColorJugador
    // from it; resetting the number alone would leave rotated colours for the next test.
    void TearDown() override {
        NumFichas = 4;
        SelFichas = SelCuatroFichas;
        GiroColores = 0;
        AsignaColores();
    }

    // k is the rank in the box row (square 0) and m the rank in the home row (square 100). When
    // the calculation refuses its arguments, the pair returned is the centre of the previous call.
    static std::pair<int, int> Centro(Entero c, Entero j = 0, Entero k = 0, Entero m = 0) {
        CalculaPosicionFicha(c, j, k, m);
        return {CentroX, CentroY};
    }
};

using Punto = std::pair<int, int>;

TEST_F(MesaPosiciones, CasillasDelAnilloYDelPasilloA800x600) {
    struct Caso {
        Entero casilla;
        Punto centro;
    };
    // Squares along an arm lie 27 pixels apart: from 1 to 8 there are seven steps, 569 - 7 * 27 =
    // 380.
    const Caso casos[] = {
        {1, {362, 569}},
        {8, {362, 380}},
        {9, {380, 362}},
        {17, {569, 299}},
        {56, {137, 362}},
        {68, {299, 569}},
        {69, {300, 542}},
        // The products of the first squares of the left and top arms are negative: floored,
        // not truncated, so these land one pixel short of the mirror of 17 and 68.
        {51, {29, 299}},
        {34, {299, 29}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Centro(c.casilla), c.centro) << "square " << c.casilla;
}

TEST_F(MesaPosiciones, PuestosEnCasaYEnCajaConCuatroFichas) {
    // The home steps are uneven (24, 26, 24) while the box steps are 26 each, so the places are
    // listed instead of computed.
    const Punto casa[] = {{245, 262}, {245, 286}, {245, 312}, {245, 336}};
    const Punto caja[] = {{59, 408}, {85, 408}, {111, 408}, {137, 408}};
    for (Entero r = 1; r <= 4; ++r) {
        EXPECT_EQ(Centro(100, 1, 0, r), casa[r - 1]) << "home rank " << r;
        EXPECT_EQ(Centro(0, 1, r, 0), caja[r - 1]) << "box rank " << r;
    }
}

TEST_F(MesaPosiciones, OchoFichasEstrechanLasFilas) {
    NumFichas = 8;
    SelFichas = SelOchoFichas;
    // The box row steps by d - 9 = 13, the home row by (t - d) \ 7 = 10.
    EXPECT_EQ(Centro(0, 1, 8).first - Centro(0, 1, 7).first, 13);
    // The last place is the same x = 137 as with four pieces, so the longer row grows to the left
    // and starts at 137 - 91 = 46.
    EXPECT_EQ(Centro(0, 1, 8), Punto(137, 408));
    EXPECT_EQ(Centro(0, 1, 1), Punto(137 - 7 * 13, 408));
    EXPECT_EQ(Centro(100, 1, 0, 2).second - Centro(100, 1, 0, 1).second, 10);
    // Seat 3's box row runs the other way, seat 2's upwards.
    EXPECT_GT(Centro(0, 3, 1).first, Centro(0, 3, 8).first);
    EXPECT_LT(Centro(0, 2, 1).second, Centro(0, 2, 8).second);
}

TEST_F(MesaPosiciones, FueraDeRangoNoTocaElCentro) {
    // A valid square first puts a known centre in the globals, so a write by one of the refused
    // calls would show.
    const Punto antes = Centro(9);
    for (auto [c, j] : {std::pair<Entero, Entero>{101, 1}, {-1, 1}, {0, 0}, {0, 5}})
        EXPECT_EQ(Centro(c, j, 1, 1), antes) << "square " << c << " seat " << j;
}

TEST_F(MesaPosiciones, RectanguloDeAciertoYDesplazamientosDePareja) {
    struct Caso {
        Entero casilla;
        Entero medioAncho, medioAlto, dx, dy;
    };
    // Left and right arms stand tall, the others lie flat; the box is a piece's circle.
    const Caso casos[] = {
        {9, 14, 32, 0, 12}, {25, 14, 32, 0, 12}, {59, 14, 32, 0, 12}, {100, 14, 32, 0, 12},
        {1, 32, 14, 12, 0}, {42, 32, 14, 12, 0}, {76, 32, 14, 12, 0}, {92, 32, 14, 12, 0},
    };
    for (const Caso& c : casos) {
        MedidasCasilla(c.casilla);
        EXPECT_EQ(MedioAnchoCasilla, c.medioAncho) << c.casilla;
        EXPECT_EQ(MedioAltoCasilla, c.medioAlto) << c.casilla;
        EXPECT_EQ(DesplazaX, c.dx) << c.casilla;
        EXPECT_EQ(DesplazaY, c.dy) << c.casilla;
    }
    // 7 and 8 are offsets that no square in the table gives, so finding them afterwards proves
    // that square 0 sets the half sizes and leaves the offsets alone.
    DesplazaX = 7;
    DesplazaY = 8;
    MedidasCasilla(0);
    EXPECT_EQ(MedioAnchoCasilla, 11);
    EXPECT_EQ(MedioAltoCasilla, 11);
    EXPECT_EQ(DesplazaX, 7);
    EXPECT_EQ(DesplazaY, 8);
}

TEST_F(MesaPosiciones, GiroDeColores) {
    const ColorWin tabla[4][4] = {
        {kVerde, kRojo, kAzul, kAmarillo},
        {kAmarillo, kVerde, kRojo, kAzul},
        {kAzul, kAmarillo, kVerde, kRojo},
        {kRojo, kAzul, kAmarillo, kVerde},
    };
    for (Entero giro = 0; giro < 4; ++giro) {
        GiroColores = giro;
        AsignaColores();
        for (Entero j = 1; j <= 4; ++j)
            EXPECT_EQ(ColorJugador[j], tabla[giro][j - 1]) << "rotation " << giro << " seat " << j;
    }
    // The loop ended on rotation 3, which gave seat 1 kRojo; a fall back to rotation 0 would show
    // kVerde.
    GiroColores = 7;
    AsignaColores();
    EXPECT_EQ(ColorJugador[1], kRojo) << "a rotation out of range keeps the colours";
}

TEST_F(MesaPosiciones, PuntosDeReferenciaYZonasDeLosDados) {
    Entero x, y, lado;
    PuntoDado(1, 1, 1, x, y);
    EXPECT_EQ(Punto(x, y), Punto(85, 461));
    PuntoDado(1, 1, 2, x, y);
    EXPECT_EQ(Punto(x, y), Punto(57, 433));
    PuntoDado(1, 2, 2, x, y);
    EXPECT_EQ(Punto(x, y), Punto(113, 489));
    // Both zones are centred in a box 189 wide: 54 + 81 + 54 and 27 + 135 + 27.
    ZonaDados(1, 1, x, y, lado);
    EXPECT_EQ(std::make_tuple(x, y, lado), std::make_tuple(16 + 54, 394 + 54, 81));
    ZonaDados(3, 2, x, y, lado);
    EXPECT_EQ(std::make_tuple(x, y, lado), std::make_tuple(394 + 27, 16 + 27, 135));
}

}  // namespace
