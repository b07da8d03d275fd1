// The rule-options window: where its controls and frames go in each visibility case, the texts
// that follow the options, what each control changes at once, a client's refusal, the exit's
// checks, questions and messages to the clients, every way out, and a change made while a
// throw is being counted.
#include <gtest/gtest.h>

#include <QTest>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Texto.h"
#include "engine/CambioReglas.h"
#include "engine/Partida.h"
#include "engine/PartidaDePrueba.h"
#include "platform/Ayuda.h"
#include "platform/Buleano.h"
#include "platform/Selector.h"
#include "platform/Superficie.h"
#include "table/Botonera.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "windows/LateralPrueba.h"
#include "windows/Normas.h"

using escenario::Coloca;

namespace {

// Settings and new-game messages in the order they were sent.
class RedOrdenada : public prueba::RedDePrueba {
  public:
    // Both kinds go into one list, so a test can check that 11 goes out before 08.
    void EnviaConfiguracion() override { enviados.push_back("11"); }
    void EnviaNuevaPartida() override { enviados.push_back("08"); }
    std::vector<std::string> enviados;
};

constexpr ColorWin kFondoLateral = 0xC0C0C0;  // the window's background
constexpr ColorWin kGrisLateral = 0x808080;   // the grey of its frames

// A press and a release in the middle of the control, as a user would do. On the selectors of dice
// and pieces it moves the option from 1 to 2.
void Pulsa(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {},
                      QPoint(control->width() / 2, control->height() / 2));
}

}  // namespace

// Runs the rules window against the globals of a test game. A test sets those globals before it
// builds the window, which takes its values and layout from them. The network object records what
// is sent, and the services record the messages and give the answers queued beforehand. Some tests
// leave through the window; others call SalidaNormas directly with a snapshot from AbreFotoNormas.
class VentanaNormasJuego : public PartidaDePrueba {
  protected:
    void SetUp() override {
        PartidaDePrueba::SetUp();
        Red = &red;
        // Four players, so that pairs mode is accepted unless a test calls SinJugador4.
        NumJugadores = 4;
        NumJugadas = 0;
        // Waiting rules outlive the window that left them, so they are cleared before and after
        // each test.
        ReglasPendientes.reset();
        NuevaPartida = RestaurarAnterior = ReiniciarRed = Falso;
        AnchoPantalla = 800;
        AltoPantalla = 600;
    }
    void TearDown() override {
        ReglasPendientes.reset();
        NuevaPartida = RestaurarAnterior = ReiniciarRed = Falso;
        AnchoPantalla = AltoPantalla = 0;
        PartidaDePrueba::TearDown();
    }

    void ComoAdministrador() {
        JugarEnRed = Verdadero;
        ModoRed = AdministradorRed;
    }
    void ComoCliente() {
        JugarEnRed = Verdadero;
        ModoRed = ClienteRed;
    }
    // The state of seat 4 and the count of players are separate globals; both change so that they
    // agree.
    void SinJugador4() {
        EstadoJugador[4] = EstadoDesactivado;
        NumJugadores = 3;
    }
    // Keeps the order in which the messages were shown, so a test can compare a whole run of
    // questions at once.
    std::vector<std::string> Titulos() const {
        std::vector<std::string> t;
        for (const auto& m : servicios.mensajes) t.push_back(m.titulo);
        return t;
    }

    RedOrdenada red;
};

// ---- Layout -----------------------------------------------------------------------------------

