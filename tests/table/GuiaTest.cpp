// The guidance line: every rule of the text and the order in which later rules win.
#include <gtest/gtest.h>

#include "base/Texto.h"
#include "engine/EligeJugada.h"
#include "engine/EscenarioTablero.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Valores.h"
#include "table/Guia.h"

namespace {

// One row of the table: the state written to the globals before the text is built, and the line
// expected from it. The number fields are filled by position, so a new field must be added at the
// same place in every row.
struct CasoGuia {
    const char* nombre;
    Entero tipo, fichas, valores, indice, puedeSacar, eleccion, sacarObligatorio, barrera, barreras;
    const char* esperado;
};

class GuiaTexto : public ::testing::TestWithParam<CasoGuia> {
  protected:
    // The board and the turn state are globals shared by the whole test program, so they are reset
    // both before a row and after it.
    void SetUp() override { escenario::ReiniciaTablero(); }
    void TearDown() override { escenario::ReiniciaTablero(); }
};

// TextoMensajeTurno takes no arguments and reads the globals, so a row is tested by writing its
// fields there and comparing the returned text.
TEST_P(GuiaTexto, SigueLasNormasEnOrden) {
    const CasoGuia& c = GetParam();
    Turno = 1;
    // Seat 1 has one piece out on 60 and the rest in the box, so a 5 can take one out; the
    // throw is 5 and 3 split.
    escenario::Coloca(1, 1, 60);
    // Slot 0 holds the whole throw and the next slots its parts: 5 + 3 = 8.
    ValoresContar[0] = 8;
    ValoresContar[1] = 5;
    ValoresContar[2] = 3;
    NumValores = 2;
    TipoJugada = c.tipo;
    // A bonus counts 20 whatever the index. Other moves count the value at the index, so indice 2
    // gives 3 and the text ends in "contar 3".
    PasosJugada = c.tipo == TipoBono ? 20 : ValoresContar[c.indice];
    IndiceValor = c.indice;
    FichasParaContar = c.fichas;
    ValoresParaContar = c.valores;
    PuedeSacar = c.puedeSacar;
    JugadaElegida.Tipo = c.eleccion;
    SacarObligatorio = c.sacarObligatorio;
    AbrirBarrera = c.barrera;
    NumBarreras = c.barreras;
    EXPECT_EQ(TextoMensajeTurno(), W(c.esperado));
}

constexpr Entero V = Verdadero, F = Falso;

// The last rows switch on several rules at once to show which one wins. SacarObligatorio keeps the
// choice 10 that gives "sale contando" in the row before it, yet the obligation is shown;
// UnaBarrera also sets the obligation, and the barrier is shown. BonoVarias sets both flags and
// still gets the bonus text.
INSTANTIATE_TEST_SUITE_P(
    GuiaCasos, GuiaTexto,
    ::testing::Values(
        CasoGuia{"BonoVarias", 5, 99, 99, 0, F, 3, V, V, 2, "Elija ficha para contar  20"},
        CasoGuia{"BonoUna", 5, 1, 1, 0, F, 3, F, F, 0, "Sólo hay una ficha para contar  20"},
        CasoGuia{"VariasSinDesglosar", 3, 99, 99, 0, F, 3, F, F, 0,
                 "Elija ficha para contar 8 o marque un valor desglosado"},
        CasoGuia{"VariasDesglosado", 4, 99, 99, 2, F, 4, F, F, 0, "Elija ficha para contar 3"},
        CasoGuia{"VariasUnSoloValor", 3, 99, 1, 0, F, 3, F, F, 0, "Elija ficha para contar 8"},
        CasoGuia{"VariasPuedeSacar", 4, 99, 99, 1, V, 4, F, F, 0,
                 "Elija ficha para sacar o para contar 5"},
        CasoGuia{"VariasSacarConOtroValor", 4, 99, 99, 2, V, 4, F, F, 0,
                 "Elija ficha para contar 3"},
        CasoGuia{"UnaConDesglose", 3, 1, 99, 0, F, 3, F, F, 0,
                 "Sólo hay una ficha para contar 8 o un valor desglosado"},
        CasoGuia{"UnaSoloSacar", 4, 1, 99, 1, V, 4, F, F, 0, "Sólo puede sacar ficha"},
        CasoGuia{"Ninguna", 1, 0, 0, 0, F, 3, F, F, 0, ""},
        CasoGuia{"DobleSalidaPrimera", 4, 99, 99, 1, V, 8, F, F, 0,
                 "Saliendo doble con la primera ficha"},
        CasoGuia{"DobleSalidaSegunda", 4, 1, 1, 1, V, 9, F, F, 0,
                 "Saliendo doble con la segunda ficha"},
        CasoGuia{"SaleContando", 4, 1, 1, 1, V, 10, F, F, 0, "La primera ficha sale contando"},
        CasoGuia{"SacarObligatorio", 4, 99, 99, 1, V, 10, V, F, 0,
                 "Tiene que sacar ficha obligatoriamente"},
        CasoGuia{"UnaBarrera", 4, 99, 99, 1, V, 4, V, V, 1, "Tiene que abrir la barrera"},
        CasoGuia{"DosBarreras", 4, 99, 99, 1, F, 4, F, V, 2,
                 "Tiene que abrir una de sus barreras"}),
    [](const ::testing::TestParamInfo<CasoGuia>& i) { return std::string(i.param.nombre); });

}  // namespace
