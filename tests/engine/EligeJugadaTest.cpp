#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "EscenarioEleccion.h"
#include "base/Texto.h"
#include "engine/EligeJugada.h"
#include "engine/Instantaneas.h"
#include "engine/Interfaz.h"
#include "engine/Invariantes.h"

namespace {

using namespace escenario;

// Seat 1 moves along 56..68, 1..51 and home through 93..100.
class EleccionSalidas : public EscenarioEleccion {};
class EleccionSecuencias : public EscenarioEleccion {};
class EleccionLimite : public EscenarioEleccion {};
class EleccionInstantaneas : public EscenarioEleccion {};
class EleccionSimulaMovimiento : public EscenarioEleccion {};

TEST_F(EleccionSalidas, UnCincoConSalidaObligatoriaSacaSinBuscar) {
    Coloca(1, 1, 60);
    Tira(5);
    const long escritas = InstantaneasEscritas;
    const Resultado r = Elige();
    EXPECT_EQ(r.jugada.Tipo, TipoCuentaTirada);
    EXPECT_EQ(r.jugada.Ficha, 2);
    EXPECT_EQ(r.jugada.CasillaOrigen, 0);
    EXPECT_EQ(r.jugada.CasillaDestino, 56);
    EXPECT_EQ(r.fichas, 1);
    EXPECT_EQ(r.valores, 1);
    EXPECT_TRUE(SacarObligatorio);
    EXPECT_EQ(InstantaneasEscritas, escritas) << "una salida forzada no busca";
    EXPECT_EQ(UltimaBusqueda.Secuencias, 0);
}

TEST_F(EleccionSalidas, DobleCincoFuerzaSoloElPrimerCinco) {
    NumDados = 2;
    MetodoSalida = SalidaConCinco;
    MetodoCuenta = CuentaPorDado;
    Coloca(1, 1, 60);
    Tira(5, 5);  // a piece in the box: 10, 5, 5
    Elige();
    EXPECT_EQ(JugadaElegida.Tipo, TipoCuentaValor);
    EXPECT_EQ(JugadaElegida.IndiceValor, 1);
    EXPECT_EQ(JugadaElegida.Pasos, 5);
    EXPECT_EQ(PasosJugada, 5);
    EXPECT_EQ(JugadaElegida.Ficha, 2);
    EXPECT_TRUE(SacarObligatorio);

    // The exit is played; the second five of the same throw is free.
    Coloca(1, 2, 56);
    ValorUsado[1] = Verdadero;
    ValoresUsados = 1;
    const Resultado r = Elige();
    EXPECT_FALSE(SacarObligatorio);
    EXPECT_EQ(UltimaBusqueda.Secuencias, 1);
    EXPECT_EQ(r.jugada.Pasos, 5);
    EXPECT_EQ(r.jugada.IndiceValor, 2);
    EXPECT_EQ(r.jugada.Tipo, TipoCuentaValor);
    EXPECT_EQ(r.fichas, 99) << "the pieces at 60 and 56 and the next in the box can count 5";
    EXPECT_TRUE(r.sacar);
}

TEST_F(EleccionSalidas, LaSumaDeCincoNoSacaUnaVezContadoUnDado) {
    NumDados = 2;
    MetodoSalida = SalidaConCinco;
    MetodoCuenta = CuentaPorDado;
    Coloca(1, 1, 56);  // a pair of its own keeps the start square shut
    Coloca(1, 2, 56);
    Tira(2, 3);  // 5, 2, 3
    Elige();
    EXPECT_FALSE(SacarObligatorio);

    // The 2 is played and opens the start square. The 3 left cannot take a piece out, and the
    // 5 was the two dice together: nothing is forced, the 3 is counted.
    Coloca(1, 1, 58);
    ValorUsado[1] = Verdadero;
    ValoresUsados = 1;
    PasosJugada = 2;
    const Resultado r = Elige();
    EXPECT_FALSE(SacarObligatorio);
    EXPECT_EQ(r.jugada.Pasos, 3);
    EXPECT_EQ(r.jugada.IndiceValor, 2);
    EXPECT_EQ(r.jugada.Tipo, TipoCuentaValor);
    EXPECT_NE(r.jugada.CasillaOrigen, 0);
    EXPECT_EQ(r.fichas, 99) << "the pieces on 58 and 56 can count 3";
    EXPECT_EQ(r.valores, 1);
    EXPECT_FALSE(r.sacar);
}

TEST_F(EleccionSalidas, EntradaDeDosFichasSinBuscar) {
    struct Caso {
        Entero dados, d1, d2;
    };
    for (const Caso c : {Caso{1, 5, 0}, Caso{2, 5, 3}}) {
        ReiniciaTablero();
        NumDados = c.dados;
        PrimeraFicha = PrimeraDosFichas;
        SalidaDosFichas = SinSalidaDoble;
        Tira(c.d1, c.d2);
        Elige();
        EXPECT_EQ(JugadaElegida.Tipo, TipoSaleDoblePrimera) << c.dados;
        EXPECT_EQ(JugadaElegida.Ficha, 1);
        EXPECT_EQ(JugadaElegida.CasillaOrigen, 0);
        EXPECT_EQ(JugadaElegida.CasillaDestino, 56);
        EXPECT_EQ(SalidaDosFichas, 1);
        EXPECT_EQ(FichasParaContar, 1);
        EXPECT_EQ(ValoresParaContar, 1);

        // The follow-up asks for the second piece with a count of 5.
        Coloca(1, 1, 56);
        SalidaDosFichas = FaltaLaSegunda;
        PasosJugada = 5;
        Elige();
        EXPECT_EQ(JugadaElegida.Tipo, TipoSaleDobleSegunda);
        EXPECT_EQ(JugadaElegida.Ficha, 2);
        EXPECT_EQ(JugadaElegida.CasillaDestino, 56);
        EXPECT_EQ(JugadaElegida.Pasos, 5);
        EXPECT_EQ(SalidaDosFichas, 0);
        EXPECT_EQ(UltimaBusqueda.Secuencias, 0);
    }
}

TEST_F(EleccionSalidas, PrimeraFichaSaleContandoONoHayJugada) {
    PrimeraFicha = PrimeraContando;
    Tira(4);
    Elige();
    EXPECT_EQ(JugadaElegida.Tipo, TipoSaleContando);
    EXPECT_EQ(JugadaElegida.Ficha, 1);
    EXPECT_EQ(JugadaElegida.CasillaDestino, 60);
    EXPECT_EQ(FichasParaContar, 1);

    // A barrier two squares past the start square stops the counting exit: nothing moves,
    // and no split value is left to play afterwards.
    ReiniciaTablero();
    PrimeraFicha = PrimeraContando;
    NumDados = 2;
    Coloca(2, 1, 58);
    Coloca(2, 2, 58);
    Tira(4, 3);
    const Resultado r = Elige();
    EXPECT_EQ(r.fichas, 0);
    EXPECT_EQ(r.valores, 0);
    EXPECT_EQ(r.jugada.Ficha, 0);
    EXPECT_EQ(NumValores, 0);
}

// One piece of seat 1 on the board at 60, the rest at home; two dice 3 and 5 counted one by
// one or together.
void TresYCincoConUnaFicha() {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    Coloca(1, 1, 60);
    for (Entero f = 2; f <= 4; ++f) Coloca(1, f, 100);
    Tira(3, 5);
}

TEST_F(EleccionSecuencias, TresYCincoDeUnaFichaSonElOcho) {
    TresYCincoConUnaFicha();
    const Resultado r = EligeDosVeces();
    // 8, then 35 and 53: both orders end where the 8 does and are left out.
    EXPECT_EQ(UltimaBusqueda.Secuencias, 3);
    EXPECT_EQ(UltimaBusqueda.Caminos, 1);
    EXPECT_EQ(r.jugada.Ficha, 1);
    EXPECT_EQ(r.jugada.Pasos, 8);
    EXPECT_EQ(r.jugada.IndiceValor, 0);
    EXPECT_EQ(r.jugada.Tipo, TipoCuentaTirada);
    EXPECT_EQ(r.jugada.CasillaOrigen, 60);
    EXPECT_EQ(r.jugada.CasillaDestino, 68);
    EXPECT_EQ(r.fichas, 1);
    EXPECT_EQ(r.valores, 1);
    EXPECT_FALSE(r.desglosar);
    EXPECT_FALSE(r.sacar);
}

TEST_F(EleccionSecuencias, UnaBarreraDejaSoloLosValoresSueltos) {
    TresYCincoConUnaFicha();
    Coloca(2, 1, 66);
    Coloca(2, 2, 66);
    const Resultado r = EligeDosVeces();
    EXPECT_EQ(UltimaBusqueda.Caminos, 2);
    EXPECT_EQ(r.fichas, 1);
    EXPECT_EQ(r.valores, 99);
    EXPECT_TRUE(r.desglosar) << "the 8 crosses the barrier";
    EXPECT_EQ(r.jugada.Tipo, TipoCuentaValor);
    EXPECT_EQ(r.jugada.Ficha, 1);
    EXPECT_TRUE(r.jugada.Pasos == 3 || r.jugada.Pasos == 5);
    EXPECT_EQ(r.jugada.IndiceValor, r.jugada.Pasos == 3 ? 1 : 2);
}

TEST_F(EleccionSecuencias, UnaCapturaConBonoPerdidoNoEsElOcho) {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    Coloca(1, 1, 58);
    for (Entero f = 2; f <= 4; ++f) Coloca(1, f, 100);
    Coloca(2, 1, 61);  // captured by the 3
    Coloca(3, 1, 2);   // a barrier the bonus of 20 from 61 cannot cross
    Coloca(3, 2, 2);
    Tira(3, 5);
    const Resultado r = EligeDosVeces();
    // 8 to 66; 3 capturing on 61, the bonus lost, then 5 to 66: another move, kept; 5 then 3
    // ends where the 8 does and is left out.
    EXPECT_EQ(UltimaBusqueda.Caminos, 2);
    EXPECT_EQ(r.valores, 99);
    EXPECT_EQ(r.fichas, 1);
}

TEST_F(EleccionSecuencias, BonoSinValoresPendientes) {
    Coloca(1, 1, 60);
    Coloca(1, 2, 10);
    Tira(3);
    TipoJugada = TipoBono;
    PasosJugada = 20;
    const Resultado r = EligeDosVeces();
    EXPECT_EQ(UltimaBusqueda.Secuencias, 1);
    EXPECT_EQ(r.jugada.Tipo, TipoBono);
    EXPECT_EQ(r.jugada.IndiceValor, 0);
    EXPECT_EQ(r.jugada.Pasos, 20);
    EXPECT_EQ(r.fichas, 99);
    EXPECT_EQ(r.valores, 1);
    EXPECT_FALSE(SacarObligatorio);
}

TEST_F(EleccionSecuencias, BonoAntesDeCadaOrdenDeLosValoresQueQuedan) {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    ReglaSeis = ReglaSeisSiete;
    CalculaValorSeis();
    Coloca(1, 1, 60);
    Coloca(1, 2, 10);
    Coloca(1, 3, 100);
    Coloca(1, 4, 100);
    Tira(2, 2);  // no piece in the box: 14 and 2, 2, 5, 5
    ASSERT_EQ(NumValores, 4);
    ValorUsado[1] = Verdadero;
    ValoresUsados = 1;
    TipoJugada = TipoBono;
    PasosJugada = 20;
    const Resultado r = EligeDosVeces();
    EXPECT_EQ(UltimaBusqueda.Secuencias, 3);  // 255, 525, 552
    EXPECT_EQ(r.valores, 1) << "every path starts with the bonus";
    EXPECT_EQ(r.jugada.Pasos, 20);
    EXPECT_EQ(r.jugada.Tipo, TipoBono);
}

TEST_F(EleccionSecuencias, EnEmpateQuedaElPrimero) {
    // Level 0 after two sixes, conservative: only the race counts, and every path gains 8.
    NivelJugador[1] = 0;
    CaracterJugador[1] = CaracterConservador;
    NumDobles = 2;
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    Coloca(1, 1, 60);  // its 8 would end on the pair at 68
    Coloca(1, 2, 10);
    Coloca(1, 3, 100);
    Coloca(1, 4, 100);
    Coloca(2, 1, 68);
    Coloca(2, 2, 68);
    Tira(3, 5);
    const Resultado r = EligeDosVeces();
    ASSERT_GE(UltimaBusqueda.Candidatos.size(), 5u);
    for (const CandidatoBusqueda& c : UltimaBusqueda.Candidatos)
        EXPECT_EQ(c.Puntos, UltimaBusqueda.Candidatos.front().Puntos);
    // The first sequence's only move comes before every lower piece of the later sequences.
    EXPECT_EQ(r.jugada.Ficha, 2);
    EXPECT_EQ(r.jugada.Pasos, 8);
    EXPECT_EQ(r.jugada.Tipo, TipoCuentaTirada);
    EXPECT_EQ(r.fichas, 99);
    EXPECT_EQ(r.valores, 99);
}

TEST_F(EleccionSecuencias, SinCandidatoNoHayJugada) {
    Coloca(1, 1, 98);  // 2 from home: a 4 cannot be counted
    for (Entero f = 2; f <= 4; ++f) Coloca(1, f, 100);
    Tira(4);
    const Resultado r = Elige();
    EXPECT_EQ(r.fichas, 0);
    EXPECT_EQ(r.valores, 0);
    EXPECT_EQ(r.jugada.Ficha, 0);
    EXPECT_EQ(UltimaBusqueda.Caminos, 0);
}

// A clock that gives the readings it was told, the last one again and again, and a message
// window that notes what it was asked and what the game looked like then.
class ServiciosDePrueba : public ServiciosJuego {
  public:
    explicit ServiciosDePrueba(std::filesystem::path carpeta) : carpeta_(std::move(carpeta)) {}

