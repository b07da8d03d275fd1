// The exit of the players-and-settings window, without a display: for each kind of change
// the question asked (or not), what Aceptar and Cancelar leave, the requests left for the
// button bar, the stops that keep the window open, and what the exit sends and redraws.
#include <fstream>
#include <functional>
#include <sstream>

#include "PersonalFixture.h"
#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "table/Botonera.h"
#include "windows/ReglasPersonal.h"

namespace {

using personal::AjustesPersonal;

// One message the exit is expected to show. Type 1 is a notice, which takes no answer from the
// script; type 2 is a question and takes one. A null text leaves the wording out of the comparison
// in Ejecuta.
struct Pregunta {
    const char* titulo;
    Entero lineas, tipo, tema;
    const char* texto = nullptr;  // the address notice's text depends on the seat
};
// The texts are compared character for character, so the doubled blanks inside them are part of
// the expectation and must not be tidied.
const Pregunta M4{"Número de Jugadores", 3, 1, 2123,
                  "Ha  modificado  los  jugadores  activados,  pero  debe haber como mínimo dos "
                  "jugadores activados para poder jugar una partida."};
const Pregunta M5{"Número de Jugadores en Red", 6, 1, 5100,
                  "Tiene activado el selector Jugar en Red y ha seleccionado Administrador en "
                  "el de  Modo de juego en red,  pero  no  ha seleccionado el valor  Remoto  en "
                  "el  Control del Juego  de ninguno  de  los  jugadores.  Debe haber como  "
                  "mínimo  un jugador activado en  Remoto  para poder jugar una partida en Red."};
const Pregunta M6{"Jugar en red", 5, 2, 2133,
                  "Ha modificado el selector Jugar en red,  por lo que se dará por  finalizada  "
                  "la  partida   actual  y  comenzará  una  nueva partida con el valor "
                  "seleccionado.  Pulse el  botón  Aceptar para comenzar la nueva partida. Si "
                  "pulsa el botón Cancelar no se modificará el valor y continuará la partida en "
                  "juego."};
const Pregunta M7{"Restaurar situación anterior", 4, 2, 5100,
                  "Ha terminado de jugar en red. ¿Desea restaurar la situación que había antes "
                  "de entrar en red?.  Pulse  el  botón  Aceptar para volver a la situación "
                  "anterior.  Pulse el  botón  Cancelar para iniciar una nueva partida con los "
                  "valores actuales."};
const Pregunta M8{"Modo de juego en red", 6, 2, 2134,
                  "Ha modificado el Modo de juego en red, por lo que se dará por  finalizada  "
                  "la  partida  actual   y   comenzará  una  nueva partida  con  el  modo  "
                  "actualmente seleccionado.  Pulse  el botón  Aceptar  para comenzar la nueva "
                  "partida.  Si pulsa el botón Cancelar no se modificará el Modo de juego en "
                  "red y continuará la partida en juego."};
const Pregunta M9{"Control del juego", 6, 2, 2124,
                  "Ha modificado el  Control del juego  de algún jugador, por lo que se dará "
                  "por  finalizada  la  partida  actual   y   comenzará  una  nueva partida  "
                  "con  el valor  actualmente  seleccionado.  Pulse  el botón  Aceptar  para "
                  "comenzar la nueva partida.  Si pulsa el botón Cancelar no se modificará el "
                  "Control de juego  y continuará la partida actual."};
const Pregunta M10{"Control del juego", 5, 2, 2124,
                   "Ha cambiado el  Control del juego de un jugador pasándolo de   Remoto   a   "
                   "Automático ,  por lo que se va a proceder a desconectarlo  de  la  partida.  "
                   "Pulse el botón  Aceptar  para desconectar al jugador.  Si  pulsa  el  botón  "
                   "Cancelar  no se modificará el Control de juego y continuará la partida."};
const Pregunta M11{"Jugadores Activados", 6, 2, 2123,
                   "Ha modificado los jugadores activados, por lo que se dará por  finalizada  "
                   "la  partida  actual   y  comenzará  una  nueva partida   con   los   "
                   "jugadores   actualmente   seleccionados. Pulse el botón  Aceptar para "
                   "comenzar la nueva partida. Si pulsa  el  botón  Cancelar  no se modificarán "
                   "los jugadores activados y continuará la partida en juego."};
const Pregunta M12{"Dirección IP", 6, 1, 2127};
const Pregunta M13{"Modo de juego en red", 6, 2, 2127,
                   "Ha modificado alguna  Dirección IP ,  por lo que se dará por finalizada la "
                   "partida actual  y  comenzará una nueva  partida con las nuevas direcciones "
                   "IP. Pulse el botón  Aceptar  para comenzar la nueva partida. Si pulsa el "
                   "botón Cancelar no se modificará ninguna  dirección  IP  y  continuará  la  "
                   "partida en juego."};
const Pregunta M14{"Sentido del juego", 6, 2, 2128,
                   "Ha modificado el valor del selector  'Sentido del juego' , por lo  que  "
                   "finalizará  la  partida actual  y  comenzará una nueva partida  con  el  "
                   "valor  actualmente  seleccionado.   Pulse  el botón  Aceptar  para comenzar "
                   "la nueva partida.  Si pulsa el botón  Cancelar  no  se  modificará  el  "
                   "sentido  del  juego  y continuará la partida actual."};

struct Peticiones {
    bool nueva = false, reiniciar = false, restaurar = false;
};
constexpr Peticiones kNinguna{};
constexpr Peticiones kNueva{true, false, false};
constexpr Peticiones kReinicia{false, true, false};
constexpr Peticiones kNuevaEnRed{true, true, false};
constexpr Peticiones kRestaura{false, false, true};

// One visit to the window, run by Ejecuta. What belongs to the opening goes in antes, because the
// copy that refusals go back to is taken between antes and cambios; a change placed in antes would
// not be seen as a change. cierra is the value the exit returns, false when it stops and the
// window stays open.
struct Caso {
    const char* nombre;
    std::function<void()> antes;    // the settings when the window opens
    std::function<void()> cambios;  // what the user changed in it
    std::deque<bool> respuestas;
    std::vector<Pregunta> preguntas;
    bool cierra;
    Peticiones peticiones;
    std::function<void()> comprueba;
};

// Stands for no action in antes and cambios, which Ejecuta calls without a test; an empty
// std::function would throw there. Only comprueba may be nullptr.
void Nada() {}
// The window rebuilds its panel after a change of network play or role, which normalises the
// seats' controls.
void ActivaRed(Entero modo) {
    JugarEnRed = Verdadero;
    ModoRed = modo;
    NormalizaControles();
}

// Administrator chosen in the window, with seat 1 remote at a good address.
void AdministradorConUnRemoto() {
    // The exit needs the two lines after this one to get past its checks: an administrator with no
    // remote seat is stopped by M5, and a remote seat whose address is still empty from SetUp by
    // M12.
    ActivaRed(1);
    ControlJugador[1] = ControlRemoto;
    DireccionIP[1] = "10.0.0.5";
}

std::string LineaConfiguracion() {
    std::ifstream f(std::filesystem::path(Carpeta) / FicheroConfiguracion, std::ios::binary);
    std::string linea;
    std::getline(f, linea);
    return linea;
}

class SalidaPersonal : public AjustesPersonal {
  protected:
    // The settings file written by an accepted role change: the game on the board, network or
    // local, would come back at the next start with network play on and nobody connected.
    static void FicheroSinPartida() {
        ASSERT_TRUE(Existe(FicheroConfiguracion));
        const std::string linea = LineaConfiguracion();
        // substr throws when it starts beyond the end, so the length is asserted first; more than
        // 872 bytes guarantees the two at 870 and 871.
        ASSERT_GT(linea.size(), 872u);
        // Position 870 of the record, after the line's opening quote.
        EXPECT_NE(linea.substr(870, 2), "-1") << "the next start would resume it";
        EXPECT_TRUE(PartidaEnCurso) << "the game itself is not touched";
    }
    // Plays one visit: settings, copy, normalisation, changes, exit. The copy comes before
    // NormalizaControles, so a refused change goes back to the settings as antes left them and not
    // to the normalised ones.
    void Ejecuta(const Caso& c) {
        SCOPED_TRACE(c.nombre);
        c.antes();
        const CopiaPersonal copia = TomaCopiaPersonal();
        NormalizaControles();
        c.cambios();
        servicios.respuestas = c.respuestas;
        // The leading :: is needed because inside this class the plain name means the class and
        // not the function under test.
        EXPECT_EQ(::SalidaPersonal(copia), c.cierra);
        ASSERT_EQ(servicios.mensajes.size(), c.preguntas.size());
        for (size_t i = 0; i < c.preguntas.size(); ++i) {
            const personal::MensajeVisto& m = servicios.mensajes[i];
            EXPECT_EQ(Utf8(m.titulo), c.preguntas[i].titulo) << i;
            EXPECT_EQ(m.lineas, c.preguntas[i].lineas) << i;
            EXPECT_EQ(m.tipo, c.preguntas[i].tipo) << i;
            EXPECT_EQ(m.tema, c.preguntas[i].tema) << i;
            if (c.preguntas[i].texto) EXPECT_EQ(Utf8(m.texto), c.preguntas[i].texto) << i;
        }
        // A left-over answer means a question was skipped. The opposite, too few answers, does not
        // show here, because the spy then answers true; the message count above catches it.
        EXPECT_TRUE(servicios.respuestas.empty()) << "an answer was not asked for";
        EXPECT_EQ(NuevaPartida != Falso, c.peticiones.nueva);
        EXPECT_EQ(ReiniciarRed != Falso, c.peticiones.reiniciar);
        EXPECT_EQ(RestaurarAnterior != Falso, c.peticiones.restaurar);
        ASSERT_FALSE(servicios.sonidos.empty());
        EXPECT_EQ(servicios.sonidos.front(), 9);
        // front and back are undefined on an empty vector, hence the stop here. The two cursors
        // are expected on stopped exits too, so an early return that does not set Flecha again
        // fails.
        ASSERT_FALSE(servicios.cursores.empty());
        EXPECT_EQ(servicios.cursores.front(), "RelojArena");
        EXPECT_EQ(servicios.cursores.back(), "Flecha");
        if (c.comprueba) c.comprueba();
    }
    void EjecutaTodos(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            // Google Test calls SetUp once per test and not per case. TearDown comes first to
            // remove the previous folder and put Carpeta back; otherwise SetUp would save the
            // temporary folder as the one to return to. The framework's own TearDown ends the last
            // case.
            TearDown();
            SetUp();
            Ejecuta(c);
        }
    }
    bool EnRegistro(const std::string& s) const {
        return std::find(registro.begin(), registro.end(), s) != registro.end();
    }
};