TEST_F(VentanaNormasJuego, DisposicionEnCadaCasoDeVisibilidad) {
    // Heights of the three frames. The exit rule takes Generales from 57 to 62 and gives Salidas
    // its further rows: 210, or 260 with two dice, against 55 without the rule. Two dice add 50 to
    // Varios, and the exit rule adds 5.
    struct Caso {
        bool condicionada, dosDados;
        int altoGenerales, altoSalidas, altoVarios;
    } casos[] = {
        {true, false, 62, 210, 160},
        {true, true, 62, 260, 210},
        {false, false, 57, 55, 155},
        {false, true, 57, 55, 205},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message()
                     << "exit rule " << c.condicionada << ", two dice " << c.dosDados);
        SalidaCondicionada = Bandera(c.condicionada);
        NumDados = c.dosDados ? 2 : 1;
        // Built after the options are set, since the layout has to follow them from the start.
        VentanaNormas v;
        v.show();
        EXPECT_EQ(v.size(), QSize(735, 440));
        // (800 - 735) / 2 = 32.5 goes to 32, and (600 - 440) / 2 = 80.
        EXPECT_EQ(v.geometry().topLeft(), QPoint(32, 80))
            << "centred on the 800 by 600 screen, half to even";

        // Each control shown where its row puts it, or hidden.
        struct Puesto {
            QWidget* control;
            bool visible;
            QRect lugar;
        } puestos[] = {
            {v.Selectores[1], true, {80, 30, 185, 38}},
            {v.Selectores[2], true, {275, 30, 185, 38}},
            {v.Selectores[3], true, {470, 30, 185, 38}},
            {v.Buleanos[1], true, {25, 115, 325, 27}},
            {v.Buleanos[2], c.condicionada, {25, 165, 325, 27}},
            {v.Buleanos[3], c.condicionada, {25, 215, 325, 27}},
            {v.Selectores[6], c.condicionada, {25, 260, 325, 38}},
            {v.Selectores[7], c.condicionada && c.dosDados, {25, 310, 325, 38}},
            {v.Buleanos[4], true, {385, 115, 325, 27}},
            {v.Buleanos[5], true, {385, 165, 325, 27}},
            {v.Selectores[5], true, {385, 210, 325, 38}},
            {v.Selectores[8], c.dosDados, {385, 260, 325, 38}},
        };
        // isVisible is true only in a window that is shown, hence the call to show() above. The
        // place of a hidden control is left unchecked.
        for (const Puesto& p : puestos) {
            SCOPED_TRACE(p.control->metaObject()->className() + std::string(" at ") +
                         std::to_string(p.lugar.y()));
            EXPECT_EQ(p.control->isVisible(), p.visible);
            if (p.visible) EXPECT_EQ(p.control->geometry(), p.lugar);
        }
        EXPECT_EQ(v.Pic_BotAyuda->geometry(), QRect(18, 375, 48, 48));
        EXPECT_EQ(v.Pic_BotSalir->geometry(), QRect(670, 375, 48, 48));

        // Each frame: its white outline, the grey one a pixel further out, nothing below.
        const Superficie& s = v.Fondo->Lienzo();
        struct Marco {
            int x, y, ancho, alto;
        } marcos[] = {{70, 15, 593, c.altoGenerales},
                      {15, 100, 343, c.altoSalidas},
                      {375, 100, 343, c.altoVarios}};
        for (const Marco& m : marcos) {
            SCOPED_TRACE(::testing::Message() << "frame at " << m.x << "," << m.y);
            // For Generales at 62 high, abajo is 15 + 62 = 77: white at 77, grey at 78, background
            // at 76 and 79. derecha is 70 + 593 = 663, with the grey line at 664.
            const int abajo = m.y + m.alto, derecha = m.x + m.ancho;
            EXPECT_EQ(s.Punto(m.x + 10, abajo - 1), kFondoLateral);
            EXPECT_EQ(s.Punto(m.x + 10, abajo), kBlanco);
            EXPECT_EQ(s.Punto(m.x + 10, abajo + 1), kGrisLateral);
            EXPECT_EQ(s.Punto(m.x + 10, abajo + 2), kFondoLateral);
            EXPECT_EQ(s.Punto(derecha, m.y + 20), kBlanco);
            EXPECT_EQ(s.Punto(derecha + 1, m.y + 20), kGrisLateral);
            // The title, blue over white, stands on the top line around the middle.
            bool azul = false;
            // Scans 51 by 17 pixels, for Generales columns 341 to 391 and rows 7 to 23. One blue
            // pixel is enough: this finds that a title is there, not what it says.
            for (int x = m.x + m.ancho / 2 - 25; x <= m.x + m.ancho / 2 + 25; ++x)
                for (int y = m.y - 8; y <= m.y + 8; ++y) azul |= s.Punto(x, y) == kAzul;
            EXPECT_TRUE(azul);
        }
        // The window's raised border.
        EXPECT_EQ(s.Punto(300, 0), kBlanco);
        EXPECT_EQ(s.Punto(1, 200), kBlanco);
        EXPECT_EQ(s.Punto(734, 200), kGrisLateral);
        EXPECT_EQ(s.Punto(300, 438), kGrisLateral);
    }
}

