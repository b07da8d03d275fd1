// What follows each move, played through the turn loop with scripted dice and choices: the
// chains of captured pieces, bonuses, second values, two-piece entries and extra throws, and
// the third six or double with its exact messages.
#include <functional>
#include <string>
#include <vector>

#include "PartidaDePrueba.h"
#include "engine/Partida.h"
#include "engine/Seguimiento.h"

using escenario::Coloca;
using prueba::EleccionGuion;

namespace {

// The fields of a record a chain is checked by.
struct Paso {
    Entero jugador, tipo, pasos, ficha;
};

// A piece of -1 stands for any piece (a choice left to the computer).
bool operator==(const Paso& a, const Paso& b) {
    // Only a negative piece is a wildcard. Piece 0, which the records use for a move without a
    // piece, has to match exactly.
    return a.jugador == b.jugador && a.tipo == b.tipo && a.pasos == b.pasos &&
           (a.ficha == b.ficha || a.ficha < 0 || b.ficha < 0);
}

// Lets GoogleTest print a failed chain field by field instead of as raw bytes. It has to live in
// the namespace of Paso for the lookup to find it.
std::ostream& operator<<(std::ostream& os, const Paso& p) {
    return os << "{seat " << p.jugador << ", kind " << p.tipo << ", count " << p.pasos << ", piece "
              << p.ficha << "}";
}

// Both ends are included, so Registros(1, 4) returns four records. A range whose end comes before
// its start gives an empty vector.
std::vector<Paso> Registros(Entero desde, Entero hasta) {
    std::vector<Paso> v;
    for (Entero k = desde; k <= hasta; ++k)
        v.push_back({Jugadas[k].Jugador, Jugadas[k].Tipo, Jugadas[k].Pasos, Jugadas[k].Ficha});
    return v;
}

}  // namespace

class SeguimientoJugadas : public PartidaDePrueba {
  protected:
    // Seat 1 begins its turn with move 1; the game stops before move `hasta` + 2, so that the
    // first move after the chain shows who plays next.
    void JuegaCadena(Entero hasta) {
        PreparaTurno(1, 1);
        // For a chain of two records the game stops before move 4. Move 3, the first one after the
        // chain, is then already stored and can be checked.
        ParaEnLaJugada(static_cast<Entero>(hasta + 2));
        JuegaPartida();
        EXPECT_EQ(mesa.primerFallo, "");
        EXPECT_TRUE(prueba::guion.empty()) << "every scripted choice was asked for";
    }
};

