// A new game: the setting-up, the start question, the draw with its ties, the game code of a
// network administrator and the draw of a client from the administrator's throws.
#include <string>
#include <vector>

#include "PartidaDePrueba.h"
#include "engine/NuevaPartida.h"
#include "engine/Partida.h"

namespace {

// The dice drawn last before each pause of `espera` ms, in order.
std::vector<prueba::MesaDePrueba::Dados> DrawnBefore(const prueba::MesaDePrueba& mesa,
                                                     const std::string& espera) {
    std::vector<prueba::MesaDePrueba::Dados> v;
    size_t dibujados = 0;
    for (const std::string& e : prueba::diario) {
        if (e == "D") ++dibujados;
        if (e == espera && dibujados > 0) v.push_back(mesa.dados[dibujados - 1]);
    }
    return v;
}

// Seats for which the dice were thrown, in order: the seat of each throw's first frame (drawn
// just before the pause of 63 ms).
std::vector<Entero> SeatsThrown(const prueba::MesaDePrueba& mesa) {
    std::vector<Entero> v;
    for (const auto& d : DrawnBefore(mesa, "E63")) v.push_back(d.jugador);
    return v;
}

// Die 1 of each throw of the draw as it settled: drawn last before the throw's 60 ms pause.
std::vector<Entero> SettledFirstDice(const prueba::MesaDePrueba& mesa) {
    std::vector<Entero> v;
    for (const auto& d : DrawnBefore(mesa, "E60")) v.push_back(d.d1);
    return v;
}

}  // namespace

class PreparacionPartida : public PartidaDePrueba {
  protected:
    void SetUp() override {
        PartidaDePrueba::SetUp();
        // Stop each game at its first step, noting who throws first.
        servicios.alDejarCorrer = [this] {
            if (primero == 0) primero = Turno;
            PartidaEnCurso = Falso;
        };
    }
    Entero primero = 0;
};

TEST_F(PreparacionPartida, SorteoConEmpateEntreDosDeTresAsientosEnOrdenInverso) {
    NumDados = 2;
    EstadoJugador[1] = EstadoDesactivado;
    NumJugadores = 3;
    SentidoJuego = SentidoInverso;
    CalculaSentido();
    ProgramaTiradas({{4, 5}, {5, 6}, {6, 5}, {2, 3}, {4, 4}});
    EXPECT_TRUE(SorteaJugadorInicial());

    EXPECT_EQ(SeatsThrown(mesa), (std::vector<Entero>{4, 3, 2, 3, 2}));
    EXPECT_EQ(Turno, 2);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].titulo, W("Sorteo del jugador que comienza"));
    EXPECT_EQ(servicios.mensajes[0].texto, W("Hay  empate  y  se  va  a  desempatar"));
    EXPECT_EQ(servicios.mensajes[0].lineas, 1);
    EXPECT_EQ(servicios.mensajes[0].tipo, 1);
}

TEST_F(PreparacionPartida, LaNuevaPartidaAnunciaAlGanadorDelSorteoQueTiraPrimero) {
    SentidoJuego = SentidoDirecto;
    CalculaSentido();
    ProgramaTiradas({{6, 0}, {4, 0}, {6, 0}, {2, 0}, {2, 0}, {5, 0}});
    EmpiezaPartida();

    EXPECT_EQ(SeatsThrown(mesa), (std::vector<Entero>{1, 2, 3, 4, 1, 3}));
    ASSERT_EQ(servicios.mensajes.size(), 3u);
    EXPECT_EQ(servicios.mensajes[0].titulo, W("Comienza la Partida"));
    EXPECT_EQ(servicios.mensajes[0].texto,
              W("Se van a tirar los dados para elegir el jugador que comienza la partida. "
                "Pulse el botón  Aceptar para comenzar el sorteo o el botón  Cancelar  si desea "
                "cambiar algún  parámetro antes de comenzar la partida."));
    EXPECT_EQ(servicios.mensajes[0].lineas, 4);
    EXPECT_EQ(servicios.mensajes[0].tipo, 2);
    EXPECT_EQ(servicios.mensajes[0].tema, 4040);
    EXPECT_EQ(servicios.mensajes[1].texto, W("Hay  empate  y  se  va  a  desempatar"));
    EXPECT_EQ(servicios.mensajes[2].texto, W("Sale Nelia."));
    EXPECT_EQ(primero, 3);
    EXPECT_EQ(mesa.espera, (std::vector<Entero>{1, 2, 3, 4}));
    EXPECT_FALSE(PartidaEnCurso);
}

