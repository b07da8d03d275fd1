// One human move end to end, through the window as a person gives it: a click throws, the
// count-choice panel offers the split throw, a switch chooses a value, a click on a piece
// makes the move, the recorder lists it; then the exit in the middle of the throw saves the
// game from the throw's start, and the next start resumes that seat and move.
#include <QTest>
#include <filesystem>

#include "JuegoFixture.h"
#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Azar.h"
#include "engine/EligeJugada.h"
#include "engine/EscenarioTablero.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "table/Botonera.h"
#include "table/Mesa.h"
#include "table/PanelContar.h"

namespace {

using juego::LineasGrabadora;
using juego::MesaDeJuego;

class JuegoCompleto : public MesaDeJuego {
  protected:
    // Where the pieces stand, whose turn it is and the move about to be made.
    struct Foto {
        std::vector<Entero> piezas;
        Entero turno = 0, numero = 0;
        bool operator==(const Foto&) const = default;
    };
    static Foto Toma(Entero numero) {
        Foto f{{}, Turno, numero};
        for (Entero j = 1; j <= 4; ++j) {
            f.piezas.push_back(FichasEspera[j]);
            f.piezas.push_back(FichasCasa[j]);
            for (Entero k = 1; k <= NumFichas; ++k) f.piezas.push_back(Posicion[j][k]);
        }
        return f;
    }
    static std::vector<std::vector<Entero>> Registros(Entero hasta) {
        std::vector<std::vector<Entero>> r;
        for (Entero n = 1; n <= hasta; ++n) {
            const Jugada& j = Jugadas[n];
            r.push_back({j.Jugador, j.Tipo, j.Ficha, j.CasillaOrigen, j.CasillaDestino, j.Dado1});
        }
        return r;
    }
    // Four computer seats, no pause between moves: the exit button is refused throughout.
    void EntreOrdenadores() {
        PreparaPartida();
        ControlJugador[1] = 2;
        PausaJugadas = Falso;
        NumDados = 2;  // a throw is often two moves: closes come between them too
        AsientoUnoEmpieza();
        SiembraAzar(17);
    }
    // A game in progress whose first move seat 1 is about to throw.
    static void AsientoUnoEmpieza() {
        Turno = 1;
        JugadorAnterior();
        NumJugadas = 0;
        PartidaEnCurso = Verdadero;
        DimensionaJugadas(PasoJugadas);
        GanchosMesa->IniciaListaJugadas();
    }
};

// The close box is pressed between two computer moves, at several moments of a seeded game:
// the program ends with the game saved from the start of the throw under way, and the next
// start plays on from there without writing over a move it kept.
TEST_F(JuegoCompleto, CierreEntreJugadasDelOrdenadorGuardaYReanuda) {
    int mitadDeTirada = 0;
    for (int momento = 1; momento <= 16; ++momento) {
        SCOPED_TRACE(momento);
        EntreOrdenadores();
        Foto inicioTirada, esperada;
        std::vector<std::vector<Entero>> registros;
        int pasada = 0;
        servicios.mensajes.clear();
        cierres.clear();
        servicios.pasos = {[&] {
            ++pasada;
            // Between steps the next move's number is not taken yet.
            if (NuevaTirada) inicioTirada = Toma(NumJugadas + 1);
            if (pasada < momento) return false;
            EXPECT_TRUE(BotonDeshabilitado(BotonSalir)) << "the exit button refuses";
            if (!NuevaTirada) ++mitadDeTirada;
            esperada = inicioTirada;
            registros = Registros(esperada.numero - 1);
            mesa->close();
            EXPECT_EQ(cierres.size(), 1u) << "the close box ended the program";
            PartidaEnCurso = Falso;  // the process would have ended here
            return true;
        }};
        JuegaPartida();
        ASSERT_TRUE(servicios.pasos.empty());
        ASSERT_EQ(cierres.size(), 1u);
        ASSERT_FALSE(servicios.mensajes.empty());
        EXPECT_EQ(servicios.mensajes.back().titulo, "Posponer la partida en curso");

        PreparaPartida();
        CargandoFichero = Verdadero;
        CargaConfiguracion();
        CargandoFichero = Falso;
        ASSERT_TRUE(PartidaEnCurso);
        EXPECT_EQ(Toma(NumJugadas), esperada);
        EXPECT_EQ(Registros(NumJugadas - 1), registros);

        mesa->show();
        std::vector<std::vector<Entero>> antes;
        Entero jugador = 0;
        servicios.pasos = {[&] { return true; },
                           [&] {
                               antes = Registros(esperada.numero - 1);
                               jugador = Jugadas[esperada.numero].Jugador;
                               PartidaEnCurso = Falso;
                               return true;
                           }};
        RetrocedeTurno();
        JuegaPartida();
        EXPECT_EQ(antes, registros) << "the moves kept stay as they were";
        EXPECT_EQ(jugador, esperada.turno) << "the seat in turn throws the next move";
    }
    EXPECT_GT(mitadDeTirada, 0) << "some closes came in the middle of a throw";
}

TEST_F(JuegoCompleto, UnaJugadaHumanaDelClicAlRegistroYLaReanudacion) {
    NumDados = 2;
    escenario::Coloca(1, 1, 60);
    escenario::Coloca(1, 2, 62);
    ProgramaTiradas({{3, 4}});
    AsientoUnoEmpieza();

    std::vector<std::string> vistos;
    servicios.pasos = {
        [&] {  // the pause before seat 1's throw: a die in its colour, then a click throws
            if (!EnPausaDeTirada() || Turno != 1) return false;
            MueveSobre(mesa, {299, 130});
            vistos.push_back(CursorMesa());
            Clic({299, 130});
            return true;
        },
        [&] {  // the split throw: the panel with two switches, nothing chosen yet
            if (!EsperandoJugada) return false;
            vistos.push_back(mesa->panelContar.Pic_OpcionesContar()->isVisible() ? "panel"
                                                                                 : "sin panel");
            EXPECT_EQ(mesa->panelContar.Pic_OpcionesContar()->geometry(), QRect(252, 253, 94, 93));
            vistos.push_back(MensajeTurno);
            MueveSobre(mesa, PuntoFicha(1, 1));
            vistos.push_back(CursorMesa());
            QTest::mouseClick(mesa->panelContar.BuleanoContar(1), Qt::LeftButton);  // "Contar 3"
            vistos.push_back(MensajeTurno);
            Clic(PuntoFicha(1, 1));
            return true;
        },
        [&] {  // the choice of the second value: the first move is on the board and listed
            if (!EsperandoJugada || ValoresUsados != 1) return false;
            const Jugada& j = Jugadas[1];
            EXPECT_EQ(j.Jugador, 1);
            EXPECT_EQ(j.Tipo, TipoCuentaValor);
            EXPECT_EQ(j.Pasos, 3);
            EXPECT_EQ(j.Ficha, 1);
            EXPECT_EQ(j.CasillaOrigen, 60);
            EXPECT_EQ(j.CasillaDestino, 63);
            EXPECT_EQ(Posicion[1][1], 63);
            EXPECT_EQ(LineasGrabadora(),
                      (std::vector<std::string>{"Principio de la partida", "  1 Alira cuenta 3"}));
            // Leaving now keeps the game for the next start, from the start of this throw.
            MueveSobre(mesa->botonera.Pic_Boton(BotonSalir), {24, 24});
            QTest::mouseClick(mesa->botonera.Pic_Boton(BotonSalir), Qt::LeftButton);
            PartidaEnCurso = Falso;  // the process would have ended here
            return true;
        },
    };
    JuegaPartida();
    ASSERT_TRUE(servicios.pasos.empty()) << "a step never came";
    EXPECT_EQ(vistos,
              (std::vector<std::string>{"DadoVerd", "panel",
                                        W("Elija ficha para contar 7 o marque un valor desglosado"),
                                        "ManoVerde", "Elija ficha para contar 3"}));
    ASSERT_EQ(cierres.size(), 1u);
    EXPECT_EQ(servicios.mensajes.back().titulo, "Posponer la partida en curso");

    // The next start: the settings file brings the game back, before the throw.
    PreparaPartida();
    NumDados = 1;
    CargandoFichero = Verdadero;
    CargaConfiguracion();
    CargandoFichero = Falso;
    ASSERT_TRUE(PartidaEnCurso);
    EXPECT_EQ(NumDados, 2);
    EXPECT_EQ(Posicion[1][1], 60) << "the move of the interrupted throw was undone";
    mesa->show();
    Entero turno = 0, numero = 0;
    AnotaPrimeraPausa(turno, numero);
    RetrocedeTurno();
    JuegaPartida();
    EXPECT_EQ(turno, 1);
    EXPECT_EQ(numero, 1);
}

}  // namespace