TEST_F(SeguimientoJugadas, CadenasDeJugadasSeguidas) {
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        std::vector<std::pair<Entero, Entero>> dados;
        std::vector<EleccionGuion> guion;
        std::vector<Paso> esperado;
        Entero siguiente;  // seat of the first move after the chain
    };
    // Two dice that can be counted separately: a 3-4 then offers 7, 3 and 4, and a scripted choice
    // can take one part at a time.
    auto dosDados = [] {
        NumDados = 2;
        MetodoCuenta = CuentaPorDado;
    };
    // In the scripted choices the first number is the piece and the second one picks the value:
    // with a 3-4, {1, 1} moves piece 1 by 3 and {3, 2} moves piece 3 by 4.
    const Caso casos[] = {
        {"split 3 captures: the victim's move, 20, then the 4",
         [&] {
             dosDados();
             // Piece 1 goes from 61 to 64 and captures there; the victim's record repeats the
             // count 3. Piece 2 takes the bonus from 2 to 22, and piece 3 counts the 4 from 10 to
             // 14.
             Coloca(1, 1, 61), Coloca(1, 2, 2), Coloca(1, 3, 10), Coloca(1, 4, 20);
             Coloca(2, 1, 64);
         },
         {{3, 4}},
         {{1, 1}, {2}, {3, 2}},
         {{1, 4, 3, 1}, {2, 6, 3, 1}, {1, 5, 20, 2}, {1, 4, 4, 3}},
         4},
        // The 2 is the computer's choice: it must be recorded as a count, not as the kind of
        // the captured piece's move before it.
        {"capture on entering its start square, bonus switch off: the 2 follows",
         [&] {
             dosDados();
             BonoComerSaliendo = Falso;
             // Piece 1 is left in the box and enters on 56 with the 5. Two rivals stand there, and
             // the expected victim is seat 3's piece, the one placed last.
             Coloca(1, 2, 10), Coloca(1, 3, 20), Coloca(1, 4, 40);
             Coloca(2, 1, 56), Coloca(3, 1, 56);
         },
         {{5, 2}},
         {{1, 1}},
         {{1, 4, 5, 1}, {3, 6, 5, 1}, {1, 4, 2, -1}},
         4},
        {"capture on entering its start square, bonus switch on: 20, then the 2",
         [&] {
             // The bonus switch is not set here, so this case relies on NuevoCaso undoing the
             // Falso of the case before it.
             dosDados();
             Coloca(1, 2, 10), Coloca(1, 3, 20), Coloca(1, 4, 40);
             Coloca(2, 1, 56), Coloca(3, 1, 56);
         },
         {{5, 2}},
         {{1, 1}, {2}, {3, 2}},
         {{1, 4, 5, 1}, {3, 6, 5, 1}, {1, 5, 20, 2}, {1, 4, 2, 3}},
         4},
        {"home with the first value: 10, then the second value",
         [&] {
             dosDados();
             // Piece 1 needs exactly 3 from 97 to reach 100, the home square of seat 1. That earns
             // the 10, and the 4 is still there to be counted afterwards.
             Coloca(1, 1, 97), Coloca(1, 2, 10), Coloca(1, 3, 30), Coloca(1, 4, 40);
         },
         {{3, 4}},
         {{1, 1}, {2}, {3, 2}},
         {{1, 4, 3, 1}, {1, 5, 10, 2}, {1, 4, 4, 3}},
         4},
        {"a bonus nobody can count is lost as kind 1 and the turn passes",
         [&] {
             // Piece 1 captures on 44. From there seat 1 has 7 squares to its entry at 51 and 8
             // more to its home at 100, so 20 does not fit in the 15 left, and its other pieces
             // are in the box. The lost bonus is stored with piece 0.
             Coloca(1, 1, 41);
             Coloca(2, 1, 44);
         },
         {{3, 0}},
         {{1, 0}},
         {{1, 3, 3, 1}, {2, 6, 3, 1}, {1, 1, 20, 0}},
         4},
        {"two pieces enter with the first five",
         [] {},
         {{5, 0}},
         {},
         {{1, 8, 5, 1}, {1, 9, 5, 2}},
         4},
        {"a six throws again",
         [&] { Coloca(1, 1, 10), Coloca(1, 2, 20), Coloca(1, 3, 30); },
         {{6, 0}, {3, 0}},
         {{1, 0}, {2, 0}},
         {{1, 3, 6, 1}, {1, 3, 3, 2}},
         4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one set of globals, so the reset must come before prepara; otherwise a
        // case would start with the pieces and rules of the one before.
        NuevoCaso();
        c.prepara();
        ProgramaTiradas(c.dados);
        prueba::guion.assign(c.guion.begin(), c.guion.end());
        const Entero ultimo = static_cast<Entero>(c.esperado.size());
        JuegaCadena(ultimo);
        EXPECT_EQ(Registros(1, ultimo), c.esperado);
        EXPECT_EQ(Jugadas[ultimo + 1].Jugador, c.siguiente);
        // The mark of a new throw shows that the record does not continue the chain.
        EXPECT_EQ(Jugadas[ultimo + 1].InicioTirada, 1);
    }
}

TEST_F(SeguimientoJugadas, LaFichaComidaSeApuntaASuDuenoConQuienLaCome) {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    Coloca(1, 1, 61), Coloca(1, 2, 2), Coloca(1, 3, 10), Coloca(1, 4, 20);
    Coloca(2, 1, 64);
    ProgramaTiradas({{3, 4}});
    prueba::guion = {{1, 1}, {2}, {3, 2}};
    JuegaCadena(4);
    const Jugada& comida = Jugadas[2];
    // The record belongs to seat 2, the owner, while JugadorEnTurno keeps seat 1, which captured.
    // The piece goes from 64 to the box, written as 0, and the record carries no die.
    EXPECT_EQ(comida.JugadorEnTurno, 1);
    EXPECT_EQ(comida.CasillaOrigen, 64);
    EXPECT_EQ(comida.CasillaDestino, 0);
    EXPECT_EQ(comida.Dado1, 0);
    EXPECT_EQ(Posicion[2][1], 0);
    // The capture itself is noted on the capturing move, record 1, not on the victim's record.
    EXPECT_EQ(Jugadas[1].Suceso, SucesoCaptura);
}

// Adds nothing to the fixture; the separate name groups the penalty tests in the test report.
class TercerSeis : public SeguimientoJugadas {};

