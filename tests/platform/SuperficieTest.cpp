/*
 * Draws on surfaces local to each test and reads the pixels back, with Punto one at a time or with
 * Imagen as a whole, so no test leans on another. PixelesDe turns a surface into the set of pixels
 * of one colour, which the tests count, compare and walk, and AltoTinta reduces such a set to a
 * height. Expected values come from plain geometry worked out in the tests, not from a second
 * drawing routine, except where an outline is compared with Circulo. The text tests also need
 * Liberation Sans and Liberation Mono to be installed.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <cmath>
#include <numbers>
#include <set>

#include "base/Texto.h"
#include "platform/Superficie.h"

namespace {

constexpr ColorWin kFondo = kBlanco;
// Three different bytes, read low byte first as red 0x77, green 0x1A and blue 0x12, so a swapped
// byte order gives another number.
constexpr ColorWin kTinta = 0x121A77;

// Every pixel of a colour, as (x, y) pairs.
std::set<std::pair<int, int>> PixelesDe(const Superficie& s, ColorWin color) {
    std::set<std::pair<int, int>> r;
    for (int y = 0; y < s.Alto(); ++y)
        for (int x = 0; x < s.Ancho(); ++x)
            if (s.Punto(x, y) == color) r.emplace(x, y);
    return r;
}

// Height of the rows that hold any pixel of a colour.
int AltoTinta(const Superficie& s, ColorWin color) {
    // Both limits start outside the surface, so the first pixel replaces them, and abajo still at
    // -1 means that no pixel was found.
    int arriba = s.Alto(), abajo = -1;
    for (auto [x, y] : PixelesDe(s, color)) {
        arriba = std::min(arriba, y);
        abajo = std::max(abajo, y);
    }
    // Both end rows count, hence the + 1: ink from row 7 to row 14 is 8 high.
    return abajo < 0 ? 0 : abajo - arriba + 1;
}

}  // namespace

TEST(SuperficieColores, LosNumerosDeColorSeLeenExactos) {
    const ColorWin colores[] = {0x000000, 0xFFFFFF, 0x121A77, 0x6080E0, 0x4060C0, 0xABFFFF,
                                0x0000FF, 0xFF0000, 0x008000, 0x010203, 0xFEFDFC};
    Superficie s(12, 4, kFondo);
    for (int i = 0; i < 11; ++i) {
        s.PonPunto(i, 0, colores[i]);
        // A box one column wide is all border, so rows 1 to 3 hold the border colour; passing the
        // same colour twice keeps the check free of that rule.
        s.CajaLlena(i, 1, i, 3, colores[i], colores[i]);
    }
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(s.Punto(i, 0), colores[i]) << std::hex << colores[i];
        EXPECT_EQ(s.Punto(i, 2), colores[i]) << std::hex << colores[i];
    }
    // 0x0000FF is red: the byte order is turned round only inside the surface.
    QRgb rojo = s.Imagen().pixel(6, 0);
    EXPECT_EQ(qRed(rojo), 255);
    EXPECT_EQ(qBlue(rojo), 0);
    // Valid points are 0 to 11 across and 0 to 3 down; one step beyond gives the invalid colour,
    // not the nearest pixel.
    EXPECT_EQ(s.Punto(-1, 0), kColorInvalido);
    EXPECT_EQ(s.Punto(12, 0), kColorInvalido);
    EXPECT_EQ(s.Punto(0, 4), kColorInvalido);
}

TEST(SuperficieCajas, EsquinasYBordesIncluidosEnCualquierOrden) {
    // Corners in order, swapped on both axes, swapped on one, then a column, a row, a single pixel
    // and a 2 by 2 box.
    const struct {
        int x1, y1, x2, y2;
    } casos[] = {{2, 3, 7, 9}, {7, 9, 2, 3}, {7, 3, 2, 9}, {4, 4, 4, 8},
                 {3, 5, 9, 5}, {5, 5, 5, 5}, {4, 4, 5, 5}};
    for (auto c : casos) {
        for (bool lleno : {false, true}) {
            Superficie s(12, 12, kFondo);
            if (lleno)
                s.CajaLlena(c.x1, c.y1, c.x2, c.y2, kNegro, kTinta);
            else
                s.Caja(c.x1, c.y1, c.x2, c.y2, kNegro);
            int x1 = std::min(c.x1, c.x2), x2 = std::max(c.x1, c.x2);
            int y1 = std::min(c.y1, c.y2), y2 = std::max(c.y1, c.y2);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x) {
                    bool dentro = x >= x1 && x <= x2 && y >= y1 && y <= y2;
                    // The border wins over the fill: in the box 4,4-5,5 every pixel is on an edge,
                    // so even the filled version shows no kTinta.
                    bool borde = dentro && (x == x1 || x == x2 || y == y1 || y == y2);
                    ColorWin esperado = borde ? kNegro : (dentro && lleno ? kTinta : kFondo);
                    ASSERT_EQ(s.Punto(x, y), esperado)
                        << "box " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2
                        << (lleno ? " filled" : "") << " at " << x << "," << y;
                }
        }
    }
}

TEST(SuperficieCajas, RecortadoEnLosBordes) {
    Superficie s(10, 10, kFondo);
    // Clipping must not pull the border in to the visible part: the left and top edges at -5 are
    // lost, so (0, 0) is interior, while the right edge at 4 is still drawn.
    s.CajaLlena(-5, -5, 4, 4, kNegro, kTinta);
    EXPECT_EQ(s.Punto(0, 0), kTinta);
    EXPECT_EQ(s.Punto(4, 0), kNegro);
    EXPECT_EQ(s.Punto(4, 4), kNegro);
    EXPECT_EQ(s.Punto(5, 5), kFondo);
    s.Caja(-3, -3, 30, 30, kNegro);  // every edge outside: nothing inside is touched
    EXPECT_EQ(s.Punto(9, 9), kFondo);
}

TEST(SuperficieLineas, ElUltimoPuntoQuedaFueraYLosPasosSonOchoConexos) {
    // Both horizontal directions, a vertical, two diagonals, a shallow slope, a steep one and a
    // line of no length, which must draw nothing.
    const struct {
        int x1, y1, x2, y2;
    } casos[] = {{0, 0, 9, 0}, {9, 0, 0, 0}, {0, 0, 0, 9}, {0, 0, 9, 9},
                 {9, 0, 0, 9}, {1, 2, 9, 5}, {8, 1, 2, 9}, {3, 3, 3, 3}};
    for (auto c : casos) {
        Superficie s(10, 10, kFondo);
        s.Linea(c.x1, c.y1, c.x2, c.y2, kNegro);
        auto pix = PixelesDe(s, kNegro);
        // With the end left out, the pixel count is the longer of the two distances: 1,2 to 9,5
        // gives max(8, 3) = 8 pixels, not 9.
        int largo = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(static_cast<int>(pix.size()), largo) << c.x1 << "," << c.y1;
        EXPECT_EQ(pix.count({c.x2, c.y2}), 0u);
        if (largo > 0) {
            EXPECT_EQ(pix.count({c.x1, c.y1}), 1u);
        }
        // One pixel per step along the longer axis, each next to the one before.
        bool horizontal = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1);
        // The set is as large as the pixel count only if no column (or row, for a steep line)
        // holds two pixels.
        std::set<int> pasos;
        for (auto [x, y] : pix) pasos.insert(horizontal ? x : y);
        EXPECT_EQ(static_cast<int>(pasos.size()), largo);
        for (auto [x, y] : pix)
            if (std::pair{x, y} != std::pair{c.x1, c.y1}) {
                int vecinas = 0;
                // A distance of 1 takes in diagonal neighbours and leaves out the pixel itself,
                // whose distance is 0.
                for (auto [u, v] : pix)
                    if (std::max(std::abs(u - x), std::abs(v - y)) == 1) ++vecinas;
                EXPECT_GE(vecinas, 1) << "isolated pixel " << x << "," << y;
            }
    }
}

TEST(SuperficieLineas, UnCaminoDeLineasUnidasSeCierraSinRepintar) {
    // The die outline: relative steps that end at the start; each pixel drawn once.
    Superficie s(60, 60, kNegro);
    int x = 5, y = 5;
    const int pasos[][2] = {{40, 0},  {2, 2},   {0, 40},  {-2, 2},
                            {-40, 0}, {-2, -2}, {0, -40}, {2, -2}};
    for (auto p : pasos) {
        // Linea leaves out its end point, so each corner is drawn by the next step that starts
        // there, and the last step ends on the pixel the first one drew.
        s.Linea(x, y, x + p[0], y + p[1], 0xABFFFF);
        x += p[0];
        y += p[1];
    }
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    // Four sides of 40 and four cut corners of 2 make 168; a joint left undrawn would lower the
    // count.
    EXPECT_EQ(PixelesDe(s, 0xABFFFF).size(), 4u * 40 + 4u * 2);
    // Closed: a surface fill inside stays inside.
    ASSERT_TRUE(s.RellenaSuperficie(20, 20, kNegro, 0xABFFFF));
    // The surface is black on both sides of the outline, so only the outline holds the fill, and a
    // gap at a joint would let it reach these two points.
    EXPECT_EQ(s.Punto(1, 1), kNegro);
    EXPECT_EQ(s.Punto(58, 58), kNegro);
}

TEST(SuperficieRelleno, NingunRellenoSeEscapaPorUnaDiagonalDeUnPixel) {
    for (bool porBorde : {true, false}) {
        Superficie s(20, 20, kFondo);
        // The end point is not drawn, so the line aims at (20, 20), off the surface, to get the
        // last visible pixel (19, 19).
        s.Linea(0, 0, 20, 20, kNegro);  // one-pixel diagonal, corner to corner
        bool hecho = porBorde ? s.RellenaHastaBorde(15, 3, kNegro, kTinta)
                              : s.RellenaSuperficie(15, 3, kFondo, kTinta);
        ASSERT_TRUE(hecho);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // The seed (15, 3) has x > y, so only that side may change. Pixels such as (5, 4)
                // and (4, 5) touch just at a corner across the line, and a fill that stepped
                // diagonally would cross there.
                ColorWin esperado = x == y ? kNegro : (x > y ? kTinta : kFondo);
                ASSERT_EQ(s.Punto(x, y), esperado)
                    << (porBorde ? "border" : "surface") << " fill at " << x << "," << y;
            }
    }
}

TEST(SuperficieRelleno, ElRellenoHastaBordePintaTodoMenosElColorDelBorde) {
    // Inside a black ring there are pixels of other colours, the fill colour among them:
    // the border fill takes them all and stops only at black.
    Superficie s(30, 30, kFondo);
    s.Caja(5, 5, 20, 20, kNegro);
    s.CajaLlena(8, 8, 10, 10, 0x00FF00, 0x00FF00);
    s.PonPunto(15, 15, kTinta);
    ASSERT_TRUE(s.RellenaHastaBorde(12, 12, kNegro, kTinta));
    // The middle of the green block: a fill that took only the colour under its seed would leave
    // it green.
    EXPECT_EQ(s.Punto(9, 9), kTinta);
    EXPECT_EQ(s.Punto(6, 6), kTinta);
    EXPECT_EQ(s.Punto(5, 5), kNegro);
    EXPECT_EQ(s.Punto(4, 4), kFondo);
    EXPECT_EQ(s.Punto(21, 12), kFondo);
}

TEST(SuperficieRelleno, ElRellenoDeSuperficieTomaSoloLosPixelesUnidosDeSuColor) {
    Superficie s(30, 10, kNegro);
    s.CajaLlena(2, 2, 8, 8, kFondo, kFondo);
    s.CajaLlena(20, 2, 26, 8, kFondo, kFondo);  // same colour, not connected
    s.PonPunto(5, 5, kTinta);                   // an island of another colour inside
    // The seed lies in the left block; black columns 9 to 19 part it from the right one, which
    // must keep its colour.
    ASSERT_TRUE(s.RellenaSuperficie(3, 3, kFondo, 0xABFFFF));
    EXPECT_EQ(s.Punto(8, 8), 0xABFFFFu);
    EXPECT_EQ(s.Punto(5, 5), kTinta);
    EXPECT_EQ(s.Punto(22, 5), kFondo);
    EXPECT_EQ(s.Punto(1, 1), kNegro);
}

TEST(SuperficieRelleno, LasSemillasRechazadasNoPintanNada) {
    Superficie s(10, 10, kFondo);
    s.Caja(2, 2, 7, 7, kNegro);
    // A deep copy, so that later painting on the surface cannot change the picture it is compared
    // with.
    QImage antes = s.Imagen().copy();
    EXPECT_FALSE(s.RellenaHastaBorde(2, 2, kNegro, kTinta));   // on the border
    EXPECT_FALSE(s.RellenaHastaBorde(-1, 4, kNegro, kTinta));  // outside
    EXPECT_FALSE(s.RellenaSuperficie(4, 4, kNegro, kTinta));   // not of the surface colour
    EXPECT_FALSE(s.RellenaSuperficie(4, 10, kFondo, kTinta));  // outside
    EXPECT_EQ(s.Imagen(), antes);
    // A fill with the colour already there ends and changes nothing.
    EXPECT_TRUE(s.RellenaSuperficie(4, 4, kFondo, kFondo));
    // Here a painted pixel looks the same as an unpainted one, so a fill that relied on the colour
    // alone to know where it had been would not end.
    EXPECT_EQ(s.Imagen(), antes);
}

TEST(SuperficieCirculos, UnDiscoDeCentroEnteroQuedaDentroDeSuRadio) {
    Superficie s(100, 100, kFondo);
    // With the centre on a pixel and the circle itself excluded, radius 11 reaches only 10 pixels
    // along each axis, as the points below show.
    s.CirculoLleno(50, 50, 11, kNegro, kTinta);
    for (auto [x, y] : {std::pair{60, 50}, {40, 50}, {50, 40}, {50, 60}})
        EXPECT_EQ(s.Punto(x, y), kNegro) << x << "," << y;
    // The four points exactly on the circle would stand alone outside the outline.
    for (auto [x, y] : {std::pair{61, 50}, {39, 50}, {50, 39}, {50, 61}, {59, 59}})
        EXPECT_EQ(s.Punto(x, y), kFondo) << x << "," << y;
    EXPECT_EQ(s.Punto(50, 50), kTinta);
    EXPECT_EQ(s.Punto(57, 57), kTinta);  // 7.07 from the centre, inside
    // Every pixel of the disc is strictly within the radius, every such pixel is painted;
    // so too for a radius whose circle passes through pixel centres off the axes (3, 4, 5).
    for (double r : {11.0, 5.0}) {
        Superficie d(100, 100, kFondo);
        d.CirculoLleno(50, 50, r, kNegro, kTinta);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                // Offsets are whole numbers, so the squares are exact and the strict comparison is
                // reliable: (53, 54) gives 9 + 16 = 25 and stays out at radius 5, while (53, 53)
                // gives 18 and is painted.
                double d2 = (x - 50.0) * (x - 50.0) + (y - 50.0) * (y - 50.0);
                ASSERT_EQ(d.Punto(x, y) != kFondo, d2 < r * r) << r << ": " << x << "," << y;
            }
    }
}

TEST(SuperficieCirculos, UnCentroFraccionarioEsSimetricoYElContornoEncierraElRelleno) {
    const double radios[] = {3, 11, 14, 64.5, 61.5};
    for (double r : radios) {
        Superficie s(200, 200, kFondo);
        s.Circulo(100.5, 99.5, r, kNegro);
        auto pix = PixelesDe(s, kNegro);
        // Without this an outline that drew nothing would pass the loop below unchecked.
        ASSERT_FALSE(pix.empty());
        for (auto [x, y] : pix) {
            // Mirrored columns add up to twice the centre, 2 * 100.5 = 201, so 100 pairs with 101;
            // rows add up to 199, so 99 pairs with 100.
            EXPECT_EQ(s.Punto(201 - x, y), kNegro) << "r " << r << " at " << x << "," << y;
            EXPECT_EQ(s.Punto(x, 199 - y), kNegro) << "r " << r << " at " << x << "," << y;
        }
        // The outline is closed: a border fill from the centre stays inside it.
        ASSERT_TRUE(s.RellenaHastaBorde(100, 99, kNegro, kTinta));
        EXPECT_EQ(s.Punto(0, 0), kFondo) << "fill leaked out of radius " << r;
        EXPECT_EQ(s.Punto(199, 199), kFondo) << "fill leaked out of radius " << r;
    }
}

TEST(SuperficieCirculos, UnCirculoRellenoEsSuContornoSobreSuDisco) {
    Superficie a(80, 80, kFondo), b(80, 80, kFondo);
    a.CirculoLleno(40.5, 40, 14.5, kNegro, kTinta);
    b.Circulo(40.5, 40, 14.5, kNegro);
    // The centre is between pixels across and on a pixel down. The fill may neither cover part of
    // the outline nor let the pen add to it.
    EXPECT_EQ(PixelesDe(a, kNegro), PixelesDe(b, kNegro));
    EXPECT_FALSE(PixelesDe(a, kTinta).empty());
}

TEST(SuperficieCirculos, UnArcoEsLaParteDelContornoEntreSusAngulos) {
    // The piece highlight: 1.0 to 3.5 radians, anticlockwise over the top to the left.
    Superficie arco(60, 60, kFondo), circulo(60, 60, kFondo);
    // Angles are in radians, grow anticlockwise from the right and are given as start, then end.
    arco.Arco(30, 30, 11, 1.0, 3.5, kTinta);
    circulo.Circulo(30, 30, 11, kTinta);
    auto pixArco = PixelesDe(arco, kTinta), pixCirculo = PixelesDe(circulo, kTinta);
    ASSERT_FALSE(pixArco.empty());
    for (auto p : pixArco) EXPECT_EQ(pixCirculo.count(p), 1u) << p.first << "," << p.second;
    EXPECT_EQ(pixArco.count({30, 20}), 1u);  // top, pi/2
    EXPECT_EQ(pixArco.count({20, 30}), 1u);  // left, pi
    EXPECT_EQ(pixArco.count({40, 30}), 0u);  // right, 0
    EXPECT_EQ(pixArco.count({30, 40}), 0u);  // bottom, 3pi/2
    for (auto [x, y] : pixArco) {
        // Rows grow downwards, so y is negated to make angles anticlockwise. atan2 gives negative
        // values for the lower half, which a full turn brings into range: (20, 31) gives -3.04,
        // then 3.24.
        double t = std::atan2(-(y - 30.0), x - 30.0);
        if (t < 0) t += 2 * std::numbers::pi;
        // The limits hold for pixel centres; the margin only absorbs rounding.
        EXPECT_GE(t, 1.0 - 1e-9);
        EXPECT_LE(t, 3.5 + 1e-9);
    }
    // Across the zero angle: 5.5 to 0.5 holds the right point and not the left one.
    Superficie vuelta(60, 60, kFondo);
    // A start greater than the end means that the arc passes through zero instead of being empty
    // or having its ends swapped.
    vuelta.Arco(30, 30, 11, 5.5, 0.5, kTinta);
    EXPECT_EQ(vuelta.Punto(40, 30), kTinta);
    EXPECT_EQ(vuelta.Punto(20, 30), kFondo);
}

TEST(SuperficieCopia, CopiasSimplesRecortadasYSolapadas) {
    Superficie origen(8, 8, kFondo);
    // Red and green hold ten times the source column and row, so any copied pixel tells where it
    // came from.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) origen.PonPunto(x, y, ColorRGB(x * 10, y * 10, 7));

    Superficie destino(10, 10, kNegro);
    // Arguments are the target corner, the size, the source and the source corner. Target (5, 4)
    // is the last pixel of the 4 by 2 block and comes from (4, 6); column 6 and row 5 are the
    // first ones outside it.
    destino.Copia(2, 3, 4, 2, origen, 1, 5);
    EXPECT_EQ(destino.Punto(2, 3), ColorRGB(10, 50, 7));
    EXPECT_EQ(destino.Punto(5, 4), ColorRGB(40, 60, 7));
    EXPECT_EQ(destino.Punto(6, 3), kNegro);
    EXPECT_EQ(destino.Punto(2, 5), kNegro);

    // Off the top left of the destination and past the end of the source.
    Superficie recorte(10, 10, kNegro);
    // Clipping keeps the offset: target (x, y) takes source (x + 2, y + 1), so (0, 0) holds source
    // (2, 1). The source's last column and row land on 5 and 6, and what lies beyond stays black.
    recorte.Copia(-2, -1, 20, 20, origen, 0, 0);
    EXPECT_EQ(recorte.Punto(0, 0), ColorRGB(20, 10, 7));
    EXPECT_EQ(recorte.Punto(5, 6), ColorRGB(70, 70, 7));
    EXPECT_EQ(recorte.Punto(6, 0), kNegro);
    EXPECT_EQ(recorte.Punto(0, 7), kNegro);

    // Within one picture, the blocks overlapping: the old pixels are copied.
    Superficie misma = origen;
    // The block moves one pixel right and down, so a plain pass from the top left would read
    // pixels it had just overwritten. The untouched origen gives the expected values.
    misma.Copia(1, 1, 7, 7, misma, 0, 0);
    for (int y = 1; y < 8; ++y)
        for (int x = 1; x < 8; ++x)
            ASSERT_EQ(misma.Punto(x, y), origen.Punto(x - 1, y - 1)) << x << "," << y;
}

TEST(SuperficieGiro, UnCuartoDeVueltaHorarioYCuatroDevuelvenElDibujo) {
    Superficie s(3, 2, kFondo);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) s.PonPunto(x, y, ColorRGB(x, y, 1));
    Superficie original = s;
    s.GiraCuartoDeVuelta();
    ASSERT_EQ(s.Ancho(), 2);
    ASSERT_EQ(s.Alto(), 3);
    // With an old height of 2, pixel (x, y) goes to (1 - y, x): (2, 1) ends at (0, 2).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(s.Punto(2 - 1 - y, x), ColorRGB(x, y, 1));
    EXPECT_EQ(s.Punto(1, 0), ColorRGB(0, 0, 1));  // the top-left corner went to the top right
    s.GiraCuartoDeVuelta();
    s.GiraCuartoDeVuelta();
    s.GiraCuartoDeVuelta();
    // Comparing the pictures checks the size too, which on a 3 by 2 surface would show a turn that
    // failed to swap width and height.
    EXPECT_EQ(s.Imagen(), original.Imagen());
}

TEST(SuperficieFondo, BorrarDaElDibujoGuardadoYRedimensionarConservaLoDibujado) {
    Superficie s(10, 10, kFondo);
    s.CajaLlena(0, 0, 4, 4, kNegro, kNegro);
    // Stores the picture as it is now; what is drawn later, such as the point at (9, 9), is not
    // part of it and goes at the next Borra.
    s.FijaFondo();
    s.Pinta(kTinta);
    s.Borra();
    EXPECT_EQ(s.Punto(2, 2), kNegro);
    EXPECT_EQ(s.Punto(7, 7), kFondo);

    s.PonPunto(9, 9, kTinta);
    s.PonColorFondo(0x00FF00);
    s.Redimensiona(14, 12);
    EXPECT_EQ(s.Punto(9, 9), kTinta);
    // The area gained by resizing takes the current background colour at once, without a Borra.
    EXPECT_EQ(s.Punto(13, 11), 0x00FF00u);
    s.Borra();  // stored picture where it reaches, the background colour beyond it
    EXPECT_EQ(s.Punto(2, 2), kNegro);
    EXPECT_EQ(s.Punto(9, 9), kFondo);
    EXPECT_EQ(s.Punto(12, 2), 0x00FF00u);

    // With no stored picture Borra paints the background colour everywhere, even where the black
    // box was.
    s.QuitaFondo();
    s.Borra();
    EXPECT_EQ(s.Punto(2, 2), 0x00FF00u);
}

TEST(SuperficieTexto, AOchoComaVeinticincoLiberationSansMideOnceCuadros) {
    // Each value is points times 4/3, rounded to the nearest pixel: 8.25 gives exactly 11, and 10
    // gives 13.33, so 13.
    EXPECT_EQ(PixelesDePuntos(8.25), 11);
    EXPECT_EQ(PixelesDePuntos(10), 13);
    EXPECT_EQ(PixelesDePuntos(12), 16);
    EXPECT_EQ(PixelesDePuntos(9.75), 13);
    EXPECT_EQ(PixelesDePuntos(8), 11);  // 10.67
    QFont f = QFontDe(Fuente{});
    EXPECT_EQ(f.pixelSize(), 11);
    // QFontInfo reports the font really used, not the family asked for, so this fails if the font
    // is not installed.
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFontDe(Fuente{"MS Sans Serif", 12, true})).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFontDe(Fuente{"courier new", 10})).family(),
              QStringLiteral("Liberation Mono"));

    // Drawn: an 11-pixel em gives capitals 8 pixels high in a 12-pixel line (ascent 10,
    // descent 2), and the ink of capitals and descenders stays inside the line.
    Superficie s(200, 40, kFondo);
    EXPECT_EQ(s.AltoTexto("Hg"), 12);
    s.Texto(5, 5, "H", kNegro);
    EXPECT_EQ(AltoTinta(s, kNegro), 8);
    s.Pinta(kFondo);
    // The given y is the top of the line, not the baseline, so the ink must lie in rows 5 to 16.
    s.Texto(5, 5, "Hgjp|", kNegro);
    int arriba = 40, abajo = -1;
    for (auto [x, y] : PixelesDe(s, kNegro)) {
        arriba = std::min(arriba, y);
        abajo = std::max(abajo, y);
    }
    EXPECT_GE(arriba, 5);
    EXPECT_EQ(abajo, 5 + 12 - 1);
}

TEST(SuperficieTexto, ElTamanoNoSigueLosPuntosPorPulgadaDelDibujo) {
    Superficie normal(120, 40, kFondo), densa;
    QImage imagen(120, 40, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    imagen.setDotsPerMeterX(7559);  // 192 dpi
    imagen.setDotsPerMeterY(7559);
    // Qt scales point sizes by the resolution of what is painted on, so a font set in points would
    // come out larger here; one set in pixels does not.
    densa.PonImagen(imagen);
    normal.Texto(2, 2, "Turno  de", kNegro);
    densa.Texto(2, 2, "Turno  de", kNegro);
    EXPECT_EQ(PixelesDe(normal, kNegro), PixelesDe(densa, kNegro));
    EXPECT_EQ(AltoTinta(normal, kNegro), AltoTinta(densa, kNegro));
}

TEST(SuperficieTexto, SoloSePintaElColorDelTextoYElTextoOpacoLlenaSuCelda) {
    Superficie s(200, 40, kFondo);
    s.PonFuente(Fuente{"Arial", 10});
    const std::string texto = W("Señal ¿Qué?");
    s.Texto(3, 4, texto, kTinta);
    for (int y = 0; y < s.Alto(); ++y)
        for (int x = 0; x < s.Ancho(); ++x) {
            ColorWin c = s.Punto(x, y);
            // A blended edge pixel would have a third colour, which PixelesDe would also miss in
            // the checks below.
            ASSERT_TRUE(c == kFondo || c == kTinta) << "antialiased pixel at " << x << "," << y;
        }
    int ancho = s.AnchoTexto(texto), alto = s.AltoTexto(texto);
    EXPECT_GT(ancho, 40);
    for (auto [x, y] : PixelesDe(s, kTinta)) {
        EXPECT_GE(x, 3);
        // A glyph may reach one column past the measured width, but no further.
        EXPECT_LT(x, 3 + ancho + 1);
        EXPECT_LT(y, 4 + alto);
    }

    Superficie o(200, 40, kFondo);
    o.PonFuente(Fuente{"Arial", 10});
    o.TextoOpaco(3, 4, texto, kTinta, kNegro);
    // The cell is exactly the measured width and height: its first and last corners are filled,
    // and the next column and the next row are untouched.
    EXPECT_EQ(o.Punto(3, 4), kNegro);
    EXPECT_EQ(o.Punto(3 + ancho - 1, 4 + alto - 1), kNegro);
    EXPECT_EQ(o.Punto(3 + ancho, 4), kFondo);
    EXPECT_EQ(o.Punto(3, 4 + alto), kFondo);
}

TEST(SuperficieTexto, LosSaltosDeLineaApilanLineasALaMismaIzquierda) {
    Superficie s(200, 60, kFondo);
    int linea = s.AltoTexto("x");
    // A carriage return with its line feed counts as one break, and so does a line feed alone; the
    // empty text below still takes one line.
    EXPECT_EQ(s.AltoTexto("uno\r\ndos"), 2 * linea);
    EXPECT_EQ(s.AltoTexto("uno\ndos\ntres"), 3 * linea);
    EXPECT_EQ(s.AltoTexto(""), linea);
    // The width is that of the widest line, not the sum of the lines.
    EXPECT_EQ(s.AnchoTexto("ab\r\nabcdef"), s.AnchoTexto("abcdef"));
    s.Texto(10, 0, "I\r\nI", kNegro);
    bool abajo = false;
    for (auto [x, y] : PixelesDe(s, kNegro)) {
        // If the second line went on from where the first ended, its ink would pass this limit.
        EXPECT_LT(x, 10 + s.AnchoTexto("I") + 1);
        if (y >= linea) abajo = true;
    }
    EXPECT_TRUE(abajo);
}