// The seat counts come first, and their notices stop the exit without undoing anything the user
// did. Handing both remote seats to the computer gives M5 and no question about the controls. With
// two seats left the window closes and, as no game is in progress, a new one is requested without
// a question.
TEST_F(SalidaPersonal, CuentaJugadoresYRemotosAntesDeNada) {
    EjecutaTodos({
        {"one active seat",
         Nada,
         [] { EstadoJugador[2] = EstadoJugador[3] = EstadoJugador[4] = EstadoDesactivado; },
         {},
         {M4},
         false,
         kNinguna,
         [] { EXPECT_EQ(EstadoJugador[2], EstadoDesactivado) << "nothing is put back"; }},
        {"two active seats close the window",
         Nada,
         [] { EstadoJugador[3] = EstadoJugador[4] = EstadoDesactivado; },
         {},
         {},
         true,
         kNueva,
         [] { EXPECT_EQ(NumJugadores, 2); }},
        {"nothing changed", Nada, Nada, {}, {}, true, kNinguna, nullptr},
        {"administrator without a remote seat",
         [] { EnRed(1); },
         [] { ControlJugador[1] = ControlJugador[2] = ControlOrdenador; },
         {},
         {M5},
         false,
         kNinguna,
         [] { EXPECT_EQ(NumJugadoresRed, 0); }},
    });
}