TEST_F(VentanaNormasJuego, TitulosYLeyendasSiguenALosDadosYAlMetodoDeSalida) {
    // With one die the three positions say what a 6 counts; with two dice the same positions say
    // what happens to a double.
    const std::vector<std::string> unDado = {"Se cuenta 7", "Se cuenta 12",
                                             W("No hay bonificación. Se cuenta 6")};
    const std::vector<std::string> dosDados = {
        W("Se añaden los valores opuestos"), "Se cuenta el doble",
        W("No hay bonificación. Se cuenta el valor de los dados")};
    struct Caso {
        Entero dados, metodo;
        // E is the throw that puts a piece in play and S the throw the six rule speaks of. S
        // follows the dice alone, while E becomes a double only with two dice and method 2.
        std::string E, S;
        const std::vector<std::string>* leyendasSeis;
    } casos[] = {
        {1, 1, "5", "6", &unDado},
        {1, 2, "5", "6", &unDado},  // one die: the exit method does not count
        {2, 1, "5", "doble", &dosDados},
        {2, 2, "doble", "doble", &dosDados},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.dados << " dice, exit method " << c.metodo);
        NumDados = c.dados;
        MetodoSalida = c.metodo;
        VentanaNormas v;
        EXPECT_EQ(v.Buleanos[1]->Titulo(),
                  "Para poner una ficha en juego hay que obtener un " + c.E);
        EXPECT_EQ(v.Buleanos[2]->Titulo(),
                  "Es obligatorio poner una ficha en juego al sacar un " + c.E);
        EXPECT_EQ(v.Selectores[6]->Leyenda(1), "Sigue la norma general de salidas");
        EXPECT_EQ(v.Selectores[6]->Leyenda(2),
                  "Se ponen dos fichas en juego al obtener el primer " + c.E);
        EXPECT_EQ(v.Selectores[6]->Leyenda(3),
                  "La ficha inicial sale contando, el resto sacando un " + c.E);
        EXPECT_EQ(v.Selectores[5]->Titulo(),
                  "Si se obtiene un " + c.S + W(" y están todas las fichas en juego"));
        // Positions count from 1 and the vector from 0.
        for (Entero p = 1; p <= 3; ++p)
            EXPECT_EQ(v.Selectores[5]->Leyenda(p), (*c.leyendasSeis)[p - 1]) << "position " << p;
        EXPECT_EQ(v.Selectores[5]->Posiciones(), 3);
        EXPECT_EQ(v.Selectores[1]->Posiciones(), 2);
    }
}

TEST_F(VentanaNormasJuego, LosControlesCambianSuNormaYRedibujan) {
    // Starting with one die keeps selectors 7 and 8 hidden, so the first click has something to
    // bring out.
    NumDados = 1;
    MetodoSalida = SalidaConCinco;
    VentanaNormas v;
    v.show();
    const Superficie& s = v.Fondo->Lienzo();

    Pulsa(v.Selectores[2]);  // two dice
    EXPECT_EQ(NumDados, 2);
    EXPECT_TRUE(v.Selectores[7]->isVisible());
    EXPECT_TRUE(v.Selectores[8]->isVisible());
    // The frames start at y = 100. Salidas now ends at 100 + 260 = 360 in place of 310, and Varios
    // at 100 + 210 = 310.
    EXPECT_EQ(s.Punto(25, 360), kBlanco) << "the Salidas frame grew to 260";
    EXPECT_EQ(s.Punto(25, 310), kFondoLateral) << "its old bottom line is gone";
    EXPECT_EQ(s.Punto(385, 310), kBlanco) << "the Varios frame grew to 210";
    EXPECT_EQ(v.Selectores[5]->Titulo(),
              W("Si se obtiene un doble y están todas las fichas en juego"));
    EXPECT_EQ(v.Selectores[5]->Leyenda(2), "Se cuenta el doble");
    // The six rule already speaks of a double, but the exit method is still 1, so this text keeps
    // its 5.
    EXPECT_EQ(v.Buleanos[1]->Titulo(), "Para poner una ficha en juego hay que obtener un 5");

    Pulsa(v.Selectores[7]);  // exit with a double
    EXPECT_EQ(MetodoSalida, 2);
    EXPECT_EQ(v.Buleanos[1]->Titulo(), "Para poner una ficha en juego hay que obtener un doble");
    EXPECT_EQ(v.Buleanos[2]->Titulo(), "Es obligatorio poner una ficha en juego al sacar un doble");

    Pulsa(v.Buleanos[1]);  // the exit rule off
    // Two dice are still chosen, so selector 7 disappears below because of the exit rule alone.
    EXPECT_EQ(SalidaCondicionada, Falso);
    for (QWidget* oculto :
         {static_cast<QWidget*>(v.Buleanos[2]), static_cast<QWidget*>(v.Buleanos[3]),
          static_cast<QWidget*>(v.Selectores[6]), static_cast<QWidget*>(v.Selectores[7])})
        EXPECT_FALSE(oculto->isVisible());
    // The new bottom lines are 100 + 55 = 155, 15 + 57 = 72 and 100 + 205 = 305.
    EXPECT_EQ(s.Punto(25, 155), kBlanco) << "Salidas 55 high";
    EXPECT_EQ(s.Punto(80, 72), kBlanco) << "Generales 57 high";
    EXPECT_EQ(s.Punto(385, 305), kBlanco) << "Varios 205 high";

    // Options with an effect of their own take it at once.
    Pulsa(v.Selectores[3]);
    // NumFichas and ValorSeis are derived from the options and have to follow in the same click:
    // position 2 gives 8 pieces, and position 2 of the six rule gives a value of 12.
    EXPECT_EQ(SelFichas, 2);
    EXPECT_EQ(NumFichas, 8);
    Pulsa(v.Selectores[5]);
    EXPECT_EQ(ReglaSeis, 2);
    EXPECT_EQ(ValorSeis, 12);
    Pulsa(v.Buleanos[5]);
    EXPECT_EQ(BarreraEnSeguro, Falso);
    Pulsa(v.Selectores[8]);
    EXPECT_EQ(MetodoCuenta, 1);
    // Changing options asks nothing; the questions belong to the exit.
    EXPECT_TRUE(servicios.mensajes.empty());
}

