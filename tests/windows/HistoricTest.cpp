// The results-history window: the record's two lines on the ruled page, the joining of the
// names, the paging from the newest record, and that the history file is only ever read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <fstream>
#include <sstream>

#include "LateralPrueba.h"
#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Historial.h"
#include "platform/Ayuda.h"
#include "platform/Cursores.h"
#include "platform/Formato.h"
#include "table/Mesa.h"
#include "windows/Historic.h"

namespace {

// The record lines are drawn in this face and the header in the bold one below; the last two
// values are bold and italic. Text is looked for on the canvas in a given font, so these must
// agree with what the window draws with.
const Fuente kCursiva{"Arial", 8.25, false, true};
const Fuente kNegrita{"Arial", 8.25, true, false};

// A record as the file holds it: date and time, four names of 9, the points field as given
// (3 characters), then the pairs mark and the unread tail.
std::string Registro(const std::string& fechaHora, const std::string (&nombres)[4],
                     const std::string& puntos, char modo = ' ') {
    // The fields run together with no separator: 12 characters of date and time, 4 x 9 of names, 3
    // of points, 1 of mark and 5 of tail, 57 in all. A change of any width shifts all that follows
    // it.
    std::string r = fechaHora;
    // Nine blanks are added and the result cut to nine, so "Ana" gets six blanks behind it, an
    // empty name becomes nine, and a longer name loses its end.
    for (const std::string& n : nombres) r += (n + std::string(9, ' ')).substr(0, 9);
    r += puntos;
    r += modo;
    r += "     ";
    return r;
}

// Game k (from 1) of a history, one minute apart on one day: "17:k" tells them apart.
std::string Partida(int k) {
    // Minutes past 59 carry into the hour: game 12 is at 17:12 and game 60 at 18:00. The points
    // repeat k in three digits, so the record keeps its length up to game 999.
    return Registro("20050105" + Formato(17 + k / 60, "00") + Formato(k % 60, "00"),
                    {"Ana", "Luis", "", ""}, Formato(k, "000"));
}

// Records are joined oldest first with nothing between them, as the file holds them; n = 0 gives
// an empty string, which serves as the empty file.
std::string Historial(int n) {
    std::string h;
    for (int k = 1; k <= n; ++k) h += Partida(k);
    return h;
}

// Builds the record directly, without passing through the file's text, so names keep the exact
// blanks the case gives them instead of being padded to nine.
RegistroHistorial Nombres(bool parejas, const std::string& a, const std::string& b,
                          const std::string& c, const std::string& d) {
    RegistroHistorial r;
    r.Parejas = parejas;
    r.Nombre[0] = a, r.Nombre[1] = b, r.Nombre[2] = c, r.Nombre[3] = d;
    return r;
}

// In pairs, places 0 and 1 win and 2 and 3 lose; otherwise place 0 wins alone and the other three
// lose. The "y" belongs to the last place, not to the last name present: with the fourth place
// empty the losers read "Luis, Eva", with the third empty "Luis y Pepe".
TEST(HistorialUniones, GanadoresYPerdedoresSegunElModo) {
    struct Caso {
        RegistroHistorial r;
        const char* ganadores;
        const char* perdedores;
    };
    const Caso casos[] = {
        {Nombres(true, "Ana", "Luis", "Eva", "Pepe"), "Ana y Luis", "Eva y Pepe"},
        {Nombres(false, "Ana", "Luis", "Eva", "Pepe"), "Ana", "Luis, Eva y Pepe"},
        {Nombres(false, "Ana", "Luis", "Eva", ""), "Ana", "Luis, Eva"},
        {Nombres(false, "Ana", "Luis", "", "Pepe"), "Ana", "Luis y Pepe"},
        {Nombres(false, "Ana", "Luis", "", ""), "Ana", "Luis"},
        // Blanks around a name are no part of it; a place of blanks is an empty place.
        {Nombres(false, "  Ana ", " Luis", "   ", "Pepe  "), "Ana", "Luis y Pepe"},
        {Nombres(true, " Ana", "Luis ", "Eva", " "), "Ana y Luis", "Eva"},
    };
    // Both sides are printed with a failure because several cases share the same winners, and one
    // side alone would not tell which case failed.
    for (const Caso& c : casos) {
        EXPECT_EQ(GanadoresHistorial(c.r), c.ganadores) << c.ganadores << " / " << c.perdedores;
        EXPECT_EQ(PerdedoresHistorial(c.r), c.perdedores) << c.ganadores << " / " << c.perdedores;
    }
}

// Helpers that judge the page by what is painted on it, slot by slot, rather than by the window's
// data. A test writes the history file first and then builds the window, which has its records and
// its first page ready from construction.
class VentanaHistorial : public VentanaLateralPrueba {
  protected:
    // The top of the first text line of slot k (0..7) of the page.
    static int LineaDe(int k) { return 21 + 32 * k; }