// M6 and M8 are asked even when antes starts no game, unlike the questions about active seats and
// remote controls. When the network switch and the role both change, M6 alone covers them. M7
// follows an accepted M6 that leaves the network: Aceptar restores, Cancelar starts a new game.
// The first case gives seat 4 an address because SetUp empties them and a client's exit would stop
// on it.
TEST_F(SalidaPersonal, CambioDeRedYDeModo) {
    EjecutaTodos({
        {"network switched on, accepted",
         [] { DireccionIP[4] = "10.0.0.1"; },
         [] { ActivaRed(2); },
         {true},
         {M6},
         true,
         kReinicia,
         nullptr},
        {"network switched on as administrator, refused: the normalisation is undone too",
         [] { ControlJugador[1] = ControlPersona, TutorAutomatico = Verdadero; },
         [] {
             // The normalisation takes seat 1 from the person and turns the tutor off before the
             // question is even asked. Refusing therefore has to restore more than the switch and
             // the role: seat 1 and the tutor changed without the user touching them.
             ActivaRed(1);
             ControlJugador[2] = ControlRemoto;
         },
         {false},
         {M6},
         true,
         kNinguna,
         [] {
             EXPECT_FALSE(JugarEnRed);
             EXPECT_EQ(ModoRed, 2);
             EXPECT_EQ(ControlJugador[1], ControlPersona);
             EXPECT_EQ(ControlJugador[2], ControlOrdenador);
             EXPECT_EQ(ControlJugador[4], ControlPersona);
             EXPECT_TRUE(TutorAutomatico);
         }},
        {"network switched off, situation before restored",
         [] { EnRed(2); },
         [] { JugarEnRed = Falso, NormalizaControles(); },
         {true, true},
         {M6, M7},
         true,
         kRestaura,
         nullptr},
        {"network switched off, a new game instead",
         [] { EnRed(2); },
         [] { JugarEnRed = Falso, NormalizaControles(); },
         {true, false},
         {M6, M7},
         true,
         kNueva,
         nullptr},
        {"network and role changed in one visit: no role question",
         Nada,
         AdministradorConUnRemoto,
         {true},
         {M6},
         true,
         kNuevaEnRed,
         [] { EXPECT_TRUE(Existe(FicheroConfiguracion)); }},
        {"role changed during a network game, accepted",
         [] {
             EnRed(2);
             EnPartida();
         },
         AdministradorConUnRemoto,
         {true},
         {M8},
         true,
         kNuevaEnRed,
         FicheroSinPartida},
        {"network and role changed during a local game: the file holds no game to resume",
         [] { EnPartida(); },
         AdministradorConUnRemoto,
         {true},
         {M6},
         true,
         kNuevaEnRed,
         FicheroSinPartida},
        {"role changed, refused: role, every seat's control and the tutor back",
         [] {
             EnRed(2);
             TutorAutomatico = Verdadero;
             ControlJugador[3] = ControlPersona;
         },
         [] {
             ActivaRed(1);
             ControlJugador[1] = ControlRemoto;
         },
         {false},
         {M8},
         true,
         kNinguna,
         [] {
             EXPECT_EQ(ModoRed, 2);
             EXPECT_EQ(ControlJugador[1], ControlOrdenador);
             EXPECT_EQ(ControlJugador[3], ControlPersona);
             EXPECT_TRUE(TutorAutomatico);
             EXPECT_FALSE(Existe(FicheroConfiguracion));
         }},
    });
}