    std::int64_t Milisegundos() override {
        if (lecturas.empty()) return 0;
        const std::int64_t t = lecturas.front();
        if (lecturas.size() > 1) lecturas.erase(lecturas.begin());
        return t;
    }
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override {
        mensajes.push_back(
            {titulo, texto, lineas, tipo, tema, Simulando != Falso, FicherosSim(carpeta_).size()});
        return true;
    }

    struct Visto {
        std::string titulo, texto;
        Entero lineas, tipo, tema;
        bool simulando;
        std::size_t ficherosSim;
    };
    std::vector<std::int64_t> lecturas;
    std::vector<Visto> mensajes;

  private:
    std::filesystem::path carpeta_;
};

// The start of the search and its first check read 0; every later check is past 40 s.
const std::vector<std::int64_t> CorteTrasLaPrimera = {0, 0, 40001};

TEST_F(EleccionLimite, ElLimiteCortaEntreSecuencias) {
    ServiciosDePrueba servicios(carpeta_);
    Servicios = &servicios;
    servicios.lecturas = CorteTrasLaPrimera;
    TresYCincoConUnaFicha();
    const Resultado r = Elige();
    EXPECT_TRUE(UltimaBusqueda.Cortada);
    EXPECT_EQ(UltimaBusqueda.Secuencias, 1);
    EXPECT_EQ(CuentaDemoras, 1);
    EXPECT_EQ(r.jugada.Pasos, 8);
    EXPECT_TRUE(servicios.mensajes.empty());

    // Exactly 40 s is not past the bound.
    servicios.lecturas = {0, 0, 40000};
    Elige();
    EXPECT_FALSE(UltimaBusqueda.Cortada);
    EXPECT_EQ(UltimaBusqueda.Secuencias, 3);
    EXPECT_EQ(CuentaDemoras, 1);
}

TEST_F(EleccionLimite, UnaPersonaVeTodasLasPrimerasJugadas) {
    ServiciosDePrueba servicios(carpeta_);
    Servicios = &servicios;
    TresYCincoConUnaFicha();
    Coloca(2, 1, 66);  // the 8 is barred: only 35 and 53 have moves, and the bound skips them
    Coloca(2, 2, 66);

    servicios.lecturas = CorteTrasLaPrimera;
    Elige();
    EXPECT_EQ(FichasParaContar, 0) << "a computer seat chooses among what was searched";

    ControlJugador[1] = ControlPersona;
    servicios.lecturas = CorteTrasLaPrimera;
    const Resultado r = Elige();
    EXPECT_TRUE(UltimaBusqueda.Cortada);
    EXPECT_EQ(r.fichas, 1);
    EXPECT_EQ(r.valores, 99);
    EXPECT_TRUE(r.desglosar);
    EXPECT_EQ(r.jugada.Ficha, 1) << "the suggestion is a move that exists";
    EXPECT_EQ(r.jugada.Pasos, 3);
    EXPECT_EQ(r.jugada.IndiceValor, 1);
}

TEST_F(EleccionLimite, AvisoALaTerceraDemoraUnaVezPorPartida) {
    ServiciosDePrueba servicios(carpeta_);
    Servicios = &servicios;
    TresYCincoConUnaFicha();
    for (int vez = 1; vez <= 4; ++vez) {
        servicios.lecturas = CorteTrasLaPrimera;
        Elige();
        EXPECT_EQ(CuentaDemoras, vez);
        EXPECT_EQ(servicios.mensajes.size(), vez >= 3 ? 1u : 0u) << "vez " << vez;
    }
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    const auto& m = servicios.mensajes.front();
    EXPECT_EQ(m.titulo, W("Partida compleja"));
    EXPECT_EQ(m.texto,
              W("La combinación  de  parámetros  que  ha  seleccionado para jugar esta partida "
                "está produciendo una demora excesiva en el proceso  de  elección  de  jugada "
                "por parte del ordenador. Como consecuencia de ello, para acelerar el proceso, "
                "no se están valorando todas  las  variables durante  el  proceso de cálculo.  "
                "Para acortar  y  mejorar sensiblemente el desarrollo de la partida, se "
                "recomienda reducir el número de dados, de jugadores o de fichas por jugador."));
    EXPECT_EQ(m.lineas, 8);
    EXPECT_EQ(m.tipo, 1);
    EXPECT_EQ(m.tema, 2132);
    EXPECT_FALSE(m.simulando) << "the message comes after the search";
    EXPECT_EQ(m.ficherosSim, 0u) << "and after the snapshots are gone";
}

// A store that keeps nothing: every snapshot fails to be written and read.
class AlmacenRoto : public AlmacenInstantaneas {
  public:
    void Guarda(const std::string&) override {}
    void Carga(const std::string&) override {}
    void Borra(const std::string&) override {}
};

TEST_F(EleccionInstantaneas, SinInstantaneasLaPartidaSigueComoEstaba) {
    AlmacenRoto roto;
    Instantaneas = &roto;
    NumDados = 2;
    Coloca(1, 1, 60);
    Coloca(1, 2, 3);
    Coloca(2, 1, 63);
    Coloca(2, 2, 44);
    Tira(4, 6);
    const Resultado r = Elige();
    ASSERT_GE(r.jugada.Ficha, 1);
    EXPECT_EQ(r.jugada.CasillaOrigen, Posicion[1][r.jugada.Ficha]);
    EXPECT_TRUE(CalculaDestino(1, r.jugada.Pasos, r.jugada.CasillaOrigen, r.jugada.Ficha));
    EXPECT_EQ(DestinoCalculado, r.jugada.CasillaDestino);
    EXPECT_EQ(CompruebaPosicion(), "");
}

TEST_F(EleccionInstantaneas, SoloBorraSusPropiasInstantaneas) {
    for (const char* ajeno : {"OTRO.SIM", "ZUDEN33.INI", "ZUD43S.SIM"})
        std::ofstream(carpeta_ / ajeno) << "ajeno";
    // A snapshot name in other letters is the same file: written over, then deleted.
    std::ofstream(carpeta_ / "zud43s01.sim") << "viejo";
    TresYCincoConUnaFicha();
    EligeJugada();
    EXPECT_GT(UltimaBusqueda.Secuencias, 0);
    std::vector<std::string> quedan = FicherosSim(carpeta_);
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, (std::vector<std::string>{"OTRO.SIM", "ZUD43S.SIM"}));
    EXPECT_TRUE(std::filesystem::exists(carpeta_ / "ZUDEN33.INI"));
}

