/*
 * Gives engine tests known game states to encode, decode or change, and a gtest base class that
 * isolates each test from the engine's globals. EstadoInicial is the base of the fixtures:
 * EstadoPartidaEnCurso overwrites parts of it, and ConAjustesDePartida in turn takes names and
 * levels from that result. A test deriving from PruebaEstado runs with mesa and servicios
 * installed behind the engine's interface pointers, reads afterwards what they recorded, and can
 * compare two states with EsperaMismoEstado. Player, piece and move indexes start at 1, so slot 0
 * of the fixture arrays is filler.
 */
#pragma once
// Shared by the state-record, state-file and history tests: recording stand-ins for the table
// and the services, the two fixture positions and the shared data put back after each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/RegistroEstado.h"
#include "engine/Simulacion.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "support/CarpetaTemporal.h"

namespace apoyo_estado {

using namespace apoyo_ficheros;

inline std::string Fixture(const std::string& nombre) {
    return LeeBytes(std::filesystem::path(ZUDEN_TEST_DATA) / nombre);
}

struct LlamadaMensaje {
    std::string titulo, texto;
    Entero lineas, tipo, tema;
};

class ServiciosGrabados : public ServiciosJuego {
  public:
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override {
        // The braces fill LlamadaMensaje by position, so its members must stay in the order of
        // these parameters.
        mensajes.push_back({titulo, texto, lineas, tipo, tema});
        // The answer is true whatever was asked, so the calling code continues at once without a
        // user.
        return true;
    }
    std::vector<LlamadaMensaje> mensajes;
};

// Only DescribeJugada keeps its argument and call order. The other three calls are merely counted,
// so a test cannot tell from this class how they were interleaved.
class MesaGrabada : public MesaJuego {
  public:
    void DescribeJugada(Entero n) override { descritas.push_back(n); }
    void IniciaListaJugadas() override { ++listasIniciadas; }
    void DibujaTablero() override { ++tablerosDibujados; }
    void ColocaFichas() override { ++fichasColocadas; }
    std::vector<Entero> descritas;
    int listasIniciadas = 0, tablerosDibujados = 0, fichasColocadas = 0;
};

// The start position with the start-up defaults: empty board, every piece in its box.
inline EstadoPartida EstadoInicial() {
    EstadoPartida e;
    const char* nombres[5] = {"", "Alira", "Tobal", "Nelia", "Orso"};
    for (Entero j = 1; j <= 4; ++j) {
        e.NombreJugador[j] = nombres[j];
        e.NivelJugador[j] = 50;
        e.EstadoJugador[j] = EstadoActivado;
        e.ControlJugador[j] = j == 4 ? ControlPersona : ControlOrdenador;
        e.CaracterJugador[j] = CaracterNormal;
        e.FichasEspera[j] = 4;
        e.PrimeraEnEspera[j] = 1;
    }
    e.PausaJugadas = e.SonidoActivo = e.TutorAutomatico = Verdadero;
    e.SentidoJuego = SentidoInverso;
    e.VelocidadJuego = 50;
    // One constant's value goes to all five settings, although its name describes only the exit
    // method. ConAjustesDePartida uses the same chain with SalidaConDobles.
    e.ModoJuego = e.NumDados = e.SelFichas = e.ReglaSeis = e.MetodoSalida = SalidaConCinco;
    e.PrimeraFicha = PrimeraDosFichas;
    e.SalidaCondicionada = e.SalidaObligatoria = e.BonoComerSaliendo = Verdadero;
    e.BarreraEnSalida = e.BarreraEnSeguro = Verdadero;
    e.ModoRed = ClienteRed;
    e.MetodoCuenta = CuentaPorDado;
    e.Turno = 1;
    e.NumJugadores = 4;
    e.NumFichas = 4;
    // Four zero bytes, not an empty string: the length is given explicitly because building from a
    // literal would stop at the first zero.
    e.CodigoPartida = std::string(4, '\0');
    // Indexes 0 to 40, which is the size rule of EstadoPartidaEnCurso applied to zero moves: 0 +
    // 40 + 1 = 41.
    e.Jugadas.assign(41, Jugada{});
    return e;
}

// The position of tests/data/partida_en_curso.den.
inline EstadoPartida EstadoPartidaEnCurso() {
    EstadoPartida e = EstadoInicial();
    const Entero nivel[5] = {0, 35, 100, 0, 50}, control[5] = {0, 2, 3, 2, 1},
                 caracter[5] = {0, 1, 2, 3, 2};
    for (Entero j = 1; j <= 4; ++j) {
        e.NivelJugador[j] = nivel[j];
        e.ControlJugador[j] = control[j];
        e.CaracterJugador[j] = caracter[j];
    }
    e.NombreJugador[3] = W("Nélia");
    e.DireccionIP[2] = "192.168.1.20";
    // Puts piece f of player j on square c and, unless c is that player's home square, writes its
    // code in the first empty slot of the square, counting from 1. The two calls for square 63
    // therefore fill slots 1 and 2 in call order. The search has no upper bound, so a square must
    // still have an empty slot when a piece is added.
    auto coloca = [&](Entero j, Entero f, Entero c) {
        e.Posicion[j][f] = c;
        if (c != CasillaCasa[j]) {
            Entero s = 1;
            while (e.Tablero[c][s]) ++s;
            e.Tablero[c][s] = CodigoFicha(j, f);
        }
    };
    coloca(1, 1, 63);
    coloca(1, 2, 63);
    coloca(2, 1, 44);
    coloca(2, 2, 39);
    coloca(4, 1, 76);
    coloca(4, 2, 70);
    coloca(4, 3, 5);
    // coloca leaves the waiting counters alone, so they are set by hand and must agree with the
    // calls above. Players 1 and 2 have pieces 1 and 2 placed, leaving 2 waiting with piece 3
    // first; player 4 has three placed, leaving only piece 4.
    const Entero espera[5] = {0, 2, 2, 4, 1}, primera[5] = {0, 3, 3, 1, 4};
    for (Entero j = 1; j <= 4; ++j) {
        e.FichasEspera[j] = espera[j];
        e.PrimeraEnEspera[j] = primera[j];
    }
    e.FichasCasa[4] = 1;
    e.PausaJugadas = Falso;
    e.SentidoJuego = SentidoDirecto;
    e.TutorAutomatico = Falso;
    e.VelocidadJuego = 75;
    e.NumDados = 2;
    e.ReglaSeis = ReglaSeisDoce;
    e.PrimeraFicha = PrimeraContando;
    e.MetodoSalida = SalidaConDobles;
    e.SalidaObligatoria = Falso;
    e.BarreraEnSalida = Falso;
    e.ModoRed = AdministradorRed;
    e.GiroColores = 2;
    e.MetodoCuenta = CuentaSuma;
    e.Turno = 2;
    e.PartidaEnCurso = Verdadero;
    e.NumJugadas = 4;
    e.NumDobles = 1;
    e.CodigoPartida = "4821";
    e.Jugadas.assign(45, Jugada{});  // bounds 0..NumJugadas + 40, as a decode makes them
    // Read in the field order of MismaJugada, dice 5 and 2 give 7 steps, taking piece 2 from 56 to
    // 63, where coloca put it. The destinations 39 and 70 below match their pieces in the same
    // way. Entry 4 keeps its default value.
    e.Jugadas[1] = {1, 1, 5, 2, 7, 3, 2, 1, 56, 63, 0, 1, 0};
    e.Jugadas[2] = {2, 0, 5, 5, 5, 4, 2, 1, 0, 39, 1, 1, 3};
    e.Jugadas[3] = {4, 0, 6, 4, 10, 3, 2, 0, 0, 70, 0, 1, 4};
    return e;
}

// `e` with every setting the start-up defaults name taken from the game fixture instead.
inline EstadoPartida ConAjustesDePartida(EstadoPartida e) {
    const EstadoPartida g = EstadoPartidaEnCurso();
    for (Entero j = 1; j <= 4; ++j) {
        // The prefix keeps these names different from those of the game fixture as well as from
        // the defaults.
        e.NombreJugador[j] = "X" + g.NombreJugador[j];
        e.NivelJugador[j] = g.NivelJugador[j];
        e.ControlJugador[j] = ControlRemoto;
        e.CaracterJugador[j] = CaracterAgresivo;
    }
    e.EstadoJugador[3] = EstadoDesactivado;
    e.NumJugadores = 3;
    e.PausaJugadas = e.SonidoActivo = e.TutorAutomatico = Falso;
    e.SentidoJuego = SentidoDirecto;
    e.VelocidadJuego = 90;
    e.ModoJuego = e.NumDados = e.SelFichas = e.ReglaSeis = e.MetodoSalida = SalidaConDobles;
    e.PrimeraFicha = PrimeraContando;
    e.SalidaCondicionada = e.SalidaObligatoria = e.BonoComerSaliendo = Falso;
    e.BarreraEnSalida = e.BarreraEnSeguro = Falso;
    e.ModoRed = AdministradorRed;
    e.MetodoCuenta = CuentaSuma;
    e.NumFichas = 8;
    e.PartidaEnCurso = Verdadero;
    return e;
}

// Copies the fields of each move into arrays and compares them in order. A field added to Jugada
// must go into both lists at the same place, or differences in it go unnoticed; std::equal takes
// its length from x alone, so y must not be shorter.
inline bool MismaJugada(const Jugada& a, const Jugada& b) {
    const Entero x[] = {a.Jugador,       a.JugadorEnTurno, a.Dado1,     a.Dado2,
                        a.Pasos,         a.Tipo,           a.Ficha,     a.IndiceValor,
                        a.CasillaOrigen, a.CasillaDestino, a.NumDobles, a.InicioTirada,
                        a.Suceso};
    const Entero y[] = {b.Jugador,       b.JugadorEnTurno, b.Dado1,     b.Dado2,
                        b.Pasos,         b.Tipo,           b.Ficha,     b.IndiceValor,
                        b.CasillaOrigen, b.CasillaDestino, b.NumDobles, b.InicioTirada,
                        b.Suceso};
    return std::equal(std::begin(x), std::end(x), std::begin(y));
}

// Both states write the same records and hold the same moves.
inline void EsperaMismoEstado(const EstadoPartida& a, const EstadoPartida& b) {
    EXPECT_EQ(CodificaRegistroEstado(a), CodificaRegistroEstado(b));
    EXPECT_EQ(CodificaRegistroJugadas(a), CodificaRegistroJugadas(b));
    // A fatal check, because the loop indexes both vectors with the size of `a`. It leaves only
    // this helper; the calling test carries on.
    ASSERT_EQ(a.Jugadas.size(), b.Jugadas.size());
    for (size_t m = 0; m < a.Jugadas.size(); ++m)
        EXPECT_TRUE(MismaJugada(a.Jugadas[m], b.Jugadas[m])) << "move " << m;
}

// Every test of these files starts from the same shared data and leaves it as it found it.
class PruebaEstado : public ::testing::Test {
  protected:
    void SetUp() override {
        // The snapshot is taken before the test body can change anything. The state itself is not
        // reset here, so a test that needs a given position must install it.
        previo_ = TomaEstadoPartida();
        registros_[0] = RegistroEstado;
        registros_[1] = RegistroJugadas;
        // TearDown reads these back by position, so both lists must change together.
        flags_ = {ExisteFichero, PartidaCargada, ErrCarga, CargandoFichero, Simulando, JugarEnRed};
        GanchosMesa = &mesa;
        Servicios = &servicios;
    }
    void TearDown() override {
        // The interface pointers were not saved in SetUp, so they are replaced by this call. It
        // must happen while the fixture lives, since mesa and servicios are destroyed with it and
        // the globals would otherwise dangle.
        InstalaInterfacesPorDefecto();
        PonEstadoPartida(previo_);
        RegistroEstado = registros_[0];
        RegistroJugadas = registros_[1];
        ExisteFichero = flags_[0];
        PartidaCargada = flags_[1];
        ErrCarga = flags_[2];
        CargandoFichero = flags_[3];
        Simulando = flags_[4];
        JugarEnRed = flags_[5];
    }

    MesaGrabada mesa;
    ServiciosGrabados servicios;
    CarpetaTemporal carpeta;

  private:
    EstadoPartida previo_;
    std::string registros_[2];
    std::vector<Entero> flags_;
};

}  // namespace apoyo_estado
