/*
 * Checks how a throw becomes the values a player may count, and how often each value can come up,
 * for the different dice, counting and six rules. Prepara sets the rules and the box of seat 2.
 * Tira then leaves its result in ValoresContar, NumValores and PasosJugada, while
 * CalculaProbabilidades fills FrecValor, ProbValor and MaxValor for the seat it is given. Extras
 * for a six or a double depend on that seat's box being empty, so the tables vary the box together
 * with the rule. The state is global, and the table loops reset it before preparing each row.
 */
#include <array>
#include <numeric>

#include "EscenarioTablero.h"
#include "engine/Valores.h"

namespace {

using namespace escenario;

struct Cuenta {
    Entero dados, metodo, regla;
    bool cajaVacia;
    Entero d1, d2;
    // Index 0 is the undivided value and the parts follow it. Places a row does not list are zero,
    // so comparing all six also shows that unused ones were cleared.
    std::array<Entero, 6> valores;
    Entero numValores;
};

class ValoresCuenta : public EscenarioTablero {
  protected:
    void Prepara(Entero dados, Entero metodo, Entero regla, bool cajaVacia) {
        NumDados = dados;
        MetodoCuenta = metodo;
        ReglaSeis = regla;
        // Must follow the change of ReglaSeis, because ValorSeis is derived from it.
        CalculaValorSeis();
        Turno = 2;
        // Placing the pieces on 41 to 44 is what empties the box. Otherwise they stay where the
        // reset left them.
        if (cajaVacia)
            for (Entero f = 1; f <= NumFichas; ++f) Coloca(2, f, static_cast<Entero>(40 + f));
    }
};

TEST_F(ValoresCuenta, ValoresDeCadaTiradaBajoCadaNorma) {
    // For a 2-2 with the box empty, rule 1 adds the opposite faces, 2+2+5+5 = 14, rule 2 counts
    // the faces twice, 2+2+2+2 = 8, and rule 3 adds nothing, leaving 4. Method 1 offers just the
    // total; method 2 offers the parts as well.
    const Cuenta casos[] = {
        // One die: a six earns its extra only once the box is empty.
        {1, 2, 1, false, 6, 0, {6}, 1},
        {1, 2, 1, true, 6, 0, {7}, 1},
        {1, 2, 2, true, 6, 0, {12}, 1},
        {1, 2, 3, true, 6, 0, {6}, 1},
        {1, 1, 2, true, 5, 4, {5}, 1},
        // Two dice 3 and 4.
        {2, 1, 1, true, 3, 4, {7}, 1},
        {2, 2, 1, true, 3, 4, {7, 3, 4}, 2},
        // A double 2-2 with the box empty.
        {2, 1, 1, true, 2, 2, {14}, 1},
        {2, 1, 2, true, 2, 2, {8}, 1},
        {2, 1, 3, true, 2, 2, {4}, 1},
        {2, 2, 1, true, 2, 2, {14, 2, 2, 5, 5}, 4},
        {2, 2, 2, true, 2, 2, {8, 2, 2, 2, 2}, 4},
        {2, 2, 3, true, 2, 2, {4, 2, 2}, 2},
        {2, 2, 1, true, 6, 6, {14, 6, 6, 1, 1}, 4},
        {2, 2, 2, true, 6, 6, {24, 6, 6, 6, 6}, 4},
        // With a piece still in the box a double is a plain throw whatever the rule.
        {2, 2, 1, false, 2, 2, {4, 2, 2}, 2},
        {2, 2, 2, false, 2, 2, {4, 2, 2}, 2},
        {2, 1, 1, false, 2, 2, {4}, 1},
    };
    for (const Cuenta& c : casos) {
        escenario::ReiniciaTablero();
        Prepara(c.dados, c.metodo, c.regla, c.cajaVacia);
        for (Entero& v : ValoresContar) v = 99;  // stale values must not survive
        Tira(c.d1, c.d2);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ValoresContar[i], c.valores[i])
                << "indice " << i << ", dados " << c.d1 << "-" << c.d2 << ", metodo " << c.metodo
                << ", regla " << c.regla << (c.cajaVacia ? ", caja vacia" : "");
        EXPECT_EQ(NumValores, c.numValores);
        EXPECT_EQ(PasosJugada, c.valores[0]);
        if (c.numValores == 4) {
            // The undivided value of four split values is their sum.
            EXPECT_EQ(ValoresContar[0],
                      ValoresContar[1] + ValoresContar[2] + ValoresContar[3] + ValoresContar[4]);
        }
        if (c.dados == 1) {
            EXPECT_EQ(Dado2, 0);
        }
    }
}

struct Frecuencias {
    Entero dados, metodo, regla;
    bool cajaVacia;
    long total;
    Entero maxValor;
    std::vector<std::pair<Entero, Entero>> puntos;  // value, expected frequency
};