    // Whether slot k shows game `partida` of Historial() (its time), or nothing when 0.
    static ::testing::AssertionResult Muestra(const VentanaHistoric& v, int k, int partida) {
        const Superficie& s = v.Pic_Carpeta->Lienzo();
        if (partida == 0) {
            // Emptiness means no black pixel across the date, time and names columns. The red
            // column lines cross this area too, but only black, the colour of the text, counts.
            if (SinColor(s, 20, LineaDe(k), 330, LineaDe(k) + 27, kNegro))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "slot " << k << " is not empty";
        }
        // The time is worked out just as Partida() does it, so game 12 is sought as "17:12" in the
        // time column. As each game has its own minute, this is enough to identify it.
        const std::string hora =
            Formato(17 + partida / 60, "00") + ":" + Formato(partida % 60, "00");
        return TextoEn(s, 89, LineaDe(k), hora, kCursiva, kNegro) << " (slot " << k << ")";
    }

    // The games the page shows, newest first, as game numbers.
    static std::vector<int> Pagina(const VentanaHistoric& v, int primera, int cuantas) {
        std::vector<int> vistas;
        // All eight slots are checked, not just the filled ones, so rows left over from a fuller
        // page would be noticed. With primera 4 and cuantas 4, slots 0 to 3 must show games 4, 3,
        // 2, 1 and slots 4 to 7 nothing.
        for (int k = 0; k < 8; ++k) {
            const int partida = k < cuantas ? primera - k : 0;
            EXPECT_TRUE(Muestra(v, k, partida));
            if (partida) vistas.push_back(partida);
        }
        return vistas;
    }

