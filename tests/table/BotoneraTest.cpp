// The button bar: its layout, the rules that disable its buttons, what a press does, the
// requests of the side windows, and the exit with the save of an interrupted game.
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "JuegoFixture.h"
#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Ejecucion.h"
#include "engine/EscenarioTablero.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "platform/Cursores.h"
#include "table/Botonera.h"
#include "table/Dimensiones.h"
#include "table/Laterales.h"
#include "table/Mesa.h"
#include "table/Popup.h"
#include "windows/ReglasNormas.h"

namespace fs = std::filesystem;

namespace {

using juego::MesaDeJuego;

TEST(BotoneraDisposicion, TirasLocalYDeRed) {
    const DisposicionBotonera local = CalculaBotonera(800, 600, 599, false);
    EXPECT_EQ(local.barraIzq, 629);
    EXPECT_EQ(local.barraAlto, 242);
    EXPECT_EQ(local.grabadoraIzq, 674) << "674.5 to the even neighbour";
    EXPECT_EQ(local.grabadoraArriba, 266);
    EXPECT_EQ(local.listaIzq, 602);
    EXPECT_EQ(local.listaArriba, 347);
    EXPECT_EQ(local.listaAlto, 600 - 347 - 5);

    const DisposicionBotonera red = CalculaBotonera(800, 600, 599, true);
    EXPECT_EQ(red.barraAlto, 300);
    EXPECT_EQ(red.grabadoraArriba, 324);
    EXPECT_EQ(red.listaArriba, 324) << "no recorder panel in network play";
}

class BotoneraMesa : public MesaDeJuego {
  protected:
    void Pulsa(Entero boton) {
        MueveSobre(mesa->botonera.Pic_Boton(boton), {24, 24});
        QTest::mouseClick(mesa->botonera.Pic_Boton(boton), Qt::LeftButton);
    }
    std::string Puntero(Entero boton) {
        MueveSobre(mesa->botonera.Pic_Boton(boton), {24, 24});
        return CursorDe(mesa->botonera.Pic_Boton(boton));
    }
    static bool Existe(const std::string& nombre) { return fs::exists(fs::path(Carpeta) / nombre); }
    static void TodasLasVentanas() {
        Laterales.AbrePersonal = Laterales.AbreNormas = Laterales.AbreEstadis = [] {};
        Laterales.AbreHistoric = Laterales.AbreMensaRed = [] {};
    }
};

TEST_F(BotoneraMesa, DispuestaConSusDibujosYOchoBotonesEnLocal) {
    EXPECT_EQ(mesa->botonera.Pic_Botonera()->geometry(), QRect(629, 10, 141, 242));
    for (Entero k = 1; k <= 9; ++k) {
        EXPECT_EQ(mesa->botonera.Pic_Boton(k)->geometry(), QRect(BotonX[k], BotonY[k], 48, 48));
        EXPECT_EQ(mesa->botonera.Pic_Boton(k)->isVisibleTo(mesa->botonera.Pic_Botonera()),
                  k != BotonMensaRed);
        EXPECT_EQ(mesa->botonera.Pic_Boton(k)->Lienzo().Punto(20, 20),
                  mesa->Pic_BmpBoton.Punto((k - 1) * 49 + 20, 20));
    }
    EXPECT_EQ(mesa->grabadora.Pic_Grabadora()->geometry(), QRect(674, 266, 50, 75));
    EXPECT_EQ(mesa->grabadora.Lis_Grabadora()->geometry(), QRect(602, 347, 194, 248));

    JugarEnRed = Verdadero;
    ColocaBotonera();
    EXPECT_EQ(mesa->botonera.Pic_Botonera()->height(), 300);
    EXPECT_TRUE(
        mesa->botonera.Pic_Boton(BotonMensaRed)->isVisibleTo(mesa->botonera.Pic_Botonera()));
    EXPECT_EQ(mesa->grabadora.Pic_Grabadora()->y(), 324);
}

TEST_F(BotoneraMesa, LasNormasDanElPunteroProhibido) {
    TodasLasVentanas();
    struct Caso {
        const char* nombre;
        std::function<void()> estado;
        std::vector<Entero> deshabilitados;
    };
    const Caso casos[] = {
        {"no game, no move played", [] { NumJugadas = 0; }, {4, 5}},
        {"recorder on in the pause",
         [] { EnPausa(1, 4), GrabadoraEncendida = Verdadero; },
         {1, 2, 3, 4}},
        {"a person chooses",
         [] { EnPausa(1, 4), EsperandoTirada = Falso, EsperandoJugada = Verdadero; },
         {2}},
        {"a computer seat moves", [] { EnPausa(2, 4), EsperandoTirada = Falso; }, {4, 5, 8}},
        // The settings window is the way out of a wait for players that never come.
        {"waiting for players", [] { EsperandoConexiones = Verdadero, NumJugadas = 0; }, {3, 4, 5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaPartida();
        TodasLasVentanas();
        c.estado();
        for (Entero k = 1; k <= 9; ++k) {
            const bool esperado = std::count(c.deshabilitados.begin(), c.deshabilitados.end(), k);
            EXPECT_EQ(Puntero(k), esperado ? "Prohibido" : "ManoIndice") << k;
        }
        GrabadoraEncendida = EsperandoConexiones = Falso;
    }
    // A window not built yet leaves its button unusable.
    Laterales = {};
    PreparaPartida();
    for (Entero k : {2, 3, 5, 6, 9}) EXPECT_TRUE(BotonDeshabilitado(k)) << k;
    EXPECT_FALSE(BotonDeshabilitado(BotonNueva));
    EXPECT_FALSE(BotonDeshabilitado(BotonAyuda));
}

TEST_F(BotoneraMesa, LaPulsacionSigueAlPunteroYALaNormaDelMomento) {
    TodasLasVentanas();
    int abiertas = 0;
    Laterales.AbrePersonal = [&] { ++abiertas; };
    EsperandoJugada = Verdadero;
    ASSERT_EQ(Puntero(BotonPersonal), "Prohibido");
    EsperandoJugada = Falso;  // allowed now, but the pointer was not refreshed
    QTest::mouseClick(mesa->botonera.Pic_Boton(BotonPersonal), Qt::LeftButton);
    EXPECT_EQ(abiertas, 0) << "a button showing the no-drop pointer ignores presses";

    ASSERT_EQ(Puntero(BotonPersonal), "ManoIndice");
    EsperandoJugada = Verdadero;  // disabled now, the pointer still the hand
    QTest::mouseClick(mesa->botonera.Pic_Boton(BotonPersonal), Qt::LeftButton);
    EXPECT_EQ(abiertas, 0) << "the rule of now is asked again";
    EXPECT_EQ(servicios.Sonidos(9), 0);

    EsperandoJugada = Falso;
    Pulsa(BotonPersonal);
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(servicios.Sonidos(9), 1);

    // The keyboard's call with no game goes the same way.
    GanchosMesa->AbreAjustes();
    EXPECT_EQ(abiertas, 2);
}

TEST_F(BotoneraMesa, LasPeticionesLasTomaLaPulsacionQueAbrioLaVentana) {
    TodasLasVentanas();
    int conexiones = 0;
    Laterales.IniciaRed = [&] { ++conexiones; };
    Laterales.AbrePersonal = [] { NuevaPartida = ReiniciarRed = Verdadero; };
    Pulsa(BotonPersonal);
    EXPECT_EQ(conexiones, 1);
    EXPECT_FALSE(NuevaPartida) << "no game: not started, and not left for a later press";
    EXPECT_FALSE(ReiniciarRed);

    // The situation before network play comes back and its game goes on.
    EnPausa(3, 6);
    GuardaFichero(FicheroAntesDeRed);
    PreparaPartida();
    TodasLasVentanas();
    Laterales.IniciaRed = [&] { ++conexiones; };
    Laterales.AbrePersonal = [] { RestaurarAnterior = ReiniciarRed = Verdadero; };
    Entero turno = 0, numero = 0;
    AnotaPrimeraPausa(turno, numero);
    Pulsa(BotonPersonal);
    EXPECT_EQ(turno, 3);
    EXPECT_EQ(numero, 6);
    EXPECT_EQ(conexiones, 1) << "after a restore nothing else is done";
    EXPECT_FALSE(RestaurarAnterior);
}

// A situation from before network play that cannot be loaded is said so, and a new game with
// the present settings takes its place: the game left behind is never played on.
TEST_F(BotoneraMesa, UnaSituacionAnteriorIlegibleSeDiceYEmpiezaUnaPartidaNueva) {
    fs::remove(fs::path(Carpeta) / FicheroAntesDeRed);
    EnPausa(3, 6);
    TodasLasVentanas();
    Laterales.AbrePersonal = [] { RestaurarAnterior = Verdadero; };
    Entero turno = 0, numero = 0;
    AnotaPrimeraPausa(turno, numero);
    Pulsa(BotonPersonal);
    ASSERT_FALSE(servicios.mensajes.empty());
    EXPECT_EQ(Utf8(servicios.mensajes[0].titulo), "Restaurar situación anterior");
    EXPECT_EQ(numero, 1) << "no new game";
    EXPECT_FALSE(RestaurarAnterior);
}

// What the network sends when the table asks it to, in order.
class RedAnotada : public RedJuego {
  public:
    void EnviaConfiguracion() override { enviado.push_back("11"); }
    void EnviaNuevaPartida() override { enviado.push_back("08"); }
    std::vector<std::string> enviado;
};

// The connection phase decides whether a new game follows it; the bar reads that request
// when the phase has returned and starts the game over the one that was in progress. In
// network play the clients are sent the settings and then the new game (they start theirs on
// it); a client never starts one by itself.
TEST_F(BotoneraMesa, LaPartidaNuevaQueDejaLaFaseDeConexionSeEmpiezaTrasElla) {
    struct Caso {
        const char* que;
        Entero jugarEnRed, modoRed;
        bool empieza;
        std::vector<std::string> enviado;
    } casos[] = {
        {"outside network play", Falso, 1, true, {}},
        // The settings, the new game, and the new game's own settings with its new code.
        {"administrator", Verdadero, 1, true, {"11", "08", "11"}},
        {"client", Verdadero, 2, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        RedAnotada red;
        RedJuego* redAntes = Red;
        Red = &red;
        EnPausa(3, 6);
        TodasLasVentanas();
        Laterales.AbrePersonal = [] { ReiniciarRed = Verdadero; };
        Laterales.IniciaRed = [&c] {
            JugarEnRed = c.jugarEnRed;
            ModoRed = c.modoRed;
            PartidaEnCurso = Falso;  // the phase clears the table and ends the waiting game
            NuevaPartida = Verdadero;
        };
        Entero turno = 0, numero = 0;
        AnotaPrimeraPausa(turno, numero);
        Pulsa(BotonPersonal);
        EXPECT_EQ(numero == 1, c.empieza) << "move " << numero;
        EXPECT_EQ(red.enviado, c.enviado);
        EXPECT_FALSE(NuevaPartida) << "left for a later press";
        JugarEnRed = Falso;
        ModoRed = ClienteRed;
        Red = redAntes;
        PreparaPartida();
    }
}

// The rule window's own exit tells the clients of a change that ends the game (the settings,
// then 08); the bar then starts the new game, whose start sends the settings with the new
// game code. Each client is told once: a second 08 would start its new game twice.
TEST_F(BotoneraMesa, UnCambioDeNormasQueAcabaLaPartidaEnRedSeAvisaUnaVez) {
    RedAnotada red;
    RedJuego* redAntes = Red;
    Red = &red;
    EnPausa(3, 6);
    TodasLasVentanas();
    JugarEnRed = Verdadero;
    ModoRed = AdministradorRed;
    Laterales.AbreNormas = [] {
        const FotoNormas foto = AbreFotoNormas();
        SelFichas = SelOchoFichas;  // the user's change, accepted at the exit's question
        NumFichas = 8;
        EXPECT_TRUE(SalidaNormas(foto));
    };
    Entero turno = 0, numero = 0;
    AnotaPrimeraPausa(turno, numero);
    Pulsa(BotonNormas);
    EXPECT_EQ(numero, 1) << "a new game was started";
    EXPECT_EQ(FichasEspera[turno] + FichasCasa[turno], 8) << "with the new piece count";
    EXPECT_EQ(red.enviado, (std::vector<std::string>{"11", "08", "11"}));
    JugarEnRed = Falso;
    ModoRed = ClienteRed;
    Red = redAntes;
    PreparaPartida();
}

// A lost connection always offers a new one, even while button 2 shows the no-drop pointer.
TEST_F(BotoneraMesa, LaReconexionAbreLosAjustesAunqueElBotonEsteDeshabilitado) {
    int abiertas = 0;
    TodasLasVentanas();
    Laterales.AbrePersonal = [&] { ++abiertas; };
    EnPausa(1, 4);
    EsperandoTirada = Falso;
    EsperandoJugada = Verdadero;
    EXPECT_EQ(Puntero(BotonPersonal), CursorProhibido);
    GanchosMesa->AbreAjustes();
    EXPECT_EQ(abiertas, 0);
    GanchosMesa->AbrePersonalParaReconectar();
    EXPECT_EQ(abiertas, 1);
}

TEST_F(BotoneraMesa, ElClienteDeRedYElTutorSoloAvisan) {
    JugarEnRed = Verdadero;
    ModoRed = ClienteRed;
    PartidaEnCurso = Verdadero;
    EsperandoMensajeRed = Verdadero;
    Pulsa(BotonNueva);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].titulo, "Partida en red");
    EXPECT_EQ(servicios.mensajes[0].lineas, 3);
    EXPECT_EQ(servicios.mensajes[0].tema, 5100);

    EnPausa(1, 4);
    EsperandoTirada = Falso;
    EsperandoJugada = Verdadero;
    Pulsa(BotonTutor);
    EXPECT_EQ(servicios.mensajes.back().texto,
              "Cuando se juega una partida en red no puede utilizar el Tutor de Juego ninguno "
              "de los jugadores.");
    EXPECT_EQ(servicios.Sonidos(12), 0);

    JugarEnRed = Falso;
    JugadaElegida.CasillaOrigen = 0;
    servicios.esperas.clear();
    Pulsa(BotonTutor);
    EXPECT_EQ(servicios.esperas.front(), 420);
    EXPECT_EQ(servicios.Sonidos(12), 3) << "the tutor's pointer blinks three times";
}

TEST_F(BotoneraMesa, SalirSinPartidaGuardaYTermina) {
    std::ofstream(fs::path(Carpeta) / FicheroAntesDeRed) << "x";
    Pulsa(BotonSalir);
    EXPECT_TRUE(servicios.mensajes.empty()) << "nothing to ask";
    EXPECT_EQ(cierres.size(), 1u);
    EXPECT_TRUE(Existe(FicheroConfiguracion));
    EXPECT_FALSE(Existe(FicheroAntesDeRed));
}

TEST_F(BotoneraMesa, SalirRechazadoOCanceladoSigue) {
    EnPausa(1, 4);
    servicios.respuestas = {false};
    Pulsa(BotonSalir);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].titulo, "Posponer la partida en curso");
    EXPECT_TRUE(cierres.empty());
    EXPECT_FALSE(Existe(FicheroConfiguracion));

