// The count-choice panel: its size and place, the first choice of a value, the switches a
// person clicks, and the move pointer that blinks with the suggested switch.
#include <QLabel>
#include <QTest>

#include "JuegoFixture.h"
#include "base/Texto.h"
#include "engine/EligeJugada.h"
#include "engine/EscenarioTablero.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Valores.h"
#include "platform/TextoQt.h"
#include "table/DibujoFichas.h"
#include "table/PanelContar.h"
#include "table/Senalar.h"

namespace {

using juego::MesaDeJuego;

// Tests how a person chooses which value of a throw to count, and how the pointer shows a
// suggested move. Tirada puts the engine's shared state at the moment of choice, a test adjusts a
// few of those globals, and MuestraOpcionesContar then reads them to place the panel and set its
// switches. Results are read back both from the widgets and from IndiceValor, PasosJugada and
// MensajeTurno, which have to agree. The adjustments must come after Tirada, because it overwrites
// several of the same globals.
class PanelContarMesa : public MesaDeJuego {
  protected:
    static AreaDibujo* Pic_OpcionesContar() { return mesa->panelContar.Pic_OpcionesContar(); }
    static Buleano* BuleanoContar(Entero i) { return mesa->panelContar.BuleanoContar(i); }
    static QLabel* Ima_Senalar() { return mesa->senalador.Ima_Senalar(); }
    // Seat 1, a person, in its choice after a throw of two dice with its pieces on 60 and 63
    // (and two in the box unless `todasFuera`).
    void Tirada(Entero d1, Entero d2, bool todasFuera = false) {
        // EnPausa leaves the game waiting for a throw, so the two waiting flags are then turned
        // round by hand to wait for a move. With 3 and 4 the chosen move is value 1: piece 1 goes
        // from 60 to 63.
        NumDados = 2;
        EnPausa(1, 3);
        EsperandoTirada = Falso;
        EsperandoJugada = Verdadero;
        escenario::Coloca(1, 1, 60);
        escenario::Coloca(1, 2, 63);
        if (todasFuera) {
            escenario::Coloca(1, 3, 64);
            escenario::Coloca(1, 4, 65);
        }
        escenario::Tira(d1, d2);
        TipoJugada = TipoNinguno;
        FichasParaContar = 99;
        ValoresParaContar = 99;
        ObligadoDesglosar = Falso;
        JugadaElegida = {1, d1, 1, 60, static_cast<Entero>(60 + d1), TipoCuentaValor};
    }
    bool Encendido(Entero i) const { return BuleanoContar(i)->Valor(); }
    // Asks relative to the panel, so a switch that is itself shown counts as shown even while the
    // panel is hidden.
    bool Mostrado(Entero i) const { return BuleanoContar(i)->isVisibleTo(Pic_OpcionesContar()); }
};

TEST_F(PanelContarMesa, TamanoYSitioSiguenLosValoresDeLaTirada) {
    struct Caso {
        Entero d1, d2;
        bool todasFuera;
        int alto, arriba;
    };
    // One value cannot show the panel (no real choice); 2 and 4 values do, centred on the board.
    for (const Caso& c : {Caso{3, 4, false, 93, 253}, Caso{2, 2, true, 155, 222}}) {
        Tirada(c.d1, c.d2, c.todasFuera);
        MuestraOpcionesContar();
        ASSERT_TRUE(Pic_OpcionesContar()->isVisible());
        // The height is 62 for one value and 31 more for each further one: 93 for two, 155 for
        // four. The middle stays put, as 253 + 46.5 and 222 + 77.5 both give 299.5. The switches
        // follow the same step of 31, so the fourth starts at 118.
        EXPECT_EQ(Pic_OpcionesContar()->geometry(), QRect(252, c.arriba, 94, c.alto));
        EXPECT_EQ(AltoPanelContar(NumValores), c.alto);
        EXPECT_TRUE(Pic_OpcionesContar()->isEnabled());
        for (Entero i = 1; i <= NumValores; ++i) {
            EXPECT_TRUE(Mostrado(i));
            EXPECT_EQ(BuleanoContar(i)->Titulo(), W("Contar ") + std::to_string(ValoresContar[i]));
            EXPECT_EQ(BuleanoContar(i)->geometry().topLeft(), QPoint(9, 25 + 31 * (i - 1)));
            EXPECT_LE(BuleanoContar(i)->geometry().bottom(), c.alto - 5) << "inside the frame";
        }
        EXPECT_FALSE(Mostrado(0)) << "the undivided value has no switch";
    }
    EXPECT_EQ(AltoPanelContar(1), 62);
    // The globals still hold the last case, the double 2 with no piece in the box: its values are
    // 2, 2, 5, 5, since 7 - 2 is 5.
    EXPECT_EQ(ValoresContar[3], 5) << "a double with every piece out adds 7 - d twice";
}

TEST_F(PanelContarMesa, PrimeraEleccionDeUnValor) {
    struct Caso {
        const char* nombre;
        Entero obligado, usado, valores, indiceElegido;
        Entero esperado;  // switch on afterwards, 0 for the undivided value
    };
    // Values 0, 1 and 2 are worth 7, 3 and 4 here. With a free choice the whole 7 is taken, though
    // the chosen move names value 1. A forced split starts at the first value, even when the move
    // names 2. With value 1 used the choice passes to 2, and when a single value can be counted
    // the move's own index decides.
    const Caso casos[] = {
        {"nothing counted, no need to split", Falso, 0, 99, 1, 0},
        {"must split", Verdadero, 0, 99, 2, 1},
        {"one value counted, several left", Falso, 1, 99, 1, 2},
        {"only one value can be counted", Falso, 0, 1, 2, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Tirada(3, 4);
        ObligadoDesglosar = c.obligado;
        ValoresParaContar = c.valores;
        JugadaElegida.IndiceValor = c.indiceElegido;
        if (c.usado) {
            ValorUsado[c.usado] = Verdadero;
            ValoresUsados = 1;
        }
        MuestraOpcionesContar();
        EXPECT_EQ(IndiceValor, c.esperado);
        EXPECT_EQ(PasosJugada, ValoresContar[c.esperado]);
        for (Entero i = 1; i <= 2; ++i) EXPECT_EQ(Encendido(i), i == c.esperado) << i;
        if (c.usado) {
            EXPECT_FALSE(Mostrado(c.usado)) << "a used value's switch is hidden";
            EXPECT_EQ(Pic_OpcionesContar()->height(), 93) << "but keeps its place";
            EXPECT_FALSE(Pic_OpcionesContar()->isEnabled()) << "one value left to count";
        }
    }
}

TEST_F(PanelContarMesa, SoloSeMuestraAUnaPersonaConEleccionReal) {
    Tirada(3, 4);
    MuestraOpcionesContar();
    EXPECT_TRUE(Pic_OpcionesContar()->isVisible());

    ControlJugador[1] = 2;
    MuestraOpcionesContar();
    EXPECT_FALSE(Pic_OpcionesContar()->isVisible()) << "a computer seat";

    // Back to a person, so that the bonus alone is what hides the panel in the next check.
    ControlJugador[1] = 1;
    TipoJugada = TipoBono;
    PasosJugada = 20;
    MuestraOpcionesContar();
    EXPECT_FALSE(Pic_OpcionesContar()->isVisible()) << "a bonus count";
    EXPECT_EQ(PasosJugada, 20) << "the switches never replace the bonus";
    EXPECT_EQ(MensajeTurno, W("Elija ficha para contar  20"));
}

TEST_F(PanelContarMesa, ElInterruptorPulsadoEligeElValorYReescribeLaLinea) {
    Tirada(3, 4);
    MuestraOpcionesContar();
    EXPECT_EQ(MensajeTurno, W("Elija ficha para contar 7 o marque un valor desglosado"));

    QTest::mouseClick(BuleanoContar(2), Qt::LeftButton);
    EXPECT_TRUE(Encendido(2));
    EXPECT_EQ(IndiceValor, 2);
    EXPECT_EQ(PasosJugada, 4);
    EXPECT_EQ(MensajeTurno, W("Elija ficha para contar 4"));

    QTest::mouseClick(BuleanoContar(1), Qt::LeftButton);
    EXPECT_TRUE(Encendido(1));
    EXPECT_FALSE(Encendido(2)) << "one split switch at a time";
    EXPECT_EQ(PasosJugada, 3);

    QTest::mouseClick(BuleanoContar(1), Qt::LeftButton);
    EXPECT_FALSE(Encendido(1));
    EXPECT_EQ(IndiceValor, 0) << "switched off: the undivided value again";
    EXPECT_EQ(PasosJugada, 7);

    // MuestraOpcionesContar has to run again: it picks the first split value under the new
    // obligation, which gives the click a lit switch to try to turn off.
    ObligadoDesglosar = Verdadero;
    MuestraOpcionesContar();
    ASSERT_TRUE(Encendido(1));
    QTest::mouseClick(BuleanoContar(1), Qt::LeftButton);
    EXPECT_TRUE(Encendido(1)) << "a seat that must split keeps a split value";
    EXPECT_EQ(IndiceValor, 1);
}

TEST_F(PanelContarMesa, ElTutorParpadeaTresVecesConElInterruptorSugerido) {
    Tirada(3, 4);
    MuestraOpcionesContar();
    QTest::mouseClick(BuleanoContar(1), Qt::LeftButton);  // the person's own choice: 3
    JugadaElegida.IndiceValor = 2;                        // the tutor suggests the 4
    JugadaElegida.CasillaOrigen = 63;

    std::vector<std::string> vistos;
    // The blink can be seen only from inside SenalaJugada, which has put everything back when it
    // returns. The hook runs at each wait and notes its length, the pointer and both switches.
    servicios.alEsperar = [&](Entero ms) {
        std::string s =
            std::to_string(ms) + (Ima_Senalar()->isVisibleTo(mesa) ? " visto" : " oculto");
        for (Entero i = 1; i <= 2; ++i) s += Encendido(i) ? " 1" : " 0";
        vistos.push_back(s);
    };
    servicios.sonidos.clear();
    SenalaJugada(63, SenalaConTutor);
    // The hook refers to locals and to the six notes checked below; the later calls must not add
    // to them.
    servicios.alEsperar = nullptr;

    const std::vector<std::string> uno = {"280 visto 0 1", "190 oculto 0 0"};
    ASSERT_EQ(vistos.size(), 6u);
    for (int vez = 0; vez < 3; ++vez) {
        EXPECT_EQ(vistos[2 * vez], uno[0]);
        EXPECT_EQ(vistos[2 * vez + 1], uno[1]);
    }
    EXPECT_EQ(servicios.sonidos, (std::vector<Entero>{12, 12, 12}));
    EXPECT_TRUE(Encendido(1)) << "the person's switch comes back";
    EXPECT_FALSE(Encendido(2));
    EXPECT_EQ(IndiceValor, 1);
    // Sets CentroX and CentroY to the centre of the piece on 63, from which both pointers are
    // measured: the tutor's stands 15 left and 14 up, the hand's just 11 up.
    CalculaPosicionFicha(63, 1, 0, 0);
    EXPECT_EQ(Ima_Senalar()->pos(), QPoint(CentroX - 15, CentroY - 14));

    SenalaJugada(63, SenalaConMano);
    EXPECT_EQ(Ima_Senalar()->pos(), QPoint(CentroX, CentroY - 11));
    EXPECT_EQ(servicios.Sonidos(15), 3);
    const auto esperas = servicios.esperas.size();
    SenalaJugada(101, SenalaConMano);
    EXPECT_EQ(servicios.esperas.size(), esperas) << "a square off the board is ignored";
}

TEST_F(PanelContarMesa, ElPunteroApuntaALaFichaPropiaDeUnaPareja) {
    Turno = 1;
    escenario::Coloca(2, 1, 60);
    escenario::Coloca(1, 1, 60);  // seat 1 in slot 2
    // The centre is copied because CentroX and CentroY are shared and later calls overwrite them.
    // MedidasCasilla then supplies the shift between the two pieces of a pair: slot 2 lies at the
    // centre plus the shift, slot 1 at the centre minus it.
    CalculaPosicionFicha(60, 1, 0, 0);
    const Entero cx = CentroX, cy = CentroY;
    MedidasCasilla(60);
    Entero x = 0, y = 0;
    PuntoSenalado(60, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(cx + DesplazaX, cy + DesplazaY));
    Turno = 2;
    PuntoSenalado(60, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(cx - DesplazaX, cy - DesplazaY));

    Turno = 3;  // the box: its last piece
    PuntoSenalado(0, x, y);
    CalculaPosicionFicha(0, 3, FichasEspera[3], 0);
    EXPECT_EQ(QPoint(x, y), QPoint(CentroX, CentroY));
}

}  // namespace