TEST_F(TercerSeis, TercerSeisTrasLlegarACasaNoDevuelveNadaYReusaElNumeroDeJugada) {
    // Seat 1 turns off at 51, so the first six takes piece 1 from 47 to 94 and the second one to
    // 100, its home. Piece 2 then counts the bonus of 10, yet the penalty still looks at the piece
    // that came home.
    Coloca(1, 1, 47);
    Coloca(1, 2, 10);
    ProgramaTiradas({{6, 0}, {6, 0}, {6, 0}});
    prueba::guion = {{1}, {1}, {2}};
    PreparaTurno(1, 1);
    // Stopping before move 5 leaves move 4 stored, which shows whether the penalty used up a
    // number.
    ParaEnLaJugada(5);
    JuegaPartida();

    ASSERT_EQ(servicios.mensajes.size(), 1u);
    const auto& m = servicios.mensajes[0];
    EXPECT_EQ(m.titulo, W("Ha sacado 3 seises"));
    // The doubled spaces belong to the message, which is compared character by character.
    EXPECT_EQ(m.texto, W("Este  jugador  ha  sacado  un  seis  por  tercera vez. Como la ficha "
                         "que ha movido en la jugada anterior ha llegado a casa no vuelve al "
                         "cuadro de espera."));
    EXPECT_EQ(m.lineas, 3);
    EXPECT_EQ(m.tipo, 1);
    EXPECT_EQ(m.tema, 4040);
    EXPECT_EQ(Registros(1, 3), (std::vector<Paso>{{1, 3, 6, 1}, {1, 3, 6, 1}, {1, 5, 10, 2}}));
    EXPECT_EQ(Jugadas[4].Jugador, 4) << "no penalty record: move 4 is the next seat's";
    EXPECT_EQ(FichasCasa[1], 1);
}

TEST_F(TercerSeis, ElTercerSeisDevuelveLaUltimaFichaMovida) {
    Coloca(1, 1, 10);
    Coloca(1, 2, 20);
    ProgramaTiradas({{6, 0}, {6, 0}, {6, 0}});
    // Two choices are enough, because the third six is not counted. Piece 1 goes from 10 to 16 and
    // piece 2 from 20 to 26, so piece 2 is the last one moved and the one sent back.
    prueba::guion = {{1}, {2}};
    PreparaTurno(1, 1);
    ParaEnLaJugada(5);
    JuegaPartida();

    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto,
              W("Este  jugador  ha  sacado  un  seis  por  tercera vez y la ficha que  ha  "
                "movido  en  la  jugada anterior vuelve  al  cuadro de espera."));
    const Jugada& r = Jugadas[3];
    EXPECT_EQ(r.Tipo, TipoDevuelta);
    EXPECT_EQ(r.Ficha, 2);
    EXPECT_EQ(r.CasillaOrigen, 26);
    EXPECT_EQ(r.CasillaDestino, 0);
    EXPECT_EQ(r.NumDobles, 0) << "a third six is stored as 0";
    EXPECT_EQ(Posicion[1][2], 0);
    EXPECT_EQ(Posicion[1][1], 16);
    EXPECT_EQ(Jugadas[4].Jugador, 4) << "the turn passes";
    EXPECT_EQ(mesa.primerFallo, "");
}

TEST_F(TercerSeis, TercerDobleSinJugadaApuntaUnaPenaSinFicha) {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    // The four pieces are in the box, and neither 1-1 nor 2-2 offers a five to enter with, so both
    // throws are stored as moves without a piece. Unlike the case of the piece at home, the
    // penalty here does take a move number.
    ProgramaTiradas({{1, 1}, {2, 2}, {3, 3}});
    PreparaTurno(1, 1);
    ParaEnLaJugada(5);
    JuegaPartida();

    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].titulo, W("Ha sacado 3 dobles"));
    EXPECT_EQ(servicios.mensajes[0].texto,
              W("Este jugador  ha  sacado  un  doble por tercera vez. Como en el turno "
                "anterior no pudo mover, no vuelve ninguna ficha al cuadro de espera."));
    EXPECT_EQ(Registros(1, 3), (std::vector<Paso>{{1, 2, 2, 0}, {1, 2, 4, 0}, {1, 11, 6, 0}}));
    // The two moves without a piece blink the pass picture; the penalty without one does not.
    long pasosDelUno = 0;
    // The comparison adds 0 or 1, so the sum counts the entries whose first field is 1.
    for (const auto& p : mesa.pasos) pasosDelUno += p.first == 1;
    EXPECT_EQ(pasosDelUno, 8);
    EXPECT_EQ(FichasEspera[1], 4);
    EXPECT_EQ(Jugadas[4].Jugador, 4);
}

// Calls the text function directly for the three combinations of dice and case that the games
// above do not reach. The spacing differs between the six and the double texts, so one cannot be
// made from the other by swapping a word.
TEST(TercerSeisTextos, CasoDeCasaConDosDados) {
    EXPECT_EQ(TextoPenalizacion(2, CasoPenalizacion::EnCasa),
              W("Este jugador ha  sacado  un  doble por tercera vez. Como la ficha que ha "
                "movido en la jugada anterior ha llegado a casa no vuelve al cuadro de espera."));
    EXPECT_EQ(TextoPenalizacion(2, CasoPenalizacion::Vuelve),
              W("Este jugador  ha  sacado  un  doble por tercera vez y la ficha que  ha  movido  "
                "en  la  jugada anterior vuelve  al  cuadro de espera."));
    EXPECT_EQ(TextoPenalizacion(1, CasoPenalizacion::SinFicha),
              W("Este  jugador  ha  sacado  un  seis  por  tercera vez. Como en el turno "
                "anterior no pudo mover, no vuelve ninguna ficha al cuadro de espera."));
}
