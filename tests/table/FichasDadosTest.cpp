// Pieces, dice and the full repaint on the 800 by 600 table, read off the window's picture.
#include <QLabel>
#include <algorithm>
#include <set>

#include "MesaFixture.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Valores.h"
#include "table/DibujoFichas.h"
#include "table/DibujoTablero.h"
#include "table/Dimensiones.h"
#include "table/Paneles.h"

namespace {

// Tests here draw through the table's global functions, then read single pixels back from the
// canvas and hold them against fixed colours, the stored picture of the empty board or the sprite
// sheet. Game state sits in globals that outlive a test, so TearDown resets the ones that would
// change what the next test draws.
class MesaFichas : public MesaDibujada {
  protected:
    // Resets the globals before the base class takes the table down. Jugadas keeps one blank
    // record at index 0, since moves are numbered from 1.
    void TearDown() override {
        GrabadoraEncendida = ArrastrandoFicha = MovimientoManual = Falso;
        MensajeTurno.clear();
        Jugadas.assign(1, Jugada{});
        MesaDibujada::TearDown();
    }

    // Same pixels as the empty board over a rectangle.
    bool ComoVacio(int x, int y, int ancho, int alto) const {
        // Both pictures are read at the same coordinates, so this works in canvas positions, not
        // offsets. The far edges are left out: a width of 25 from x - 12 covers x - 12 to x + 12.
        const Superficie& v = mesa->Pic_TableroVacio;
        for (int j = y; j < y + alto; ++j)
            for (int i = x; i < x + ancho; ++i)
                if (Pixel(i, j) != v.Punto(i, j)) return false;
        return true;
    }
    QImage Recorte(int x, int y, int ancho, int alto) const {
        return Lienzo().Imagen().copy(x, y, ancho, alto);
    }
    QImage PanelMensaje() const {
        // The extra pixel each way takes in the column at left plus width and the row at top plus
        // height.
        return Recorte(IzqPanelMensaje, ArribaPanelMensaje, AnchoPanelMensaje + 1,
                       AltoPanelMensaje + 1);
    }
};

// The colour expected on a die wherever there is no pip; Pips accepts this or black and nothing
// else.
constexpr ColorWin kCara = 0xABFFFF;

// Samples a piece at its centre and at 10 and 11 pixels out along both axes: 10 must still belong
// to the piece, 11 must already be bare board.
TEST_F(MesaFichas, ColoresContornoYBrilloDeLasFichas) {
    struct Caso {
        Entero giro, jugador;
        ColorWin relleno, contorno, brillo;
    };
    // The blue seat, whichever it is, gets a grey outline and a lighter highlight.
    const Caso casos[] = {
        {0, 1, kVerde, kNegro, 0xC0C0C0},    {0, 3, kAzul, 0x808080, 0xD8D8D8},
        {1, 1, kAmarillo, kNegro, 0xC0C0C0}, {1, 4, kAzul, 0x808080, 0xD8D8D8},
        {1, 3, kRojo, kNegro, 0xC0C0C0},
    };
    const int x = 300, y = 150;  // in seat 2's home band
    // The pieces go one over another with no clearing between them, so each case also shows that a
    // new piece fully covers the sampled pixels of the last.
    for (const Caso& c : casos) {
        GiroColores = c.giro;
        // Has to follow the change of rotation and come before the drawing, so that the seats take
        // their new colours: blue is seat 3 under rotation 0 and seat 4 under rotation 1.
        AsignaColores();
        DibujaFicha(x, y, c.jugador);
        EXPECT_EQ(Pixel(x, y), c.relleno) << "seat " << c.jugador << " rotation " << c.giro;
        EXPECT_EQ(Pixel(x + 10, y), c.contorno) << "right side of the outline";
        EXPECT_EQ(Pixel(x, y + 10), c.contorno) << "bottom of the outline";
        EXPECT_EQ(Pixel(x, y - 10), c.brillo) << "the highlight runs over the top";
        EXPECT_EQ(Pixel(x - 10, y), c.brillo) << "and down the left side";
        for (auto [dx, dy] : {std::pair{11, 0}, {-11, 0}, {0, 11}, {0, -11}})
            EXPECT_TRUE(ComoVacio(x + dx, y + dy, 1, 1)) << "no nub at " << dx << "," << dy;
    }
}

TEST_F(MesaFichas, LasFichasDeUnaCasillaSeColocanAtravesDelCamino) {
    // Square 1 (bottom arm) puts a pair side by side, square 9 (right arm) one above the other.
    Tablero[1][1] = 11;
    // The tens digit of a code is the seat and picks the colour, so 21 is drawn in seat 2's red
    // and 32 in seat 3's blue. The second index is the slot, which picks the place within the
    // square.
    Tablero[1][2] = 21;
    Tablero[9][1] = 32;
    Tablero[9][2] = 41;
    Tablero[9][3] = 23;
    Tablero[30][1] = 12;
    Tablero[40][1] = 51;  // a code of no seat
    for (Entero c : {1, 9, 30, 40}) DibujaFichasCasilla(c);
    // The pair stands 12 pixels either side of the square's centre line at x 362.
    EXPECT_EQ(Pixel(362 - 12, 569), kVerde);
    EXPECT_EQ(Pixel(362 + 12, 569), kRojo);
    // With three pieces on the square the outer ones stand 18 pixels from the middle, at y 344 and
    // 380, which leaves the centre to slot 3.
    EXPECT_EQ(Pixel(380, 362 - 12 - 6), kAzul) << "slot 1 above";
    EXPECT_EQ(Pixel(380, 362 + 12 + 6), kAmarillo) << "slot 2 below";
    EXPECT_EQ(Pixel(380, 362), kRojo) << "a third piece at the centre, over the others";
    // The result comes back in the globals CentroX and CentroY, so it must be used before the next
    // call overwrites it. Zeros for the other arguments give the centre of the square.
    CalculaPosicionFicha(30, 0, 0, 0);
    EXPECT_EQ(Pixel(CentroX, CentroY), kVerde) << "a lone piece at the centre";
    CalculaPosicionFicha(40, 0, 0, 0);
    // Code 51 would belong to a seat 5, so drawing the square must leave the board untouched
    // there.
    EXPECT_TRUE(ComoVacio(CentroX - 12, CentroY - 12, 25, 25));
}

// The second argument of both drawing calls turns the pace on: with false the pieces appear with
// no sound, with true each box piece brings a sound and a wait.
TEST_F(MesaFichas, FichasEnCajaYEnCasaYSuRitmo) {
    FichasEspera[1] = 3;
    FichasCasa[1] = 2;
    DibujaFichasEspera(1, false);
    DibujaFichasCasa(1, false);
    EXPECT_TRUE(servicios.sonidos.empty());
    // Green pieces on green ground: their outlines show where they stand.
    for (int x : {59, 85, 111}) EXPECT_EQ(Pixel(x + 10, 408), kNegro) << "box piece at " << x;
    // Box pieces stand 26 pixels apart, so a fourth after 111 would be centred at 137.
    // FichasEspera[1] is 3, and that place must stay bare.
    EXPECT_TRUE(ComoVacio(137 - 12, 408 - 12, 25, 25)) << "rank 4 is not in the box";
    for (int y : {262, 286}) EXPECT_EQ(Pixel(245 + 10, y), kNegro) << "home piece at " << y;

    // Draws the same three pieces again with the pace on. The silent calls recorded nothing, so
    // the lists hold this call alone: sound 1 and a wait of 22, three times each.
    DibujaFichasEspera(1, true);
    EXPECT_EQ(servicios.sonidos, std::vector<Entero>(3, 1));
    EXPECT_EQ(servicios.esperas, std::vector<Entero>(3, 22));
}

// Seat 2 is inactive yet has a piece at home: its box must be skipped while its home piece is
// still drawn.
TEST_F(MesaFichas, ColocarTrasUnaCargaSaltaLasCajasInactivasPeroNoLasCasas) {
    EstadoJugador[2] = EstadoDesactivado;
    FichasCasa[2] = 1;
    FichasEspera[1] = 1;
    // Emptying these two boxes keeps the count of sounds below down to the pieces this test
    // places.
    FichasEspera[3] = FichasEspera[4] = 0;
    Tablero[12][1] = 11;
    JugarEnRed = Falso;
    ColocaFichas();
    Entero x, y;
    // Square 0 stands for the box, with the rank as third argument; square 92 further down stands
    // for home, with the rank as the fourth.
    CalculaPosicionFicha(0, 2, 4, 0);
    // Taken out of the globals, which the next position call overwrites.
    x = CentroX, y = CentroY;
    EXPECT_TRUE(ComoVacio(x - 12, y - 12, 25, 25)) << "the inactive seat's box stays empty";
    CalculaPosicionFicha(92, 2, 0, 1);
    EXPECT_EQ(Pixel(CentroX + 10, CentroY), kNegro) << "its home piece is drawn";
    EXPECT_EQ(Pixel(461, 362), kVerde);
    // One box piece, one square, one home piece, each with its sound.
    EXPECT_EQ(servicios.sonidos.size(), 3u);
    // With JugarEnRed off, placing the pieces also brings up the recorder's panel and list.
    // isVisibleTo asks whether they would show along with the table, so the window itself need not
    // be on screen.
    EXPECT_TRUE(mesa->grabadora.Pic_Grabadora()->isVisibleTo(mesa));
    EXPECT_TRUE(mesa->grabadora.Lis_Grabadora()->isVisibleTo(mesa));
}

// The pips shown on a die, as the offsets of (X0, Y0) that hold one.
std::set<std::pair<int, int>> Pips(const Superficie& s, int x0, int y0) {
    // A grid of three columns (12, 26, 40) and three rows (14, 28, 42) without the middle places
    // of the top and bottom rows, which no face uses.
    static const std::pair<int, int> sitios[] = {{12, 14}, {40, 14}, {12, 28}, {26, 28},
                                                 {40, 28}, {12, 42}, {40, 42}};
    std::set<std::pair<int, int>> hay;
    for (auto [dx, dy] : sitios) {
        const ColorWin c = s.Punto(x0 + dx, y0 + dy);
        // A third colour means the die is not where the caller thinks. Without this check such a
        // place would pass silently for one with no pip.
        EXPECT_TRUE(c == kNegro || c == kCara) << "pip place (" << dx << ", " << dy << ")";
        if (c == kNegro) hay.insert({dx, dy});
    }
    return hay;
}

// Each value is drawn over the one before, so the exact match also proves that old pips are wiped:
// the centre pip of 1 must be gone when 2 is shown.
TEST_F(MesaFichas, UnDadoCarasYPuntos) {
    using P = std::set<std::pair<int, int>>;
    // Entry 0 is a filler that lets the value itself be the index.
    const P esperado[7] = {
        {},
        {{26, 28}},
        {{40, 14}, {12, 42}},
        {{40, 14}, {26, 28}, {12, 42}},
        {{12, 14}, {40, 14}, {12, 42}, {40, 42}},
        {{12, 14}, {40, 14}, {26, 28}, {12, 42}, {40, 42}},
        {{12, 14}, {40, 14}, {12, 28}, {40, 28}, {12, 42}, {40, 42}},
    };
    for (Entero v = 1; v <= 6; ++v) {
        DibujaDados(1, v, 0);
        EXPECT_EQ(Pixel(85 + 4, 461 + 4), kCara) << v;
        EXPECT_EQ(Pixel(75, 455), kNegro) << "the dice area around the die";
        EXPECT_EQ(Pips(Lienzo(), 85, 461), esperado[v]) << "value " << v;
    }
    // The pip is the sprite's block, copied as it is.
    DibujaDados(1, 1, 0);
    // One diagonal stands for the block: sheet place (102, 67) lands at die offset (22, 24), and
    // at i = 4 it meets the centre place (26, 28) that Pips reads.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Pixel(85 + 22 + i, 461 + 24 + i), mesa->Pic_BmpVario.Punto(102 + i, 67 + i));
}

TEST_F(MesaFichas, DosDadosDadoEnBlancoYZonaVacia) {
    NumDados = 2;
    // A zero has two meanings with two dice: beside a real value it draws a blank die, while two
    // zeros draw no dice and leave the area black.
    DibujaDados(3, 4, 0);
    Entero x1, y1, x2, y2;
    // Arguments are the seat, which die, how many dice there are, and the two outputs for the
    // die's top left corner.
    PuntoDado(3, 1, 2, x1, y1);
    PuntoDado(3, 2, 2, x2, y2);
    EXPECT_EQ(Pips(Lienzo(), x1, y1).size(), 4u);
    EXPECT_TRUE(Pips(Lienzo(), x2, y2).empty()) << "0 on a second die shows it blank";
    EXPECT_EQ(Pixel(x2 + 10, y2 + 10), kCara);

    DibujaDados(3, 0, 0);
    Entero x, y, lado;
    ZonaDados(3, 2, x, y, lado);
    // Walks from the bottom left to the top right corner in steps of 9, starting one pixel in from
    // the edge.
    for (int i = 1; i < lado; i += 9)
        ASSERT_EQ(Pixel(x + i, y + lado - i), kNegro) << "(0, 0) leaves the black area";

    BorraZonasDados();
    // Clearing goes beyond blacking out: the board's own picture is back, including the far edge
    // at x + lado and y + lado.
    EXPECT_TRUE(ComoVacio(x, y, lado + 1, lado + 1));
}

TEST_F(MesaFichas, UltimosDadosDeUnAsiento) {
    MuestraUltimosDados(2);
    EXPECT_EQ(Pips(Lienzo(), 85, 83).size(), 5u) << "a seat that has not thrown shows 5";

    // Six records make indexes 2 to 5 valid; 0 and 1 stay blank.
    Jugadas.assign(6, Jugada{});
    Jugadas[2] = Jugada{2, 0, 3, 0, 3, 3, 1, 0, 0, 0, 0, 1, 0};
    Jugadas[3] = Jugada{2, 1, 0, 0, 20, 6, 1, 0, 0, 0, 0, 0, 0};  // captured: no dice
    Jugadas[4] = Jugada{1, 0, 6, 0, 6, 3, 1, 0, 0, 0, 0, 1, 0};
    Jugadas[5] = Jugada{2, 0, 1, 0, 1, 3, 1, 0, 0, 0, 0, 1, 0};  // the move being played
    // Move 5 is still being played, so the search runs back from 4: record 4 is seat 1's, record 3
    // is seat 2's but has no dice, and record 2 gives the 3 expected below.
    NumJugadas = 5;
    MuestraUltimosDados(2);
    EXPECT_EQ(Pips(Lienzo(), 85, 83).size(), 3u);
}

// A repaint rebuilds the pieces and the message from the game's state, but must keep the dice last
// shown.
TEST_F(MesaFichas, RepintarDibujaLaPartidaYConservaLosDados) {
    DibujaDados(1, 6, 0);
    Tablero[1][1] = 21;
    MensajeTurno = "Tobal lanza el dado";
    RedibujaTablero();
    EXPECT_EQ(Pixel(362, 569), kRojo);
    EXPECT_EQ(Pips(Lienzo(), 85, 461).size(), 6u) << "the dice shown before stay";
    // The panel is copied after the repaint, then the same text is written directly. Equal
    // pictures prove that the repaint had written MensajeTurno.
    const QImage conTurno = PanelMensaje();
    MuestraTextoMensaje(MensajeTurno);
    EXPECT_TRUE(PanelMensaje() == conTurno);

    // The piece lifted from the board is gone after the next repaint.
    Tablero[1][1] = 0;
    // The repaint draws what Tablero holds, so emptying the slot is enough to take the piece off
    // the picture.
    RedibujaTablero();
    EXPECT_TRUE(ComoVacio(362 - 12, 569 - 12, 25, 25));
}

TEST_F(MesaFichas, RepintarLaLineaDeEstadoSegunElModo) {
    MensajeTurno = "Tobal lanza el dado";
    // Reference pictures are made first. The recorder's text must be the last one written, because
    // the first repaint below is expected to leave the panel as it finds it.
    MuestraTextoMensaje(W("Moviendo fichas manualmente"));
    const QImage manual = PanelMensaje();
    MuestraTextoMensaje("Jugada 12");
    const QImage grabadora = PanelMensaje();

    GrabadoraEncendida = Verdadero;
    RedibujaTablero();
    EXPECT_TRUE(PanelMensaje() == grabadora) << "the recorder's line survives the repaint";

    GrabadoraEncendida = Falso;
    // MensajeTurno is still set, so this also shows that the manual mode's line goes before the
    // turn's.
    MovimientoManual = Verdadero;
    RedibujaTablero();
    EXPECT_TRUE(PanelMensaje() == manual);
}

TEST_F(MesaFichas, GanchosDelMotorEnLaMesa) {
    MesaPantalla hooks;
    // The pass picture's place rounds the whole expression: 16 + 94.5 - 16 is 94.
    EXPECT_FALSE(mesa->Ima_Paso->pixmap().isNull());
    hooks.MuestraImagenPaso(2, true);
    EXPECT_EQ(mesa->Ima_Paso->pos(), QPoint(94, 94));
    EXPECT_TRUE(mesa->Ima_Paso->isVisibleTo(mesa));
    // The picture moves to seat 3's place even though it is told to hide.
    hooks.MuestraImagenPaso(3, false);
    EXPECT_EQ(mesa->Ima_Paso->pos(), QPoint(472, 94));
    EXPECT_FALSE(mesa->Ima_Paso->isVisibleTo(mesa));

    // A walking piece's background: the patch under it comes back from the copy.
    hooks.GuardaTableroLleno();
    // Must come after the full board was copied: a copy taken with the piece in place would bring
    // the piece back instead of the ground.
    hooks.DibujaFicha(200, 300, 2);
    hooks.RestauraFondoFicha(200, 300);
    // 23 pixels cover the centre and 11 each side, one beyond the piece's outline.
    EXPECT_TRUE(ComoVacio(200 - 11, 300 - 11, 23, 23));

    // The end of a game over seat 4's box: the victory sign, then the emblem that stays.
    hooks.DibujaCuadroFinal(4);
    hooks.DibujaSignoVictoria(4);
    const Superficie& hoja = mesa->Pic_BmpVario;
    const int x = 394 + 94 - 15, y = 394 + 94 - 15;
    EXPECT_EQ(Pixel(x + 16, y + 16), hoja.Punto(kSignoVictoriaX + 16, kSignoVictoriaY + 16));
    // Two pixels outside the sign's corner, which shows that it has a white surround.
    EXPECT_EQ(Pixel(x - 2, y - 2), kBlanco);
    hooks.DibujaEmblema(4);
    // The emblem must equal the one in the empty board's picture. The area starts 3 pixels outside
    // the sign, so it also proves the white surround is gone.
    EXPECT_TRUE(ComoVacio(x - 3, y - 3, 38, 38));

    // The board is the 600 by 600 square at the left; the panels beside it are not compared.
    hooks.LimpiaMesa();
    EXPECT_TRUE(ComoVacio(0, 0, 600, 600));
}

// Every disc the table draws (pieces, safe squares, the rings of the boxes, at each screen
// size, on whole and half-pixel centres) keeps inside its ellipse, fills it, and has no
// one-pixel nub at its top, bottom or sides.
TEST_F(MesaFichas, LosDiscosCabenEnSuElipseSinPicos) {
    // The ground differs from both drawing colours, so any other colour in the picture counts as
    // painted.
    constexpr ColorWin kFondo = 0x102030, kBorde = kNegro, kRelleno = 0x00FF00;
    for (auto [ancho, alto] : {std::pair{800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}}) {
        // Sets the globals that the radii below are worked out from, so it must run before they
        // are read.
        FijaDimensiones(static_cast<Entero>(ancho), static_cast<Entero>(alto));
        const int u = UnidadTablero;
        const double mitadCaja = LadoCuadroEspera / 2.0;
        // u / 2 is divided as whole numbers before the cast, so an odd unit loses its half: 19
        // would give a radius of 9.
        const double radios[] = {DiametroFicha / 2.0, static_cast<double>(u / 2),
                                 mitadCaja - u - 3, mitadCaja - u - 6, mitadCaja - 2 * u - 1};
        for (double r : radios)
            for (auto [cx, cy] : {std::pair{100.0, 100.0}, {100.5, 100.0}, {100.5, 100.5}}) {
                SCOPED_TRACE(testing::Message() << ancho << "x" << alto << " r " << r << " at "
                                                << cx << "," << cy);
                Superficie s(200, 200, kFondo);
                s.CirculoLleno(cx, cy, r, kBorde, kRelleno);
                // Each limit starts beyond the opposite edge, so the first painted pixel sets all
                // four.
                int arriba = 200, abajo = -1, izquierda = 200, derecha = -1;
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 200; ++x) {
                        const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                        const bool pintado = s.Punto(x, y) != kFondo;
                        if (pintado) {
                            // Leaves a ring one pixel wide where either result will do. With r 10,
                            // a pixel at distance 9 must be painted (81 is not above 81), one at
                            // distance 10 must not be (100 is not below 100), and those between
                            // are free.
                            ASSERT_LT(d2, r * r) << "beyond the ellipse at " << x << "," << y;
                            arriba = std::min(arriba, y), abajo = std::max(abajo, y);
                            izquierda = std::min(izquierda, x), derecha = std::max(derecha, x);
                        } else {
                            ASSERT_GT(d2, (r - 1) * (r - 1)) << "a hole at " << x << "," << y;
                        }
                    }
                // Counts the painted pixels of one row. On the outermost rows and columns a count
                // of 1 would be a nub.
                auto fila = [&](int y) {
                    int n = 0;
                    for (int x = 0; x < 200; ++x) n += s.Punto(x, y) != kFondo;
                    return n;
                };
                auto columna = [&](int x) {
                    int n = 0;
                    for (int y = 0; y < 200; ++y) n += s.Punto(x, y) != kFondo;
                    return n;
                };
                EXPECT_GE(fila(arriba), 2) << "a nub at the top";
                EXPECT_GE(fila(abajo), 2) << "a nub at the bottom";
                EXPECT_GE(columna(izquierda), 2) << "a nub at the left";
                EXPECT_GE(columna(derecha), 2) << "a nub at the right";
            }
    }
    // The sizes are globals, and the other tests read pixels at fixed 800 by 600 places.
    FijaDimensiones(800, 600);
}

}  // namespace