// Checks the order in the log: the network closes after the first question is accepted and before
// the second is shown. The messages alone could not show this, since CierraRed reaches only the
// shared log.
TEST_F(SalidaPersonal, DejarLaRedLaCierraAntesDePreguntarPorRestaurar) {
    EnRed(2);
    const CopiaPersonal copia = TomaCopiaPersonal();
    JugarEnRed = Falso;
    servicios.respuestas = {true, true};
    EXPECT_TRUE(::SalidaPersonal(copia));
    EXPECT_EQ(registro, (std::vector<std::string>{"M:Jugar en red", "CierraRed",
                                                  "M:Restaurar situación anterior"}));
}

TEST_F(SalidaPersonal, AsientosRemotosEnElAdministrador) {
    auto conTercera = [](bool partida) {
        // partida is captured by value because the returned function runs later, in Ejecuta, when
        // this call has ended and a reference would dangle.
        return [partida] {
            EnRed(1);
            // EnRed(1) gives addresses to seats 1 and 2 only. Without one here, making seat 3
            // remote would end in the address notice and not in the result each case expects.
            DireccionIP[3] = "10.0.0.3";
            if (partida) EnPartida();
        };
    };
    // A question about a control needs a game past its first move: at move 5 it is asked, while at
    // move 1 or with no game the seat becomes remote silently, with the same requests as after
    // Aceptar. The last case shows that activity is judged at the opening: a seat inactive then is
    // passed over even if its control changes.
    EjecutaTodos({
        {"a seat became remote during a game, accepted",
         conTercera(true),
         [] { ControlJugador[3] = ControlRemoto; },
         {true},
         {M9},
         true,
         kNuevaEnRed,
         nullptr},
        {"a seat became remote, refused",
         conTercera(true),
         [] { ControlJugador[3] = ControlRemoto; },
         {false},
         {M9},
         true,
         kNinguna,
         [] { EXPECT_EQ(ControlJugador[3], ControlOrdenador); }},
        {"a seat became remote with no game: nothing asked",
         conTercera(false),
         [] { ControlJugador[3] = ControlRemoto; },
         {},
         {},
         true,
         kNuevaEnRed,
         nullptr},
        {"the first move of a game asks nothing",
         [] { EnRed(1), DireccionIP[3] = "10.0.0.3", EnPartida(1); },
         [] { ControlJugador[3] = ControlRemoto; },
         {},
         {},
         true,
         kNuevaEnRed,
         nullptr},
        {"a remote seat handed to the computer, refused",
         conTercera(true),
         [] { ControlJugador[2] = ControlOrdenador; },
         {false},
         {M10},
         true,
         kNinguna,
         [] {
             EXPECT_EQ(ControlJugador[2], ControlRemoto);
             EXPECT_FALSE(DesconectarRemoto);
         }},
        {"a seat inactive at the opening is not looked at",
         [] { EnRed(1), EstadoJugador[3] = EstadoDesactivado, EnPartida(); },
         [] { ControlJugador[3] = ControlRemoto; },
         {},
         {},
         true,
         kNinguna,
         nullptr},
    });
}