TEST_F(VentanaNormasJuego, UnClienteRecibeUnAvisoYElControlVuelveASuValor) {
    ComoCliente();
    NumDados = 2;  // every control shown
    VentanaNormas v;
    v.show();
    // Taken before the first click, so a change let through by one control would show up at once
    // in the comparison below.
    const OpcionesReglas antes = TomaReglas();
    std::vector<QWidget*> controles;
    // The selectors go by a list of numbers and not by a count: the layout has no number 4.
    for (Entero k : SelectoresNormas) controles.push_back(v.Selectores[k]);
    for (Entero k = 1; k <= NumBuleanosNormas; ++k) controles.push_back(v.Buleanos[k]);
    for (QWidget* c : controles) {
        SCOPED_TRACE(c->metaObject()->className() + std::string(" at ") + std::to_string(c->y()) +
                     "," + std::to_string(c->x()));
        // Kept so that a click can be shown to add exactly one message; the checks on the last
        // message also need one to be there.
        const size_t avisos = servicios.mensajes.size();
        Pulsa(c);
        ASSERT_EQ(servicios.mensajes.size(), avisos + 1);
        EXPECT_EQ(servicios.mensajes.back().titulo, "Juego en Red");
        EXPECT_EQ(servicios.mensajes.back().tema, 5100);
        EXPECT_TRUE(TomaReglas() == antes);
        EXPECT_TRUE(c->isVisible());
    }
    // Unchanged rules are not enough: a click may have moved the control, which must show the
    // rule's value again.
    for (Entero k : SelectoresNormas) EXPECT_EQ(v.Selectores[k]->Valor(), OpcionSelector(k));
    for (Entero k = 1; k <= NumBuleanosNormas; ++k)
        EXPECT_EQ(v.Buleanos[k]->Valor(), OpcionBuleano(k) != Falso);
    // The derived values have to be untouched as well.
    EXPECT_EQ(NumFichas, 4);
    EXPECT_EQ(ValorSeis, 7);
}

// The administrator's settings may reach a client while its window is open, during a throw or
// between throws: leaving the window asks nothing and turns none of them back.
TEST_F(VentanaNormasJuego, UnClienteAlSalirDejaLoQueEnvioElAdministrador) {
    // The two cases differ in where the administrator's options go. Between throws they come into
    // force at once; during a throw they wait in ReglasPendientes.
    for (const bool enMano : {false, true}) {
        SCOPED_TRACE(enMano ? "during a throw" : "between throws");
        NuevoCaso();
        ComoCliente();
        PartidaEnCurso = Verdadero;
        NumJugadas = 7;
        NuevaTirada = Bandera(!enMano);
        // Built before the settings arrive, so what the window read on opening is out of date when
        // it is left.
        VentanaNormas v;
        OpcionesReglas delAdministrador = TomaReglas();
        delAdministrador.ModoJuego = ModoParejas;
        delAdministrador.NumDados = 2;
        delAdministrador.BarreraEnSeguro = Falso;
        CambiaReglasEnJuego(delAdministrador);  // what the settings message does
        v.Pic_BotSalir_MouseDown();
        EXPECT_EQ(v.result(), QDialog::Accepted);
        EXPECT_TRUE(servicios.mensajes.empty());
        // ReglasVigentes has to give the administrator's options in both cases, the waiting ones
        // included. During a throw TomaReglas would still give the options the throw was made
        // with.
        EXPECT_TRUE(ReglasVigentes() == delAdministrador);
        EXPECT_EQ(ReglasPendientes.has_value(), enMano);
        EXPECT_EQ(NuevaPartida, Falso);
        // Leaves nothing waiting and no network game for the next round of the loop.
        ReglasPendientes.reset();
        JugarEnRed = Falso;
        PartidaEnCurso = Falso;
    }
}

// The administrator's settings reached this client during the throw in hand and wait for the
// next throw: the window shows what the administrator chose, as the administrator's own window
// does, and leaving it keeps the throw's options in force and the chosen ones waiting.
TEST_F(VentanaNormasJuego, UnClienteVeLasNormasDelAdministradorQueEsperanALaSiguienteTirada) {
    ComoCliente();
    PartidaEnCurso = Verdadero;
    NumJugadas = 7;
    NuevaTirada = Falso;  // between two moves of one throw
    // Kept as the throw's options, while the copy takes three changes. The end of the test needs
    // both: one for what is in force, the other for what waits.
    const OpcionesReglas enJuego = TomaReglas();
    OpcionesReglas delAdministrador = enJuego;
    delAdministrador.NumDados = 2;
    delAdministrador.ReglaSeis = ReglaSeisDoce;
    delAdministrador.BarreraEnSeguro = Falso;
    CambiaReglasEnJuego(delAdministrador);
    ASSERT_TRUE(ReglasPendientes.has_value());

    VentanaNormas v;
    v.show();
    // The rules in force have not changed, so these values can come only from the waiting ones.
    EXPECT_EQ(v.Selectores[2]->Valor(), 2);
    EXPECT_EQ(v.Selectores[5]->Valor(), ReglaSeisDoce);
    EXPECT_FALSE(v.Buleanos[5]->Valor());
    EXPECT_TRUE(v.Selectores[8]->isVisible()) << "laid out for two dice";
    Pulsa(v.Buleanos[5]);  // refused: the control shows the administrator's value again
    EXPECT_FALSE(v.Buleanos[5]->Valor());

    v.Pic_BotSalir_MouseDown();
    EXPECT_TRUE(TomaReglas() == enJuego);
    // Still the value for the throw in hand; the rule that waits would make it 12.
    EXPECT_EQ(ValorSeis, 7);
    ASSERT_TRUE(ReglasPendientes.has_value());
    EXPECT_TRUE(*ReglasPendientes == delAdministrador);
    EXPECT_EQ(NuevaPartida, Falso);
}

