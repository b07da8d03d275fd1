#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "EscenarioEleccion.h"
#include "engine/EligeJugada.h"
#include "engine/Evaluacion.h"
#include "engine/Instantaneas.h"

namespace {

using namespace escenario;

// Seat 1 in turn, one die, four pieces, every seat active; the seats' pieces not placed stay
// in their boxes, so every seat's six faces are equally likely (16.67 % each).
class EvaluacionPeligro : public EscenarioTablero {};
class EvaluacionCamino : public EscenarioTablero {};

struct CasoPeligro {
    const char* caso;
    Entero modoJuego, bonoComerSaliendo;
    std::vector<std::array<Entero, 3>> fichas;  // seat, piece, square, in slot order
    Entero casilla;                             // square of seat 1's piece 1
    float peligro;
};

TEST_F(EvaluacionPeligro, RiesgosYOcasionesDeUnaFicha) {
    const float sexto = 100.0f / 6;
    const CasoPeligro casos[] = {
        // 22 squares travelled plus the 20 the capturer would count, at one face in six.
        {"sola en 10, con otra detrás a 3",
         1,
         Verdadero,
         {{1, 1, 10}, {2, 1, 7}},
         10,
         -(22 + 20) * sexto / 100},
        {"sola en un seguro", 1, Verdadero, {{1, 1, 12}, {2, 1, 9}}, 12, 0.0f},
        {"con otra suya", 1, Verdadero, {{1, 1, 10}, {1, 2, 10}, {2, 1, 7}}, 10, 0.0f},
        // On another seat's start square beside one of its pieces: a 5 takes it with each of
        // the three pieces in that seat's box, with the bonus only when capturing while
        // leaving earns it.
        {"en la salida ajena, con bono",
         1,
         Verdadero,
         {{2, 1, 39}, {1, 1, 39}},
         39,
         -3 * (51 + 20) * sexto / 100},
        {"en la salida ajena, sin bono",
         1,
         Falso,
         {{2, 1, 39}, {1, 1, 39}},
         39,
         -3 * 51 * sexto / 100},
        // A piece of seat 3 three squares ahead, 59 squares from its start.
        {"puede comer", 1, Verdadero, {{1, 1, 10}, {3, 1, 13}}, 10, (59 + 20) * sexto / 100},
        {"no come al compañero", 2, Verdadero, {{1, 1, 10}, {3, 1, 13}}, 10, 0.0f},
        // The partner behind is no danger; while the pair's own side lags (42 against 99
        // squares) the bonus it would earn is worth the difference.
        {"el compañero detrás",
         2,
         Verdadero,
         {{1, 1, 30}, {3, 1, 27}, {3, 2, 60}, {3, 3, 10}},
         30,
         (99 - 42) * sexto / 100},
    };
    for (const CasoPeligro& c : casos) {
        ReiniciaTablero();
        ModoJuego = c.modoJuego;
        BonoComerSaliendo = c.bonoComerSaliendo;
        for (const auto& [j, f, casilla] : c.fichas) Coloca(j, f, casilla);
        if (ModoJuego == ModoParejas) CalculaRecorridoPareja();
        CasillaAux = SinCasillaAux;
        const std::string antes = Huella();
        EvaluaPeligro(c.casilla, 1);
        EXPECT_NEAR(Peligro, c.peligro, 1e-4) << c.caso;
        EXPECT_EQ(Huella(), antes) << c.caso << ": the board is left as it was";
    }
}

TEST_F(EvaluacionPeligro, LaCasillaAuxiliarNoCuentaComoOcasion) {
    Coloca(1, 1, 10);
    Coloca(3, 1, 13);
    CasillaAux = 13;
    EvaluaPeligro(10, 1);
    EXPECT_FLOAT_EQ(Peligro, 0.0f);
    CasillaAux = SinCasillaAux;
}

TEST_F(EvaluacionPeligro, BalanceDeLaCarrera) {
    Coloca(1, 1, 60);  // 4 squares travelled
    Coloca(2, 1, 44);  // 5
    Coloca(3, 1, 30);  // 8
    EXPECT_EQ(BalanceCarrera(), 4 - 5 - 8);
    ModoJuego = ModoParejas;  // seat 3 is the partner
    EXPECT_EQ(BalanceCarrera(), 4 - 5 + 8);
    CalculaRecorridoPareja();
    EXPECT_EQ(RecorridoPareja[1], 4);
    EXPECT_EQ(RecorridoPareja[2], 8);
}

// Scores the path of seat 1 as the look-ahead does: what it reads of the real position taken
// first, then the moves played in memory.
float Puntua(const std::vector<PasoCamino>& pasos, Entero nivel, bool bonoPerdido = false) {
    NivelJugador[1] = nivel;
    CopiaPartida copia;
    copia.Toma();
    if (ModoJuego == ModoParejas) CalculaRecorridoPareja();
    PosicionReal real;
    real.Toma();
    EXPECT_TRUE(CalculaDestino(1, pasos[0].Valor, pasos[0].Origen));
    const float antes = PeligroAntes(DestinoCalculado);
    std::vector<PasoCamino> camino(1);
    for (const PasoCamino& p : pasos) {
        EXPECT_TRUE(CalculaDestino(1, p.Valor, p.Origen, p.Ficha));
        SimulaMovimiento(p.Origen, DestinoCalculado, p.Ficha);
        camino.push_back(p);
    }
    const float puntos =
        PuntuaCamino(camino.data(), static_cast<int>(pasos.size()), real, antes, bonoPerdido);
    copia.Repone();
    return puntos;
}

// What the terms that start at `nivel` add: the danger change grows by the same amount at
// every level below, so the second difference of the scores leaves only them.
float TerminosDesde(const std::vector<PasoCamino>& pasos, Entero nivel, bool bonoPerdido = false) {
    const float a = Puntua(pasos, nivel - 2, bonoPerdido);
    const float b = Puntua(pasos, nivel - 1, bonoPerdido);
    const float c = Puntua(pasos, nivel, bonoPerdido);
    return (c - b) - (b - a);
}

TEST_F(EvaluacionCamino, TerminoDeSacarFichaDesdeNivel41) {
    struct Caso {
        Entero caracter, condicionada;
        float termino;
    };
    // A piece out of a box of three: the weight plus the three, a quarter of it when any
    // count leaves the box.
    const Caso casos[] = {{1, Verdadero, 6 + 3},
                          {2, Verdadero, 8 + 3},
                          {3, Verdadero, 10 + 3},
                          {2, Falso, (8 + 3) / 4.0f}};
    for (const Caso& c : casos) {
        ReiniciaTablero();
        CaracterJugador[1] = c.caracter;
        SalidaCondicionada = c.condicionada;
        Coloca(1, 1, 60);
        Tira(5);
        const std::vector<PasoCamino> sale = {{5, 2, 0}};
        EXPECT_NEAR(TerminosDesde(sale, 41), c.termino, 1e-3) << "carácter " << c.caracter;
        EXPECT_NEAR(TerminosDesde(sale, 40), 0.0f, 1e-3) << "carácter " << c.caracter;
    }
}

TEST_F(EvaluacionCamino, TerminosPorNivelYCaracter) {
    struct Caso {
        const char* caso;
        Entero caracter, nivel, casilla, valor;
        bool bonoPerdido;
        float termino;
    };
    const Caso casos[] = {
        // From 60 to the safe square 63.
        {"seguridad, conservador", 1, 41, 60, 3, false, 6},
        {"seguridad, agresivo", 3, 41, 60, 3, false, 2},
        // A lost bonus while a piece still has most of its way to go.
        {"bono perdido", 2, 61, 60, 2, true, -2},
        {"bono perdido, agresivo", 3, 61, 60, 2, true, -1},
        // A single move of a piece already on its entry square (63 squares travelled).
        {"recta final", 2, 91, 51, 3, false, -3},
        {"recta final, conservador", 1, 91, 51, 3, false, -1},
    };
    for (const Caso& c : casos) {
        ReiniciaTablero();
        CaracterJugador[1] = c.caracter;
        Coloca(1, 1, c.casilla);
        Tira(c.valor);
        const std::vector<PasoCamino> paso = {{c.valor, 1, c.casilla}};
        EXPECT_NEAR(TerminosDesde(paso, c.nivel, c.bonoPerdido), c.termino, 1e-3) << c.caso;
    }
}

TEST_F(EvaluacionCamino, NivelCeroSoloCarreraYProgreso) {
    Coloca(1, 1, 60);  // 4 squares travelled; 3 more along the path
    Tira(3);
    const std::vector<PasoCamino> paso = {{3, 1, 60}};
    CaracterJugador[1] = CaracterConservador;
    NumDobles = 2;  // a conservative seat after two sixes: no progress term at all
    EXPECT_FLOAT_EQ(Puntua(paso, 0), 0.5f * 3);
    NumDobles = 0;
    EXPECT_NEAR(std::abs(Puntua(paso, 0) - 0.5f * 3), 4 * 0.02, 1e-5);
    CaracterJugador[1] = CaracterAgresivo;
    NumDobles = 2;
    EXPECT_NEAR(std::abs(Puntua(paso, 0) - 0.6f * 3), 4 * 0.02, 1e-5);
}

TEST_F(EvaluacionCamino, PuntuarNoMueveNada) {
    Coloca(1, 1, 60);
    Coloca(2, 1, 62);
    Tira(2);
    PosicionReal real;
    real.Toma();
    const float antes = PeligroAntes(62);
    SimulaMovimiento(60, 62, 1);  // captures
    const std::string despues = Huella();
    const PasoCamino camino[] = {{}, {2, 1, 60}};
    PuntuaCamino(camino, 1, real, antes, false);
    EXPECT_EQ(Huella(), despues);
    EXPECT_EQ(CasillaAux, SinCasillaAux);
}

}  // namespace
