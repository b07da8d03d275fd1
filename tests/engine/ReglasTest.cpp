/*
 * Exercises the rule functions of a board game with dice: where a piece may go, what blocks it,
 * what it captures, which pieces may move and which value of a throw is being counted. The rules
 * read and write shared globals, so a test sets switches and dice, places pieces, calls a rule,
 * then reads its result and the globals it left behind. Most tests are tables of cases run in a
 * loop that resets the board before setting up the next row. Later sections build on earlier ones:
 * movable pieces depend on destinations and barriers, and the choice of a value recalculates the
 * movable pieces.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "EscenarioTablero.h"
#include "engine/Reglas.h"

namespace {

using namespace escenario;

// A placement in the order Coloca takes it: seat, piece, square. The tables rely on this order in
// their nested braces.
struct Pieza {
    Entero j, f, c;
};

// Places the pieces in list order. The order matters when two share a square, because the tests
// expect the one placed first to hold slot 1, and of a pair only slot 1 may move.
void ColocaTodas(std::initializer_list<Pieza> piezas) {
    for (const Pieza& p : piezas) Coloca(p.j, p.f, p.c);
}

using ReglasDestino = EscenarioTablero;

// ---- Leaving the box ------------------------------------------------------------------------

struct Salida {
    // One exit case. A destino of -1 stands for a refused move, so a single field gives both the
    // expected return value and the expected DestinoCalculado.
    const char* caso;
    Entero condicionada, dados, metodoSalida, metodoCuenta, primera;
    // When false, piece 4 stands on 10, which is enough to switch off the special rule for the
    // first piece out: with primera 3, a count of 3 is then refused instead of reaching 59.
    bool todasEnCaja;
    Entero d1, d2, pasos, tipo, destino;
};

// An ordinary exit ends on the start square 56 whatever the count, so 5 and 3 counted together as
// 8 still give 56. A counting exit goes on from there: 56 + 4 = 60 without the condition, and 56 +
// 7 = 63 for the first piece with dice 4 and 3.
TEST_F(ReglasDestino, SalidasBajoCadaNormaDeSalida) {
    const Salida casos[] = {
        {"un dado, 5", -1, 1, 1, 2, 2, true, 5, 0, 5, 0, 56},
        {"un dado, 6 no sale", -1, 1, 1, 2, 2, true, 6, 0, 6, 0, -1},
        {"un dado, 1 no sale", -1, 1, 1, 2, 2, true, 1, 0, 1, 0, -1},
        {"libre, 4 cuenta desde la salida", 0, 1, 1, 2, 2, false, 4, 0, 4, 0, 60},
        {"libre, 5 cuenta desde la salida", 0, 1, 1, 2, 2, false, 5, 0, 5, 0, 61},
        {"primera contando, 3", -1, 1, 1, 2, 3, true, 3, 0, 3, 0, 59},
        {"primera contando, 5 tambien cuenta", -1, 1, 1, 2, 3, true, 5, 0, 5, 0, 61},
        {"primera contando ya no vale con una fuera", -1, 1, 1, 2, 3, false, 3, 0, 3, 0, -1},
        {"primera contando con una fuera: el 5 normal", -1, 1, 1, 2, 3, false, 5, 0, 5, 0, 56},
        {"dos dados suma, 5 y 3 cuentan 8", -1, 2, 1, 1, 2, true, 5, 3, 8, 0, 56},
        {"dos dados suma, bono 20 con 5 y 3", -1, 2, 1, 1, 2, true, 5, 3, 20, 5, -1},
        {"dos dados suma, 2 y 3 suman 5", -1, 2, 1, 1, 2, true, 2, 3, 5, 0, 56},
        {"dos dados suma, 4 y 3", -1, 2, 1, 1, 2, true, 4, 3, 7, 0, -1},
        {"desglosando, el 5 sale", -1, 2, 1, 2, 2, true, 5, 3, 5, 0, 56},
        {"desglosando, la suma 8 no", -1, 2, 1, 2, 2, true, 5, 3, 8, 0, -1},
        {"desglosando, el 3 no", -1, 2, 1, 2, 2, true, 5, 3, 3, 0, -1},
        {"con dobles, 4 y 4 cuentan 8", -1, 2, 2, 2, 2, true, 4, 4, 8, 0, 56},
        {"con dobles, un 4 suelto no", -1, 2, 2, 2, 2, true, 4, 4, 4, 0, -1},
        {"con dobles, nunca en un bono", -1, 2, 2, 2, 2, true, 4, 4, 8, 5, -1},
        {"con dobles, 4 y 3 no", -1, 2, 2, 2, 2, true, 4, 3, 7, 0, -1},
        {"con dobles, el 5 no es salida", -1, 2, 2, 2, 2, true, 5, 2, 5, 0, -1},
        {"con dobles, primera contando", -1, 2, 2, 2, 3, true, 4, 3, 7, 0, 63},
    };
    for (const Salida& c : casos) {
        // The reset must come before the switches and pieces of the case, or those of the previous
        // row would still be in force.
        escenario::ReiniciaTablero();
        SalidaCondicionada = c.condicionada;
        NumDados = c.dados;
        MetodoSalida = c.metodoSalida;
        MetodoCuenta = c.metodoCuenta;
        PrimeraFicha = c.primera;
        if (!c.todasEnCaja) Coloca(1, 4, 10);
        Dado1 = c.d1;
        Dado2 = c.d2;
        TipoJugada = c.tipo;
        // Origin 0 is the box. The last argument names the piece, here the lowest one still
        // waiting, because any other piece of the box would be refused.
        const bool permitido = CalculaDestino(1, c.pasos, 0, PrimeraEnEspera[1]);
        EXPECT_EQ(permitido, c.destino != -1) << c.caso;
        // The destination is returned through a global, and it must read -1 after a refusal rather
        // than keep the square of an earlier call.
        EXPECT_EQ(DestinoCalculado, c.destino) << c.caso;
    }
}

// With piece 1 out on 10, piece 2 is next in line: piece 3 is refused with the same 5 that lets
// piece 2 out. Leaving out the piece number asks whether the box as a whole can supply one.
TEST_F(ReglasDestino, SoloSaleLaFichaMasBajaDeLaCaja) {
    Coloca(1, 1, 10);
    ASSERT_EQ(PrimeraEnEspera[1], 2);
    EXPECT_FALSE(CalculaDestino(1, 5, 0, 3));
    EXPECT_EQ(DestinoCalculado, -1);
    EXPECT_TRUE(CalculaDestino(1, 5, 0, 2));
    EXPECT_TRUE(CalculaDestino(1, 5, 0));  // "some piece of the box"
    EXPECT_EQ(DestinoCalculado, 56);
}

// A set of pieces already on the board, with the expected answers of two separate rules: whether
// the move is allowed and whether there is something to capture.
struct Ocupacion {
    const char* caso;
    std::initializer_list<Pieza> piezas;
    Entero barreraEnSalida;
    bool permitido;
    bool captura;
};

// Two pieces of the entering seat fill the square, and no switch changes that. Two of one other
// seat block it only while barriers count on start squares; with the switch at 0 one of them is
// captured instead. A lone piece, own or foreign, leaves room to share, so nothing is captured.
TEST_F(ReglasDestino, EntrarEnLaPropiaSalidaOcupada) {
    // Seat 3 enters its start square 22 with a 5.
    const Ocupacion casos[] = {
        {"una de 1 y una de 2", {{1, 1, 22}, {2, 1, 22}}, -1, true, true},
        {"dos propias", {{3, 2, 22}, {3, 3, 22}}, -1, false, false},
        {"dos propias sin barrera en salida", {{3, 2, 22}, {3, 3, 22}}, 0, false, false},
        {"dos de 1 forman barrera", {{1, 1, 22}, {1, 2, 22}}, -1, false, true},
        {"dos de 1 sin barrera en salida", {{1, 1, 22}, {1, 2, 22}}, 0, true, true},
        {"una ajena sola", {{2, 1, 22}}, -1, true, false},
        {"una propia sola", {{3, 4, 22}}, -1, true, false},
        {"una propia y una ajena", {{3, 4, 22}, {2, 1, 22}}, -1, true, true},
    };
    for (const Ocupacion& c : casos) {
        escenario::ReiniciaTablero();
        ColocaTodas(c.piezas);
        BarreraEnSalida = c.barreraEnSalida;
        Turno = 3;
        EXPECT_EQ(CalculaDestino(3, 5, 0, PrimeraEnEspera[3]), c.permitido) << c.caso;
        EXPECT_EQ(DestinoCalculado, c.permitido ? 22 : -1) << c.caso;
        // Checked for refused moves too: HayFichaParaComer looks at who stands on the square, not
        // at whether it can be reached. Two pieces of seat 1 acting as a barrier therefore give
        // captura true beside permitido false.
        EXPECT_EQ(HayFichaParaComer(3, 22), c.captura) << c.caso;
    }
}

// Passing and landing differ for two pieces of different colours: on 58 they are no barrier and
// the piece goes by, but on 60 they fill the destination and the move fails. An own pair on 56
// stops the exit before any counting starts.
TEST_F(ReglasDestino, SalirContandoRespetaBarrerasYCasillasLlenas) {
    // Without the exit condition a 4 leaves onto 60, passing 57, 58 and 59.
    const Ocupacion casos[] = {
        {"camino libre", {}, -1, true, false},
        {"barrera en 57", {{2, 1, 57}, {2, 2, 57}}, -1, false, false},
        {"barrera en 59", {{3, 1, 59}, {3, 2, 59}}, -1, false, false},
        {"dos de distinto color en 58", {{2, 1, 58}, {3, 1, 58}}, -1, true, false},
        {"dos en el destino", {{2, 1, 60}, {3, 1, 60}}, -1, false, false},
        {"una en el destino", {{2, 1, 60}}, -1, true, true},
        {"barrera propia en la salida", {{1, 2, 56}, {1, 3, 56}}, -1, false, false},
    };
    for (const Ocupacion& c : casos) {
        escenario::ReiniciaTablero();
        SalidaCondicionada = Falso;
        ColocaTodas(c.piezas);
        EXPECT_EQ(CalculaDestino(1, 4, 0, PrimeraEnEspera[1]), c.permitido) << c.caso;
        EXPECT_EQ(DestinoCalculado, c.permitido ? 60 : -1) << c.caso;
        // The captura column means something only in rows where the move is allowed.
        if (c.permitido) {
            EXPECT_EQ(HayFichaParaComer(1, 60), c.captura) << c.caso;
        }
    }
}

// ---- Moves on the board -------------------------------------------------------------------

struct Movimiento {
    // One move from origen counting pasos, with destino at -1 when it must be refused.
    const char* caso;
    std::initializer_list<Pieza> piezas;
    Entero origen, pasos, destino;
};

// A barrier stops a piece both from crossing and from landing, whoever owns it, while a single
// piece on the destination does not. In the last row the count from 50 runs 51, 93, 94, 95, so the
// pair on 95 is met at the fourth step of six.
TEST_F(ReglasDestino, BarrerasEnElCamino) {
    // Piece 1 of seat 1 on square o counting n; no exit is possible with these counts.
    const Movimiento casos[] = {
        {"libre", {}, 20, 6, 26},
        {"barrera propia en medio", {{1, 2, 23}, {1, 3, 23}}, 20, 6, -1},
        {"barrera ajena en medio", {{2, 1, 23}, {2, 2, 23}}, 20, 6, -1},
        {"dos de colores distintos no son barrera", {{2, 1, 23}, {3, 1, 23}}, 20, 6, 26},
        {"barrera en el destino", {{2, 1, 26}, {2, 2, 26}}, 20, 6, -1},
        {"una ajena en el destino", {{2, 1, 26}}, 20, 6, 26},
        {"una propia en el destino", {{1, 2, 26}}, 20, 6, 26},
        {"la barrera en la casilla siguiente", {{4, 1, 21}, {4, 2, 21}}, 20, 1, -1},
        {"una barrera detras no estorba", {{4, 1, 19}, {4, 2, 19}}, 20, 6, 26},
        {"barrera en el pasillo de casa", {{1, 2, 95}, {1, 3, 95}}, 50, 6, -1},
    };
    for (const Movimiento& c : casos) {
        escenario::ReiniciaTablero();
        Coloca(1, 1, c.origen);
        ColocaTodas(c.piezas);
        EXPECT_EQ(CalculaDestino(1, c.pasos, c.origen, 1), c.destino != -1) << c.caso;
        EXPECT_EQ(DestinoCalculado, c.destino) << c.caso;
    }
}

TEST_F(ReglasDestino, BarrerasEnSegurosYSalidasSegunLosInterruptores) {
    // Seat 1 from 20 counting 6 passes 22 (seat 3's start); from 25 it passes 29 (safe).
    const struct {
        // Switches hold -1 for on and 0 for off. Each one lifts only its own kind of barrier,
        // which is why turning off the wrong one leaves the move refused.
        Entero enSalida, enSeguro, origen;
        bool permitido;
    } casos[] = {
        {-1, -1, 20, false}, {0, -1, 20, true}, {-1, 0, 20, false},
        {-1, -1, 25, false}, {-1, 0, 25, true}, {0, -1, 25, false},
    };
    for (const auto& c : casos) {
        escenario::ReiniciaTablero();
        BarreraEnSalida = c.enSalida;
        BarreraEnSeguro = c.enSeguro;
        // Both pairs stand on the board in every row; the origin decides which one is in the way.
        // From 20 the piece ends on 26 and meets only 22, from 25 it ends on 31 and meets only 29.
        ColocaTodas({{3, 1, 22}, {3, 2, 22}, {2, 1, 29}, {2, 2, 29}});
        Coloca(1, 1, c.origen);
        EXPECT_EQ(CalculaDestino(1, 6, c.origen, 1), c.permitido)
            << "salida " << c.enSalida << ", seguro " << c.enSeguro << ", desde " << c.origen;
    }
}

// Home needs the exact count. For seat 1 square 51 is followed by 93, so 8 steps run from 93 to
// 100 and a ninth would go past.
TEST_F(ReglasDestino, LlegadaExactaACasa) {
    const Movimiento casos[] = {
        {"tres antes cuenta 3", {}, 97, 3, 100},
        {"tres antes no cuenta 4", {}, 97, 4, -1},
        {"desde la entrada hasta casa", {}, 51, 8, 100},
        {"desde la entrada se pasa", {}, 51, 9, -1},
    };
    for (const Movimiento& c : casos) {
        escenario::ReiniciaTablero();
        Coloca(1, 1, c.origen);
        EXPECT_EQ(CalculaDestino(1, c.pasos, c.origen, 1), c.destino != -1) << c.caso;
        EXPECT_EQ(DestinoCalculado, c.destino) << c.caso;
    }
    // Seat 4's stretch ends on 76 and the ring gives way to it at 68.
    Coloca(4, 1, 73);
    EXPECT_TRUE(CalculaDestino(4, 3, 73, 1));
    EXPECT_EQ(DestinoCalculado, 76);
    EXPECT_FALSE(CalculaDestino(4, 4, 73, 1));
    // A piece at home never moves; home takes any number of pieces.
    Coloca(1, 2, 100);
    EXPECT_FALSE(CalculaDestino(1, 1, 100, 2));
    EXPECT_EQ(DestinoCalculado, -1);
    Coloca(1, 3, 99);
    EXPECT_TRUE(CalculaDestino(1, 1, 99, 3));
}

// Under the sum method a throw of 1 and 1 takes a piece from 99 home even though the count is
// larger than the single step left. The exception is tied to all its conditions: dice 1 and 2,
// values counted one by one, or a start from 98 are refused.
TEST_F(ReglasDestino, UnoYUnoJustoAntesDeCasa) {
    NumDados = 2;
    MetodoCuenta = CuentaSuma;
    Coloca(1, 1, 99);
    const struct {
        Entero d1, d2, metodo, origen, pasos, destino;
    } casos[] = {
        {1, 1, 1, 99, 2, 100},  {1, 1, 1, 99, 4, 100}, {1, 1, 1, 99, 14, 100},
        {1, 1, 1, 99, 10, -1},   // the arrival bonus is no throw of 1 and 1
        {1, 1, 1, 99, 20, 100},  // only the arrival bonus is left out; a capture bonus goes home
        {1, 2, 1, 99, 3, -1},   {1, 1, 2, 99, 2, -1},  {1, 1, 1, 98, 4, -1},
    };
    for (const auto& c : casos) {
        Dado1 = c.d1;
        Dado2 = c.d2;
        MetodoCuenta = c.metodo;
        // Counts of 10 and 20 are played as bonuses; the other rows are plain counts of the throw.
        TipoJugada = c.pasos == 10 || c.pasos == 20 ? TipoBono : TipoNinguno;
        // There is no reset in this loop. Placing piece 1 again takes it off its former square, so
        // the board holds one piece throughout.
        Coloca(1, 1, c.origen);
        EXPECT_EQ(CalculaDestino(1, c.pasos, c.origen, 1), c.destino != -1)
            << c.d1 << "-" << c.d2 << " desde " << c.origen << " contando " << c.pasos;
        EXPECT_EQ(DestinoCalculado, c.destino);
    }
    // The pair rule still holds: of two pieces on 99 only the one in slot 1 goes.
    TipoJugada = TipoNinguno;
    MetodoCuenta = CuentaSuma;
    Dado1 = Dado2 = 1;
    Coloca(1, 1, 99);
    Coloca(1, 2, 99);
    EXPECT_FALSE(CalculaDestino(1, 2, 99, 2));
    EXPECT_TRUE(CalculaDestino(1, 2, 99, 1));
    EXPECT_EQ(DestinoCalculado, 100);
}

// Of two pieces on one square the rule picks a single mover, so a pair shows up once in the list
// of movable pieces.
TEST_F(ReglasDestino, DeUnaParejaSoloMueveLaDeLaPrimeraRanura) {
    ColocaTodas({{1, 1, 30}, {1, 2, 30}});
    EXPECT_TRUE(CalculaDestino(1, 4, 30, 1));
    EXPECT_FALSE(CalculaDestino(1, 4, 30, 2));
    EXPECT_TRUE(CalculaDestino(1, 4, 30));  // some piece of the square can
    EXPECT_EQ(Movibles(4), "1");
    // After the first piece left, the other came down to slot 1 and may move.
    Coloca(1, 1, 34);
    // Piece 2 is now alone on 30, and 34 holds only piece 1, so there is room for it.
    EXPECT_TRUE(CalculaDestino(1, 4, 30, 2));
}

// While the second piece of a double exit is coming in, pieces on the start square 56 are frozen.
// One step further, on 57, the same count is allowed.
TEST_F(ReglasDestino, NadaDejaLaSalidaMientrasEntraLaSegundaFicha) {
    // Three pieces are still in the box, so with the compulsory exit on, a 5 could be reserved for
    // them and the first check would fail for a different reason.
    SalidaObligatoria = Falso;
    Coloca(1, 1, 56);
    EXPECT_TRUE(CalculaDestino(1, 5, 56, 1));
    TipoJugada = TipoSaleDobleSegunda;
    EXPECT_FALSE(CalculaDestino(1, 5, 56, 1));
    Coloca(1, 1, 57);
    EXPECT_TRUE(CalculaDestino(1, 5, 57, 1));
}

// When a throw can take a piece out, the pieces on the board lose their right to move. The steps
// below lift that duty in turn: by the switch, by a value already counted, by a bonus, by dice
// that allow no exit, and by a blocked start square.
TEST_F(ReglasDestino, SalidaObligatoria) {
    Coloca(1, 1, 10);
    Dado1 = 5;
    // Piece 1 could go from 10 to 15, but the exit of piece 2 comes first.
    EXPECT_EQ(Movibles(5), "2") << "con un 5 sale la ficha de la caja";
    EXPECT_FALSE(CalculaDestino(1, 5, 10, 1));
    EXPECT_EQ(Movibles(4), "1");

    SalidaObligatoria = Falso;
    EXPECT_EQ(Movibles(5), "12");
    SalidaObligatoria = Verdadero;

    ValoresUsados = 1;
    EXPECT_EQ(Movibles(5), "12") << "ya se conto un valor de la tirada";
    ValoresUsados = 0;

    TipoJugada = TipoBono;
    EXPECT_TRUE(CalculaDestino(1, 5, 10, 1)) << "un bono no obliga a sacar";
    TipoJugada = TipoNinguno;

    // Under exits with a double the compulsion follows this throw's dice.
    NumDados = 2;
    MetodoSalida = SalidaConDobles;
    Dado1 = Dado2 = 4;
    // The double counted whole, 8, takes piece 2 out and is therefore compulsory. A single 4 is no
    // exit under this method, so it moves piece 1 from 10 to 14.
    EXPECT_EQ(Movibles(8), "2");
    EXPECT_EQ(Movibles(4), "1");
    Dado2 = 3;
    EXPECT_EQ(Movibles(7), "1");
    // Back to one die and exits with a 5, so that the remaining checks depend only on the switch
    // they change.
    NumDados = 1;
    MetodoSalida = SalidaConCinco;
    Dado1 = 5;
    Dado2 = 0;

    // Without the exit condition any count takes a piece out, so it must.
    SalidaCondicionada = Falso;
    EXPECT_EQ(Movibles(3), "2");
    SalidaCondicionada = Verdadero;

    // A barrier of its own on the start square: nothing can leave, so nothing is forced.
    ColocaTodas({{1, 3, 56}, {1, 4, 56}});
    // Piece 2 cannot enter the full square 56, so the 5 is free again: piece 1 may go to 15 and
    // piece 3, in slot 1 of the pair, to 61. Piece 4 stays out because of the pair rule.
    EXPECT_EQ(Movibles(5), "13");
}

// ---- Barriers and captures as seen by the other routines ------------------------------------

TEST_F(ReglasDestino, HayBarrera) {
    const struct {
        Entero casilla;
        std::initializer_list<Pieza> piezas;
        Entero enSalida, enSeguro;
        bool barrera;
    } casos[] = {
        {12, {{2, 1, 12}, {2, 2, 12}}, -1, 0, false},
        {12, {{2, 1, 12}, {2, 2, 12}}, 0, -1, true},
        {13, {{2, 1, 13}, {2, 2, 13}}, 0, 0, true},
        {22, {{2, 1, 22}, {2, 2, 22}}, 0, -1, false},
        {22, {{2, 1, 22}, {2, 2, 22}}, -1, 0, true},
        {51, {{2, 1, 51}, {2, 2, 51}}, -1, 0, false},
        {13, {{2, 1, 13}, {3, 1, 13}}, -1, -1, false},
        {13, {{2, 1, 13}}, -1, -1, false},
        {95, {{1, 1, 95}, {1, 2, 95}}, 0, 0, true},
        {0, {}, -1, -1, false},
        {101, {}, -1, -1, false},
    };
    for (const auto& c : casos) {
        escenario::ReiniciaTablero();
        ColocaTodas(c.piezas);
        BarreraEnSalida = c.enSalida;
        BarreraEnSeguro = c.enSeguro;
        EXPECT_EQ(HayBarrera(c.casilla), c.barrera)
            << c.casilla << " salida " << c.enSalida << " seguro " << c.enSeguro;
    }
}

// On an ordinary square any piece of another seat can be taken, on a safe square or another seat's
// start none. On the seat's own start a capture needs two pieces there with at least one foreign,
// in either slot; that is why both orders are listed.
TEST_F(ReglasDestino, HayFichaParaComer) {
    ModoJuego = ModoParejas;  // partners are captured like anyone else
    const struct {
        const char* caso;
        Entero casilla;
        std::initializer_list<Pieza> piezas;
        bool captura;
    } casos[] = {
        {"companero en casilla normal", 13, {{3, 1, 13}}, true},
        {"rival en casilla normal", 13, {{2, 1, 13}}, true},
        {"propia", 13, {{1, 2, 13}}, false},
        {"vacia", 13, {}, false},
        {"rival en seguro", 12, {{2, 1, 12}}, false},
        {"rival en salida ajena", 39, {{4, 1, 39}}, false},
        {"dos rivales en salida ajena", 39, {{4, 1, 39}, {3, 1, 39}}, false},
        {"una sola en la propia salida", 56, {{2, 1, 56}}, false},
        {"propia y rival en la propia salida", 56, {{1, 2, 56}, {2, 1, 56}}, true},
        {"rival y propia en la propia salida", 56, {{2, 1, 56}, {1, 2, 56}}, true},
        {"dos propias en la propia salida", 56, {{1, 2, 56}, {1, 3, 56}}, false},
    };
    for (const auto& c : casos) {
        escenario::ReiniciaTablero();
        // Set again after the reset, so that the partners mode holds for the case whatever the
        // reset does to it.
        ModoJuego = ModoParejas;
        ColocaTodas(c.piezas);
        EXPECT_EQ(HayFichaParaComer(1, c.casilla), c.captura) << c.caso;
    }
}

// ---- Movable pieces: the compulsory opening of a barrier -----------------------------------

class ReglasMovibles : public EscenarioTablero {
  protected:
    // The base set-up runs first, then the pieces go on top of it. Pieces 1 and 2 form the barrier
    // on 30, while 3 and 4 are free to move, so the answer "1" means a forced opening and "134" a
    // free choice.
    void SetUp() override {
        EscenarioTablero::SetUp();
        // Every piece of seat 1 is out: a six counts 7.
        ColocaTodas({{1, 1, 30}, {1, 2, 30}, {1, 3, 40}, {1, 4, 45}});
    }
};

TEST_F(ReglasMovibles, UnSeisObligaAAbrirLaBarrera) {
    // The throw comes after the placement because its count depends on the board: a six is worth 7
    // only with no piece left in the box.
    Tira(6);
    ASSERT_EQ(PasosJugada, 7);
    EXPECT_EQ(Movibles(7), "1");
    // AbrirBarrera, NumBarreras and PiezaBarrera are filled in while the movable pieces are worked
    // out, so they must be read after Movibles.
    EXPECT_EQ(AbrirBarrera, Verdadero);
    EXPECT_EQ(NumBarreras, 1);
    EXPECT_EQ(PiezaBarrera[1], 1);
}

// The barrier is still found and counted, but a 5 does not force it open. Piece 2 is missing from
// the list only because piece 1 holds slot 1 of the pair.
TEST_F(ReglasMovibles, SinSeisNiDobleNoHayObligacion) {
    Tira(5);
    EXPECT_EQ(Movibles(5), "134");
    EXPECT_EQ(AbrirBarrera, Falso);
    EXPECT_EQ(NumBarreras, 1);
}

// The duty to open belongs to the start of a throw; once a value has been counted, the other
// pieces are free again.
TEST_F(ReglasMovibles, YaContadoUnValorNoHayObligacion) {
    Tira(6);
    ValoresUsados = 1;
    EXPECT_EQ(Movibles(7), "134");
    EXPECT_EQ(AbrirBarrera, Falso);
}

// From 30 a count of 7 would cross the pair on 33, so neither piece of the barrier can move. The
// duty then lapses instead of leaving the seat without a move.
TEST_F(ReglasMovibles, SiLaBarreraNoPuedeMoverSeMuevenLasDemas) {
    ColocaTodas({{2, 1, 33}, {2, 2, 33}});
    Tira(6);
    EXPECT_EQ(Movibles(7), "34");
    EXPECT_EQ(AbrirBarrera, Falso);
    EXPECT_EQ(NumBarreras, 1) << "the other seat's barrier is not counted";
}

// With 3 and 4 both on 40 there are two barriers, and opening either one fulfils the duty.
// PiezaBarrera is filled from index 1 in order of square, with the slot 1 piece of each pair.
TEST_F(ReglasMovibles, DosBarrerasEnOrdenDeCasilla) {
    Coloca(1, 4, 40);
    Tira(6);
    EXPECT_EQ(Movibles(7), "13");
    EXPECT_EQ(NumBarreras, 2);
    EXPECT_EQ(PiezaBarrera[1], 1);
    EXPECT_EQ(PiezaBarrera[2], 3);
}

TEST_F(ReglasMovibles, UnDobleConDosDadosTambienObliga) {
    NumDados = 2;
    Tira(3, 3);
    // The double 3-3 is worth four separate values, 3, 3, 4 and 4. NumValores does not include
    // entry 0, the whole throw of 14.
    ASSERT_EQ(NumValores, 4);
    EXPECT_EQ(Movibles(ValoresContar[0]), "1");
    EXPECT_EQ(Movibles(3), "1");
    EXPECT_EQ(Movibles(4), "1");
    // Dice 3 and 4 add up to 7 but are neither a double nor a six, so nothing is forced.
    Tira(3, 4);
    EXPECT_EQ(Movibles(3), "134");
}

// A pair on 95 blocks the way like any barrier, yet it does not count as one to be opened. Its own
// pieces cannot use the 7 either, since 95 + 7 goes past 100.
TEST_F(ReglasMovibles, UnaParejaEnElPasilloNoCuentaComoBarreraQueAbrir) {
    Coloca(1, 1, 95);
    Coloca(1, 2, 95);
    Tira(6);
    EXPECT_EQ(Movibles(7), "34");
    EXPECT_EQ(NumBarreras, 0);
    EXPECT_EQ(AbrirBarrera, Falso);
}

// The second argument limits the calculation to one piece, but only while the seat has no barrier.
// With one, the pieces affect each other and the whole list is recalculated.
TEST_F(ReglasMovibles, LaFichaPedidaSoloSeMiraSinBarreras) {
    Coloca(1, 2, 50);  // no barrier now
    // Everything is preset to true so that an entry the call does not touch can be told from one
    // it recalculated.
    for (Entero f = 1; f <= 4; ++f) FichaMovible[f] = Verdadero;
    Coloca(1, 3, 98);  // cannot count 5
    Tira(5);
    CalculaFichasMovibles(5, 3);
    EXPECT_EQ(FichaMovible[3], Falso);
    EXPECT_EQ(FichaMovible[1], Verdadero) << "the others keep their former values";
    EXPECT_EQ(FichaMovible[2], Verdadero);

    // With a barrier every piece is looked at.
    Coloca(1, 2, 30);
    for (Entero f = 1; f <= 4; ++f) FichaMovible[f] = Verdadero;
    Coloca(1, 4, 97);  // 97 + 5 goes past home
    CalculaFichasMovibles(5, 3);
    // Piece 2 is back on 30 with piece 1, so the pair rule refuses it.
    EXPECT_EQ(FichaMovible[2], Falso);
    EXPECT_EQ(FichaMovible[4], Falso);
    EXPECT_EQ(FichaMovible[1], Verdadero);
}

// Once a barrier has been opened, the rest of the same throw may not form it again on the square
// where the opening piece landed. The ban is looked up in the recorded moves, so the test has to
// write a real record first.
TEST_F(ReglasMovibles, LaBarreraAbiertaNoSeVuelveAFormarConLaMismaTirada) {
    NumDados = 2;
    // From 29 piece 3 reaches 33 with a 4, which allows the ban to be tried with a piece that was
    // not part of the barrier.
    Coloca(1, 3, 29);
    Tira(3, 3);  // 14, 3, 3, 4, 4
    ASSERT_EQ(Movibles(3), "1");
    ASSERT_EQ(AbrirBarrera, Verdadero);

    // Piece 1 opens the barrier from 30 to 33 with the first 3.
    NuevaTirada = Verdadero;
    TipoJugada = TipoCuentaValor;
    FichaJugada = 1;
    PasosJugada = 3;
    IndiceValor = 1;
    CasillaOrigen = 30;
    CasillaDestino = 33;
    // The move is recorded while piece 1 still stands on 30 and AbrirBarrera is still on; the
    // piece is placed on 33 afterwards. The assertion below makes sure the record is marked as an
    // opening, since the rest of the test depends on it.
    GrabaJugada();
    ASSERT_EQ(Jugadas[1].Suceso, SucesoAbreBarrera);
    Coloca(1, 1, 33);
    // From here to NumJugadas the test does by hand what follows a move: the first 3 is spent, the
    // throw is no longer new, and the next record to write is number 2.
    ValorUsado[1] = Verdadero;
    ValoresUsados = 1;
    NuevaTirada = Falso;
    AbrirBarrera = Falso;
    NumJugadas = 2;
    // A record of another seat in between (a captured piece, say) does not hide the opening.
    Jugadas[2] = Jugada{2, 1, 0, 0, 3, TipoComida, 1, 0, 33, 0, 0, 1, 0};
    NumJugadas = 3;

    EXPECT_FALSE(CalculaDestino(1, 3, 30, 2)) << "back onto 33 with the other piece";
    EXPECT_FALSE(CalculaDestino(1, 4, 29, 3)) << "onto 33 with a third piece";
    // Only square 33 is barred. Piece 2 may go to 34, piece 1 may go on from 33 to 36, and piece 4
    // may go from 45 to 48.
    EXPECT_TRUE(CalculaDestino(1, 4, 30, 2));
    EXPECT_TRUE(CalculaDestino(1, 3, 33, 1));
    EXPECT_TRUE(CalculaDestino(1, 3, 45, 4));

    // A new throw of the seat (nothing counted yet) may form it again.
    ValoresUsados = 0;
    EXPECT_TRUE(CalculaDestino(1, 3, 30, 2));
}

// The search through the records must stop at the start of the current throw, and must look at the
// seat, the square reached and the records before NumJugadas. Each row changes one of these around
// the same move, 30 + 3 = 33.
TEST_F(ReglasMovibles, SoloCuentaLaAperturaQueEmpezoLaTiradaEnCurso) {
    // Piece 1 went from 30 to 33; piece 2 on 30 counting 3 would pair up with it there again.
    Coloca(1, 1, 33);
    const Jugada abre{1, 0, 6, 0, 3, TipoCuentaTirada, 1, 0, 30, 33, 1, 1, SucesoAbreBarrera};
    const Jugada abreOtra{1, 0, 6, 0, 3, TipoCuentaTirada, 1, 0, 30, 40, 1, 1, SucesoAbreBarrera};
    // This record and the next are both moves of piece 4 of seat 1. The field before the last, 1
    // here and 0 in the next, separates a record that starts a throw from one that continues it.
    const Jugada tiradaNueva{1, 0, 4, 0, 4, TipoCuentaTirada, 4, 0, 41, 45, 0, 1, SucesoNada};
    const Jugada sigueTirada{1, 0, 6, 0, 20, TipoBono, 4, 0, 25, 45, 1, 0, SucesoNada};
    const Jugada abreAjena{2, 0, 6, 0, 3, TipoCuentaTirada, 1, 0, 30, 33, 1, 1, SucesoAbreBarrera};
    const struct {
        const char* caso;
        std::vector<Jugada> registros;  // records 1.. ; NumJugadas is the one after the last
        Entero numJugadas;
        bool permitido;
    } casos[] = {
        {"la apertura empezo esta tirada", {abre}, 2, false},
        {"un bono de la misma tirada en medio", {abre, sigueTirada}, 3, false},
        {"la apertura fue de una tirada anterior", {abre, tiradaNueva}, 3, true},
        {"abrio hacia otra casilla", {abreOtra}, 2, true},
        {"la apertura es de otro jugador", {abreAjena}, 2, true},
        // The record at NumJugadas is left over from a replay, not a move of this game yet.
        {"registro sobrante en la jugada actual", {tiradaNueva, abre}, 2, true},
    };
    for (const auto& c : casos) {
        DimensionaJugadas(PasoJugadas);
        // Records are numbered from 1, so entry k of the list goes to k + 1. The pieces need no
        // reset between rows, because asking for a destination does not move them.
        for (size_t k = 0; k < c.registros.size(); ++k) Jugadas[k + 1] = c.registros[k];
        NumJugadas = c.numJugadas;
        Dado1 = 6;
        // The ban applies only when part of the throw has been counted; at 0 every row would be
        // allowed.
        ValoresUsados = 1;
        EXPECT_EQ(CalculaDestino(1, 3, 30, 2), c.permitido) << c.caso;
        EXPECT_EQ(DestinoCalculado, c.permitido ? 33 : -1) << c.caso;
    }
}

// ---- Legal-move table: movable pieces per (position, throw), worked out by hand ------------

// Four pieces, one die, start-up rules; seat 1 to move.
void PosicionCuatro() {
    // Piece 1 on 50 is 9 steps from home, piece 2 on 3 has the barrier on 8 ahead of it, and piece
    // 3 on 98 can use only a 1 or a 2.
    escenario::ReiniciaTablero(4);
    ColocaTodas({{1, 1, 50},
                 {1, 2, 3},
                 {1, 3, 98},  // piece 4 in the box
                 {2, 1, 8},
                 {2, 2, 8},
                 {2, 3, 55},  // a barrier on 8
                 {3, 1, 58},
                 {3, 2, 62},
                 {4, 1, 62}});
    Turno = 1;
}

// Eight pieces, two dice counted one by one; seat 2 to move with a barrier of its own on 40.
void PosicionOcho() {
    // The own barrier on 40 may advance at most 3, because the pair of seat 1 on 44 stops it.
    // Piece 5 on 88 can use up to 4, and pieces 6 to 8 wait for a 5.
    escenario::ReiniciaTablero(8);
    NumDados = 2;
    ColocaTodas({{2, 1, 40},
                 {2, 2, 40},
                 {2, 3, 30},
                 {2, 4, 33},
                 {2, 5, 88},  // 6..8 in the box
                 {1, 1, 44},
                 {1, 2, 44},
                 {3, 1, 42},
                 {4, 1, 36}});
    Turno = 2;
}

// One throw on one position. The field movibles lists the expected piece numbers in rising order,
// usados is how many values of the throw were counted before, and abrir is the expected
// AbrirBarrera.
struct Perft {
    void (*posicion)();
    Entero d1, d2, pasos, tipo, usados;
    const char* movibles;
    Entero abrir;
};

// In the first position a bonus of 10 moves nobody: piece 1 would pass home by one step, piece 2
// would cross 8, piece 3 is too close to home and a bonus takes no piece out. In the second, a 3-3
// counted as 3 takes the barrier from 40 to 43 and forces it open, but counted as 6 it would cross
// 44, so the duty lapses and pieces 3 and 4 may move.
TEST(ReglasPerft, FichasMoviblesPorPosicionYTirada) {
    const Perft casos[] = {
        {PosicionCuatro, 1, 0, 1, 0, 0, "123", 0},
        {PosicionCuatro, 2, 0, 2, 0, 0, "123", 0},
        {PosicionCuatro, 3, 0, 3, 0, 0, "12", 0},
        {PosicionCuatro, 4, 0, 4, 0, 0, "12", 0},
        {PosicionCuatro, 5, 0, 5, 0, 0, "4", 0},   // the exit is compulsory
        {PosicionCuatro, 5, 0, 5, 0, 1, "14", 0},  // 3 + 5 ends on the barrier
        {PosicionCuatro, 6, 0, 6, 0, 0, "1", 0},   // 3 + 6 would cross the barrier on 8
        {PosicionCuatro, 6, 0, 10, TipoBono, 0, "", 0},
        {PosicionCuatro, 6, 0, 20, TipoBono, 0, "", 0},
        {PosicionOcho, 3, 1, 4, 0, 0, "345", 0},
        {PosicionOcho, 3, 1, 3, 0, 0, "1345", 0},
        {PosicionOcho, 3, 1, 1, 0, 0, "1345", 0},
        {PosicionOcho, 5, 2, 7, 0, 0, "34", 0},
        {PosicionOcho, 5, 2, 5, 0, 0, "6", 0},
        {PosicionOcho, 5, 2, 2, 0, 0, "1345", 0},
        {PosicionOcho, 1, 1, 2, 0, 0, "1", -1},
        {PosicionOcho, 1, 1, 1, 0, 0, "1", -1},
        {PosicionOcho, 1, 1, 1, 0, 1, "1345", 0},
        {PosicionOcho, 3, 3, 6, 0, 0, "34", 0},
        {PosicionOcho, 3, 3, 3, 0, 0, "1", -1},
        {PosicionOcho, 5, 5, 5, 0, 0, "6", 0},
        {PosicionOcho, 5, 5, 10, 0, 0, "3", 0},
        {PosicionOcho, 5, 5, 20, TipoBono, 0, "", 0},
    };
    for (const Perft& c : casos) {
        c.posicion();
        // Checked before the throw, so that a mistake in a hand-made position is not taken for a
        // mistake in the rules.
        ASSERT_EQ(CompruebaPosicion(), "");
        Tira(c.d1, c.d2);
        // The type and the number of used values are set after Tira, so that the values of the
        // table are the ones in force.
        TipoJugada = c.tipo;
        ValoresUsados = c.usados;
        // Kept in a variable because this call also decides AbrirBarrera, which is compared
        // further down.
        const std::string movibles = Movibles(c.pasos);
        EXPECT_EQ(movibles, c.movibles) << "dados " << c.d1 << "-" << c.d2 << " contando "
                                        << c.pasos << (c.tipo ? " (bono)" : "");
        EXPECT_EQ(AbrirBarrera, c.abrir)
            << "dados " << c.d1 << "-" << c.d2 << " contando " << c.pasos;
        // Nothing here may touch the board.
        EXPECT_EQ(CompruebaPosicion(), "");
    }
    // This test has no fixture, so it puts the shared state back itself; otherwise the board for
    // eight pieces and two dice would remain for whatever runs next.
    escenario::ReiniciaTablero();
}

// ---- Choosing a value on the count switches ------------------------------------------------

class ReglasSeleccion : public EscenarioTablero {
  protected:
    // Both dice must be enabled before the throw. It then offers 7 at index 0, 3 at index 1 and 4
    // at index 2, and since only the 3 can be played, FichaMovible[1] shows which value was really
    // used.
    void SetUp() override {
        EscenarioTablero::SetUp();
        NumDados = 2;
        // Piece 1 on 10 before a barrier on 14: a 3 is fine, a 4 ends on it, a 7 crosses it.
        ColocaTodas({{1, 1, 10}, {2, 1, 14}, {2, 2, 14}});
        Tira(3, 4);
    }
};

// The panel changes a switch first and then reports its index, so the tests do the same. Choosing
// 0 turns off the separate value and counts the full 7.
TEST_F(ReglasSeleccion, ElInterruptorCeroEligeLaTiradaEntera) {
    EstadoBuleano[1] = Verdadero;
    SeleccionaValor(0);
    EXPECT_EQ(EstadoBuleano[1], Falso);
    EXPECT_EQ(IndiceValor, 0);
    EXPECT_EQ(PasosJugada, 7);
    EXPECT_EQ(FichaMovible[1], Falso);
}

// The separate values exclude each other: turning on 1 turns off 2. Each choice also recalculates
// the movable pieces, so piece 1 becomes movable with the 3 (10 to 13) and stops being so with the
// 7.
TEST_F(ReglasSeleccion, SoloQuedaEncendidoUnValorDesglosado) {
    EstadoBuleano[2] = Verdadero;
    SeleccionaValor(2);
    EXPECT_EQ(IndiceValor, 2);
    EXPECT_EQ(PasosJugada, 4);
    EXPECT_EQ(FichaMovible[1], Falso);

    EstadoBuleano[1] = Verdadero;
    SeleccionaValor(1);
    EXPECT_EQ(EstadoBuleano[2], Falso);
    EXPECT_EQ(EstadoBuleano[0], Verdadero) << "switch 0 is left alone";
    EXPECT_EQ(IndiceValor, 1);
    EXPECT_EQ(PasosJugada, 3);
    EXPECT_EQ(FichaMovible[1], Verdadero);

    // Switching it off falls back on the undivided value.
    EstadoBuleano[1] = Falso;
    SeleccionaValor(1);
    EXPECT_EQ(IndiceValor, 0);
    EXPECT_EQ(PasosJugada, 7);
    EXPECT_EQ(FichaMovible[1], Falso);
}

// When the throw has to be divided there is no whole value to fall back on, so turning off the
// chosen switch is undone and the selection stays.
TEST_F(ReglasSeleccion, ObligadoADesglosarNoSeApagaElValor) {
    ObligadoDesglosar = Verdadero;
    EstadoBuleano[1] = Verdadero;
    SeleccionaValor(1);
    EstadoBuleano[1] = Falso;
    SeleccionaValor(1);
    EXPECT_EQ(EstadoBuleano[1], Verdadero);
    EXPECT_EQ(IndiceValor, 1);
    EXPECT_EQ(PasosJugada, 3);
}

// The index follows the switch, but the count of the bonus stays at 3. Piece 1 remains movable,
// which proves that the 4 of index 2 was not used: it would end on the barrier on 14.
TEST_F(ReglasSeleccion, UnBonoNoCambiaSuCuenta) {
    TipoJugada = TipoBono;
    PasosJugada = 3;
    EstadoBuleano[2] = Verdadero;
    SeleccionaValor(2);
    EXPECT_EQ(IndiceValor, 2);
    EXPECT_EQ(PasosJugada, 3);
    EXPECT_EQ(FichaMovible[1], Verdadero);
}

// The index returns to 0 here as well, so it does not tell this state apart from a whole throw;
// the cleared FichaMovible entries are what prevents a move.
TEST_F(ReglasSeleccion, ConTodoApagadoNadaSePuedeMover) {
    EstadoBuleano[1] = Verdadero;
    SeleccionaValor(1);
    ASSERT_EQ(FichaMovible[1], Verdadero);
    // Nothing on at all: the 3 left over must not be spent as the whole throw.
    EstadoBuleano[0] = Falso;
    EstadoBuleano[1] = Falso;
    SeleccionaValor(1);
    EXPECT_EQ(IndiceValor, 0);
    for (Entero f = 0; f <= 8; ++f) EXPECT_EQ(FichaMovible[f], Falso) << f;
}

TEST_F(ReglasSeleccion, LosInterruptoresQueSobranDeOtraTiradaNoCuentan) {
    // A throw of four values left switch 4 on (the panel clears only this throw's switches);
    // this throw offers two, and ValoresContar(4) is 0.
    EstadoBuleano[4] = Verdadero;
    SeleccionaValor(0);
    // Had the leftover switch been accepted, the index would be 4 and the count 0.
    EXPECT_EQ(IndiceValor, 0);
    EXPECT_EQ(PasosJugada, 7);

    EstadoBuleano[1] = Verdadero;
    SeleccionaValor(1);
    EXPECT_EQ(IndiceValor, 1);
    EXPECT_EQ(PasosJugada, 3);
    EXPECT_EQ(FichaMovible[1], Verdadero);
}

// An index above or below the panel's range must leave the earlier choice as it was, both the
// index and the switch that is on.
TEST_F(ReglasSeleccion, UnIndiceFueraDelPanelNoHaceNada) {
    EstadoBuleano[1] = Verdadero;
    SeleccionaValor(1);
    SeleccionaValor(5);
    SeleccionaValor(-1);
    EXPECT_EQ(IndiceValor, 1);
    EXPECT_EQ(EstadoBuleano[1], Verdadero);
}

}  // namespace
