// The turn loop: who throws and chooses, its waits and how each ends, the traffic with other
// machines, a game started from inside a wait, and resuming a stored position.
#include <filesystem>
#include <string>
#include <vector>

#include "PartidaDePrueba.h"
#include "engine/CambioReglas.h"
#include "engine/FicherosEstado.h"
#include "engine/NuevaPartida.h"
#include "engine/Partida.h"

using escenario::Coloca;

class BucleTurnos : public PartidaDePrueba {};

TEST_F(BucleTurnos, LaPosicionReanudadaTiraConElMismoAsientoYNumeroDeJugada) {
    struct Caso {
        Entero inactivo;  // a seat out of the game, 0 for none
        Entero sentido;   // SentidoJuego
    } casos[] = {{0, 2}, {0, 1}, {4, 2}, {2, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "inactive " << c.inactivo << ", sense " << c.sentido);
        NuevoCaso();
        SentidoJuego = c.sentido;
        CalculaSentido();
        if (c.inactivo) EstadoJugador[c.inactivo] = EstadoDesactivado;
        PartidaEnCurso = Verdadero;
        Turno = 3;
        NumJugadas = 25;
        RetrocedeTurno();
        EXPECT_EQ(NumJugadas, 24);
        ParaEnLaJugada(26);
        JuegaPartida();
        EXPECT_EQ(Jugadas[25].Jugador, 3);
        EXPECT_EQ(Jugadas[25].InicioTirada, 1);
        EXPECT_EQ(Jugadas[24].Jugador, 0) << "nothing recorded before the resumed move";
    }
}

