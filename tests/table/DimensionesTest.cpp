/*
 * Checks the board measures that FijaDimensiones works out from a screen's width and height and
 * leaves in globals. Each test calls it for one screen and then reads the globals, so the call has
 * to come before the checks. Tables pin exact pixels for common, low and borderline screens, and a
 * sweep over many sizes checks how the values relate to each other.
 */
#include <gtest/gtest.h>

#include "table/Dimensiones.h"

namespace {

// One screen and the values expected for it. At 800 x 600 the unit u is 27, so 21 units take 567
// pixels; the margin m is (600 - 567) / 2 = 16, rounded down, and lado is 2 * 16 + 567 = 599.
struct Esperado {
    int ancho, alto;
    int escala, u, w, m, lado;
    int izq, arriba, anchoPanel, altoPanel;
    int diametro;
    // Left and top of each seat's waiting square, row 0 being seat 1. For seat 3 at 800 x 600 the
    // left is 599 - 16 - 189 = 394.
    int cuadros[4][2];
    int ladoCuadro;
};

}  // namespace

TEST(Dimensiones, ValoresCalculados) {
    const Esperado casos[] = {
        {800,
         600,
         1,
         27,
         63,
         16,
         599,
         90,
         584,
         420,
         14,
         22,
         {{16, 394}, {16, 16}, {394, 16}, {394, 394}},
         189},
        {1024,
         768,
         2,
         33,
         77,
         37,
         767,
         174,
         740,
         420,
         18,
         28,
         {{37, 499}, {37, 37}, {499, 37}, {499, 499}},
         231},
        {1280,
         1024,
         2,
         33,
         77,
         165,
         1023,
         302,
         932,
         420,
         18,
         28,
         {{165, 627}, {165, 165}, {627, 165}, {627, 627}},
         231},
    };
    for (const Esperado& e : casos) {
        FijaDimensiones(static_cast<Entero>(e.ancho), static_cast<Entero>(e.alto));
        SCOPED_TRACE(testing::Message() << e.ancho << " x " << e.alto);
        EXPECT_EQ(AnchoPantalla, e.ancho);
        EXPECT_EQ(AltoPantalla, e.alto);
        EXPECT_EQ(Escala, e.escala);
        EXPECT_EQ(UnidadTablero, e.u);
        EXPECT_EQ(LargoCasilla, e.w);
        EXPECT_EQ(MargenTablero, e.m);
        EXPECT_EQ(LadoTablero, e.lado);
        EXPECT_EQ(IzqPanelMensaje, e.izq);
        EXPECT_EQ(ArribaPanelMensaje, e.arriba);
        EXPECT_EQ(AnchoPanelMensaje, e.anchoPanel);
        EXPECT_EQ(AltoPanelMensaje, e.altoPanel);
        EXPECT_EQ(DiametroFicha, e.diametro);
        EXPECT_EQ(LadoCuadroEspera, e.ladoCuadro);
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(CuadroEsperaX[j], e.cuadros[j - 1][0]) << "seat " << j;
            EXPECT_EQ(CuadroEsperaY[j], e.cuadros[j - 1][1]) << "seat " << j;
        }
        // Seats count from 1, so element 0 belongs to no seat and has to stay 0.
        EXPECT_EQ(CuadroEsperaX[0], 0);
        EXPECT_EQ(CuadroEsperaY[0], 0);
    }
}

TEST(Dimensiones, LaEscalaSubeAPartirDeOchocientosSeaCualSeaLaAltura) {
    // 800 is the last width at scale 1 and 801 the first at scale 2. The rows wider than 800 are
    // at least 693 high, the side of the larger board; on a lower screen the scale would fall back
    // to 1.
    const struct {
        int ancho, alto, escala;
    } casos[] = {{800, 600, 1}, {800, 1200, 1},  {801, 768, 2},
                 {799, 600, 1}, {1920, 1080, 2}, {640, 480, 1}};
    for (auto c : casos) {
        FijaDimensiones(static_cast<Entero>(c.ancho), static_cast<Entero>(c.alto));
        EXPECT_EQ(Escala, c.escala) << c.ancho << " x " << c.alto;
    }
}