TEST_F(ValoresCuenta, TablasDeFrecuencia) {
    // With method 2 every sum of one or more parts counts as a case. A plain throw has 3, so 36
    // throws give 108. A double with four parts has 15, so the total becomes 30 x 3 + 6 x 15 =
    // 180. Under rule 1 the value 13 is 6+6+1, found in two ways in each of 6-6 and 1-1, hence 4.
    const Frecuencias casos[] = {
        {1, 2, 1, false, 6, 6, {{1, 1}, {6, 1}, {7, 0}}},
        {1, 2, 1, true, 6, 7, {{5, 1}, {6, 0}, {7, 1}}},
        {1, 2, 2, true, 6, 12, {{6, 0}, {12, 1}}},
        {1, 2, 3, true, 6, 6, {{6, 1}}},
        {2, 1, 1, false, 36, 12, {{2, 1}, {7, 6}, {12, 1}, {1, 0}}},
        {2, 2, 1, false, 108, 12, {{1, 12}, {2, 13}, {7, 6}, {12, 1}}},
        {2, 2, 1, true, 180, 14, {{7, 30}, {14, 6}, {1, 14}, {13, 4}}},
        {2, 1, 1, true, 36, 14, {{2, 0}, {14, 6}, {12, 0}}},
        {2, 1, 2, true, 36, 24, {{24, 1}, {4, 3}, {8, 5}, {2, 0}}},
        {2, 2, 2, true, 180, 24, {{24, 1}, {18, 4}, {1, 14}}},
        // Rule 3 gives no extra: the tables of a seat that still has a piece in its box.
        {2, 2, 3, true, 108, 12, {{1, 12}, {2, 13}, {7, 6}}},
        {2, 1, 3, true, 36, 12, {{7, 6}, {12, 1}}},
    };
    for (const Frecuencias& c : casos) {
        escenario::ReiniciaTablero();
        Prepara(c.dados, c.metodo, c.regla, c.cajaVacia);
        Entero jugador = 2;
        CalculaProbabilidades(jugador);
        const std::string caso = "dados " + std::to_string(c.dados) + ", metodo " +
                                 std::to_string(c.metodo) + ", regla " + std::to_string(c.regla) +
                                 (c.cajaVacia ? ", caja vacia" : "");
        // Adds the entries 1 to 24; the end pointer is one past the last. The highest value is 24,
        // from four sixes.
        long total = std::accumulate(FrecValor + 1, FrecValor + 25, 0L);
        EXPECT_EQ(total, c.total) << caso;
        EXPECT_EQ(MaxValor, c.maxValor) << caso;
        for (auto [valor, frec] : c.puntos)
            EXPECT_EQ(FrecValor[valor], frec) << caso << ", valor " << valor;
        float suma = 0;
        for (Entero v = 1; v <= 24; ++v) {
            // ProbValor holds percentages, not fractions of one. The sum below is allowed a wider
            // margin because the rounding of 24 float values adds up.
            EXPECT_NEAR(ProbValor[v], 100.0f * FrecValor[v] / c.total, 1e-4) << caso;
            suma += ProbValor[v];
        }
        EXPECT_NEAR(suma, 100.0f, 1e-3) << caso;
    }
}

TEST_F(ValoresCuenta, UnDadoRepartePorIgualYOtroNumeroDeDadosNoDaNada) {
    Prepara(1, 2, 1, false);
    Entero jugador = 2;
    CalculaProbabilidades(jugador);
    for (Entero v = 1; v <= 6; ++v) EXPECT_NEAR(ProbValor[v], 16.67f, 0.01f);

    // The tables still hold the results for one die, so an unsupported number of dice has to clear
    // them, index 0 included.
    NumDados = 3;
    CalculaProbabilidades(jugador);
    EXPECT_EQ(MaxValor, 0);
    for (Entero v = 0; v <= 24; ++v) {
        EXPECT_EQ(FrecValor[v], 0);
        EXPECT_EQ(ProbValor[v], 0.0f);
    }
}

TEST_F(ValoresCuenta, LasFrecuenciasSonLasDelJugadorPedidoNoLasDelTurno) {
    // Seat 3 still has pieces in its box; the seat in turn (2) does not.
    Prepara(1, 2, 2, true);
    Entero jugador = 3;
    CalculaProbabilidades(jugador);
    // Seat 3 gets a plain six although the rule and the turn would give seat 2 a 12.
    EXPECT_EQ(MaxValor, 6);
    jugador = 2;
    CalculaProbabilidades(jugador);
    EXPECT_EQ(MaxValor, 12);
    // With its box empty, seat 2 counts the six as 12, so 6 itself can no longer come up.
    EXPECT_EQ(FrecValor[6], 0);
}

}  // namespace