    EsperandoTirada = Falso;  // the turn loop is busy: exit cannot be pressed
    Pulsa(BotonSalir);
    EXPECT_EQ(servicios.mensajes.size(), 1u);

    // The window's close box (start-up ties it to this call) takes the exit button's road,
    // whatever pointer the button showed last.
    EnPausa(1, 4);
    ASSERT_EQ(CursorDe(mesa->botonera.Pic_Boton(BotonSalir)), "Prohibido");
    SalidaPorCierre();
    EXPECT_EQ(servicios.mensajes.size(), 2u);
    EXPECT_EQ(cierres.size(), 1u);
}

TEST_F(BotoneraMesa, SalirRebobinaUnaTiradaInterrumpida) {
    struct Caso {
        const char* nombre;
        bool nuevaTirada, eligiendo, registroViejoInicia;
        Entero dobles;
        Entero numJugadas, numDobles, casilla;
    };
    // Seat 2 threw a double at move 5 and again at move 6, which it played with moves 6 and 7.
    const Caso casos[] = {
        {"choosing the third value", false, true, false, 2, 6, 1, 39},
        {"the next record left from an older game", false, true, true, 2, 6, 1, 39},
        // The throw being chosen for, after two doubles, cannot be a third: the seat had two.
        {"first choice of the throw", true, true, false, 2, 8, 2, 48},
        {"the pause before the throw", true, false, false, 2, 8, 2, 48},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaPartida();
        CincoJugadas();
        Juega(2, 1, 42, TipoCuentaValor, true, c.dobles);
        Juega(2, 1, 48, TipoCuentaValor, false, c.dobles);
        ASSERT_EQ(NumJugadas, 8);
        Jugadas[8].InicioTirada = c.registroViejoInicia ? 1 : 0;
        PartidaEnCurso = Verdadero;
        NuevaTirada = Bandera(c.nuevaTirada);
        EsperandoJugada = Bandera(c.eligiendo);
        EsperandoTirada = Bandera(!c.eligiendo);
        NumDobles = c.dobles;
        Turno = 2;
        RebobinaTirada();
        EXPECT_EQ(NumJugadas, c.numJugadas);
        EXPECT_EQ(NumDobles, c.numDobles);
        EXPECT_EQ(Posicion[2][1], c.casilla);
        EXPECT_EQ(Turno, 2);
        EXPECT_FALSE(SinRecorrido);
    }
}