// The game goes on: seat 2 is closed, the settings are then sent, and no new game is requested.
// DesconectarRemoto is on while the seat closes, which the spy notes inside the call, and the
// check after the exit finds it off.
TEST_F(SalidaPersonal, AsientoQueDejaDeSerRemotoSeDesconectaSinPreguntaYSeAvisaALosClientes) {
    EnRed(1);
    EnPartida();
    const CopiaPersonal copia = TomaCopiaPersonal();
    ControlJugador[2] = ControlOrdenador;
    servicios.respuestas = {true};
    EXPECT_TRUE(::SalidaPersonal(copia));
    EXPECT_EQ(registro, (std::vector<std::string>{"M:Control del juego", "Cierra 2", "11"}));
    EXPECT_EQ(red.desconectandoAlCerrar, std::vector<Entero>{Verdadero})
        << "the close handler must ask nothing";
    EXPECT_FALSE(DesconectarRemoto);
    EXPECT_FALSE(NuevaPartida);
}

TEST_F(SalidaPersonal, JugadoresActivados) {
    EjecutaTodos({
        {"changed during a game, accepted",
         [] { EnPartida(); },
         [] { EstadoJugador[3] = EstadoDesactivado; },
         {true},
         {M11},
         true,
         kNueva,
         nullptr},
        {"changed during a network game, accepted",
         [] {
             EnRed(1);
             EnPartida();
         },
         [] { EstadoJugador[3] = EstadoDesactivado; },
         {true},
         {M11},
         true,
         kNuevaEnRed,
         nullptr},
        {"refused in a pairs game: four seats and pairs kept",
         [] {
             ModoJuego = ModoParejas;
             EnPartida();
         },
         [] { EstadoJugador[3] = EstadoDesactivado; },
         {false},
         {M11},
         true,
         kNinguna,
         [] {
             // Dropping seat 3 leaves three players, too few for pairs. After Cancelar the count
             // and the mode have to agree with the restored seat, so four players and pairs are
             // checked along with it.
             EXPECT_EQ(EstadoJugador[3], EstadoActivado);
             EXPECT_EQ(NumJugadores, 4);
             EXPECT_EQ(ModoJuego, 2);
         }},
        {"changed with no game: nothing asked, pairs given up",
         [] { ModoJuego = ModoParejas; },
         [] { EstadoJugador[3] = EstadoDesactivado; },
         {},
         {},
         true,
         kNueva,
         [] {
             EXPECT_EQ(ModoJuego, 1);
             EXPECT_EQ(NumJugadores, 3);
         }},
    });
}

