// A game that reaches the most moves its state record can count: it ends without a winner
// before the counter outgrows its four digits, and what was saved of it loads as that game.
#include <algorithm>
#include <filesystem>

#include "PartidaDePrueba.h"
#include "engine/FicherosEstado.h"

namespace {

class PartidaLarga : public PartidaDePrueba {};

const std::string kTextoLimite =
    W("La  partida  ha  llegado  al  número  máximo  de  jugadas  (9999)  y  termina  sin  "
      "ganador.");

TEST_F(PartidaLarga, AlLlegarAlMaximoDeJugadasTerminaSinGanadorYLoGuardadoSeCarga) {
    const struct {
        const char* que;
        Entero desde;  // the move number the game resumes with
        bool enRed;    // the network game file is saved at every step
        bool juega;    // some move is still played before the end
    } casos[] = {
        {"local game", 9990, false, true},
        {"network game", 9990, true, true},
        {"stored at the last move", MaxJugadas, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        NuevoCaso();
        std::filesystem::remove(carpeta / FicheroPartidaRed);
        JugarEnRed = Bandera(c.enRed);
        ModoRed =
            AdministradorRed;  // every seat the computer here: nothing awaited from another machine
        PreparaTurno(1, c.desde);
        std::string registrosAlFinal[2];
        servicios.alMensaje = [&](const prueba::MensajeVisto& m) {
            if (m.texto != kTextoLimite) return;
            EXPECT_EQ(PartidaEnCurso, Verdadero);
            const EstadoPartida e = TomaEstadoPartida();
            registrosAlFinal[0] = CodificaRegistroEstado(e);
            registrosAlFinal[1] = CodificaRegistroJugadas(e);
        };
        JuegaPartida();

        ASSERT_EQ(servicios.mensajes.size(), 1u);
        EXPECT_EQ(servicios.mensajes[0].titulo, "Final de la Partida");
        EXPECT_EQ(servicios.mensajes[0].texto, kTextoLimite);
        EXPECT_EQ(servicios.mensajes[0].tipo, 1);
        EXPECT_TRUE(mesa.finales.empty()) << "no victory is shown";
        EXPECT_EQ(PartidaEnCurso, Falso);
        EXPECT_EQ(NumJugadas, 0);
        EXPECT_EQ(mesa.limpiezas, 1);
        EXPECT_EQ(mesa.primerFallo, "");
        EXPECT_EQ(!mesa.descritas.empty(), c.juega);
        if (!mesa.descritas.empty())
            EXPECT_LE(*std::max_element(mesa.descritas.begin(), mesa.descritas.end()), MaxJugadas);

        ASSERT_FALSE(registrosAlFinal[0].empty());
        // It ended on the last step the counter has room for.
        EXPECT_GE(std::stoi(registrosAlFinal[0].substr(871, 4)), MaxJugadas - 1);
        if (!c.enRed) {
            EXPECT_FALSE(std::filesystem::exists(carpeta / FicheroPartidaRed));
            continue;
        }
        // The last step's network file holds the game as it ended.
        ASSERT_TRUE(CargaPartida(FicheroPartidaRed));
        const EstadoPartida cargado = TomaEstadoPartida();
        EXPECT_EQ(CodificaRegistroEstado(cargado), registrosAlFinal[0]);
        EXPECT_EQ(CodificaRegistroJugadas(cargado), registrosAlFinal[1]);
        EXPECT_EQ(cargado.PartidaEnCurso, Verdadero);
    }
}

}  // namespace

// The network game file kept at the limit is a stored position like every other: every move
// made is in it and its counter is that of the step to come, so a restored game goes on where
// it ended (and ends again at once) instead of replaying its last step over the move it made.
TEST_F(PartidaLarga, LaPartidaEnRedGuardadaAlLimiteSeReanudaDondeTermino) {
    NuevoCaso();
    std::filesystem::remove(carpeta / FicheroPartidaRed);
    JugarEnRed = Verdadero;
    ModoRed = AdministradorRed;
    PreparaTurno(1, 9990);
    JuegaPartida();
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    ASSERT_EQ(servicios.mensajes[0].texto, kTextoLimite);
    ASSERT_FALSE(mesa.descritas.empty());
    const Entero ultima = *std::max_element(mesa.descritas.begin(), mesa.descritas.end());

    ASSERT_TRUE(CargaPartida(FicheroPartidaRed));
    EXPECT_EQ(NumJugadas, ultima + 1) << "the last move made is missing from the file";
    EXPECT_LE(NumJugadas, MaxJugadas);

    mesa.descritas.clear();
    servicios.mensajes.clear();
    RetrocedeTurno();
    JuegaPartida();
    EXPECT_TRUE(mesa.descritas.empty()) << "the restored game played another move";
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto, kTextoLimite);
}