    static void Pulsa(VentanaHistoric& v, double x, double y) {
        // Calls the window's handler directly with button 1, in the page's own coordinates; no Qt
        // event is involved.
        v.Pic_Carpeta_MouseDown(1, 0, x, y);
    }
    // Points well within the corner areas: the right one starts at x 359, the left one ends at x
    // 25, and both start at y 273.
    static constexpr double kDerecha = 370, kIzquierda = 10, kAbajo = 280;
};

TEST_F(VentanaHistorial, UnRegistroEnSusDosLineas) {
    Escribe(FicheroHistorial, Registro("200501051740", {"Ana", "Luis", "Eva", "Pepe"}, "075"));
    VentanaHistoric v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Fichero Histórico de resultados"));
    EXPECT_EQ(v.size(), QSize(413, 372));
    // The horizontal margin is (800 - 413) / 2 = 193.5, expected as 194; the vertical one is
    // exactly (600 - 372) / 2 = 114.
    EXPECT_EQ(v.pos(), QPoint(194, 114)) << "centred on an 800 by 600 screen";
    EXPECT_EQ(v.Pic_Carpeta->geometry(), QRect(15, 14, 384, 289));
    EXPECT_EQ(v.Pic_BotAyuda->geometry(), QRect(15, 317, 48, 48));
    EXPECT_EQ(v.Pic_BotSalir->geometry(), QRect(350, 317, 48, 48));
    EXPECT_EQ(v.Pic_BotAyuda->toolTip(), QStringLiteral("Ayuda sobre Histórico"));
    EXPECT_EQ(v.Pic_BotSalir->toolTip(), QStringLiteral("Salir del Histórico"));
    EXPECT_EQ(CursorDe(v.Pic_BotSalir), "ManoIndice");

    const Superficie& s = v.Pic_Carpeta->Lienzo();
    EXPECT_TRUE(TextoEn(
        s, 33, 6, "Fecha         Hora             Ganadores / Perdedores                Puntos",
        kNegrita, kNegro));
    EXPECT_TRUE(TextoEn(s, 22, 21, "05-01-2005", kCursiva, kNegro));
    EXPECT_TRUE(TextoEn(s, 89, 21, "17:40", kCursiva, kNegro));
    // A separate canvas only to measure with, so the expected positions follow the width the font
    // really has on the machine running the test.
    Superficie medida;
    medida.PonFuente(kCursiva);
    const std::string ganadores = "Ana", perdedores = "Luis, Eva y Pepe";
    // The winners are centred on x 227: a text 20 pixels wide starts at 217. The losers' line
    // below is centred on 228, one pixel further right.
    EXPECT_TRUE(TextoEn(s, static_cast<int>(RedondeaPar(227 - medida.AnchoTexto(ganadores) / 2.0)),
                        21, ganadores, kCursiva, kNegro));
    // The field "075" is shown as "75", its right end at x 368.
    EXPECT_TRUE(TextoEn(s, 368 - medida.AnchoTexto("75"), 21, "75", kCursiva, kNegro));
    EXPECT_TRUE(TextoEn(s, static_cast<int>(RedondeaPar(228 - medida.AnchoTexto(perdedores) / 2.0)),
                        35, perdedores, kCursiva, kNegro));
    // The second record's place stays empty.
    EXPECT_TRUE(SinColor(s, 20, 53, 330, 80, kNegro));
}

TEST_F(VentanaHistorial, PaginaRayadaConSuEncuadernacion) {
    // This test writes no history, so the header is the only text and the black found elsewhere
    // belongs to the page itself.
    VentanaHistoric v;
    const Superficie& s = v.Pic_Carpeta->Lienzo();
    // Windows colour order, with red in the lowest byte: 0x0000FF is red, not blue.
    constexpr ColorWin rojo = 0x0000FF, verde = 0x00FF00;
    EXPECT_EQ(s.Punto(15, 100), rojo) << "outline, left";
    EXPECT_EQ(s.Punto(379, 100), rojo) << "outline, right";
    EXPECT_EQ(s.Punto(200, 5), rojo) << "outline, top";
    EXPECT_EQ(s.Punto(200, 272), rojo) << "outline, bottom";
    EXPECT_EQ(s.Punto(200, 20), rojo) << "under the header";
    for (int x : {84, 122, 336}) EXPECT_EQ(s.Punto(x, 150), rojo) << "column line at " << x;
    // Seven lines, from 50 to 242, part the eight slots; the last slot is closed by the red
    // outline at 272 instead.
    for (int y = 50; y <= 242; y += 32) EXPECT_EQ(s.Punto(200, y), verde) << "ruling at " << y;
    EXPECT_EQ(s.Punto(200, 66), kBlanco);
    // The page measures 384 by 289, so 383 is its last column and 288 its last row.
    EXPECT_EQ(s.Punto(383, 100), kNegro) << "the page's right edge";
    EXPECT_EQ(s.Punto(200, 0), kNegro) << "its top edge";
    EXPECT_EQ(s.Punto(200, 288), kNegro) << "its bottom edge";
    // Rows 0 and 288 are left out because the page's edges are black there. The next strip starts
    // below the header, whose black text begins at x 33.
    EXPECT_TRUE(SinColor(s, 26, 1, 32, 287, kNegro)) << "the white strip beside the binding";
    EXPECT_TRUE(SinColor(s, 33, 21, 50, 271, kNegro)) << "the white strip beside the binding";

    // The binding repeats every 23 pixels down the left edge, copied from the page picture
    // (the page's outline crosses it at x 15).
    Superficie dibujo;
    // Everything below compares against this picture, so the test stops here if it can't be
    // loaded.
    ASSERT_TRUE(dibujo.CargaImagen(QStringLiteral(":/imagenes/Carpeta.png")));
    // Ten tiles starting at y 25, 48 and so on to 232 cover rows 25 to 254. Each is compared with
    // rows 2 to 24 of the picture.
    for (int y = 25; y <= 232; y += 23)
        for (int dy = 0; dy < 23; ++dy)
            for (int x = 0; x < 15; ++x)
                ASSERT_EQ(s.Punto(x, y + dy), dibujo.Punto(x, 2 + dy)) << x << ", " << y + dy;
    // The corner pieces, each from its own place of the picture, under the red ruling.
    Superficie medida;
    medida.PonFuente(kNegrita);
    // The header is one long text whose end depends on the font's width. It may reach over the top
    // right corner piece, so its extent is needed to leave those pixels out.
    const int finCabecera =
        33 + medida.AnchoTexto(
                 "Fecha         Hora             Ganadores / Perdedores                Puntos");
    // A page pixel passes if it lies in the header's band, is red ruling drawn over the piece, or
    // equals the picture's pixel at (xd, yd).
    auto igual = [&](int x, int y, int xd, int yd) {
        const bool cabecera = y >= 6 && y < 20 && x <= finCabecera;
        return cabecera || s.Punto(x, y) == rojo || s.Punto(x, y) == dibujo.Punto(xd, yd);
    };
    // The pieces are 25 by 17 pixels. Placed at x 359 and y 272 they end at 383 and 288, exactly
    // on the page's last column and row.
    for (int dy = 0; dy < 17; ++dy)
        for (int dx = 0; dx < 25; ++dx) {
            ASSERT_TRUE(igual(dx, 272 + dy, dx, 25 + dy)) << "bottom left " << dx << ", " << dy;
            ASSERT_TRUE(igual(359 + dx, 272 + dy, 26 + dx, 25 + dy))
                << "bottom right " << dx << ", " << dy;
            ASSERT_TRUE(igual(359 + dx, dy, 26 + dx, dy)) << "top right " << dx << ", " << dy;
        }
    // The comparison above would accept red here, or whatever colour the picture has; these two
    // checks demand black itself.
    EXPECT_EQ(s.Punto(383, 5), kNegro) << "the picture's right edge at the top";
    EXPECT_EQ(s.Punto(383, 280), kNegro) << "and at the bottom";
}

TEST_F(VentanaHistorial, NombreConEnheSeVeComoTal) {
    const std::string munoz = W("Muñoz");
    // Names take nine bytes in the record, so the ñ must be a single byte; as two UTF-8 bytes it
    // would use up one more place of the field.
    ASSERT_EQ(munoz.size(), 5u) << "one byte in Windows-1252";
    Escribe(FicheroHistorial, Registro("200501051740", {munoz, "Luis", "", ""}, "100"));
    VentanaHistoric v;
    const Superficie& s = v.Pic_Carpeta->Lienzo();
    Superficie medida;
    medida.PonFuente(kCursiva);
    const int x = static_cast<int>(RedondeaPar(227 - medida.AnchoTexto(munoz) / 2.0));
    EXPECT_TRUE(TextoEn(s, x, 21, munoz, kCursiva, kNegro));
    // The same place is tried with a plain n, to show that the comparison can tell the two letters
    // apart.
    EXPECT_FALSE(TextoEn(s, x, 21, "Munoz", kCursiva, kNegro)) << "the tilde is drawn";
}

TEST_F(VentanaHistorial, PuntosAlineadosALaDerecha) {
    // The field read as a number whether it is filled with zeros or blanks in front.
    struct Caso {
        const char* campo;
        const char* visto;
    };
    for (const Caso& c : {Caso{"100", "100"}, Caso{"005", "5"}, Caso{"  5", "5"}, Caso{"5  ", "5"},
                          Caso{"000", "0"}}) {
        // The file is written anew before each window is built, so every case reads its own field.
        // A field of zeros must show "0", not a blank.
        Escribe(FicheroHistorial, Registro("200501051740", {"Ana", "Luis", "", ""}, c.campo));
        VentanaHistoric v;
        Superficie medida;
        medida.PonFuente(kCursiva);
        EXPECT_TRUE(TextoEn(v.Pic_Carpeta->Lienzo(), 368 - medida.AnchoTexto(c.visto), 21, c.visto,
                            kCursiva, kNegro))
            << "field \"" << c.campo << "\"";
    }
}

TEST_F(VentanaHistorial, PaginasDeOchoDesdeLaMasReciente) {
    // Presses on the right (older) and left (newer) corners, and the page each leaves: its
    // newest game (counting from 1 for the oldest) and how many it shows.
    struct Paso {
        double x;
        int primera, cuantas;
        bool gira;
    };
    struct Caso {
        int registros;
        int primera, cuantas;  // the page shown on opening
        std::vector<Paso> pasos;
    };
    // With 20 records the pages are 20 to 13, 12 to 5 and 4 to 1. Pressing older on the last page,
    // or newer on the first, leaves the page as it is.
    const Caso casos[] = {
        {0, 0, 0, {{kDerecha, 0, 0, false}, {kIzquierda, 0, 0, false}}},
        {8, 8, 8, {{kDerecha, 8, 8, false}, {kIzquierda, 8, 8, false}}},
        {9,
         9,
         8,
         {{kIzquierda, 9, 8, false},
          {kDerecha, 1, 1, true},
          {kDerecha, 1, 1, false},
          {kIzquierda, 9, 8, true}}},
        {20,
         20,
         8,
         {{kDerecha, 12, 8, true},
          {kDerecha, 4, 4, true},
          {kDerecha, 4, 4, false},
          {kIzquierda, 12, 8, true},
          {kIzquierda, 20, 8, true},
          {kIzquierda, 20, 8, false}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.registros << " records");
        Escribe(FicheroHistorial, Historial(c.registros));
        VentanaHistoric v;
        EXPECT_EQ(static_cast<int>(v.Lis_Datos.size()), c.registros);
        Pagina(v, c.primera, c.cuantas);
        for (const Paso& p : c.pasos) {
            // The lists are emptied before each press, so what they hold afterwards comes from
            // that press alone.
            servicios.sonidos.clear();
            servicios.esperas.clear();
            Pulsa(v, p.x, kAbajo);
            Pagina(v, p.primera, p.cuantas);
            // The index counts from 0 for the oldest record and points at the newest one shown:
            // game 12 is index 11. An empty history keeps it at 0.
            EXPECT_EQ(v.IndicePagina, std::max(p.primera - 1, 0));
            using Sonidos = std::vector<std::pair<Entero, Entero>>;
            // A turn plays one sound and waits once, for 300; a press that turns nothing does
            // neither.
            EXPECT_EQ(servicios.sonidos, (p.gira ? Sonidos{{1, 10}} : Sonidos{}));
            EXPECT_EQ(servicios.esperas, p.gira ? std::vector<Entero>{300} : std::vector<Entero>{});
        }
    }
}

TEST_F(VentanaHistorial, SoloGiranLasEsquinasYSuPunteroLoDice) {
    Escribe(FicheroHistorial, Historial(9));
    VentanaHistoric v;
    // Points just inside and just outside the corners' areas, on the newest page, where only
    // the right corner turns.
    struct Caso {
        double x, y;
        bool gira;
    };
    // The right area takes in x 359 and y 273, while 358 and 272 fall just outside. The last point
    // lies in the left corner, which has nothing newer to turn to.
    const Caso casos[] = {{359, 273, true},  {384, 289, true},  {358, 280, false},
                          {370, 272, false}, {200, 280, false}, {10, 280, false}};
    for (const Caso& c : casos) {
        v.Pic_Carpeta_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(CursorDe(v.Pic_Carpeta), c.gira ? "ManoIndice" : "Flecha") << c.x << ", " << c.y;
        Pulsa(v, c.x, c.y);
        // With nine records the newest page has index 8, and a turn takes it back by eight to 0.
        EXPECT_EQ(v.IndicePagina, c.gira ? 0 : 8) << c.x << ", " << c.y;
        // Only the index is put back, so the next case starts from the newest page; the page is
        // redrawn once, after the loop.
        v.IndicePagina = 8;
    }
    v.DibujaPagina(v.IndicePagina);
    // On the oldest page the left corner turns (to its edges) and the right one no longer does.
    Pulsa(v, kDerecha, kAbajo);
    EXPECT_EQ(CursorDe(v.Pic_Carpeta), "Flecha") << "the corner under the pointer stopped turning";
    // The left area reaches from x 0 to 25, again from y 273 down.
    for (const Caso& c : {Caso{0, 273, true}, Caso{25, 289, true}, Caso{26, 280, false},
                          Caso{10, 272, false}, Caso{kDerecha, kAbajo, false}}) {
        v.Pic_Carpeta_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(CursorDe(v.Pic_Carpeta), c.gira ? "ManoIndice" : "Flecha") << c.x << ", " << c.y;
    }
}

// The file holds 17:03, the 2004 game, 17:12 and 17:02, in that order. The 2004 game is at 23:59,
// later in the day than the rest, so sorting by hour alone would wrongly put it first.
TEST_F(VentanaHistorial, FueraDeOrdenSeMuestranLasMasRecientesPrimero) {
    // By date first: the last game of 2004 is the oldest, whatever its hour.
    Escribe(FicheroHistorial, Partida(3) +
                                  Registro("200412312359", {"Eva", "Pepe", "", ""}, "050") +
                                  Partida(12) + Partida(2));
    VentanaHistoric v;
    EXPECT_TRUE(Muestra(v, 0, 12));
    EXPECT_TRUE(Muestra(v, 1, 3));
    EXPECT_TRUE(Muestra(v, 2, 2));
    EXPECT_TRUE(TextoEn(v.Pic_Carpeta->Lienzo(), 22, LineaDe(3), "31-12-2004", kCursiva, kNegro));
    EXPECT_TRUE(Muestra(v, 4, 0));
}

TEST_F(VentanaHistorial, ColaIncompletaSeDescartaYSinFicheroLaPaginaQuedaVacia) {
    struct Caso {
        const char* que;
        bool escribe;
        std::string contenido;
        int registros;
    };
    // A record is 57 characters, so 30, 1 and 56 are all incomplete. The whole records before such
    // a tail must still be shown.
    const Caso casos[] = {
        {"a damaged tail", true, Historial(2) + Partida(3).substr(0, 30), 2},
        {"a tail of one character", true, Historial(2) + "2", 2},
        {"less than one record", true, Partida(1).substr(0, 56), 0},
        {"an empty file", true, "", 0},
        {"no file", false, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The file of the case before would otherwise remain, and the case without a file would
        // read it.
        QFile::remove(QString::fromStdString(Ruta(FicheroHistorial)));
        if (c.escribe) Escribe(FicheroHistorial, c.contenido);
        VentanaHistoric v;
        EXPECT_EQ(static_cast<int>(v.Lis_Datos.size()), c.registros);
        Pagina(v, c.registros, c.registros);
        EXPECT_TRUE(
            TextoEn(v.Pic_Carpeta->Lienzo(), 33, 6,
                    "Fecha         Hora             Ganadores / Perdedores                Puntos",
                    kNegrita, kNegro));
        // With two records at most there is a single page, so neither corner offers the hand.
        v.Pic_Carpeta_MouseMove(0, 0, kIzquierda, kAbajo);
        EXPECT_EQ(CursorDe(v.Pic_Carpeta), "Flecha");
        v.Pic_Carpeta_MouseMove(0, 0, kDerecha, kAbajo);
        EXPECT_EQ(CursorDe(v.Pic_Carpeta), "Flecha");
    }
}

// Every way out takes the exit button's road: its sound, the window closed, the table's
// pointer back to the arrow; and the history is only read, whatever the window did.
TEST_F(VentanaHistorial, CadaSalidaTomaElCaminoDelBotonSalirYNadaSeEscribe) {
    // Twenty records leave the right corner a page to turn to. The incomplete tail is there
    // because a window that wrote back only the records it understood would lose it.
    const std::string contenido = Historial(20) + "dañado";
    Escribe(FicheroHistorial, contenido);
    const QString ruta = QString::fromStdString(Ruta(FicheroHistorial));
    const QDateTime modificado = QFileInfo(ruta).lastModified();
    // Hidden entries are listed too, so that a temporary or backup file left in the folder would
    // show.
    const QStringList antes = QDir(carpeta_.path()).entryList(QDir::AllEntries | QDir::Hidden);

    mesa = new VentanaMesa;
    enum class Salida { Boton, Escape, Cierre };
    for (Salida salida : {Salida::Boton, Salida::Escape, Salida::Cierre}) {
        SCOPED_TRACE(static_cast<int>(salida));
        ::PonCursor(mesa, "ManoIndice");
        servicios.sonidos.clear();
        // The action is handed over before AbreHistoric() is called; it receives the open window
        // and takes one of the three ways out.
        Luego([salida](QWidget* w) {
            auto* v = qobject_cast<VentanaHistoric*>(w);
            // Inside a lambda ASSERT_NE leaves only the lambda, not the test; it guards the uses
            // of v below.
            ASSERT_NE(v, nullptr);
            v->Pic_Carpeta_MouseDown(1, 0, kDerecha, kAbajo);
            if (salida == Salida::Boton) {
                const QPointF p(10, 10);
                // The press and release go through Qt's event delivery, at a point inside the
                // 48-pixel button. The release reports no button held, since the left one is
                // already up.
                QMouseEvent baja(QEvent::MouseButtonPress, p, v->Pic_BotSalir->mapToGlobal(p),
                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QMouseEvent sube(QEvent::MouseButtonRelease, p, v->Pic_BotSalir->mapToGlobal(p),
                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(v->Pic_BotSalir, &baja);
                QCoreApplication::sendEvent(v->Pic_BotSalir, &sube);
            } else if (salida == Salida::Escape) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(v, &esc);
            } else {
                v->close();
            }
        });
        AbreHistoric();
        using Sonidos = std::vector<std::pair<Entero, Entero>>;
        // The order matters, and the exit sound must come exactly once, also when the window is
        // closed directly without the button.
        EXPECT_EQ(servicios.sonidos, (Sonidos{{1, 10}, {0, 9}})) << "a page turned, then the exit";
        EXPECT_EQ(CursorDe(mesa), "Flecha");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // The table is a global pointer, so it is cleared after the delete to keep later code from
    // reaching a destroyed window.
    delete mesa;
    mesa = nullptr;

    // Opened as binary so that no line-end translation can alter the bytes compared with the
    // original contents.
    std::ifstream f(ruta.toStdString(), std::ios::binary);
    std::stringstream leido;
    leido << f.rdbuf();
    EXPECT_EQ(leido.str(), contenido);
    // The contents alone would not reveal a file rewritten with the same bytes; the modification
    // time can.
    EXPECT_EQ(QFileInfo(ruta).lastModified(), modificado);
    EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::AllEntries | QDir::Hidden), antes);
}

// Help plays the same sound, {0, 9}, as the exit button, and no other.
TEST_F(VentanaHistorial, AyudaConSuSonidoEnSuTema) {
    VentanaHistoric v;
    v.Pic_BotAyuda_Click();
    using Sonidos = std::vector<std::pair<Entero, Entero>>;
    EXPECT_EQ(servicios.sonidos, (Sonidos{{0, 9}}));
    EXPECT_EQ(PaginaAyudaVista(), "qrc:/ayuda/2181.html");
}

}  // namespace
