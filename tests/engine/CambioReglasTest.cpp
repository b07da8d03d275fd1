// A change of the rule options during a game: when a throw counts as in hand, what waits for
// the next throw, and what a load does with a change still waiting.
#include <gtest/gtest.h>

#include "PartidaDePrueba.h"
#include "engine/CambioReglas.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"

class CambioReglas : public PartidaDePrueba {
  protected:
    void TearDown() override {
        ReglasPendientes.reset();
        NuevaTirada = Falso;
        PartidaCargada = Falso;  // the loads here are nobody's to resume
        PartidaDePrueba::TearDown();
    }
    static OpcionesReglas Otras() {
        OpcionesReglas r = TomaReglas();
        r.ReglaSeis = ReglaSeisDoce;
        r.MetodoCuenta = CuentaSuma;
        r.BarreraEnSeguro = Falso;
        return r;
    }
};

TEST_F(CambioReglas, SoloUnaTiradaHechaYSinAgotarEstaEnMano) {
    struct Caso {
        const char* cuando;
        Entero enCurso, eligiendo, esperandoRed, nuevaTirada;
        bool enMano;
    } casos[] = {
        {"no game", Falso, Verdadero, Falso, Falso, false},
        {"a person chooses the first move of a throw", Verdadero, Verdadero, Falso, Verdadero,
         true},
        {"another machine's move is awaited", Verdadero, Falso, Verdadero, Verdadero, true},
        {"between two moves of one throw", Verdadero, Falso, Falso, Falso, true},
        {"before a throw (its pause, or a remote throw awaited)", Verdadero, Falso, Falso,
         Verdadero, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuando);
        ReglasPendientes.reset();
        escenario::ReiniciaTablero();
        PartidaEnCurso = c.enCurso;
        EsperandoJugada = c.eligiendo;
        EsperandoMensajeRed = c.esperandoRed;
        NuevaTirada = c.nuevaTirada;
        EXPECT_EQ(TiradaEnMano(), c.enMano);

        const OpcionesReglas antes = TomaReglas(), nuevas = Otras();
        CambiaReglasEnJuego(nuevas);
        EXPECT_TRUE(ReglasVigentes() == nuevas);
        EXPECT_TRUE(TomaReglas() == (c.enMano ? antes : nuevas));
        EXPECT_EQ(ValorSeis, c.enMano ? 7 : 12);
        EXPECT_EQ(ReglasPendientes.has_value(), c.enMano);

        // Changed back before the throw is over: nothing is left waiting.
        CambiaReglasEnJuego(antes);
        EXPECT_FALSE(ReglasPendientes.has_value());
        EXPECT_TRUE(TomaReglas() == antes);
    }
    EsperandoJugada = EsperandoMensajeRed = Falso;
}

TEST_F(CambioReglas, AplicarPoneEnVigorLoQueEsperabaUnaVez) {
    PartidaEnCurso = Verdadero;
    NuevaTirada = Falso;
    const OpcionesReglas nuevas = Otras();
    CambiaReglasEnJuego(nuevas);
    AplicaReglasPendientes();
    EXPECT_TRUE(TomaReglas() == nuevas);
    EXPECT_EQ(ValorSeis, 12);
    EXPECT_FALSE(ReglasPendientes.has_value());
    // Nothing waiting: the options in force stay as they are.
    ReglaSeis = ReglaSeisNinguna;
    AplicaReglasPendientes();
    EXPECT_EQ(ReglaSeis, 3);
}

TEST_F(CambioReglas, UnaCargaDescartaElCambioQueEsperaba) {
    const OpcionesReglas guardadas = TomaReglas();
    GuardaFichero("prueba.den");
    PartidaEnCurso = Verdadero;
    NuevaTirada = Falso;
    CambiaReglasEnJuego(Otras());
    ASSERT_TRUE(ReglasPendientes.has_value());
    ASSERT_TRUE(CargaPartida("prueba.DEN"));
    EXPECT_FALSE(ReglasPendientes.has_value());
    EXPECT_TRUE(TomaReglas() == guardadas);
    // The computer's look-ahead loads its snapshots in the middle of a throw: that is no load
    // of another game.
    PartidaEnCurso = Verdadero;
    NuevaTirada = Falso;
    CambiaReglasEnJuego(Otras());
    ASSERT_TRUE(ReglasPendientes.has_value());
    Simulando = Verdadero;
    EXPECT_TRUE(CargaPartida("prueba.DEN"));
    Simulando = Falso;
    EXPECT_TRUE(ReglasPendientes.has_value());
}
