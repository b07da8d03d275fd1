// An administrator whose client goes away right behind its last throw and move: the program's
// own close handling over loopback, with the turn loop running.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "engine/Azar.h"
#include "network/ConexionRed.h"
#include "network/PartidaEnRed.h"

namespace {

// Seat 1 is the client under the program's own accept and close handling, seat 4 the
// administrator's computer; seats 2 and 3 do not play.
class RedClientePerdido : public PartidaEnRed {
  protected:
    void SetUp() override {
        PartidaEnRed::SetUp();
        ConectaRedPrograma(red_);
        EstadoJugador[2] = EstadoJugador[3] = EstadoDesactivado;
        NumJugadores = 2;
        ControlJugador[1] = ControlRemoto;
        DireccionIP[1] = "127.0.0.1";
        NumJugadoresRed = 1;
        SocketWS* escucha = red_.WSServidor(0);
        escucha->DireccionEscucha = "127.0.0.1";
        escucha->LocalPort = 0;
        ASSERT_TRUE(escucha->Listen());
        red_.CreaElemento(1);
        cliente_.RemoteHost = "127.0.0.1";
        cliente_.RemotePort = escucha->LocalPort;
        cliente_.Connect();
        ASSERT_TRUE(
            EsperaHasta([&] { return Conectado[1] && cliente_.State() == SocketWS::ConectadoWS; }));
        servicios.respuestas = {false};  // "Jugador desconectado": go on with the computer
    }
    void TearDown() override {
        CierraRed();
        DireccionIP[1].clear();
        EstadoJugador[2] = EstadoJugador[3] = EstadoActivado;
        PreparaJugadoresAutomaticos();
        BorraTiradasProgramadas();
        PartidaEnRed::TearDown();
    }

    SocketWS cliente_{0};
};

// The client threw a 5, took a piece out with it and went away, all while the administrator
// still played its own seat: that move is the client's, and the administrator plays it as
// the client did before the seat passes to the computer. Played by the computer instead, the
// client's throw and move would be lost and the two machines' games would disagree.
TEST_F(RedClientePerdido, SusJugadasYaRecibidasSeJueganAntesDePasarAlOrdenador) {
    // Seat 4 cannot leave its box with a 3; the 2 is what the computer would throw for seat 1.
    ProgramaTiradas({{3, 0}, {2, 0}});
    PreparaTurno(4, 37);
    ASSERT_TRUE(cliente_.SendData("ZUA43010500ZUA4306003850050310000056"));
    ASSERT_TRUE(EsperaHasta([&] { return ColaRed.DeOrigen(1) == 2; }));
    cliente_.Close();
    // The close reaches the administrator before its own seat's step.
    ASSERT_TRUE(EsperaHasta([&] {
        SocketWS* e = red_.WSServidor(1);
        return !e || e->State() != SocketWS::ConectadoWS;
    }));
    DejaPasar(50);

    long pasadas = 0;
    servicios.alDejarCorrer = [&] {
        QCoreApplication::processEvents();
        if (Grabada(38) || ++pasadas > 100000) PartidaEnCurso = Falso;
    };
    JuegaPartida();

    ASSERT_TRUE(Grabada(38));
    EXPECT_EQ(Jugadas[37].Jugador, 4);
    EXPECT_EQ(Jugadas[38].Jugador, 1);
    EXPECT_EQ(Jugadas[38].Dado1, 5) << "the client's throw";
    EXPECT_EQ(Jugadas[38].Ficha, 1) << "the client's move";
    EXPECT_EQ(Posicion[1][1], 56);
    EXPECT_EQ(ColaRed.DeOrigen(1), 0u);
    // Then the loss is handled as ever: asked, the seat goes to the computer, and with no
    // remote seat left network play ends.
    EXPECT_TRUE(EsperaHasta([&] { return ControlJugador[1] == ControlOrdenador; }));
    EXPECT_EQ(servicios.Titulados(W("Jugador desconectado")), 1);
    EXPECT_FALSE(JugarEnRed);
}

// With nothing of the client waiting, its loss is handled at once, in the middle of a game
// too.
TEST_F(RedClientePerdido, SinNadaPendienteSeTrataEnSeguida) {
    PreparaTurno(4, 37);
    PartidaEnCurso = Verdadero;
    cliente_.Close();
    EXPECT_TRUE(EsperaHasta([&] { return ControlJugador[1] == ControlOrdenador; }));
    EXPECT_EQ(servicios.Titulados(W("Jugador desconectado")), 1);
}

}  // namespace