// The administrator's new game (its 08) may start on a client while the window is open there;
// leaving the window then must not put back the options of the game that was replaced.
TEST_F(VentanaNormasJuego, UnaPartidaNuevaBajoLaVentanaDeUnClienteConservaSusNormas) {
    ComoCliente();
    PartidaEnCurso = Verdadero;
    NumJugadas = 7;
    NuevaTirada = Falso;
    OpcionesReglas delAdministrador = TomaReglas();
    delAdministrador.ReglaSeis = ReglaSeisDoce;
    delAdministrador.MetodoCuenta = CuentaSuma;
    // NuevaTirada is false, so the options wait, and the window below opens on the old game with
    // them pending.
    CambiaReglasEnJuego(delAdministrador);

    VentanaNormas v;
    // The new game: the waiting options put in force, its first throw being counted.
    NuevaGeneracionPartida();
    // Puts the waiting options in force and leaves ReglasPendientes empty. What the window read on
    // opening now belongs to the game before, and the exit must not bring it back.
    AplicaReglasPendientes();
    NumJugadas = 1;
    // Again in the middle of a throw, the state in which an exit may put a throw's own options
    // back.
    NuevaTirada = Falso;

    v.Pic_BotSalir_MouseDown();
    EXPECT_TRUE(TomaReglas() == delAdministrador);
    EXPECT_EQ(ValorSeis, 12);
    EXPECT_FALSE(ReglasPendientes.has_value());
}

TEST_F(VentanaNormasJuego, LaAyudaSuenaYAbreSuTema) {
    VentanaNormas v;
    v.show();
    // A press without a release is enough: the button acts on the press.
    QTest::mousePress(v.Pic_BotAyuda, Qt::LeftButton, {}, QPoint(24, 24));
    EXPECT_EQ(servicios.SonidosDe(9), 1);
    EXPECT_EQ(PaginaAyudaVista(), "qrc:/ayuda/2141.html");
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.Pic_BotAyuda->toolTip().toStdString(), "Ayuda sobre Normas de juego");
    EXPECT_EQ(v.Pic_BotSalir->toolTip().toStdString(), "Salir de Normas de juego");
    // The help is a window apart from v. Left open, its page could be found by PaginaAyudaVista in
    // a later test.
    CierraAyudas();
}

// ---- Exit ---------------------------------------------------------------------------------------

TEST_F(VentanaNormasJuego, ParejasConTresJugadoresSeRechazaYLaVentanaSigue) {
    ComoAdministrador();
    PartidaEnCurso = Verdadero;
    NumJugadas = 5;
    SinJugador4();
    // Taken before the options change, as at the opening of the window, so the exit can tell what
    // is new.
    const FotoNormas foto = AbreFotoNormas();
    ModoJuego = ModoParejas;
    NumDados = 2;
    NuevaPartida = RestaurarAnterior = ReiniciarRed = Verdadero;  // left by an earlier press

    // False tells the caller that the window has to stay open.
    EXPECT_FALSE(SalidaNormas(foto));
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    const prueba::MensajeVisto& m = servicios.mensajes[0];
    EXPECT_EQ(m.titulo, W("Selección improcedente del Modo de Juego"));
    EXPECT_EQ(m.texto, W("Sólo se puede seleccionar el modo Parejas cuando estan activados los "
                         "cuatro jugadores.  Actualmente sólo tiene en juego a 3 jugadores."));
    // Type 1 with three lines is this notice; the questions in the table test below are of type 2
    // with six.
    EXPECT_EQ(std::make_tuple(m.lineas, m.tipo, m.tema), std::make_tuple(3, 1, 2142));
    EXPECT_TRUE(red.enviados.empty());
    // The flags were raised before the call, so this shows that the exit lowers them even when it
    // turns the user back.
    EXPECT_EQ(std::make_tuple(NuevaPartida, RestaurarAnterior, ReiniciarRed),
              std::make_tuple(Falso, Falso, Falso));
    EXPECT_EQ(ModoJuego, 2) << "the options stay as the user left them";
    EXPECT_EQ(NumDados, 2);
    // The arrow has to come back on a refusal too, or the user would go on working under the
    // hourglass.
    EXPECT_EQ(servicios.cursores, (std::vector<std::string>{"RelojArena", "Flecha"}));
    EXPECT_EQ(servicios.SonidosDe(9), 1);
}

