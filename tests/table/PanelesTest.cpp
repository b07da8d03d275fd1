// The status line, the name plates, the turn panel and the wait panel.
#include <QLabel>

#include "MesaFixture.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Partida.h"
#include "platform/TextoQt.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Paneles.h"

namespace {

// Tests the text and pixels of the table's small panels. A test sets the shared game state and the
// false clock in `servicios`, calls a drawing function and reads the result from the table's
// canvas or from the panel's own. Times come from the difference between that clock and
// InicioEspera, so the two are set together. SegundosEspera remembers the second last drawn by the
// wait panel and has to be -1 before a test that expects a first drawing. TearDown resets these
// globals because the base fixture leaves them alone.
class MesaPaneles : public MesaDibujada {
  protected:
    static AreaDibujo* Pic_TexTurno() { return mesa->paneles.Pic_TexTurno(); }
    void TearDown() override {
        PartidaEnCurso = Falso;
        Turno = 1;
        SegundosEspera = -1;
        NombreJugador[4] = "Orso";
        MesaDibujada::TearDown();
    }

    // Columns of the panel's picture that hold a pixel of a colour.
    static std::vector<int> Columnas(const Superficie& s, ColorWin color) {
        // A column is listed once, at its first matching pixel, and in rising order, so front()
        // and back() are the left and right edges of a text.
        std::vector<int> xs;
        for (int x = 0; x < s.Ancho(); ++x)
            for (int y = 0; y < s.Alto(); ++y)
                if (s.Punto(x, y) == color) {
                    xs.push_back(x);
                    break;
                }
        return xs;
    }
};

TEST_F(MesaPaneles, TextosDeRelojYEspera) {
    EXPECT_EQ(TextoReloj(125), "2:05");
    EXPECT_EQ(TextoReloj(760), "12:40");
    EXPECT_EQ(TextoReloj(0), "0:00");
    const std::string espera = "\r\n            Tiempo de espera: ";
    EXPECT_EQ(TextoEspera("Hola", 42), "Hola" + espera + "42 segundos.");
    EXPECT_EQ(TextoEspera("Hola", 65), "Hola" + espera + "1 minuto y 5 segundos.");
    EXPECT_EQ(TextoEspera("Hola", 119), "Hola" + espera + "1 minuto y 59 segundos.");
    EXPECT_EQ(TextoEspera("Hola", 120), "Hola" + espera + "2 minutos y 0 segundos.");
    // A wait begun before midnight keeps counting after it.
    EXPECT_EQ(SegundosTranscurridos(86390.5, 4.0), 13);
    // Fractions are dropped: 125.9 gives 125. In the case before it, 4.0 - 86390.5 is negative, so
    // a day of 86400 is added and 13.5 gives 13.
    EXPECT_EQ(SegundosTranscurridos(100.0, 225.9), 125);
}

TEST_F(MesaPaneles, ElPanelDeEstadoVacioSeVeHundido) {
    const int X = IzqPanelMensaje, Y = ArribaPanelMensaje, W = AnchoPanelMensaje,
              H = AltoPanelMensaje;
    ASSERT_EQ(std::make_tuple(X, Y, W, H), std::make_tuple(90, 584, 420, 14));
    // The shading depends on the distance from the edge: the third row from the top and the third
    // column from the left share 0x6E876E. The light edge lies at Y + H and X + W, so the panel
    // covers 421 by 15 pixels.
    const struct {
        int x, y;
        ColorWin color;
    } puntos[] = {
        {X + 200, Y, 0x121A77},     {X + 200, Y + 1, 0x506450}, {X + 200, Y + 2, 0x6E876E},
        {X + 200, Y + 3, 0x8CAA8C}, {X + 2, Y + 6, 0x6E876E},   {X + 200, Y + 8, 0xA0C3A0},
        {X + 200, Y + H, 0x6080E0}, {X + W, Y + 7, 0x6080E0},
    };
    for (const auto& p : puntos) EXPECT_EQ(Pixel(p.x, p.y), p.color) << p.x << ", " << p.y;
}

TEST_F(MesaPaneles, ElTextoDeEstadoSeRecortaYCentra) {
    MuestraTextoMensaje("   ");
    // A deep copy keeps these pixels as they are while the next call paints on the same canvas.
    const QImage vacio = Lienzo().Imagen().copy();
    DibujaPanelMensaje();
    EXPECT_TRUE(Lienzo().Imagen() == vacio) << "a blank text leaves an empty panel";

    MuestraTextoMensaje("  Tobal lanza el dado  ");
    const QImage relleno = Lienzo().Imagen().copy();
    MuestraTextoMensaje("Tobal lanza el dado");
    EXPECT_TRUE(Lienzo().Imagen() == relleno);

    Superficie panel;
    panel.PonImagen(Lienzo().Imagen().copy(IzqPanelMensaje, ArribaPanelMensaje, 421, 15));
    const std::vector<int> xs = Columnas(panel, 0x323C32);
    ASSERT_FALSE(xs.empty());
    // Column 210 is the middle of the 421 copied; two pixels of slack allow for the shape of the
    // letters.
    EXPECT_NEAR((xs.front() + xs.back()) / 2.0, 210, 2);
}

TEST_F(MesaPaneles, PlacasDeNombreSoloParaAsientosActivos) {
    const int u = 27, P = 81;
    // Seat 3's plate stands at the top of its box, seat 4's at the bottom.
    const int x3 = 394 + 2 * u, y3 = 16 + 4, x4 = 394 + 2 * u, y4 = 394 + 189 - 23;
    // The plates start at 448, 20 for seat 3 and 448, 560 for seat 4; the right edge is at x + 81
    // and the bottom one at y + 19.
    EXPECT_EQ(Pixel(x3 + 2, y3 + 17), kRellenoPlaca);
    EXPECT_EQ(Pixel(x3 + 40, y3), kMarcoClaro);
    EXPECT_EQ(Pixel(x3 + P, y3 + 10), kMarcoOscuro);
    EXPECT_EQ(Pixel(x3 + 40, y3 + 19), kMarcoOscuro);
    EXPECT_EQ(Pixel(x4 + 2, y4 + 17), kRellenoPlaca);

    // Redrawing must also erase: seat 4's whole plate has to match the empty board again, while
    // seat 3's stays.
    EstadoJugador[4] = EstadoDesactivado;
    DibujaNombres();
    for (int y = y4; y < y4 + 20; ++y)
        for (int x = x4; x <= x4 + P; ++x)
            ASSERT_EQ(Pixel(x, y), mesa->Pic_TableroVacio.Punto(x, y)) << x << ", " << y;
    EXPECT_EQ(Pixel(x3 + 2, y3 + 17), kRellenoPlaca);
}

TEST_F(MesaPaneles, ColoresYParpadeoDelPanelDeTurno) {
    PartidaEnCurso = Falso;
    MuestraTurno();
    EXPECT_FALSE(Pic_TexTurno()->isVisibleTo(mesa->botonera.Pic_Botonera()));

    PartidaEnCurso = Verdadero;
    InicioEspera = 100;
    const Superficie& panel = Pic_TexTurno()->Lienzo();
    struct Caso {
        Entero turno;
        double reloj;
        ColorWin fondo, borde;
        bool texto;
    };
    // With the start at 100 the elapsed time is 125.1 or 125.5 seconds. At .1 the text of the
    // person's own seat is in the dark part of its blink, at .5 it shows; another seat's text
    // shows at .1 too. Seat 7 still gets a panel, but no text.
    const Caso casos[] = {
        {4, 225.1, 0x008000, 0x00FF00, false},  // own seat, first fifth of the second
        {4, 225.5, 0x008000, 0x00FF00, true},
        {2, 225.1, 0x800000, 0xFFFF00, true},
        {7, 225.5, 0x800000, 0xFFFF00, false},  // a seat out of range names nobody
    };
    for (const Caso& c : casos) {
        Turno = c.turno;
        servicios.reloj = c.reloj;
        MuestraTurno();
        EXPECT_TRUE(Pic_TexTurno()->isVisibleTo(mesa->botonera.Pic_Botonera()));
        EXPECT_EQ(Pic_TexTurno()->geometry(),
                  QRect(69, mesa->botonera.Pic_Botonera()->height() - 56, 66, 48));
        EXPECT_EQ(panel.Punto(30, 45), c.fondo) << "seat " << c.turno;
        EXPECT_EQ(panel.Punto(65, 20), c.borde) << "seat " << c.turno;
        EXPECT_EQ(panel.Punto(20, 0), kNegro);
        EXPECT_EQ(!Columnas(panel, kAmarillo).empty(), c.texto) << "seat " << c.turno;
    }
}

TEST_F(MesaPaneles, ElNombreDelPanelDeTurnoSeAcortaParaCaber) {
    PartidaEnCurso = Verdadero;
    Turno = 4;
    // Half a second in, past the dark part of the blink; otherwise no yellow would be found for
    // seat 4.
    servicios.reloj = 0.5;
    InicioEspera = 0;
    NombreJugador[4] = "MMMMMMMMM";
    MuestraTurno();
    const std::vector<int> xs = Columnas(Pic_TexTurno()->Lienzo(), kAmarillo);
    ASSERT_FALSE(xs.empty());
    EXPECT_GE(xs.front(), 1);
    EXPECT_LE(xs.back(), 64);
}

TEST_F(MesaPaneles, ElPanelDeEsperaSeRepintaComoMuchoUnaVezPorSegundo) {
    InicioEspera = 1000;
    SegundosEspera = -1;
    servicios.reloj = 1000.2;
    MuestraEspera("Esperando", "Conectando con el administrador", 2);
    AreaDibujo* panel = mesa->paneles.Pic_Info();
    ASSERT_TRUE(panel->isVisibleTo(mesa));
    EXPECT_EQ(panel->geometry(), QRect(180, 250, 440, 101));
    const QString primero = mesa->paneles.Tex_Mensaje()->text();
    EXPECT_TRUE(primero.endsWith(QStringLiteral("Tiempo de espera: 0 segundos.")));
    EXPECT_EQ(mesa->paneles.Tex_Titulo()->text(), QStringLiteral("Esperando"));
    EXPECT_EQ(panel->Lienzo().Punto(1, 50), kBlanco);
    EXPECT_EQ(panel->Lienzo().Punto(439, 50), 0x808080u);

    // Still second 0, so even a changed text is not drawn; the next call, 65 seconds in, draws
    // again.
    servicios.reloj = 1000.9;
    MuestraEspera("Esperando", "Otro texto", 2);
    EXPECT_EQ(mesa->paneles.Tex_Mensaje()->text(), primero) << "the same second draws nothing";

    servicios.reloj = 1065.0;
    MuestraEspera("Esperando", "Otro texto", 2);
    EXPECT_TRUE(
        mesa->paneles.Tex_Mensaje()->text().endsWith(QStringLiteral("1 minuto y 5 segundos.")));
    EXPECT_EQ(SegundosEspera, 65);
}

// InicioEspera is single precision: a start taken from the clock is often stored a few
// milliseconds above the clock it was read from. That is no wait past midnight.
TEST_F(MesaPaneles, LosRelojesEmpiezanEnCeroSiElInicioGuardadoPasaDelReloj) {
    // Near 45000 a float moves in steps of 1/256, so 45000.003 is stored as 45000.00390625, about
    // a millisecond late. Taking that for a wait past midnight would show almost a whole day.
    const double ahora = 45000.003;
    const float inicio = static_cast<float>(ahora);
    ASSERT_GT(inicio, ahora) << "the case needs a start that rounds up";

    // The second case is 2.499 seconds and gives 2. The last two do cross midnight: 0.5 + 0.25
    // gives 0, and 5 + 70 gives 75.
    const struct {
        double inicio, ahora;
        long segundos;
    } casos[] = {
        {inicio, ahora, 0},
        {inicio, ahora + 2.5, 2},
        {86399.5, 0.25, 0},  // just past midnight
        {86395.0, 70.0, 75},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SegundosTranscurridos(c.inicio, c.ahora), c.segundos)
            << c.inicio << " to " << c.ahora;

    // The wait panel shows 0 seconds and goes on counting.
    InicioEspera = inicio;
    SegundosEspera = -1;
    servicios.reloj = ahora;
    MuestraEspera("Esperando", "Conectando", 2);
    EXPECT_TRUE(mesa->paneles.Tex_Mensaje()->text().endsWith(
        QStringLiteral("Tiempo de espera: 0 segundos.")))
        << mesa->paneles.Tex_Mensaje()->text().toStdString();
    servicios.reloj = ahora + 2.5;
    MuestraEspera("Esperando", "Conectando", 2);
    EXPECT_TRUE(mesa->paneles.Tex_Mensaje()->text().endsWith(
        QStringLiteral("Tiempo de espera: 2 segundos.")))
        << mesa->paneles.Tex_Mensaje()->text().toStdString();

    // The turn panel's clock reads 0:00, as with a start stored exactly.
    PartidaEnCurso = Verdadero;
    // Seat 2 because its text does not blink: the two pictures are taken at different fractions of
    // a second, and seat 4's text would be missing from one of them.
    Turno = 2;
    servicios.reloj = 45000.5;
    InicioEspera = 45000.5f;
    MuestraTurno();
    const QImage exacto = Pic_TexTurno()->Lienzo().Imagen().copy();
    servicios.reloj = ahora;
    InicioEspera = inicio;
    MuestraTurno();
    EXPECT_TRUE(Pic_TexTurno()->Lienzo().Imagen() == exacto);
}

TEST_F(MesaPaneles, TextoEnRelieve) {
    for (bool transparente : {true, false}) {
        Superficie s(120, 30, 0xC0C0C0);
        s.PonColorFondo(0x00FF00);
        EscribeTextoRelieve(s, 5, 5, "Desglosar", transparente);
        // The first blue pixel has the white layer up and to its left.
        int bx = -1, by = -1;
        for (int y = 0; y < s.Alto() && bx < 0; ++y)
            for (int x = 0; x < s.Ancho(); ++x)
                if (s.Punto(x, y) == kAzul) {
                    bx = x, by = y;
                    break;
                }
        // Stops here if no blue was found, when bx is still -1, or if it touches the left edge, as
        // the next check reads the pixel at bx - 1.
        ASSERT_GE(bx, 1);
        EXPECT_EQ(s.Punto(bx - 1, by - 1), kBlanco);
        EXPECT_EQ(Columnas(s, 0x00FF00).empty(), transparente)
            << "an opaque white layer fills its cell with the background";
    }
}

}  // namespace