TEST_F(SalidaPersonal, DireccionesComprobadasYCambiadas) {
    // Common ending of the M12 notice; each case puts in front the part that says whose address is
    // bad. The cases capture it by reference, which holds because EjecutaTodos runs them before
    // this function ends.
    const std::string texto12 =
        " no tiene el formato previsto.\r\n\r\nEl número IP se forma con cuatro cifras  de  3  "
        "dígitos como máximo cada una y separadas por puntos. Ninguna de las cuatro cifras "
        "puede superar el número 255.";
    // In the third case the address loses its three blanks, passes the check, and differs from the
    // one at the opening, which brings M13 even without a game.
    EjecutaTodos({
        {"the first bad remote address stops the exit; later ones untested",
         [] { EnRed(1); },
         [] {
             // The leading blank in seat 2's address works as a marker. A tested address loses its
             // blanks, so finding this one untouched proves that the checking stopped at seat 1.
             DireccionIP[1] = "1.2.3";
             DireccionIP[2] = " 10.0.0.2";
         },
         {},
         {M12},
         false,
         kNinguna,
         [&] {
             EXPECT_EQ(Utf8(servicios.mensajes[0].texto),
                       "La Dirección IP remota de Alira" + texto12);
             EXPECT_EQ(DireccionIP[2], " 10.0.0.2");
         }},
        {"a client's bad administrator address",
         [] { EnRed(2); },
         [] { DireccionIP[4] = "1.2.3.4x"; },
         {},
         {M12},
         false,
         kNinguna,
         [&] {
             EXPECT_EQ(Utf8(servicios.mensajes[0].texto),
                       "La  Dirección  IP  del Administrador" + texto12);
         }},
        {"blanks inside and around are dropped and it passes",
         [] { EnRed(2); },
         [] { DireccionIP[4] = " 10.0. 0.7 "; },
         {true},
         {M13},
         true,
         kNuevaEnRed,
         [] { EXPECT_EQ(DireccionIP[4], "10.0.0.7"); }},
        {"changed address refused",
         [] { EnRed(2); },
         [] { DireccionIP[4] = "10.0.0.9"; },
         {false},
         {M13},
         true,
         kNinguna,
         [] { EXPECT_EQ(DireccionIP[4], "192.168.1.20"); }},
        {"an inactive remote seat's address is not tested",
         [] { EnRed(1); },
         [] {
             // Seat 3 is remote but inactive, so its impossible address brings no notice. The
             // change of active seats still counts, and with no game under way it requests the new
             // game and the network restart without a question.
             EstadoJugador[3] = EstadoDesactivado;
             ControlJugador[3] = ControlRemoto;
             DireccionIP[3] = "nada";
         },
         {},
         {},
         true,
         kNuevaEnRed,
         nullptr},
    });
}

TEST_F(SalidaPersonal, SentidoColoresNombresYParejas) {
    EjecutaTodos({
        {"direction changed during a game, accepted",
         [] { EnPartida(); },
         [] { SentidoJuego = SentidoDirecto, CalculaSentido(); },
         {true},
         {M14},
         true,
         kNueva,
         nullptr},
        {"direction changed, refused: its step changes sign back",
         [] { EnPartida(); },
         [] { SentidoJuego = SentidoDirecto, CalculaSentido(); },
         {false},
         {M14},
         true,
         kNinguna,
         [] {
             // Two values describe the direction, the choice and its step, and Cancelar has to
             // bring back both. Direct play steps by 1 and the opening's direction by -1, so
             // restoring the choice alone would leave the step pointing the wrong way.
             EXPECT_EQ(SentidoJuego, 2);
             EXPECT_EQ(Sentido, -1);
         }},
        {"direction changed during the first move: kept, nothing asked",
         [] { EnPartida(1); },
         [] { SentidoJuego = SentidoDirecto, CalculaSentido(); },
         {},
         {},
         true,
         kNinguna,
         [] { EXPECT_EQ(Sentido, 1); }},
        {"direction changed with a new game already asked for",
         [] { EnPartida(); },
         [] {
             // The accepted change of seats already brings a new game, so M14 is not asked on top:
             // one answer is scripted and one message expected.
             SentidoJuego = SentidoDirecto, CalculaSentido();
             EstadoJugador[2] = EstadoDesactivado;
         },
         {true},
         {M11},
         true,
         kNueva,
         nullptr},
        {"names lose their outer blanks",
         Nada,
         [] { NombreJugador[1] = " Ana Sol "; },
         {},
         {},
         true,
         kNinguna,
         [] { EXPECT_EQ(NombreJugador[1], "Ana Sol"); }},
    });
}