// The snapshots in the order the search writes, loads and deletes them.
class AlmacenAnotado : public AlmacenEnMemoria {
  public:
    void Guarda(const std::string& nombre) override {
        diario += "G " + nombre + "\n";
        AlmacenEnMemoria::Guarda(nombre);
    }
    void Carga(const std::string& nombre) override {
        diario += "C " + nombre + "\n";
        AlmacenEnMemoria::Carga(nombre);
    }
    void Borra(const std::string& nombre) override {
        diario += "B " + nombre + "\n";
        AlmacenEnMemoria::Borra(nombre);
    }
    std::string diario;
};

TEST_F(EleccionInstantaneas, UnaInstantaneaPorProfundidad) {
    AlmacenAnotado anotado;
    Instantaneas = &anotado;
    TresYCincoConUnaFicha();
    Elige();
    // The real position first; each step's position under that step's depth, read back when
    // the step's other pieces are tried; the real position again at the end of each sequence.
    EXPECT_EQ(anotado.diario,
              "G ZUDEN33.SIM\n"
              // 8
              "G ZUD43S01.SIM\nC ZUD43S01.SIM\nC ZUDEN33.SIM\n"
              // 3, 5
              "G ZUD43S01.SIM\nG ZUD43S02.SIM\nC ZUD43S02.SIM\nC ZUD43S01.SIM\nC ZUDEN33.SIM\n"
              // 5, 3
              "G ZUD43S01.SIM\nG ZUD43S02.SIM\nC ZUD43S02.SIM\nC ZUD43S01.SIM\nC ZUDEN33.SIM\n"
              // and every one of them deleted
              "B ZUD43S01.SIM\nB ZUD43S02.SIM\nB ZUDEN33.SIM\n");
}

