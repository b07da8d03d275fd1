// An administrator playing a game over loopback against a client that misbehaves: what the
// client sends out of turn is dropped and reported, and the game goes on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "network/AdministradorPrueba.h"
#include "network/PartidaEnRed.h"

namespace {

// Seat 1 is a well-behaved client that only listens; seat 2 the hostile one.
class RedHostil : public PartidaEnRed {
  protected:
    void SetUp() override {
        PartidaEnRed::SetUp();
        ControlJugador[1] = ControlRemoto;
        ControlJugador[2] = ControlRemoto;
        ASSERT_TRUE(administrador_.Conecta(oyente_));
        ASSERT_TRUE(administrador_.Conecta(hostil_));
        descartadosAntes_ = MensajesDescartados;
    }

    AdministradorEnLoopback administrador_{red_};
    SocketWS oyente_{0}, hostil_{0};
    long descartadosAntes_ = 0;
};

TEST_F(RedHostil, UnaTiradaRepetidaDelAsientoEsperadoSeDescartaYLaPartidaSigue) {
    // Its throw, the same seat's throw again, then the move the administrator waits for.
    ASSERT_TRUE(hostil_.SendData("ZUA43010500ZUA43010600ZUA4306003850050310000039"));
    PreparaTurno(2, 38);
    long pasadas = 0;
    servicios.alDejarCorrer = [&] {
        QCoreApplication::processEvents();
        // A wait that never ends is ended here, so the checks below tell it.
        if (Grabada(38) || ++pasadas > 5000) PartidaEnCurso = Falso;
    };
    JuegaPartida();
    EXPECT_EQ(Jugadas[38].Jugador, 2);
    EXPECT_EQ(Jugadas[38].Ficha, 1);
    EXPECT_EQ(Posicion[2][1], 39) << "the move was played";
    EXPECT_EQ(MensajesDescartados - descartadosAntes_, 1) << "the repeated throw, reported";
    // The other client was passed the throw and the move, not the repeated throw.
    const std::string esperado = "ZUA43010500ZUA4306003850050310000039";
    std::string recibido;
    EsperaHasta([&] {
        std::string trozo;
        oyente_.GetData(trozo);
        recibido += trozo;
        return recibido.size() >= esperado.size();
    });
    DejaPasar(50);
    std::string resto;
    oyente_.GetData(resto);
    EXPECT_EQ(recibido + resto, esperado);
}

}  // namespace