TEST_F(BucleTurnos, LaPausaAntesDeTirarEsperaElClicAunParaElOrdenador) {
    PausaJugadas = Verdadero;
    PreparaTurno(1, 1);
    long pasadasEnPausa = 0;
    servicios.alDejarCorrer = [&] {
        if (EsperandoTirada) {
            EXPECT_TRUE(mesa.dados.empty()) << "no throw while the pause is on";
            if (++pasadasEnPausa == 3) EsperandoTirada = Falso;  // the click
        }
        if (Grabada(1)) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    EXPECT_EQ(pasadasEnPausa, 3);
    EXPECT_EQ(mesa.dados.size(), 9u);
    EXPECT_EQ(Jugadas[1].Jugador, 1);
    ASSERT_FALSE(mesa.textos.empty());
    EXPECT_EQ(mesa.textos.front(), W("Alira lanza el dado"));
}

TEST_F(BucleTurnos, LaUnicaJugadaDeUnaPersonaSeHaceSinClic) {
    ControlJugador[1] = ControlPersona;
    ProgramaTiradas({{5, 0}});  // the forced exit is the only move
    PreparaTurno(1, 1);
    servicios.alDejarCorrer = [&] {
        EXPECT_FALSE(EsperandoJugada) << "nobody should wait for a click";
        if (Grabada(2)) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    EXPECT_EQ(Jugadas[1].Ficha, 1);
    EXPECT_EQ(Jugadas[1].CasillaDestino, 56);
    ASSERT_FALSE(mesa.senales.empty());
    EXPECT_EQ(mesa.senales.front(), (std::pair<Entero, Entero>{0, 1})) << "the hand blinks";
}

TEST_F(BucleTurnos, LaEleccionDeUnaPersonaEsperaElClicYElTutorSenala) {
    ControlJugador[1] = ControlPersona;
    TutorAutomatico = Verdadero;
    Coloca(1, 1, 10);
    Coloca(1, 2, 20);
    ProgramaTiradas({{3, 0}});  // both pieces can count it
    PreparaTurno(1, 1);
    long pasadasEligiendo = 0;
    servicios.alDejarCorrer = [&] {
        if (EsperandoJugada && ++pasadasEligiendo == 2) {
            // The person clicks piece 2 instead.
            FichaJugada = 2;
            CasillaOrigen = 20;
            CasillaDestino = 23;
            TipoJugada = TipoCuentaTirada;
            IndiceValor = 0;
            PasosJugada = 3;
            EsperandoJugada = Falso;
        }
        if (Grabada(1)) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    EXPECT_EQ(pasadasEligiendo, 2);
    ASSERT_FALSE(mesa.senales.empty());
    EXPECT_EQ(mesa.senales.front().second, 2) << "the tutor's pointer";
    EXPECT_EQ(mesa.senales.front().first, JugadaElegida.CasillaOrigen);
    EXPECT_EQ(Jugadas[1].Ficha, 2);
    EXPECT_EQ(Posicion[1][2], 23);
    EXPECT_EQ(Posicion[1][1], 10);
}

TEST_F(BucleTurnos, UnAsientoQueNoPuedeMoverApuntaElTipoUnoODos) {
    struct Caso {
        bool enTablero;
        Entero tipo;
    } casos[] = {{false, TipoNoPuedeEnEspera}, {true, TipoNoPuede}};
    for (const Caso& c : casos) {
        NuevoCaso();
        if (c.enTablero) Coloca(1, 1, 99);  // one square from home: a 3 cannot be counted
        ProgramaTiradas({{3, 0}});
        PreparaTurno(1, 1);
        ParaEnLaJugada(2);
        JuegaPartida();
        const Jugada& r = Jugadas[1];
        EXPECT_EQ(r.Tipo, c.tipo);
        EXPECT_EQ(r.Ficha, 0);
        EXPECT_EQ(r.CasillaOrigen, 0);
        EXPECT_EQ(r.CasillaDestino, 0);
        EXPECT_EQ(r.Pasos, 3);
    }
}

TEST_F(BucleTurnos, ElAvisoDeBarreraNombraUnaBarreraOVarias) {
    struct Caso {
        bool dos;
        const char* texto;
    } casos[] = {{false, "Tiene que abrir la barrera"},
                 {true, "Tiene que abrir una de sus barreras"}};
    for (const Caso& c : casos) {
        NuevoCaso();
        Coloca(1, 1, 60), Coloca(1, 2, 60);
        if (c.dos) Coloca(1, 3, 8), Coloca(1, 4, 8);
        ProgramaTiradas({{6, 0}, {1, 0}});
        PreparaTurno(1, 1);
        ParaEnLaJugada(2);
        JuegaPartida();
        bool visto = false;
        for (const auto& t : mesa.textos) visto |= t == W(c.texto);
        EXPECT_TRUE(visto) << c.texto;
        EXPECT_EQ(Jugadas[1].Suceso, SucesoAbreBarrera);
    }
}

TEST_F(BucleTurnos, UnaPartidaNuevaDuranteLaPausaTerminaElBucleInterrumpidoEnSilencio) {
    // Two seats make the nested game short.
    EstadoJugador[3] = EstadoJugador[4] = EstadoDesactivado;
    NumJugadores = 2;
    PausaJugadas = Verdadero;
    PreparaTurno(1, 1);
    bool anidada = false, hecha = false;
    size_t dadosTrasLaAnidada = 0, mensajesTrasLaAnidada = 0;
    long limpiezasTrasLaAnidada = 0;
    servicios.alDejarCorrer = [&] {
        if (anidada) {
            EsperandoTirada = Falso;  // the nested game's own pauses end at once
            return;
        }
        if (hecha || !EsperandoTirada) return;
        anidada = hecha = true;
        EmpiezaPartida();
        anidada = false;
        dadosTrasLaAnidada = mesa.dados.size();
        mensajesTrasLaAnidada = servicios.mensajes.size();
        limpiezasTrasLaAnidada = mesa.limpiezas;
    };
    JuegaPartida();

    EXPECT_EQ(servicios.Titulados(W("Final de la Partida")), 1) << "the nested game was played";
    EXPECT_EQ(mesa.dados.size(), dadosTrasLaAnidada) << "no throw after it";
    EXPECT_EQ(servicios.mensajes.size(), mensajesTrasLaAnidada);
    EXPECT_EQ(mesa.limpiezas, limpiezasTrasLaAnidada) << "the nested game's clean-up stands";
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_EQ(NumJugadas, 0);
    EXPECT_EQ(mesa.primerFallo, "");
}

TEST_F(BucleTurnos, LlamadoSinPartidaAvanzaElTurnoYLimpia) {
    Turno = 2;
    NumJugadas = 7;
    JuegaPartida();
    EXPECT_EQ(Turno, 1);
    EXPECT_EQ(NumJugadas, 0);
    EXPECT_EQ(mesa.limpiezas, 1);
    EXPECT_TRUE(mesa.dados.empty());
}

// ---- Network play -----------------------------------------------------------------------------

class BucleTurnosRed : public PartidaDePrueba {
  protected:
    void SetUp() override {
        PartidaDePrueba::SetUp();
        JugarEnRed = Verdadero;
        ModoRed = AdministradorRed;
        ControlJugador[2] = ControlRemoto;  // seat 2 plays at another machine
        PausaJugadas = Verdadero;
        descartadosAntes = MensajesDescartados;
    }
    static std::string Jugada06(int numero, const char* resto) {
        char texto[8];
        std::snprintf(texto, sizeof texto, "06%04d", numero);
        return std::string(texto) + resto;
    }
    long descartadosAntes = 0;
};

TEST_F(BucleTurnosRed, LaTiradaYLaJugadaRemotasSeTomanYSeReenvian) {
    ColaRed.Anade("010700", 2);                        // a die of 7: dropped
    ColaRed.Anade("010500", 2);                        // the throw: a 5
    ColaRed.Anade(Jugada06(37, "50050310000039"), 2);  // an old move: dropped
    ColaRed.Anade(Jugada06(38, "50050310000039"), 2);  // piece 1 out onto 39
    PreparaTurno(2, 38);
    servicios.alDejarCorrer = [this] {
        if (Grabada(38)) PartidaEnCurso = Falso;
        EXPECT_FALSE(EsperandoTirada) << "a remote throw has no pause";
    };
    JuegaPartida();

    const Jugada& r = Jugadas[38];
    EXPECT_EQ(r.Jugador, 2);
    EXPECT_EQ(r.Tipo, TipoCuentaTirada);
    EXPECT_EQ(r.Ficha, 1);
    EXPECT_EQ(r.CasillaDestino, 39);
    EXPECT_EQ(Posicion[2][1], 39);
    EXPECT_TRUE(ColaRed.EstaVacia());
    EXPECT_EQ(MensajesDescartados - descartadosAntes, 1) << "only the impossible die";
    EXPECT_EQ(red.tiradas, (std::vector<std::pair<Entero, Entero>>{{5, 0}}));
    ASSERT_EQ(red.jugadas.size(), 1u);
    EXPECT_EQ(red.jugadas[0], (std::vector<Entero>{38, 5, 0, 5, 3, 1, 0, 0, 39}));
    EXPECT_EQ(MensajeJugadaRed, "003850050310000039");
    EXPECT_TRUE(std::filesystem::exists(carpeta / FicheroPartidaRed)) << "written at each step";
}

TEST_F(BucleTurnosRed, UnMensajeFueraDeOrdenDelAsientoEsperadoSeDescartaYLaPartidaSigue) {
    // Seat 2's extra throw sits ahead of the move awaited: it can never be taken, and left
    // at the head it would hold the wait for ever.
    ColaRed.Anade("010500", 2);                        // the throw: a 5
    ColaRed.Anade("010600", 2);                        // a throw too many
    ColaRed.Anade(Jugada06(38, "50050310000039"), 2);  // piece 1 out onto 39
    PreparaTurno(2, 38);
    long pasadas = 0;
    servicios.alDejarCorrer = [&] {
        // A wait that never ends is ended here, so the checks below tell it.
        if (Grabada(38) || ++pasadas > 1000) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    EXPECT_EQ(Jugadas[38].Ficha, 1);
    EXPECT_EQ(Posicion[2][1], 39);
    EXPECT_EQ(MensajesDescartados - descartadosAntes, 1) << "the extra throw";
    ASSERT_EQ(red.tiradas.size(), 1u);
    EXPECT_EQ(red.tiradas[0], (std::pair<Entero, Entero>{5, 0}))
        << "the extra throw is not passed on";
}

// The network game file is a stored position like any other: the move just made is in it,
// and a resume plays the next step under the next number.
TEST_F(BucleTurnosRed, ElFicheroDeRedGuardaLaJugadaRecienHecha) {
    ColaRed.Anade("010500", 2);
    ColaRed.Anade(Jugada06(38, "50050310000039"), 2);
    PreparaTurno(2, 38);
    servicios.alDejarCorrer = [this] {
        EsperandoTirada = Falso;
        if (Grabada(38) && NumJugadas == 39) PartidaEnCurso = Falso;
    };
    JuegaPartida();

    ASSERT_TRUE(CargaPartida(FicheroPartidaRed));
    EXPECT_EQ(NumJugadas, 39);
    EXPECT_EQ(Jugadas[38].Jugador, 2);
    EXPECT_EQ(Jugadas[38].Ficha, 1);
    EXPECT_EQ(Jugadas[38].CasillaDestino, 39);
    EXPECT_EQ(Posicion[2][1], 39);
    const Entero siguiente = Turno;
    RetrocedeTurno();
    mesa.descritas.clear();
    servicios.alDejarCorrer = [this] {
        EsperandoTirada = Falso;
        if (!mesa.descritas.empty()) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    ASSERT_FALSE(mesa.descritas.empty());
    EXPECT_EQ(mesa.descritas.front(), 39) << "the resumed step keeps its own number";
    EXPECT_EQ(Jugadas[38].Ficha, 1) << "the move before it is kept";
    EXPECT_EQ(Jugadas[39].Jugador, siguiente);
}

TEST_F(BucleTurnosRed, LasJugadasInvalidasSeTiranComoLasViejas) {
    // Piece 1 of seat 2 counts a 3 from 39 to 42; each bad item before it differs in one field.
    Coloca(2, 1, 39);
    ColaRed.Anade("010300", 2);
    for (const char* mala : {"30030710039042",   // kind 7: no choice step sends it
                             "30030390039042",   // piece 9
                             "30030310039142",   // destination 142
                             "3003031003x042",   // not a number
                             "70030310039042"})  // a die of 7
        ColaRed.Anade(Jugada06(5, mala), 2);
    ColaRed.Anade(Jugada06(5, "30030310039042"), 2);
    PreparaTurno(2, 5);
    ParaEnLaJugada(6);
    JuegaPartida();
    EXPECT_EQ(Posicion[2][1], 42);
    EXPECT_EQ(Jugadas[5].Ficha, 1);
    EXPECT_EQ(MensajesDescartados - descartadosAntes, 5);
    EXPECT_TRUE(ColaRed.EstaVacia());
}

TEST_F(BucleTurnosRed, UnaPartidaAcabadaEsperandoUnaJugadaRemotaSaleSinLimpiar) {
    // The events that bring the move also end the game (a restore without a game in
    // progress): whatever they left on the table and in NumJugadas stands, with or without
    // the move taken.
    for (bool conMensaje : {false, true}) {
        SCOPED_TRACE(conMensaje ? "move taken" : "no move");
        NuevoCaso();
        ColaRed.Anade("010500", 2);
        PreparaTurno(2, 38);
        servicios.alDejarCorrer = [&] {
            if (!EsperandoMensajeRed) return;
            if (conMensaje) ColaRed.Anade(Jugada06(38, "50050310000039"), 2);
            PartidaEnCurso = Falso;
        };
        JuegaPartida();
        EXPECT_EQ(mesa.limpiezas, 0);
        EXPECT_EQ(NumJugadas, 38);
        EXPECT_EQ(Jugadas[38].Jugador, 0) << "nothing recorded";
        EXPECT_EQ(Posicion[2][1], 0);
        EXPECT_TRUE(red.jugadas.empty()) << "nothing sent";
    }
}

// A settings message that ends the game (here: two dice) comes with a move of that game still
// queued: the wait ends without taking it. Read under the new rules it would be reported as a
// faulty message, and the game it belongs to is over.
TEST_F(BucleTurnosRed, UnaPartidaAcabadaBajoLaEsperaNoTomaLoQueQuedaEnCola) {
    ColaRed.Anade("010500", 2);
    PreparaTurno(2, 38);
    servicios.alDejarCorrer = [&] {
        if (!EsperandoMensajeRed) return;
        ColaRed.Anade(Jugada06(38, "50050310000039"), 2);  // a throw of one die
        NumDados = 2;
        PartidaEnCurso = Falso;
    };
    JuegaPartida();
    NumDados = 1;
    EXPECT_EQ(MensajesDescartados - descartadosAntes, 0);
    EXPECT_EQ(ColaRed.Elementos(), 1u) << "left for the start of the next game";
    EXPECT_EQ(Jugadas[38].Jugador, 0) << "nothing recorded";
}

// A game that ended while another machine's move was awaited must leave nothing of that wait
// to the next one: in the pause before its first throw no throw is in hand, so a rule changed
// there acts on that throw, as it does on the machines the change is sent to.
TEST_F(BucleTurnosRed, UnaEsperaRemotaAbandonadaNoDejaTiradaEnManoALaSiguientePartida) {
    ColaRed.Anade("010500", 2);
    PreparaTurno(2, 38);
    servicios.alDejarCorrer = [] {
        if (EsperandoMensajeRed) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    ASSERT_EQ(PartidaEnCurso, Falso);

    PreparaTurno(1, 40);
    bool enPausa = false;
    servicios.alDejarCorrer = [&] {
        if (EsperandoTirada && !enPausa) {
            enPausa = true;
            EXPECT_FALSE(TiradaEnMano());
            OpcionesReglas nuevas = TomaReglas();
            nuevas.ReglaSeis = ReglaSeisDoce;
            CambiaReglasEnJuego(nuevas);
            EXPECT_EQ(std::make_pair(ReglaSeis, ValorSeis), std::make_pair(Entero{2}, Entero{12}))
                << "the throw about to be made sees the change";
            EXPECT_FALSE(ReglasPendientes.has_value());
            EsperandoTirada = Falso;
        }
        if (Grabada(40)) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    EXPECT_TRUE(enPausa);
    ReglasPendientes.reset();
}

TEST_F(BucleTurnosRed, UnAsientoPasadoAlOrdenadorTiraYMueveAquiYSeEnvia) {
    PreparaTurno(2, 38);
    long pasadas = 0;
    servicios.alDejarCorrer = [&] {
        if (++pasadas == 3) ControlJugador[2] = ControlOrdenador;  // the client went away
        if (Grabada(38)) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    ASSERT_EQ(red.tiradas.size(), 1u);
    EXPECT_EQ(red.tiradas[0], (std::pair<Entero, Entero>{Jugadas[38].Dado1, Jugadas[38].Dado2}));
    EXPECT_GE(Jugadas[38].Dado1, 1);
    ASSERT_EQ(red.jugadas.size(), 1u);
    EXPECT_EQ(red.jugadas[0][0], 38);
    EXPECT_EQ(Jugadas[38].Jugador, 2);
    EXPECT_EQ(mesa.dados.size(), 9u) << "thrown here, with no pause";
}

TEST_F(BucleTurnosRed, ElClienteEnviaLaJugadaDeSuAsientoEnLaNumeracionDelAdministrador) {
    ModoRed = ClienteRed;
    ControlJugador[2] = ControlOrdenador;
    red.desplaza = 17;
    Coloca(4, 1, 10);
    ProgramaTiradas({{3, 0}});
    prueba::guion = {{1}};
    PreparaTurno(4, 3);
    ParaEnLaJugada(4);
    JuegaPartida();
    ASSERT_EQ(red.jugadas.size(), 1u);
    EXPECT_EQ(red.jugadas[0], (std::vector<Entero>{3, 3, 0, 3, 3, 1, 0, 27, 30}));
    EXPECT_EQ(Posicion[4][1], 13) << "this machine plays in its own numbering";
}

TEST_F(BucleTurnosRed, ElClienteTomaUnaJugadaRemotaEnSuPropiaNumeracion) {
    ModoRed = ClienteRed;
    red.desplaza = 17;
    Coloca(1, 1, 60);
    ColaRed.Anade("010300", 0);
    ColaRed.Anade(Jugada06(9, "30030310077080"), 0);  // 77 -> 80 for the administrator
    PreparaTurno(1, 9);
    ParaEnLaJugada(10);
    JuegaPartida();
    EXPECT_EQ(Jugadas[9].CasillaOrigen, 60);
    EXPECT_EQ(Jugadas[9].CasillaDestino, 63);
    EXPECT_EQ(Posicion[1][1], 63);
    EXPECT_TRUE(red.tiradas.size() == 1 && red.jugadas.size() == 1)
        << "sent to the network layer, whose relay rule keeps a client from sending them";
}

// A remote move is chosen at its own machine, whose forced-exit and barrier bookkeeping
// decides how the move is recorded and what follows it. The same turn is played twice from
// one position: once with seat 2 chosen here (the sender), once with seat 2's throws and
// moves taken from the queue as the sender sent them (the receiver). Both must record every
// move alike and stand in the same state at each of them, not only on the same board.
class BucleTurnosRedRemitente : public BucleTurnosRed {
  protected:
    struct Caso {
        const char* nombre;
        std::function<void()> coloca;  // the rules and the position, on both machines
        std::vector<std::pair<Entero, Entero>> tiradas;
        // What the sender's turn must show for the case to test what it says.
        std::function<bool()> muestra;
        // The sender's choices (EligeJugada past them); who plays seat 2 there, and what the
        // table and its windows do there whenever events run.
        std::vector<prueba::EleccionGuion> guion = {};
        Entero control = ControlOrdenador;
        std::function<void()> eventos = nullptr;
        // Moves and the result code each must record on both machines.
        std::vector<std::pair<Entero, Entero>> sucesos = {};
    };

    // What a machine stands in as move n is recorded.
    static std::string Estado(Entero n) {
        const Jugada& j = Jugadas[n];
        std::string t = "jugada " + std::to_string(n) + ":";
        for (Entero v : {j.Jugador, j.JugadorEnTurno, j.Dado1, j.Dado2, j.Pasos, j.Tipo, j.Ficha,
                         j.IndiceValor, j.CasillaOrigen, j.CasillaDestino, j.NumDobles,
                         j.InicioTirada, j.Suceso})
            t += " " + std::to_string(v);
        t += " | dosFichas=" + std::to_string(SalidaDosFichas) +
             " obligatoria=" + std::to_string(SacarObligatorio) +
             " barrera=" + std::to_string(AbrirBarrera) + " valores=" + std::to_string(NumValores) +
             "/" + std::to_string(ValoresUsados) + " dobles=" + std::to_string(NumDobles) +
             " turno=" + std::to_string(Turno);
        for (Entero s = 1; s <= 4; ++s) {
            t += " j" + std::to_string(s) + "=" + std::to_string(FichasEspera[s]) + "/" +
                 std::to_string(FichasCasa[s]) + ":";
            for (Entero f = 1; f <= NumFichas; ++f) t += std::to_string(Posicion[s][f]) + ",";
        }
        return t;
    }

    // Plays seat 2's turn from move 5 on the position `coloca` leaves, until seat 2 hands over;
    // the states as each move was recorded, and the state after the turn.
    std::vector<std::string> JuegaTurno(const std::function<void()>& coloca,
                                        const std::function<void()>& eventos) {
        std::vector<std::string> estados;
        mesa.alDescribir = [&](Entero n) { estados.push_back(Estado(n)); };
        servicios.alDejarCorrer = [&] {
            if (Turno != 2)
                PartidaEnCurso = Falso;
            else if (eventos)
                eventos();
        };
        coloca();
        PreparaTurno(2, 5);
        JuegaPartida();
        estados.push_back("tras el turno: " + Estado(0));
        mesa.alDescribir = nullptr;
        return estados;
    }

    bool HayRegistro(const std::function<bool(const Jugada&)>& cumple) const {
        for (Entero k = 5; k < static_cast<Entero>(Jugadas.size()); ++k)
            if (cumple(Jugadas[k])) return true;
        return false;
    }

    // The case's turn at the sender, then at the receiver from what the sender sent.
    void CompruebaRemitenteYReceptor(const Caso& c) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        PausaJugadas = Falso;
        ControlJugador[2] = c.control;
        ProgramaTiradas(c.tiradas);
        prueba::guion.assign(c.guion.begin(), c.guion.end());
        const std::vector<std::string> remitente = JuegaTurno(c.coloca, c.eventos);
        ASSERT_TRUE(c.muestra()) << (remitente.empty() ? "" : remitente.front());
        for (const auto& [n, suceso] : c.sucesos)
            EXPECT_EQ(Jugadas[n].Suceso, suceso) << "move " << n << " at the sender";
        const auto tiradas = red.tiradas;
        const auto enviadas = red.jugadas;
        ASSERT_EQ(tiradas.size(), c.tiradas.size());
        std::vector<bool> iniciaTirada;
        for (const auto& m : enviadas) iniciaTirada.push_back(Jugadas[m[0]].InicioTirada == 1);

        NuevoCaso();
        PausaJugadas = Falso;
        ControlJugador[2] = ControlRemoto;
        servicios.limitePasadas = 5000;
        // Each throw ahead of the move that begins it, as the sender sent them; a throw that
        // no move follows (a third six) last.
        std::size_t tirada = 0;
        auto anadeTirada = [&] {
            char d[32];
            std::snprintf(d, sizeof d, "01%02d%02d", tiradas[tirada].first, tiradas[tirada].second);
            ColaRed.Anade(d, 2);
            ++tirada;
        };
        for (std::size_t k = 0; k < enviadas.size(); ++k) {
            const auto& m = enviadas[k];
            if (iniciaTirada[k] && tirada < tiradas.size()) anadeTirada();
            char texto[96];
            std::snprintf(texto, sizeof texto, "06%04d%d%d%02d%02d%d%d%03d%03d", m[0], m[1], m[2],
                          m[3], m[4], m[5], m[6], m[7], m[8]);
            ColaRed.Anade(texto, 2);
        }
        while (tirada < tiradas.size()) anadeTirada();
        const std::vector<std::string> receptor = JuegaTurno(c.coloca, nullptr);
        for (const auto& [n, suceso] : c.sucesos)
            EXPECT_EQ(Jugadas[n].Suceso, suceso) << "move " << n << " at the receiver";
        EXPECT_EQ(receptor, remitente);
        EXPECT_TRUE(ColaRed.EstaVacia()) << "every throw and move sent was taken";
    }
};

TEST_F(BucleTurnosRedRemitente, CadaMaquinaLlevaLasSalidasForzadasYLaBarreraComoElRemitente) {
    const Caso casos[] = {
        {"the first of two pieces leaving captures on the start square",
         [] { Coloca(1, 1, 39), Coloca(3, 1, 39); },
         {{5, 0}},
         [&] {
             return HayRegistro([](const Jugada& j) { return j.Tipo == TipoSaleDoblePrimera; }) &&
                    HayRegistro([](const Jugada& j) { return j.Tipo == TipoSaleDobleSegunda; }) &&
                    Jugadas[6].Tipo == TipoComida;
         }},
        {"a compulsory exit",
         [] { Coloca(2, 1, 44); },
         {{5, 0}},
         [&] { return Jugadas[5].Suceso == SucesoSalidaObligatoria; }},
        {"a six that must open a barrier",
         [] {
             for (Entero f = 1; f <= 2; ++f) Coloca(2, f, 44);
             Coloca(2, 3, 50), Coloca(2, 4, 53);
         },
         {{6, 0}, {1, 0}},
         [&] { return Jugadas[5].Suceso == SucesoAbreBarrera; }},
        {"a first piece that cannot leave counting",
         [] {
             PrimeraFicha = PrimeraContando;
             Coloca(1, 1, 39), Coloca(1, 2, 39);
         },
         {{3, 0}},
         [&] { return Jugadas[5].Tipo == TipoNoPuedeEnEspera && NumValores == 0; }},
    };
    for (const Caso& c : casos) CompruebaRemitenteYReceptor(c);
}

// A double counted die by die offers its sum and each die, and only some of them may have to
// open the seat's barrier. The move's result code is that of the count it makes, whatever
// the count-choice panel or a key left chosen at the sender, which the move message does
// not carry. Seat 2's barrier stands on 43 and its pieces 3 and 4 are free; without the
// double's bonus faces the throw counts 6, 3 and 3.
TEST_F(BucleTurnosRedRemitente, UnDobleContadoPorDadoApuntaLaBarreraDelValorQueCuenta) {
    auto barrera = [] {
        NumDados = 2;
        ReglaSeis = ReglaSeisNinguna;
        for (Entero f = 1; f <= 2; ++f) Coloca(2, f, 43);
        Coloca(2, 3, 60), Coloca(2, 4, 20);
    };
    // 46 is safe and full: the barrier's piece cannot count 3, only 6.
    auto soloConLaSuma = [barrera] {
        barrera();
        Coloca(1, 1, 46), Coloca(3, 1, 46);
    };
    // A barrier of seat 3 on 47 stops the 6 of the barrier's piece, not its 3.
    auto soloConUnDado = [barrera] {
        barrera();
        Coloca(3, 1, 47), Coloca(3, 2, 47);
    };
    // The sum also captures a piece of seat 1 on 49: the suggestion a person may take.
    auto sumaQueCome = [soloConLaSuma] {
        soloConLaSuma();
        Coloca(1, 2, 49);
    };
    auto primera = [](Entero ficha, Entero tipo) {
        return Jugadas[5].Ficha == ficha && Jugadas[5].Tipo == tipo;
    };
    const Caso casos[] = {
        {"a free piece counts a die, which opens nothing, while the sum would have to",
         soloConLaSuma,
         {{3, 3}, {1, 2}},
         [&] { return primera(3, TipoCuentaValor); },
         {{3, 1}},
         ControlOrdenador,
         nullptr,
         {{5, SucesoNada}}},
        {"the barrier's piece counts a die, which must open it, while the sum cannot",
         soloConUnDado,
         {{3, 3}, {1, 2}},
         [&] { return primera(1, TipoCuentaValor); },
         {{1, 1}},
         ControlOrdenador,
         nullptr,
         {{5, SucesoAbreBarrera}}},
        {"a person turns a die's switch on, then takes the suggested sum with a key",
         sumaQueCome,
         {{3, 3}, {1, 2}},
         [&] { return primera(1, TipoCuentaTirada) && Jugadas[5].CasillaDestino == 49; },
         {},
         ControlPersona,
         [] {
             if (!EsperandoJugada) return;
             if (NumJugadas == 5) {
                 EstadoBuleano[1] = Verdadero;
                 SeleccionaValor(1);
             }
             EsperandoJugada = Falso;
             AsignaJugadaElegida();
         },
         {{5, SucesoAbreBarrera}}},
    };
    for (const Caso& c : casos) CompruebaRemitenteYReceptor(c);
}

// The piece sent back after a third six counts nothing of its own and is recorded with the
// barrier flag of the seat's move before it, however the rules were asked in between: here
// the statistics window, which asks them about the count in hand as it draws, is opened at
// the sender between every two steps. Seat 2 has two barriers, so each of its first
// two sixes must open one.
TEST_F(BucleTurnosRedRemitente, LaPenalizacionApuntaLaBarreraDeLaJugadaAnterior) {
    const Caso caso = {"a third six after a six that opened a barrier",
                       [] {
                           for (Entero f = 1; f <= 2; ++f) Coloca(2, f, 44);
                           for (Entero f = 3; f <= 4; ++f) Coloca(2, f, 20);
                       },
                       {{6, 0}, {6, 0}, {6, 0}},
                       [] { return Jugadas[7].Tipo == TipoDevuelta; },
                       {},
                       ControlOrdenador,
                       [] { CalculaFichasMovibles(PasosJugada, 0); },
                       {{5, SucesoAbreBarrera}, {6, SucesoAbreBarrera}, {7, SucesoAbreBarrera}}};
    CompruebaRemitenteYReceptor(caso);
}