TEST_F(PreparacionPartida, RechazarLaPreguntaDeComienzoAbreLosAjustesYPreparaDeNuevo) {
    servicios.respuestas = {false, true};
    EmpiezaPartida();
    EXPECT_EQ(mesa.ajustesAbiertos, 1);
    EXPECT_EQ(servicios.Titulados(W("Comienza la Partida")), 2);
    EXPECT_EQ(mesa.espera, (std::vector<Entero>{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_GE(mesa.limpiezas, 2);
}

TEST_F(PreparacionPartida, UnaPartidaEmpezadaDesdeLosAjustesSustituyeAEsta) {
    servicios.respuestas = {false};
    bool dentro = false;
    mesa.alAbrirAjustes = [&] {
        // The settings window asks for a new game, which runs inside it.
        dentro = true;
        EmpiezaPartida();
        dentro = false;
    };
    EmpiezaPartida();
    EXPECT_EQ(servicios.Titulados(W("Comienza la Partida")), 2)
        << "once for this game, once for the nested one; not again afterwards";
    EXPECT_EQ(mesa.ajustesAbiertos, 1);
    EXPECT_FALSE(dentro);
}

TEST_F(PreparacionPartida, PrepararVaciaCadaRanuraYPoneCadaFichaEnSuCaja) {
    Tablero[22][1] = 11, Tablero[22][2] = 21, Tablero[22][3] = 31;
    Posicion[1][6] = 40;  // a piece of an earlier game with eight pieces
    EmpiezaPartida();
    for (Entero s = 1; s <= 3; ++s) EXPECT_EQ(Tablero[22][s], 0) << s;
    EXPECT_EQ(Posicion[1][6], 0);
    for (Entero j = 1; j <= 4; ++j) {
        EXPECT_EQ(FichasEspera[j], NumFichas);
        EXPECT_EQ(FichasCasa[j], 0);
        EXPECT_EQ(PrimeraEnEspera[j], 1);
    }
    EXPECT_EQ(CompruebaPosicion(), "");
}

// A game replaced half-way: a long move list, sixes counted, the recorder on, a move awaited
// and slow choices counted. None of it reaches the new game.
TEST_F(PreparacionPartida, LaPartidaNuevaNoHeredaNadaDeLaAnterior) {
    PartidaEnCurso = Verdadero;
    DimensionaJugadas(4 * PasoJugadas);
    NumJugadas = 150;
    Jugadas[1].Ficha = 3;
    NumDobles = 2;
    GrabadoraEncendida = Verdadero;
    EsperandoJugada = EsperandoTirada = Verdadero;
    CuentaDemoras = 4;
    struct {
        Entero numJugadas, numDobles, grabadora, jugada, tirada;
    } alPreguntar{-1, -1, -1, -1, -1};
    servicios.alMensaje = [&](const prueba::MensajeVisto& m) {
        if (m.titulo == W("Comienza la Partida"))
            alPreguntar = {NumJugadas, NumDobles, GrabadoraEncendida, EsperandoJugada,
                           EsperandoTirada};
    };
    int limite = -1;
    Entero demoras = -1, ficha = -1;
    servicios.alDejarCorrer = [&] {
        if (limite < 0) {
            limite = LimiteJugadas();
            demoras = CuentaDemoras;
            ficha = Jugadas[1].Ficha;
        }
        PartidaEnCurso = Falso;
    };
    EmpiezaPartida();

    EXPECT_EQ(alPreguntar.numJugadas, 0);
    EXPECT_EQ(alPreguntar.numDobles, 0);
    EXPECT_EQ(alPreguntar.grabadora, Falso);
    EXPECT_EQ(alPreguntar.jugada, Falso);
    EXPECT_EQ(alPreguntar.tirada, Falso);
    EXPECT_EQ(limite, PasoJugadas) << "the move list made anew";
    EXPECT_EQ(ficha, 0);
    EXPECT_EQ(demoras, 0);
}

TEST_F(PreparacionPartida, ElAdministradorSacaUnCodigoNuevoYEnviaAjustesYTiradas) {
    CodigoPartida = "0042";
    EmpiezaPartida();
    EXPECT_EQ(CodigoPartida, "0042") << "outside network play the code stays";
    EXPECT_EQ(red.configuraciones, 0);

    JugarEnRed = Verdadero;
    ModoRed = AdministradorRed;
    std::vector<std::string> codigos;
    for (int i = 0; i < 3; ++i) {
        servicios.mensajes.clear();
        red.tiradasATodos.clear();
        mesa.dados.clear();
        prueba::diario.clear();
        primero = 0;
        servicios.alMensaje = [&](const prueba::MensajeVisto& m) {
            if (m.titulo == W("Comienza la Partida")) {
                EXPECT_EQ(red.configuraciones, i + 1) << "settings sent before the question";
            }
        };
        EmpiezaPartida();
        codigos.push_back(CodigoPartida);
        ASSERT_EQ(CodigoPartida.size(), 4u);
        EXPECT_NE(CodigoPartida, "0000");
        EXPECT_GE(red.tiradasATodos.size(), 4u) << "every throw of the draw";
        std::vector<Entero> enviados;
        for (const auto& [d1, d2] : red.tiradasATodos) {
            enviados.push_back(d1);
            EXPECT_EQ(d2, 0) << "one die";
        }
        EXPECT_EQ(enviados, SettledFirstDice(mesa)) << "each throw as it settled, in order";
        EXPECT_TRUE(red.aTodos.empty()) << "throws go through the network's own builder";
    }
    EXPECT_NE(codigos[0], codigos[1]);
    EXPECT_NE(codigos[1], codigos[2]);
}

TEST_F(PreparacionPartida, ElClienteSorteaConLasTiradasDelAdministradorEnSusAsientos) {
    JugarEnRed = Verdadero;
    ModoRed = ClienteRed;
    red.giro = 2;  // administrator's seats 1, 2, 3, 4 are this machine's 3, 4, 1, 2
    SentidoJuego = SentidoDirecto;
    CalculaSentido();
    for (const char* t : {"010300", "010600", "010200", "010100"}) ColaRed.Anade(t);
    EmpiezaPartida();
    EXPECT_EQ(SeatsThrown(mesa), (std::vector<Entero>{3, 4, 1, 2}));
    EXPECT_EQ(servicios.mensajes.back().texto, W("Sale Orso."));
    EXPECT_EQ(primero, 4);
    EXPECT_EQ(servicios.mensajes[0].texto,
              W("Se van a tirar los dados para elegir el jugador que comienza la partida. "
                "Pulse el botón  Aceptar  para  comenzar  el  sorteo de salida."));
}

TEST_F(PreparacionPartida, ElSorteoDelClienteTerminaSinPartidaSiAcabaElJuegoEnRed) {
    JugarEnRed = Verdadero;
    ModoRed = ClienteRed;
    ColaRed.Anade("010300");
    PartidaEnCurso = Verdadero;  // a game was abandoned for this one
    servicios.alDejarCorrer = [] { JugarEnRed = Falso; };
    EmpiezaPartida();
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_EQ(servicios.Titulados(W("Sorteo del jugador que comienza")), 0);
    EXPECT_EQ(SeatsThrown(mesa).size(), 1u);
}

TEST_F(PreparacionPartida, ElSorteoDelClienteTiraLasTiradasQueNoCumplenLasNormas) {
    JugarEnRed = Verdadero;
    ModoRed = ClienteRed;
    red.giro = 4;
    SentidoJuego = SentidoDirecto;
    CalculaSentido();
    const long antes = MensajesDescartados;
    for (const char* t : {"010700", "010305", "01x300", "010300", "010600", "010200", "010100"})
        ColaRed.Anade(t);
    EmpiezaPartida();
    EXPECT_EQ(MensajesDescartados - antes, 3) << "a 7, a second die with one die, not a number";
    EXPECT_EQ(servicios.mensajes.back().texto, W("Sale Tobal."));
    EXPECT_TRUE(ColaRed.EstaVacia());
}

// A client that throws just before its administrator ends the game (a rule change, the
// new-game button) has that throw still on its way while the administrator sets up the next
// game. Nothing of the new game can come from a client before it has seen the whole draw, so
// what came until then is dropped and reported, and a throw that comes after the draw (here
// while the first seat is announced) is the new game's own first throw.
TEST_F(PreparacionPartida, ElAdministradorNoTomaEnLaNuevaPartidaLoQueSeEnvioParaLaAnterior) {
    struct Caso {
        const char* que;
        bool antes;    // items queued before the game and during its start question
        bool despues;  // a throw that arrives while the first seat is announced
    } casos[] = {
        {"the old game's throw and move", true, false},
        {"a throw after the draw", false, true},
        {"both", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        NuevoCaso();
        SetUp();
        JugarEnRed = Verdadero;
        ModoRed = AdministradorRed;
        ControlJugador[1] = ControlRemoto;
        SentidoJuego = SentidoDirecto;
        CalculaSentido();
        ProgramaTiradas({{6, 0}, {1, 0}, {2, 0}, {3, 0}});  // seat 1, the client, begins
        if (c.antes) ColaRed.Anade("010400", 1);
        std::size_t dibujadosAlSalir = 0;
        servicios.alMensaje = [&](const prueba::MensajeVisto& m) {
            if (m.titulo == W("Comienza la Partida") && c.antes)
                ColaRed.Anade(
                    "0612"
                    "4"
                    "0"
                    "04"
                    "03"
                    "1"
                    "0"
                    "056"
                    "060",
                    1);
            if (m.titulo == W("Sorteo del jugador que comienza")) {
                dibujadosAlSalir = mesa.dados.size();
                if (c.despues) ColaRed.Anade("010500", 1);
            }
        };
        // The game stops at its first wait for the client (not between steps).
        Entero esperado = 0;
        servicios.alDejarCorrer = [&esperado] {
            if (EntrePasos) return;
            esperado = Turno;
            PartidaEnCurso = Falso;
        };
        const long descartadosAntes = MensajesDescartados;
        EmpiezaPartida();
        EXPECT_EQ(esperado, 1);
        EXPECT_EQ(MensajesDescartados - descartadosAntes, c.antes ? 2 : 0);
        if (c.despues) {
            ASSERT_GT(mesa.dados.size(), dibujadosAlSalir) << "the throw after the draw is made";
            EXPECT_EQ(mesa.dados.back().jugador, 1);
            EXPECT_EQ(mesa.dados.back().d1, 5);
        } else {
            EXPECT_EQ(mesa.dados.size(), dibujadosAlSalir) << "no throw but the client's own";
        }
        EXPECT_TRUE(ColaRed.EstaVacia());
        JugarEnRed = Falso;
        ModoRed = ClienteRed;
    }
}
