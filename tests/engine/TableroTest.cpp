/*
 * Checks the geometry of the board, the order of turns, the slots of the squares and the position
 * checker, mostly against tables of worked values. The path tests call the walking functions
 * directly, while the others set up shared globals and read the outcome from them or from return
 * values. A piece's place is held twice, by piece in Posicion and by square in Tablero, with
 * counts for the box and home beside them. The checker tests make these disagree, or break a rule
 * of play, and expect a text back. Sentido and ValorSeis are derived, so they must be recalculated
 * after their options change.
 */
#include <set>
#include <vector>

#include "EscenarioTablero.h"
#include "engine/Tablero.h"

namespace {

using namespace escenario;

struct Avance {
    Entero jugador, pasos, desde, llega;
};

TEST(TableroCaminos, AvanzaCasillasSigueElRecorridoDeCadaJugador) {
    // Seat 4 turns off the ring after 68, so 3 steps from 67 end on 70, while seat 1 wraps from 68
    // to 1 and ends on 2. Seat 3 goes from 17 straight to 77. A count of zero or less leaves the
    // square unchanged.
    const Avance casos[] = {
        {4, 3, 67, 70},
        {1, 3, 67, 2},
        {3, 2, 17, 78},
        {1, 1, 51, 93},
        {2, 0, 30, 30},
        {2, -3, 30, 30},
        {2, 1, 34, 85},
        {4, 1, 68, 69},
        {2, 1, 68, 1},
        {3, 1, 18, 19},
        {1, 5, 50, 96},
        {3, 71, 22, 84},
        {1, 71, 56, 100},
        // Past the home square the walk goes on; only refused moves ever ask for it.
        {2, 1, 92, 93},
        {1, 1, 100, 101},
        {4, 2, 76, 78},
        {3, 9, 84, 93},
    };
    for (const Avance& c : casos)
        EXPECT_EQ(AvanzaCasillas(c.jugador, c.pasos, c.desde), c.llega)
            << "jugador " << c.jugador << ", " << c.pasos << " desde " << c.desde;
}

TEST(TableroCaminos, CadaRecorridoTiene71PasosDistintosYEvitaLasCuatroAjenas) {
    for (Entero j = 1; j <= 4; ++j) {
        std::set<Entero> vistas;
        Entero c = CasillaSalida[j];
        vistas.insert(c);
        for (int k = 1; k <= 71; ++k) {
            c = AvanzaCasillas(j, 1, c);
            EXPECT_TRUE(vistas.insert(c).second) << "jugador " << j << " repite " << c;
        }
        EXPECT_EQ(c, CasillaCasa[j]);
        // The start square is counted too: 64 squares of the ring and 8 of the home stretch make
        // 72 for 71 steps.
        EXPECT_EQ(vistas.size(), 72u);
        // The four ring squares between the entry and the start square are not on the path.
        for (Entero fuera = CasillaEntrada[j] + 1; fuera < CasillaEntrada[j] + 5; ++fuera) {
            // Folds the numbers past 68 back onto the ring. Seat 4 enters at 68, so its 69 to 72
            // become 1 to 4; for the other seats nothing changes.
            Entero anillo = static_cast<Entero>((fuera - 1) % 68 + 1);
            EXPECT_EQ(vistas.count(anillo), 0u) << "jugador " << j << " pisa " << anillo;
        }
        // One call with 71 steps must agree with 71 calls of one step.
        EXPECT_EQ(AvanzaCasillas(j, 71, CasillaSalida[j]), CasillaCasa[j]);
    }
}

TEST(TableroCaminos, EsSeguroSoloEnLasDoceCasillas) {
    const std::set<Entero> seguras = {5, 12, 17, 22, 29, 34, 39, 46, 51, 56, 63, 68};
    // The range passes both ends of the board, so the box, the home stretches and impossible
    // numbers must come out as not safe.
    for (Entero c = -1; c <= 102; ++c) EXPECT_EQ(EsSeguro(c), seguras.count(c) == 1) << c;
}

// Walks, turn order, slots and the position checker on a board set up piece by piece.
class TableroPosicion : public EscenarioTablero {};

TEST_F(TableroPosicion, CasillasRecorridasDeLaCajaACasa) {
    for (Entero j = 1; j <= 4; ++j) {
        // The box and the start square both count 0. The entry is 63 steps away, the first square
        // of the home stretch is the 64th, and home is the 71st.
        const struct {
            Entero casilla, recorridas;
        } casos[] = {
            {0, 0},
            {CasillaSalida[j], 0},
            {static_cast<Entero>(CasillaSalida[j] % 68 + 1), 1},
            {CasillaEntrada[j], 63},
            {static_cast<Entero>(CasillaCasa[j] - 7), 64},
            {static_cast<Entero>(CasillaCasa[j] - 1), 70},
            {CasillaCasa[j], 71},
        };
        for (const auto& c : casos) {
            Coloca(j, 1, c.casilla);
            EXPECT_EQ(CasillasRecorridas(j, 1), c.recorridas)
                << "jugador " << j << " en " << c.casilla;
        }
    }
}

TEST_F(TableroPosicion, CasillasRecorridasTerminaFueraDelRecorrido) {
    // Seat 1 never walks 52..55 nor another seat's stretch: the walk must end, not loop.
    for (Entero c : {52, 55, 70, 85, 101, -3}) {
        // Written straight into Posicion, leaving Tablero alone, because these are places that no
        // legal move of seat 1 could produce and -3 is not a square at all.
        Posicion[1][1] = c;
        EXPECT_EQ(CasillasRecorridas(1, 1), 0) << c;
    }
}

struct Orden {
    std::vector<Entero> activos;  // seats 1..4 active (1) or not (0)
    Entero sentidoJuego;
    Entero desde;
    Entero siguiente;
    Entero anterior;
};

TEST_F(TableroPosicion, OrdenDeTurnosSaltaLosDesactivados) {
    // With option 2 and seats 1 and 4 active, the next seat after 1 is found by stepping down and
    // wrapping to 4. The previous one is found by stepping up past 2 and 3, which also gives 4.
    const Orden casos[] = {
        {{1, 1, 1, 1}, 1, 4, 1, 3},
        {{1, 1, 1, 1}, 1, 1, 2, 4},
        {{1, 1, 1, 1}, 2, 1, 4, 2},
        {{1, 0, 0, 1}, 2, 1, 4, 4},
        {{1, 0, 0, 1}, 2, 4, 1, 1},
        {{1, 0, 0, 1}, 1, 4, 1, 1},
        {{1, 0, 1, 0}, 1, 3, 1, 1},
        {{0, 1, 1, 0}, 2, 2, 3, 3},
        // Nobody active: the walk gives up where it began.
        {{0, 0, 0, 0}, 1, 3, 3, 3},
        {{0, 0, 0, 0}, 2, 2, 2, 2},
    };
    for (const Orden& c : casos) {
        for (Entero j = 1; j <= 4; ++j)
            EstadoJugador[j] = c.activos[j - 1] ? EstadoActivado : EstadoDesactivado;
        SentidoJuego = c.sentidoJuego;
        // Brings Sentido into line with the option just set, so that both walks go the way this
        // row asks.
        CalculaSentido();
        Entero s = c.desde;
        // SiguienteJugador changes the variable it is given, whereas JugadorAnterior works on
        // Turno itself.
        SiguienteJugador(s);
        EXPECT_EQ(s, c.siguiente) << "sentido " << c.sentidoJuego << " desde " << c.desde;
        Turno = c.desde;
        JugadorAnterior();
        EXPECT_EQ(Turno, c.anterior) << "sentido " << c.sentidoJuego << " desde " << c.desde;
    }
}

TEST_F(TableroPosicion, TurnoFueraDeRangoVuelveAUnAsiento) {
    // A turn read from a file is not checked; walking from it must not index outside the seats.
    for (Entero sentido : {1, 2}) {
        SentidoJuego = sentido;
        CalculaSentido();
        for (Entero t : {0, 5, 9, -2}) {
            Turno = t;
            JugadorAnterior();
            // Only the range is required; which seat an invalid turn ends on is left open.
            EXPECT_GE(Turno, 1);
            EXPECT_LE(Turno, 4);
        }
    }
}

TEST(TableroDerivados, SentidoYValorSeisSiguenASuOpcion) {
    // One number is put into both options. Only 1 gives direction 1, and the rest give -1; for the
    // six, 2 gives 12, 3 gives 6, and the other values fall back to 7.
    const struct {
        Entero opcion, sentido, valorSeis;
    } casos[] = {{1, 1, 7}, {2, -1, 12}, {3, -1, 6}, {0, -1, 7}, {9, -1, 7}};
    for (const auto& c : casos) {
        SentidoJuego = c.opcion;
        ReglaSeis = c.opcion;
        CalculaSentido();
        CalculaValorSeis();
        EXPECT_EQ(Sentido, c.sentido) << c.opcion;
        EXPECT_EQ(ValorSeis, c.valorSeis) << c.opcion;
    }
    // This test has no fixture, so it resets the shared globals itself before other tests use
    // them.
    escenario::ReiniciaTablero();
}

TEST_F(TableroPosicion, LasRanurasSeMantienenJuntas) {
    // A piece's code is its seat times ten plus its number, so 23 is piece 3 of seat 2. The square
    // has three slots, which is why the fourth piece is refused.
    ASSERT_TRUE(PonFichaEnCasilla(22, 11));
    ASSERT_TRUE(PonFichaEnCasilla(22, 23));
    ASSERT_TRUE(PonFichaEnCasilla(22, 31));
    EXPECT_FALSE(PonFichaEnCasilla(22, 41));

    // Taking out the first slot must move the others down, since the slots are kept without holes.
    ASSERT_TRUE(QuitaFichaDeCasilla(22, 11));
    EXPECT_EQ(Tablero[22][1], 23);
    EXPECT_EQ(Tablero[22][2], 31);
    EXPECT_EQ(Tablero[22][3], 0);

    ASSERT_TRUE(PonFichaEnCasilla(22, 12));
    // The slots now hold 23, 31 and 12. Removing the middle one has to bring 12 from slot 3 to
    // slot 2.
    ASSERT_TRUE(QuitaFichaDeCasilla(22, 31));
    EXPECT_EQ(Tablero[22][1], 23);
    EXPECT_EQ(Tablero[22][2], 12);
    EXPECT_EQ(Tablero[22][3], 0);
    EXPECT_FALSE(QuitaFichaDeCasilla(22, 31));

    // The box and the home squares hold no entries.
    for (Entero c : {0, 76, 84, 92, 100, 101}) EXPECT_FALSE(PonFichaEnCasilla(c, 12)) << c;
}

TEST_F(TableroPosicion, CompruebaPosicionAceptaUnaPartidaCoherente) {
    EXPECT_EQ(CompruebaPosicion(), "");
    Coloca(1, 1, 56);
    Coloca(1, 2, 93);
    Coloca(1, 3, 100);
    Coloca(3, 1, 56);
    Coloca(2, 4, 10);
    EXPECT_EQ(CompruebaPosicion(), "");
    // The third piece of a capture on a start square, before the victim goes to its box.
    Coloca(1, 4, 56);
    EXPECT_EQ(CompruebaPosicion(), "");
}

TEST_F(TableroPosicion, CompruebaPosicionEncuentraCadaFalta) {
    const struct {
        const char* falta;
        // A plain function pointer is enough, because the lambdas capture nothing and do their
        // damage through globals.
        void (*estropea)();
    } casos[] = {
        {"ficha que no esta donde dice", [] { Posicion[2][1] = 11; }},
        {"caja mal contada", [] { FichasEspera[2] = 2; }},
        {"casa mal contada", [] { FichasCasa[1] = 1; }},
        {"primera en espera", [] { PrimeraEnEspera[2] = 3; }},
        {"hueco en las ranuras",
         [] {
             Tablero[10][2] = Tablero[10][1];
             Tablero[10][1] = 0;
         }},
        {"ficha repetida", [] { Tablero[10][2] = 21; }},
        {"codigo imposible", [] { Tablero[40][1] = 59; }},
        {"fuera del recorrido",
         [] {
             // Posicion and Tablero are changed together and still agree. What is wrong is the
             // square: seat 2 leaves the ring at 34 and starts at 39, so 36 is not on its path.
             QuitaFichaDeCasilla(10, 21);
             Posicion[2][1] = 36;
             PonFichaEnCasilla(36, 21);
         }},
        {"tres fichas en una casilla normal",
         [] {
             Coloca(3, 1, 10);
             Coloca(4, 1, 10);
         }},
        {"ficha en una casa", [] { Tablero[92][1] = 22; }},
    };
    for (const auto& c : casos) {
        escenario::ReiniciaTablero();
        Coloca(2, 1, 10);
        // Shows that the board was valid before the damage, so a text returned afterwards must
        // come from it. With piece 1 on 10, seat 2 has three pieces in its box and piece 2 is the
        // first of them.
        ASSERT_EQ(CompruebaPosicion(), "");
        c.estropea();
        EXPECT_NE(CompruebaPosicion(), "") << c.falta;
    }
}

}  // namespace