TEST_F(VentanaNormasJuego, TablaDeLaSalida) {
    // A row gives the state of the game, the change made after the snapshot and the answers in the
    // order they are used up. Then comes what must result: the questions, the new-game flag, the
    // options and the messages sent.
    struct Caso {
        const char* nombre;
        bool administrador, enCurso;
        Entero jugadas;
        // Sets the globals as the controls would, which is why NumFichas goes along with
        // SelFichas.
        std::function<void()> cambia;
        std::deque<bool> respuestas;
        std::vector<std::string> preguntas;
        Entero nueva, modo, dados, selFichas, numFichas;
        std::vector<std::string> enviados;
    };
    // The titles also tell the loop below which help topic to expect.
    const std::string modo = "Modo de juego", dados = W("Número de dados"),
                      fichas = "Fichas por jugador";
    // The mode comes before the dice. In the first row, no to the mode puts it back to 1, and yes
    // to the dice keeps 2 and calls for a new game. In the second, yes to the mode means a new
    // game anyway, so dice and pieces are taken without a question. With no game under way, or at
    // move 1, nothing is asked.
    const Caso casos[] = {
        {"mode refused at move 5, the dice question follows",
         false,
         true,
         5,
         [] { ModoJuego = ModoParejas, NumDados = 2; },
         {false, true},
         {modo, dados},
         Verdadero,
         1,
         2,
         1,
         4,
         {}},
        {"mode agreed: dice and pieces not asked, they stay",
         false,
         true,
         5,
         [] { ModoJuego = ModoParejas, NumDados = 2, SelFichas = SelOchoFichas, NumFichas = 8; },
         {true},
         {modo},
         Verdadero,
         2,
         2,
         2,
         8,
         {}},
        {"dice refused",
         false,
         true,
         5,
         [] { NumDados = 2; },
         {false},
         {dados},
         Falso,
         1,
         1,
         1,
         4,
         {}},
        {"pieces refused: NumFichas follows",
         false,
         true,
         5,
         [] { SelFichas = SelOchoFichas, NumFichas = 8; },
         {false},
         {fichas},
         Falso,
         1,
         1,
         1,
         4,
         {}},
        {"no game under way: nothing asked",
         false,
         false,
         0,
         [] { ModoJuego = ModoParejas; },
         {},
         {},
         Verdadero,
         2,
         1,
         1,
         4,
         {}},
        {"before the second move: nothing asked",
         false,
         true,
         1,
         [] { NumDados = 2; },
         {},
         {},
         Verdadero,
         1,
         2,
         1,
         4,
         {}},
        {"mode changed and back: nothing asked or sent",
         true,
         true,
         5,
         [] { ModoJuego = ModoParejas, ModoJuego = ModoIndividual; },
         {},
         {},
         Falso,
         1,
         1,
         1,
         4,
         {}},
        {"a running rule on the administrator: message 11 only",
         true,
         true,
         5,
         [] { BarreraEnSeguro = Falso; },
         {},
         {},
         Falso,
         1,
         1,
         1,
         4,
         {"11"}},
        {"administrator, mode agreed in a game: 11, then 08",
         true,
         true,
         5,
         [] { ModoJuego = ModoParejas; },
         {true},
         {modo},
         Verdadero,
         2,
         1,
         1,
         4,
         {"11", "08"}},
        {"administrator, mode refused: nothing changed, nothing sent",
         true,
         true,
         5,
         [] { ModoJuego = ModoParejas; },
         {false},
         {modo},
         Falso,
         1,
         1,
         1,
         4,
         {}},
        {"administrator with no game: 11 but no new game for the clients",
         true,
         false,
         0,
         [] { NumDados = 2; },
         {},
         {},
         Verdadero,
         1,
         2,
         1,
         4,
         {"11"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        // Set again after NuevoCaso, so that this row's messages go to the recorder.
        Red = &red;
        // The recorder lasts for the whole test, so it is emptied for each row.
        red.enviados.clear();
        ReglasPendientes.reset();
        JugarEnRed = Bandera(c.administrador);
        // The role is administrator in every row. Those with JugarEnRed false expect no messages,
        // so the role alone must not send them.
        ModoRed = AdministradorRed;
        PartidaEnCurso = Bandera(c.enCurso);
        NumJugadas = c.jugadas;
        NuevaTirada = Verdadero;  // between throws: every change acts at once
        const FotoNormas foto = AbreFotoNormas();
        c.cambia();
        // Queued beforehand, because the questions are asked and answered inside the call to
        // SalidaNormas.
        servicios.respuestas = c.respuestas;

        // No row takes a player out, so pairs mode is not turned back here.
        EXPECT_TRUE(SalidaNormas(foto));
        EXPECT_EQ(Titulos(), c.preguntas);
        for (const auto& m : servicios.mensajes) {
            EXPECT_EQ(std::make_pair(m.lineas, m.tipo), std::make_pair(Entero{6}, Entero{2}));
            // Topic 2142 goes with the mode, 2143 with the dice and 2144 with the pieces.
            EXPECT_EQ(m.tema, m.titulo == modo ? 2142 : m.titulo == dados ? 2143 : 2144);
        }
        EXPECT_EQ(NuevaPartida, c.nueva);
        // A refused option must be back at its old value, with what derives from it: in the row
        // about pieces, SelFichas returns to 1 and NumFichas from 8 to 4.
        EXPECT_EQ(std::make_tuple(ModoJuego, NumDados, SelFichas, NumFichas),
                  std::make_tuple(c.modo, c.dados, c.selFichas, c.numFichas));
        // Compared in order: the clients get the settings in 11 before 08 starts the new game.
        EXPECT_EQ(red.enviados, c.enviados);
        EXPECT_FALSE(ReglasPendientes.has_value());
    }
}

TEST_F(VentanaNormasJuego, CadaSalidaTomaElCaminoDelBotonSalir) {
    // Each way out is tried twice: first with pairs mode and three players, when the window has to
    // stay, then with a mode that is accepted.
    enum Camino { Boton, Escape, EscapeEnAyuda, Cierre };
    for (Camino camino : {Boton, Escape, EscapeEnAyuda, Cierre}) {
        SCOPED_TRACE(::testing::Message() << "way out " << camino);
        NuevoCaso();
        SinJugador4();
        ModoJuego = ModoParejas;
        VentanaNormas v;
        v.show();
        const auto sal = [&] {
            switch (camino) {
                case Boton:
                    QTest::mousePress(v.Pic_BotSalir, Qt::LeftButton, {}, QPoint(24, 24));
                    break;
                case Escape:
                    QTest::keyClick(&v, Qt::Key_Escape);
                    break;
                case EscapeEnAyuda:  // where the window puts the focus
                    QTest::keyClick(v.Pic_BotAyuda, Qt::Key_Escape);
                    break;
                case Cierre:
                    // A plain close would hide the window, so the refusal has to reach this route
                    // as well.
                    v.close();
                    break;
            }
        };
        sal();
        EXPECT_TRUE(v.isVisible()) << "pairs refused: the window stays";
        ASSERT_EQ(servicios.mensajes.size(), 1u);
        EXPECT_EQ(servicios.mensajes[0].tema, 2142);

        ModoJuego = ModoIndividual;
        // The rule and the control are set one by one, so that the window shows the mode now in
        // force.
        v.Selectores[1]->PonValor(1);
        sal();
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.result(), QDialog::Accepted);
        EXPECT_EQ(servicios.mensajes.size(), 1u);
        // One sound for each try, the refused one included; a route that ran the exit twice would
        // give more.
        EXPECT_EQ(servicios.SonidosDe(9), 2);
    }
}

// ---- A change while a throw is being counted
// ------------------------------------------------------

// A person is choosing a move of a double thrown with every piece in play: two dice counted one
// by one with the opposite faces added. The rules window is opened there and the six rule and
// the counting method are changed. Every move of that throw is still counted under the rules it
// was thrown with; the double's extra throw is the first to see the new ones.
TEST_F(VentanaNormasJuego, UnCambioDuranteUnaTiradaEsperaALaSiguiente) {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    ReglaSeis = ReglaSeisSiete;
    // Derives ValorSeis, 7 here, from the rules set above, so it has to come after them.
    CalculaValorSeis();
    ControlJugador[1] = ControlPersona;
    // These squares let each piece take one value: 57 + 2 = 59, 60 + 2 = 62, 64 + 5, which goes
    // past square 68 and ends at 1, and 2 + 5 = 7.
    Coloca(1, 1, 57);
    Coloca(1, 2, 60);
    Coloca(1, 3, 64);
    Coloca(1, 4, 2);
    // A double 2 for the throw in which the rules change, then a double 3 for the extra throw it
    // earns.
    ProgramaTiradas({{2, 2}, {3, 3}});
    PreparaTurno(1, 1);

    // The values of a double 2 with the opposite faces added: first the sum, 2 + 2 + 5 + 5 = 14,
    // then the four single values. NumValores is 4, so the last place is unused.
    const Entero valoresTirada[6] = {14, 2, 2, 5, 5, 0};
    bool cambiado = false;
    std::vector<std::string> fallos;
    // Called at the pauses of the game. It changes the rules once, watches the first throw's rules
    // and values, and stops the game after move 5.
    servicios.alDejarCorrer = [&] {
        if (!cambiado && EsperandoJugada) {
            cambiado = true;
            VentanaNormas v;
            v.Selectores[5]->PonValor(3);
            // PonValor is followed by the handler, so that the rule changes as it would with a
            // click.
            v.Selector_Cambio(5);
            v.Selectores[8]->PonValor(1);
            v.Selector_Cambio(8);
            EXPECT_EQ(ValorSeis, 6) << "while the window is open it shows what it changed";
            v.Pic_BotSalir_MouseDown();
            EXPECT_EQ(v.result(), QDialog::Accepted);
            // On leaving, the throw's own rules are back: six rule 1, counting method 2 and a
            // value of 7.
            EXPECT_EQ(std::make_tuple(ReglaSeis, MetodoCuenta, ValorSeis),
                      std::make_tuple(1, 2, 7));
            ASSERT_TRUE(ReglasPendientes.has_value());

            // Opened again during the same throw it shows the values the user left; leaving it
            // unchanged keeps them waiting.
            VentanaNormas otra;
            EXPECT_EQ(otra.Selectores[5]->Valor(), 3);
            EXPECT_EQ(otra.Selectores[8]->Valor(), 1);
            // Nothing differs from what this second window showed on opening, yet the exit must
            // not drop the waiting options for that reason.
            otra.Pic_BotSalir_MouseDown();
            EXPECT_EQ(std::make_tuple(ReglaSeis, MetodoCuenta), std::make_tuple(1, 2));
            ASSERT_TRUE(ReglasPendientes.has_value());
            EXPECT_EQ(ReglasPendientes->ReglaSeis, 3);

            // The person counts a 2 with piece 1; the other three values follow.
            FichaJugada = 1;
            // The move a person would enter at the table: from 57 to 59 with value 1 of the list
            // above, a 2.
            CasillaOrigen = 57;
            CasillaDestino = 59;
            TipoJugada = TipoCuentaValor;
            IndiceValor = 1;
            PasosJugada = 2;
            // Lowered after the move is filled in, since it ends the wait for the person.
            EsperandoJugada = Falso;
            // Pairs of piece and value number for the moves that follow: pieces 2, 3 and 4 take
            // values 2, 3 and 4, and in the extra throw piece 1 takes value 0, the sum.
            prueba::guion = {{2, 2}, {3, 3}, {4, 4}, {1, 0}};
        }
        // Every pause inside the first throw still sees its rules and its values.
        if (cambiado && NumJugadas <= 4 && TiradaEnMano()) {
            // Differences are gathered and reported after the game, because one move can have many
            // pauses.
            if (ReglaSeis != ReglaSeisSiete || MetodoCuenta != CuentaPorDado || NumValores != 4)
                fallos.push_back("move " + std::to_string(NumJugadas));
            for (int i = 0; i < 6; ++i)
                if (ValoresContar[i] != valoresTirada[i])
                    fallos.push_back("value " + std::to_string(i) + " at move " +
                                     std::to_string(NumJugadas));
        }
        // Ends JuegaPartida once move 5 is recorded; the script has no moves beyond it.
        if (Grabada(5)) PartidaEnCurso = Falso;
    };
    JuegaPartida();

    // If the change had not taken place, fallos would be empty and the next check would prove
    // nothing.
    ASSERT_TRUE(cambiado);
    EXPECT_TRUE(fallos.empty()) << fallos.front();
    EXPECT_TRUE(mesa.primerFallo.empty()) << mesa.primerFallo;
    struct Esperada {
        // The last row shows the new rules at work: 3 + 3 = 6 takes piece 1 from 59 to 65. Under
        // the old ones the opposite faces would have been added, 3 + 3 + 4 + 4 = 14.
        Entero ficha, tipo, pasos, dado1, destino;
    } esperadas[] = {
        {1, TipoCuentaValor, 2, 2, 59},
        {2, TipoCuentaValor, 2, 2, 62},
        {3, TipoCuentaValor, 5, 2, 1},
        {4, TipoCuentaValor, 5, 2, 7},
        // The extra throw, 3 and 3: the sum only, with no bonus.
        {1, TipoCuentaTirada, 6, 3, 65},
    };
    for (Entero n = 1; n <= 5; ++n) {
        SCOPED_TRACE(::testing::Message() << "move " << n);
        // Jugadas counts from 1 and the table of expected moves from 0.
        const Jugada& j = Jugadas[n];
        const Esperada& e = esperadas[n - 1];
        EXPECT_EQ(std::make_tuple(j.Jugador, j.Ficha, j.Tipo, j.Pasos, j.Dado1, j.CasillaDestino),
                  std::make_tuple(1, e.ficha, e.tipo, e.pasos, e.dado1, e.destino));
    }
    // The extra throw has brought the chosen rules into force, and with six rule 3 the derived
    // value is 6.
    EXPECT_EQ(std::make_tuple(ReglaSeis, MetodoCuenta, ValorSeis), std::make_tuple(3, 1, 6));
    EXPECT_FALSE(ReglasPendientes.has_value());
}