// A few positions of several seats, for comparing the two stores.
void PreparaPosicion(int n) {
    ReiniciaTablero(n == 2 ? 8 : 4);
    NumJugadores = 4;
    switch (n) {
        case 0:  // one die, pieces of three seats about, one in the box
            Coloca(1, 1, 60), Coloca(1, 2, 7), Coloca(1, 3, 97);
            Coloca(2, 1, 62), Coloca(2, 2, 13), Coloca(3, 1, 64), Coloca(4, 1, 9);
            Tira(6);
            break;
        case 1:  // two dice one by one, a capture within reach
            NumDados = 2;
            Coloca(1, 1, 60), Coloca(1, 2, 1), Coloca(1, 3, 30), Coloca(1, 4, 45);
            Coloca(2, 1, 64), Coloca(3, 1, 4), Coloca(4, 1, 33), Coloca(4, 2, 40);
            Tira(4, 3);
            break;
        case 2:  // eight pieces, a double of four values
            NumDados = 2;
            for (Entero f = 1; f <= 8; ++f) {
                const Entero casillas[] = {58, 63, 7, 100, 100, 100, 100, 100};
                Coloca(1, f, casillas[f - 1]);
            }
            Coloca(2, 1, 61), Coloca(3, 1, 67), Coloca(4, 1, 10);
            Tira(3, 3);
            break;
        case 3:  // a piece leaves the box on the way and the path goes on after it
            NumDados = 2;
            SalidaObligatoria = Falso;
            Coloca(1, 1, 60), Coloca(2, 1, 1), Coloca(2, 2, 20);
            Tira(5, 2);
            break;
    }
}