TEST_F(SalidaPersonal, MesaRedibujadaConColoresNuevosYLimpiaMientrasEsperaJugadores) {
    const CopiaPersonal copia = TomaCopiaPersonal();
    // The copy holds 0, so 1 counts as new colours. The board is drawn before the pieces are
    // placed, and the log fixes that order.
    GiroColores = 1;
    EXPECT_TRUE(::SalidaPersonal(copia));
    EXPECT_EQ(registro, (std::vector<std::string>{"DibujaTablero", "ColocaFichas"}));

    registro.clear();
    EsperandoConexiones = Verdadero;
    // A fresh copy already holds the new colours, so nothing has changed in this second exit. The
    // clearing comes only from waiting for players, and the board is not redrawn.
    EXPECT_TRUE(::SalidaPersonal(TomaCopiaPersonal()));
    EXPECT_EQ(registro, std::vector<std::string>{"LimpiaMesa"});
}

TEST_F(SalidaPersonal, AdministradorEnviaLaConfiguracionSoloSiSigueLaPartida) {
    struct CasoEnvio {
        const char* nombre;
        std::function<void()> cambio;
        bool envia;
    };
    // The settings go out when something the clients see has changed and the game continues. Speed
    // and sound count as local, and a name differing only in letter case is no change. The last
    // case changes a level too, yet sends nothing, because the seat change asks for a new game.
    const CasoEnvio casos[] = {
        {"nothing the clients see", [] { VelocidadJuego = 90, SonidoActivo = Falso; }, false},
        {"a level", [] { NivelJugador[3] = 80; }, true},
        {"a character", [] { CaracterJugador[4] = CaracterAgresivo; }, true},
        {"the pause", [] { PausaJugadas = Falso; }, true},
        {"a name", [] { NombreJugador[4] = "Pepe"; }, true},
        {"a name only in letter case", [] { NombreJugador[4] = "ORSO"; }, false},
        {"a direction change during the first move", [] { SentidoJuego = SentidoDirecto; }, true},
        {"a new game asked for", [] { NivelJugador[3] = 80, EstadoJugador[3] = EstadoDesactivado; },
         false},
    };
    for (const CasoEnvio& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        EnRed(1);
        EnPartida(1);
        const CopiaPersonal copia = TomaCopiaPersonal();
        c.cambio();
        EXPECT_TRUE(::SalidaPersonal(copia));
        EXPECT_EQ(std::count(registro.begin(), registro.end(), "11"), c.envia ? 1 : 0);
    }
    // A client never sends the settings.
    TearDown();
    SetUp();
    EnRed(2);
    const CopiaPersonal copia = TomaCopiaPersonal();
    NombreJugador[4] = "Pepe";
    EXPECT_TRUE(::SalidaPersonal(copia));
    EXPECT_FALSE(EnRegistro("11"));
}

TEST_F(SalidaPersonal, PulsacionDetenidaNoDejaPeticionesALaSiguiente) {
    // Network switched on as a client with a bad address: the exit stops after the network
    // question has asked for a new connection phase.
    const CopiaPersonal copia = TomaCopiaPersonal();
    // No answer is scripted, so the spy accepts the network question. The exit then requests a
    // restart, reaches the address check and stops there, which leaves ReiniciarRed on with the
    // window still open.
    ActivaRed(2);
    DireccionIP[4] = "1..2.3.4";
    EXPECT_FALSE(::SalidaPersonal(copia));
    EXPECT_EQ(Titulos(), (std::vector<std::string>{"Jugar en red", "Dirección IP"}));
    EXPECT_TRUE(ReiniciarRed) << "a stop keeps what the steps before it did";

    // The user thinks again and switches network play off: nothing is left to do.
    JugarEnRed = Falso;
    // The second press uses the same copy, because the window has not been opened again. Measured
    // against it nothing has changed, so the requests of the stopped press must be cleared by this
    // exit itself. The message list is not emptied between the two, hence still 2.
    EXPECT_TRUE(::SalidaPersonal(copia));
    EXPECT_FALSE(ReiniciarRed);
    EXPECT_FALSE(NuevaPartida);
    EXPECT_FALSE(RestaurarAnterior);
    EXPECT_EQ(servicios.mensajes.size(), 2u);
}

}  // namespace
