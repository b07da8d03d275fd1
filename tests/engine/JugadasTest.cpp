/*
 * Checks how the current move, held in global variables, is written into the move list at slot
 * NumJugadas, and with which result code. The tests set those globals, call GrabaJugada and read
 * the slot back; the counter is moved by the tests, not by the recording. Captured and manual
 * moves fill the player, dice and step fields by rules of their own. The last tests cover the
 * growth of the list and the copying of a chosen move into the globals.
 */
#include <cstring>
#include <functional>
#include <vector>

#include "EscenarioTablero.h"
#include "engine/Jugadas.h"

namespace {

using namespace escenario;

// Notes the slot numbers in the order in which GrabaJugada announces them through GanchosMesa.
class MesaQueAnota : public MesaJuego {
  public:
    std::vector<Entero> descritas;
    void DescribeJugada(Entero n) override { descritas.push_back(n); }
};

class JugadasGraba : public EscenarioTablero {
  protected:
    MesaQueAnota mesa;
    void SetUp() override {
        EscenarioTablero::SetUp();
        GanchosMesa = &mesa;
        Turno = 1;
        // An arbitrary slot inside the first 40, so the list need not grow.
        NumJugadas = 5;
    }

    void Mueve(Entero tipo, Entero origen, Entero destino) {
        TipoJugada = tipo;
        FichaJugada = 1;
        CasillaOrigen = origen;
        CasillaDestino = destino;
    }
};

struct CasoSuceso {
    const char* caso;
    // Runs after the default move from 10 to 14 is set and changes just what the case needs.
    std::function<void()> prepara;
    Entero suceso;
};

// The conditions overlap, and a later test in GrabaJugada overwrites the code of an earlier one.
// Leaving the box beats a capture, and opening a barrier beats both a capture and an obligatory
// exit. Reordering those tests would change the recorded codes.
TEST_F(JugadasGraba, CodigoDeResultadoSegunElOrdenDeLasPruebas) {
    const CasoSuceso casos[] = {
        {"movimiento normal", [] {}, SucesoNada},
        {"captura", [] { Coloca(2, 1, 14); }, SucesoCaptura},
        {"sale a la salida y come alli",
         [] {
             // Square 0 is the box and 56 is the exit square of seat 1, so this is an ordinary
             // exit even though rivals stand there.
             Coloca(2, 1, 56);
             Coloca(3, 1, 56);
             CasillaOrigen = 0;
             CasillaDestino = 56;
         },
         SucesoSaleASalida},
        {"sale contando y come: gana la prueba posterior",
         [] {
             // An exit that ends beyond 56 has a different code, and that code also wins over the
             // capture.
             Coloca(2, 1, 60);
             CasillaOrigen = 0;
             CasillaDestino = 60;
         },
         SucesoSaleAOtra},
        {"bono que llega a casa",
         [] {
             TipoJugada = TipoBono;
             CasillaOrigen = 95;
             CasillaDestino = 100;
         },
         SucesoLlegaCasa},
        {"bono que come",
         [] {
             TipoJugada = TipoBono;
             Coloca(3, 1, 14);
         },
         SucesoCaptura},
        {"salida obligatoria",
         [] {
             SacarObligatorio = Verdadero;
             CasillaOrigen = 0;
             CasillaDestino = 56;
         },
         SucesoSalidaObligatoria},
        {"salida obligatoria abriendo barrera",
         [] {
             SacarObligatorio = Verdadero;
             AbrirBarrera = Verdadero;
             CasillaOrigen = 0;
             CasillaDestino = 56;
         },
         SucesoAbreBarrera},
        {"abre barrera y come",
         [] {
             AbrirBarrera = Verdadero;
             Coloca(2, 1, 14);
         },
         SucesoAbreBarrera},
        {"primera de dos que salen",
         [] {
             TipoJugada = TipoSaleDoblePrimera;
             CasillaOrigen = 0;
             CasillaDestino = 56;
         },
         SucesoSaleASalida},
        {"primera que sale contando",
         [] {
             TipoJugada = TipoSaleContando;
             CasillaOrigen = 0;
             CasillaDestino = 59;
         },
         SucesoSaleAOtra},
        // Only counting kinds get a code of their own; the barrier code goes on every kind but 6.
        {"no puede mover con barrera",
         [] {
             TipoJugada = TipoNoPuede;
             AbrirBarrera = Verdadero;
         },
         SucesoAbreBarrera},
        {"devuelta a casa no mira la casa",
         [] {
             // Square 100 is home for seat 1, as in the bonus case above, but for this kind the
             // destination is not looked at.
             TipoJugada = TipoDevuelta;
             CasillaDestino = 100;
         },
         SucesoNada},
        {"comida con barrera abierta",
         [] {
             TipoJugada = TipoComida;
             AbrirBarrera = Verdadero;
             // The tens digit is the owner's seat and the units digit the piece: 21 is piece 1 of
             // seat 2.
             FichaComida = 21;
         },
         SucesoNada},
        {"manual sobre una ficha ajena",
         [] {
             TipoJugada = TipoManual;
             Coloca(2, 1, 14);
         },
         SucesoNada},
    };
    for (const CasoSuceso& c : casos) {
        // The reset keeps pieces and flags of one case out of the next. The case's own preparation
        // must come after Mueve, which would otherwise overwrite its kind and squares.
        escenario::ReiniciaTablero();
        GanchosMesa = &mesa;
        NumJugadas = 5;
        Mueve(TipoCuentaTirada, 10, 14);
        c.prepara();
        GrabaJugada();
        EXPECT_EQ(Jugadas[5].Suceso, c.suceso) << c.caso;
    }
}

TEST_F(JugadasGraba, CopiaLaJugadaActual) {
    Dado1 = 3;
    Dado2 = 4;
    PasosJugada = 4;
    TipoJugada = TipoCuentaValor;
    FichaJugada = 2;
    IndiceValor = 2;
    CasillaOrigen = 10;
    CasillaDestino = 14;
    NumDobles = 2;
    NuevaTirada = Verdadero;
    GrabaJugada();
    const Jugada& j = Jugadas[5];
    // The second value, JugadorEnTurno, stays 0 for an ordinary move. The comparison covers the
    // whole record byte by byte, so a field added to Jugada has to be considered here as well.
    const Jugada esperada{1, 0, 3, 4, 4, TipoCuentaValor, 2, 2, 10, 14, 2, 1, SucesoNada};
    EXPECT_EQ(std::memcmp(&j, &esperada, sizeof(Jugada)), 0);
    EXPECT_EQ(mesa.descritas, std::vector<Entero>{5});

    // Not the first move of the throw; a third six is stored as 0.
    NuevaTirada = Falso;
    NumDobles = 3;
    NumJugadas = 6;
    GrabaJugada();
    EXPECT_EQ(Jugadas[6].InicioTirada, 0);
    EXPECT_EQ(Jugadas[6].NumDobles, 0);
    EXPECT_EQ(mesa.descritas, (std::vector<Entero>{5, 6}));
}

// The record belongs to the seat that loses the piece: 23 gives seat 2, while seat 4, which
// captures, goes into JugadorEnTurno. The dice are stored as 0 although both show 5, but the 10
// steps are kept.
TEST_F(JugadasGraba, LaComidaEsDelDuenoYLaApuntaQuienCome) {
    Turno = 4;
    Dado1 = Dado2 = 5;
    PasosJugada = 10;
    TipoJugada = TipoComida;
    FichaJugada = 3;
    FichaComida = 23;
    CasillaOrigen = 40;
    CasillaDestino = 0;
    GrabaJugada();
    const Jugada& j = Jugadas[5];
    EXPECT_EQ(j.Jugador, 2);
    EXPECT_EQ(j.JugadorEnTurno, 4);
    EXPECT_EQ(j.Dado1, 0);
    EXPECT_EQ(j.Dado2, 0);
    EXPECT_EQ(j.Pasos, 10);
}

// Jugador takes the seat in Turno and JugadorEnTurno the one in JugadorManual. Dice and steps are
// cleared, and the move counts as the start of a throw even with NuevaTirada off.
TEST_F(JugadasGraba, LaManualLlevaElJugadorQueLaEmpezo) {
    Turno = 2;
    JugadorManual = 3;
    Dado1 = 6;
    Dado2 = 2;
    PasosJugada = 8;
    NuevaTirada = Falso;
    Mueve(TipoManual, 30, 44);
    GrabaJugada();
    const Jugada& j = Jugadas[5];
    EXPECT_EQ(j.Jugador, 2);
    EXPECT_EQ(j.JugadorEnTurno, 3);
    EXPECT_EQ(j.Dado1, 0);
    EXPECT_EQ(j.Dado2, 0);
    EXPECT_EQ(j.Pasos, 0);
    EXPECT_EQ(j.InicioTirada, 1);
}

TEST_F(JugadasGraba, CreceDeCuarentaEnCuarenta) {
    ASSERT_EQ(LimiteJugadas(), 40);
    Mueve(TipoCuentaTirada, 10, 14);
    NumJugadas = 7;
    PasosJugada = 7;
    GrabaJugada();

    NumJugadas = 39;
    GrabaJugada();
    EXPECT_EQ(LimiteJugadas(), 40);

    // With a limit of 40, slot 39 still fits and slot 40 makes the list grow first, to 80.
    NumJugadas = 40;
    GrabaJugada();
    EXPECT_EQ(LimiteJugadas(), 80);
    EXPECT_EQ(Jugadas[40].CasillaDestino, 14);
    EXPECT_EQ(Jugadas[7].Pasos, 7) << "growing keeps the records";

    NumJugadas = 41;
    GrabaJugada();
    EXPECT_EQ(LimiteJugadas(), 80);

    // A counter set from outside far beyond the array still finds room.
    NumJugadas = 500;
    GrabaJugada();
    // One step of 40 would not reach slot 500; the limit has to pass it and remain a multiple of
    // 40, so 520 at the least.
    EXPECT_GT(LimiteJugadas(), 500);
    EXPECT_EQ(LimiteJugadas() % 40, 0);
    EXPECT_EQ(Jugadas[500].CasillaOrigen, 10);
}

TEST_F(JugadasGraba, DimensionaJugadasEmpiezaVacio) {
    GrabaJugada();
    // GrabaJugada left NumJugadas at 5, so 45 are asked for. The size is taken as given, without
    // rounding to forties, unlike the growth above.
    DimensionaJugadas(NumJugadas + 40);
    EXPECT_EQ(LimiteJugadas(), 45);
    for (const Jugada& j : Jugadas) EXPECT_EQ(j.Tipo, 0);
}

TEST_F(JugadasGraba, AsignaJugadaElegida) {
    // The values are the piece, steps, value index, origin, destination and kind. The first five
    // all differ, so two of them swapped in the copy would show.
    JugadaElegida = {3, 5, 1, 0, 56, TipoCuentaValor};
    AsignaJugadaElegida();
    EXPECT_EQ(FichaJugada, 3);
    EXPECT_EQ(PasosJugada, 5);
    EXPECT_EQ(IndiceValor, 1);
    EXPECT_EQ(CasillaOrigen, 0);
    EXPECT_EQ(CasillaDestino, 56);
    EXPECT_EQ(TipoJugada, TipoCuentaValor);
}

}  // namespace