TEST_F(EleccionInstantaneas, FicherosYMemoriaEligenLoMismo) {
    for (int n = 0; n < 4; ++n) {
        PreparaPosicion(n);
        Instantaneas = &almacen_;
        const Resultado ficheros = Elige();
        const ResumenBusqueda conFicheros = UltimaBusqueda;

        AlmacenEnMemoria memoria;
        Instantaneas = &memoria;
        const Resultado enMemoria = Elige();
        EXPECT_EQ(ficheros, enMemoria) << "posición " << n;
        EXPECT_EQ(conFicheros.Caminos, UltimaBusqueda.Caminos) << "posición " << n;
        EXPECT_GT(UltimaBusqueda.Caminos, 1) << "posición " << n;
    }
}

struct Movimiento {
    const char* caso;
    Entero origen, destino, ficha;
    Entero bonoComerSaliendo;
    Entero pendiente, comido;
};

TEST_F(EleccionSimulaMovimiento, CapturasLlegadasYSalidas) {
    const Movimiento casos[] = {
        {"captura en casilla libre", 60, 61, 1, Verdadero, 20, 2},
        {"llega a casa", 97, 100, 1, Verdadero, 10, 0},
        {"sale y come en su salida con bono", 0, 56, 1, Verdadero, 20, 3},
        {"sale y come en su salida sin bono", 0, 56, 1, Falso, 0, 3},
        {"deja la pareja y avanza", 60, 62, 1, Verdadero, 0, 0},
    };
    for (const Movimiento& c : casos) {
        ReiniciaTablero();
        BonoComerSaliendo = c.bonoComerSaliendo;
        if (c.origen != 0) Coloca(1, c.ficha, c.origen);
        Coloca(1, 2, 60);  // slot 2 under piece 1 when it starts from 60
        Coloca(2, 1, 61);
        Coloca(2, 2, 56);
        Coloca(3, 1, 56);
        Coloca(1, 3, 40);
        const Entero esperaAntes = FichasEspera[1];
        const Entero esperaVictima = c.comido != 0 ? FichasEspera[c.comido] : 0;
        Entero primeraAntes[5];
        std::copy(std::begin(PrimeraEnEspera), std::end(PrimeraEnEspera), primeraAntes);
        SimulaMovimiento(c.origen, c.destino, c.ficha);
        EXPECT_TRUE(std::equal(std::begin(primeraAntes), std::end(primeraAntes),
                               std::begin(PrimeraEnEspera)))
            << c.caso << ": a simulated move leaves PrimeraEnEspera alone";

        EXPECT_EQ(ValorPendiente, c.pendiente) << c.caso;
        EXPECT_EQ(JugadorComido, c.comido) << c.caso;
        EXPECT_EQ(Posicion[1][c.ficha], c.destino) << c.caso;
        EXPECT_EQ(FichasEspera[1], esperaAntes - (c.origen == 0 ? 1 : 0)) << c.caso;
        // Apart from PrimeraEnEspera the position tells one story.
        for (Entero j = 1; j <= 4; ++j)
            for (Entero f = NumFichas; f >= 1; --f)
                if (Posicion[j][f] == 0) PrimeraEnEspera[j] = f;
        EXPECT_EQ(CompruebaPosicion(), "") << c.caso;
        if (c.origen == 60) {
            EXPECT_EQ(Tablero[60][1], CodigoFicha(1, 2)) << c.caso;
        }
        if (c.comido != 0) {
            EXPECT_EQ(FichasEspera[c.comido], esperaVictima + 1) << c.caso;
            EXPECT_EQ(Posicion[c.comido][1], 0) << c.caso;
            // The victim is the highest piece of another seat; the mover takes its slot.
            if (c.destino == 56) {
                EXPECT_EQ(Tablero[56][1], CodigoFicha(2, 2)) << c.caso;
                EXPECT_EQ(Tablero[56][2], CodigoFicha(1, 1)) << c.caso;
            } else {
                EXPECT_EQ(Tablero[61][1], CodigoFicha(1, 1)) << c.caso;
                EXPECT_EQ(Tablero[61][2], 0) << c.caso;
            }
        }
        if (c.destino == 100) {
            EXPECT_EQ(FichasCasa[1], 1) << c.caso;
            EXPECT_EQ(Tablero[100][1], 0) << c.caso;
        }
    }
}

}  // namespace
