// Whole games, headless, from the new game to the results history, over a spread of rule
// options, seat counts, levels and characters: each ends with a winner, keeps the board
// consistent before every move, and leaves records that replay to its final position and a
// state file that loads back.
#include <string>
#include <vector>

#include "PartidaDePrueba.h"
#include "base/Archivos.h"
#include "engine/FicherosEstado.h"
#include "engine/Historial.h"
#include "engine/NuevaPartida.h"
#include "engine/PartidaAutomatica.h"
#include "engine/RegistroEstado.h"

namespace {

struct Opciones {
    const char* nombre;
    Entero dados, selFichas, modo, seis, cuenta, salida, primera;
    bool condicionada, obligatoria, bono, barreraSalida, barreraSeguro;
    Entero sentido;
    Entero jugadores;  // seats 1..n take part
};

const Opciones kOpciones[] = {
    {"defaults", 1, 1, 1, 1, 2, 1, 2, true, true, true, true, true, 2, 4},
    {"two dice one by one", 2, 1, 1, 1, 2, 1, 2, true, true, true, true, true, 2, 4},
    // Dice summed only with no extra for a double: with an extra, a piece two squares before
    // home could never count the 2 its 1-1 would give, and such a game need not end.
    {"two dice summed, doubles leave, first counts", 2, 1, 1, 3, 1, 2, 3, true, true, true, true,
     true, 1, 4},
    {"eight pieces, no six bonus, two seats", 1, 2, 1, 3, 2, 1, 2, true, true, true, true, true, 2,
     2},
    {"pairs, one die", 1, 1, 2, 1, 2, 1, 1, true, true, true, true, true, 1, 4},
    {"pairs, two dice, twice the double", 2, 1, 2, 2, 2, 1, 2, true, true, false, true, false, 2,
     4},
    {"free exits, general first exit, three seats", 1, 1, 1, 1, 2, 1, 1, false, false, true, true,
     true, 2, 3},
    {"no compulsory exit, no barriers", 1, 1, 1, 2, 2, 1, 2, true, false, false, false, false, 1,
     4},
    {"first piece counts, one die", 1, 1, 1, 1, 2, 1, 3, true, true, true, true, true, 2, 3},
    {"two dice, doubles leave, no extra", 2, 1, 1, 3, 2, 2, 2, true, true, true, false, false, 1,
     3},
    {"eight pieces, two dice summed", 2, 2, 1, 3, 1, 1, 2, true, true, true, true, true, 2, 2},
    {"eight pieces, two dice, twice the double", 2, 2, 1, 2, 2, 2, 3, true, true, true, true, true,
     1, 3},
    {"two dice one by one, free exits", 2, 1, 1, 1, 2, 1, 1, false, true, false, true, true, 1, 4},
};

void PonOpciones(const Opciones& o) {
    NumDados = o.dados;
    SelFichas = o.selFichas;
    NumFichas = static_cast<Entero>(4 * o.selFichas);
    ModoJuego = o.modo;
    ReglaSeis = o.seis;
    MetodoCuenta = o.cuenta;
    MetodoSalida = o.salida;
    PrimeraFicha = o.primera;
    SalidaCondicionada = Bandera(o.condicionada);
    SalidaObligatoria = Bandera(o.obligatoria);
    BonoComerSaliendo = Bandera(o.bono);
    BarreraEnSalida = Bandera(o.barreraSalida);
    BarreraEnSeguro = Bandera(o.barreraSeguro);
    SentidoJuego = o.sentido;
    CalculaSentido();
    CalculaValorSeis();
    for (Entero j = 1; j <= 4; ++j) {
        EstadoJugador[j] = j <= o.jugadores ? EstadoActivado : EstadoDesactivado;
        // Levels on both sides of the evaluation's gates, and every character.
        const Entero niveles[5] = {0, 100, 0, 41, 40};
        NivelJugador[j] = niveles[j];
        CaracterJugador[j] = static_cast<Entero>(1 + j % 3);
    }
    NumJugadores = o.jugadores;
}

// The board as one list, to compare positions.
std::vector<Entero> Posiciones() {
    std::vector<Entero> v;
    for (Entero c = 1; c <= NumCasillas; ++c)
        for (Entero s = 1; s <= NumRanuras; ++s) v.push_back(Tablero[c][s]);
    for (Entero j = 1; j <= 4; ++j) {
        for (Entero f = 1; f <= NumFichas; ++f) v.push_back(Posicion[j][f]);
        v.push_back(FichasEspera[j]);
        v.push_back(FichasCasa[j]);
    }
    return v;
}

}  // namespace

class PartidasCompletas : public PartidaDePrueba {};

TEST_F(PartidasCompletas, CadaPartidaTerminaConGanadorYDejaRegistrosQueSeReproducenYCargan) {
    std::uint64_t semilla = 1;
    for (const Opciones& o : kOpciones) {
        for (int partida = 0; partida < 4; ++partida, ++semilla) {
            SCOPED_TRACE(::testing::Message() << o.nombre << ", seed " << semilla);
            NuevoCaso();
            PonOpciones(o);
            SiembraAzar(semilla);
            servicios.limitePasadas = 20000;  // steps: a game that never ends fails

            Entero ganador = 0, ultima = 0;
            std::vector<Entero> final;
            std::string fichero;
            servicios.alMensaje = [&](const prueba::MensajeVisto& m) {
                if (m.titulo != W("Final de la Partida")) return;
                mesa.CompruebaAhora();
                ganador = Turno;
                ultima = NumJugadas;
                final = Posiciones();
                fichero = TextoPartidaCompleta();
            };
            servicios.alDejarCorrer = [] { EsperandoTirada = Falso; };
            const size_t historiales =
                LeeHistorial(apoyo_estado::LeeBytes(carpeta / FicheroHistorial)).size();
            EmpiezaPartida();

            ASSERT_NE(ganador, 0) << "no end of game";
            EXPECT_EQ(mesa.primerFallo, "");
            EXPECT_FALSE(PartidaEnCurso);
            EXPECT_EQ(NumJugadas, 0);
            EXPECT_EQ(LeeHistorial(apoyo_estado::LeeBytes(carpeta / FicheroHistorial)).size(),
                      historiales + 1);
            EXPECT_GE(ultima, 4 * NumFichas) << "a game moves every piece home at least once";

            // The records alone carry the game to its final position.
            VaciaTablero();
            GrabadoraEncendida = Verdadero;
            for (NumJugadas = 1; NumJugadas <= ultima; ++NumJugadas) {
                Turno = Jugadas[NumJugadas].Tipo == TipoComida ? Jugadas[NumJugadas].JugadorEnTurno
                                                               : Jugadas[NumJugadas].Jugador;
                AplicaJugada(EjecutaAdelante);
            }
            GrabadoraEncendida = Falso;
            EXPECT_EQ(Posiciones(), final) << "replay of " << ultima << " records";
            EXPECT_EQ(FichasCasa[ganador], NumFichas);

            // The kept game loads back whole.
            VaciaTablero();
            ASSERT_EQ(DecodificaPartida(fichero), 0);
            EXPECT_EQ(NumJugadas, ultima + 1);
            EXPECT_EQ(Posiciones(), final);
            EXPECT_EQ(Jugadas[ultima].Jugador, ganador);
            PartidaEnCurso = Falso;
        }
    }
}
