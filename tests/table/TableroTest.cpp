// The empty board at 800 by 600 (u 27, w 63, M 16, L 599), read pixel by pixel off the
// window's picture, away from text and line ends.
#include "MesaFixture.h"
#include "engine/Ajustes.h"
#include "table/DibujoFichas.h"
#include "table/DibujoTablero.h"
#include "table/Dimensiones.h"

namespace {

// Compares single pixels of the drawn board with the colours expected there. The fixture supplies
// a board already drawn, and Lienzo() and Pixel() read it. A test that changes the rotation has to
// draw again before it looks, and one that changes the screen size goes through Prepara. The
// coordinates are fixed numbers for one screen size, so a change to the layout arithmetic moves
// the picture away from them.
class MesaTablero : public MesaDibujada {};

// que names the spot in the failure message; the failures are reported from inside
// CompruebaPuntos, so without it only the coordinates would tell which point was wrong.
struct PuntoColor {
    int x, y;
    ColorWin color;
    const char* que;
};

// EXPECT rather than ASSERT, so one run lists all the wrong points of a picture.
void CompruebaPuntos(const Superficie& s, std::initializer_list<PuntoColor> puntos) {
    for (const PuntoColor& p : puntos)
        EXPECT_EQ(s.Punto(p.x, p.y), p.color) << p.que << " at (" << p.x << ", " << p.y << ")";
}

TEST_F(MesaTablero, BandasDelMarcoTriangulosYCasillas) {
    // The colours of seats 1 to 4 with no rotation.
    const ColorWin C1 = kVerde, C2 = kRojo, C3 = kAzul, C4 = kAmarillo;
    // Several points come in pairs one pixel apart to pin an edge. The safe circle of 56 is
    // centred on (137, 362) with radius 12: y = 350 is its black top, and y = 349 must already
    // show the square's own colour.
    CompruebaPuntos(
        Lienzo(),
        {
            {8, 300, kRellenoPlaca, "plate of the left frame"},
            {300, 8, kRellenoPlaca, "plate of the top frame"},
            {0, 300, kMarcoClaro, "light outer left edge"},
            {599, 300, kMarcoOscuro, "dark outer right edge"},
            {15, 300, kMarcoOscuro, "dark inner edge of the left frame"},
            {8, 8, kMarcoOscuro, "top-left mitre"},
            // Seat 1's band is the box (16, 268)-(232, 331); the square above it stays white.
            {29, 300, kBlanco, "entry square 51, white again at the band's outer end"},
            {83, 300, C1, "seat 1's home band"},
            {83, 262, kBlanco, "the square above the band"},
            {540, 300, C3, "seat 3's home band"},
            {300, 85, C2, "seat 2's home band"},
            {300, 540, C4, "seat 4's home band"},
            // The triangles, at their seeds and well inside.
            {294, 300, C1, "left triangle seed"},
            {300, 294, C2, "top triangle seed"},
            {304, 300, C3, "right triangle seed"},
            {300, 304, C4, "bottom triangle seed"},
            {250, 300, C1, "left triangle"},
            {232, 300, kNegro, "the innermost square's edge"},
            {367, 300, kNegro, "the innermost square's other edge"},
            // Start squares in their seat's colour with a white safe circle on top.
            {145, 385, C1, "start square 56"},
            {385, 470, C4, "start square 5"},
            {137, 362, kBlanco, "safe circle of 56"},
            {137, 350, kNegro, "top of the safe circle of 56"},
            {137, 349, C1, "no nub over the safe circle of 56"},
            {150, 362, C1, "no nub right of the safe circle of 56"},
            // 12 is a plain white square with a safe circle.
            {470, 385, kBlanco, "square 12"},
            {461, 350, kNegro, "top of the safe circle of 12"},
            {461, 349, kBlanco, "no nub over the safe circle of 12"},
            {461, 362, kBlanco, "safe circle of 12"},
        });
}

TEST_F(MesaTablero, CajaDeEsquinaDelAsientoUno) {
    // The top left corner of seat 1's box; the offsets below are counted from it.
    const int X = 16, Y = 394;
    CompruebaPuntos(Lienzo(), {
                                  {X + 5, Y + 5, kVerde, "outer band"},
                                  {X + 28, Y + 94, kBlanco, "white ring inside the band"},
                                  {X + 56, Y + 56, kNegro, "black square"},
                                  {X + 94, Y + 66, kVerde, "centre disc"},
                              });
    // The emblem is copied whole into the white box in the middle.
    const Superficie& hoja = mesa->Pic_BmpVario;
    // Every fifth pixel both ways, 7 by 7 samples of the 32 by 32 emblem, is compared with the
    // sheet it comes from. ASSERT stops at the first difference, since a shifted copy would fail
    // nearly everywhere.
    for (int i = 0; i < 32; i += 5)
        for (int k = 0; k < 32; k += 5)
            ASSERT_EQ(Pixel(X + 79 + i, Y + 79 + k), hoja.Punto(kEmblemaX + i, kEmblemaY + k));
    // Two pixels up and left of the emblem's corner at 79, so this point belongs to the box and
    // not to the copy.
    EXPECT_EQ(Pixel(X + 77, Y + 77), kBlanco) << "the white box around the emblem";
}

TEST_F(MesaTablero, LosColoresGiradosSeMuevenJuntosYElMarcoSeQueda) {
    GiroColores = 1;
    // AsignaColores is not called here: drawing alone has to bring the new rotation into the
    // picture.
    DibujaTablero();
    CompruebaPuntos(Lienzo(), {
                                  {83, 300, kAmarillo, "seat 1's band"},
                                  {294, 300, kAmarillo, "seat 1's triangle"},
                                  {145, 385, kAmarillo, "seat 1's start square"},
                                  {21, 399, kAmarillo, "seat 1's corner box"},
                                  {300, 540, kAzul, "seat 4's band"},
                                  {385, 470, kAzul, "seat 4's start square"},
                                  {8, 300, kRellenoPlaca, "the frame"},
                                  {29, 300, kBlanco, "entry square 51"},
                              });
}

TEST_F(MesaTablero, DibujadoDosVecesEsElMismoDibujoYBorrarloLoRestaura) {
    DibujaTablero();
    // copy() takes pixels of its own, so the drawing that follows cannot alter the reference.
    const QImage primera = Lienzo().Imagen().copy();
    DibujaTablero();
    EXPECT_TRUE(Lienzo().Imagen() == primera);
    // A box is painted over the board and then erased; Borra has to bring back the board and not a
    // blank surface.
    mesa->Lienzo().CajaLlena(100, 100, 300, 300, kNegro, kRojo);
    mesa->Lienzo().Borra();
    EXPECT_TRUE(Lienzo().Imagen() == primera);
    // The picture of the empty board holds the finished drawing, seat 1's green band included.
    EXPECT_EQ(mesa->Pic_TableroVacio.Punto(83, 300), kVerde);
}

TEST_F(MesaTablero, UnaPantallaMayorConservaLaDisposicion) {
    // The same features are looked for at other coordinates, which shows that they follow from the
    // screen size: the band is 422 - 345 = 77 high here, against 331 - 268 = 63 at 800 by 600.
    Prepara(1024, 768);
    // u 33, w 77, M 37, L 767: seat 1's band runs from y = 345 to 422.
    CompruebaPuntos(Lienzo(), {
                                  {100, 380, kVerde, "seat 1's band"},
                                  {383, 330, kRojo, "top triangle"},
                                  {767, 300, kMarcoOscuro, "outer right edge"},
                                  {40 + 37, 345 - 5, kBlanco, "square above the band"},
                              });
}

}  // namespace