// The status panel in a thin bottom frame, the rounding of its edges, and screens too short
// for the board of their width.
TEST(Dimensiones, MarcosFinosYPantallasBajas) {
    // Exact halves round to the even number: a side of 605 gives (605 - 420) / 2 = 92.5 and a left
    // edge of 92.
    const struct {
        int ancho, alto, escala, margen, lado, altoPanel, izq, arriba;
    } casos[] = {
        {800, 606, 1, 19, 605, 17, 92, 587},    // margin below 20: the panel is M - 2 high
        {800, 607, 1, 20, 607, 18, 94, 588},    // from a margin of 20 on it is 18 (93.5 -> 94)
        {800, 609, 1, 21, 609, 18, 94, 590},    // 94.5 -> 94, 589.5 -> 590
        {800, 613, 1, 23, 613, 18, 96, 592},    // 96.5 -> 96, 592.5 -> 592
        {1024, 732, 2, 19, 731, 17, 156, 713},  // 155.5 -> 156
        {1024, 733, 2, 20, 733, 18, 156, 714},  // 156.5 -> 156
        {1024, 692, 1, 62, 691, 18, 136, 651},  // the larger board would not fit
        {1024, 693, 2, 0, 693, 1, 136, 692},    // it just fits, with no frame
        {1280, 700, 2, 3, 699, 1, 140, 697},
        {800, 575, 1, 4, 575, 2, 78, 572},
        {800, 571, 1, 2, 571, 1, 76, 570},  // M - 2 would be 0
        {800, 568, 1, 0, 567, 1, 74, 566},
        {800, 500, 1, 0, 567, 1, 74, 566},  // shorter than the smallest board
        {640, 480, 1, 0, 567, 1, 74, 566},
    };
    for (auto c : casos) {
        FijaDimensiones(static_cast<Entero>(c.ancho), static_cast<Entero>(c.alto));
        SCOPED_TRACE(testing::Message() << c.ancho << " x " << c.alto);
        EXPECT_EQ(Escala, c.escala);
        EXPECT_EQ(MargenTablero, c.margen);
        EXPECT_EQ(LadoTablero, c.lado);
        EXPECT_EQ(AltoPanelMensaje, c.altoPanel);
        EXPECT_EQ(IzqPanelMensaje, c.izq);
        EXPECT_EQ(ArribaPanelMensaje, c.arriba);
    }
}

TEST(Dimensiones, InvariantesEnMuchasPantallas) {
    // ASSERT ends the sweep at the first size that fails, so one error does not give thousands of
    // messages.
    for (int ancho : {640, 800, 801, 1024, 1280, 1600, 1920, 2560})
        for (int alto = 400; alto <= 1600; ++alto) {
            FijaDimensiones(static_cast<Entero>(ancho), static_cast<Entero>(alto));
            SCOPED_TRACE(testing::Message() << ancho << " x " << alto);
            ASSERT_EQ(UnidadTablero, 6 * Escala + 21);
            // Multiplied out to stay in whole numbers: 3 * 63 = 7 * 27 and 3 * 77 = 7 * 33.
            ASSERT_EQ(3 * LargoCasilla, 7 * UnidadTablero);
            ASSERT_EQ(LadoTablero, 2 * MargenTablero + 21 * UnidadTablero);
            ASSERT_GE(MargenTablero, 0);
            ASSERT_GE(AltoPanelMensaje, 1);
            ASSERT_EQ(DiametroFicha, UnidadTablero - 5);
            // 567 is the side of the smallest board, 21 units of 27. From there on the board fills
            // the height, less one pixel when the spare rows are odd in number and cannot be split
            // into two equal margins.
            if (alto >= 567) {
                ASSERT_LE(LadoTablero, alto);
                ASSERT_GE(LadoTablero, alto - 1);
            }
            // With no margin the panel still has one pixel and lies over the board: at 800 x 568
            // its top is 566, while the frame would begin at 567.
            if (MargenTablero >= 2) {
                // The panel lies in the bottom frame.
                ASSERT_GE(ArribaPanelMensaje, LadoTablero - MargenTablero);
                ASSERT_LE(ArribaPanelMensaje + AltoPanelMensaje, LadoTablero);
            }
            ASSERT_EQ(CuadroEsperaX[3] + LadoCuadroEspera, LadoTablero - MargenTablero);
        }
}