// The exit during the first choice of a throw keeps the count of sixes or doubles the seat had
// before that throw, which the throw itself may have changed either way: an extra throw after
// a six that is no six must not forget the six before it, and a seat's first throw of a turn
// starts from none, whatever the seat before it ended with.
TEST_F(BotoneraMesa, SalirEnLaPrimeraEleccionGuardaLosSeisesDeAntesDeLaTirada) {
    struct Caso {
        const char* nombre;
        Entero turno, doblesTrasTirar, doblesAntes;
    };
    // Move 5: seat 2 took a piece out with its first six; move 6 is being chosen.
    const Caso casos[] = {
        {"seat 2's extra throw, no six", 2, 0, 1},
        {"seat 2's extra throw, a second six", 2, 2, 1},
        {"seat 3's first throw, a six", 3, 1, 0},
        {"seat 3's first throw, no six", 3, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaPartida();
        CincoJugadas();
        ASSERT_EQ(NumJugadas, 6);
        ASSERT_EQ(Jugadas[5].NumDobles, 1);
        PartidaEnCurso = Verdadero;
        NuevaTirada = Verdadero;
        EsperandoJugada = Verdadero;
        EsperandoTirada = Falso;
        Turno = c.turno;
        NumDobles = c.doblesTrasTirar;
        RebobinaTirada();
        EXPECT_EQ(NumJugadas, 6) << "no move of the throw to undo";
        EXPECT_EQ(NumDobles, c.doblesAntes);
    }
}

}  // namespace
