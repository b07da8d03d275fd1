// eleccion_fuerza: how strong the computer player is, in whole headless games against two
// simple movers: one that plays a random legal move and a greedy one (a capture first, then
// a piece home, then a piece out of the box, else the most advanced piece).
//
//   eleccion_fuerza [--partidas N] [--asientos 2|4] [--dados 1|2] [--semilla S]
//                   [--jugador A] [--rival B]
//
// A and B are "nivel100", "nivel0", "azar" or "codicioso" (default: every pairing of the two
// levels against the two movers, and level 100 against level 0). With two seats A and B sit
// face to face (seats 1 and 3) and swap every game; with four, A takes one seat, turning
// through the four, and B the other three. The default rules apply (four pieces, one die, or
// two counted one by one or together with --dados 2).
// The snapshots are held in memory: the choices are the same as with the files (the choice
// benchmark checks it) and a thousand games stay affordable. Prints A's win rate with its
// 95 % interval; games that no seat can finish are stopped and counted apart.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/Archivos.h"
#include "engine/Ajustes.h"
#include "engine/Azar.h"
#include "engine/EligeJugada.h"
#include "engine/FicherosEstado.h"
#include "engine/Instantaneas.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/NuevaPartida.h"
#include "engine/Partida.h"
#include "engine/PartidaAutomatica.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

namespace {

enum class Tipo { Nivel100, Nivel0, Azar, Codicioso };

const char* Nombre(Tipo t) {
    switch (t) {
        case Tipo::Nivel100:
            return "nivel100";
        case Tipo::Nivel0:
            return "nivel0";
        case Tipo::Azar:
            return "azar";
        case Tipo::Codicioso:
            return "codicioso";
    }
    return "";
}

bool LeeTipo(const char* texto, Tipo& t) {
    for (Tipo c : {Tipo::Nivel100, Tipo::Nivel0, Tipo::Azar, Tipo::Codicioso}) {
        if (std::strcmp(texto, Nombre(c)) == 0) {
            t = c;
            return true;
        }
    }
    return false;
}

Tipo tipoAsiento[5];
// The simple movers' own chance, apart from the dice's, so that they do not change the throws.
std::mt19937_64 azarMovedor;
long eleccionesPartida = 0;
// Past this many choices in one game every seat is stuck (a rule set can leave them so).
constexpr long EleccionesMaximas = 4000;

struct Movimiento {
    Entero ficha, valor, origen, destino;
};

// Every first move the seat in turn may make with what the throw has left.
std::vector<Movimiento> MovimientosPosibles() {
    std::vector<Entero> valores;
    if (TipoJugada == TipoBono || NumDados == 1 || MetodoCuenta == CuentaSuma ||
        ValoresUsados == NumValores) {
        valores.push_back(PasosJugada);
    } else {
        if (ValoresUsados == 0) valores.push_back(ValoresContar[0]);
        for (Entero i = 1; i <= NumValores; ++i)
            if (!ValorUsado[i] &&
                std::find(valores.begin(), valores.end(), ValoresContar[i]) == valores.end())
                valores.push_back(ValoresContar[i]);
    }
    std::vector<Movimiento> posibles;
    const Entero t = Turno;
    for (Entero v : valores) {
        for (Entero f = 1; f <= NumFichas; ++f) {
            CalculaFichasMovibles(v, f);
            const Entero origen = Posicion[t][f];
            if (FichaMovible[f] && CalculaDestino(t, v, origen))
                posibles.push_back({f, v, origen, DestinoCalculado});
        }
    }
    return posibles;
}

// Capture, then home, then out of the box, then the piece furthest along.
const Movimiento& Codicioso(const std::vector<Movimiento>& posibles) {
    const Entero t = Turno;
    auto rango = [&](const Movimiento& m) {
        if (m.destino != CasillaCasa[t] && HayFichaParaComer(t, m.destino)) return 3;
        if (m.destino == CasillaCasa[t]) return 2;
        if (m.origen == 0) return 1;
        return 0;
    };
    const Movimiento* mejor = &posibles.front();
    for (const Movimiento& m : posibles) {
        const int a = rango(m), b = rango(*mejor);
        if (a > b || (a == b && a == 0 &&
                      CasillasRecorridas(t, m.ficha) > CasillasRecorridas(t, mejor->ficha)))
            mejor = &m;
    }
    return *mejor;
}

// A simple mover's choice, with the flags the turn loop reads.
void EligeSencillo(Tipo tipo) {
    JugadaElegida.Pasos = PasosJugada;
    JugadaElegida.IndiceValor = 0;
    FichasParaContar = ValoresParaContar = 0;
    if (DecideSalidaForzada()) return;
    const std::vector<Movimiento> posibles = MovimientosPosibles();
    if (posibles.empty()) return;
    const Movimiento& m = tipo == Tipo::Azar ? posibles[std::uniform_int_distribution<std::size_t>(
                                                   0, posibles.size() - 1)(azarMovedor)]
                                             : Codicioso(posibles);
    FichasParaContar = ValoresParaContar = 1;
    for (const Movimiento& o : posibles) {
        if (o.ficha != m.ficha) FichasParaContar = 99;
        if (o.valor != m.valor) ValoresParaContar = 99;
    }
    JugadaElegida.Ficha = m.ficha;
    JugadaElegida.Pasos = m.valor;
    for (Entero i = 0; i <= NumValores; ++i) {
        if (!ValorUsado[i] && ValoresContar[i] == m.valor) {
            JugadaElegida.IndiceValor = i;
            break;
        }
    }
    JugadaElegida.CasillaOrigen = m.origen;
    JugadaElegida.CasillaDestino = m.destino;
    JugadaElegida.Tipo = TipoJugada != TipoNinguno     ? TipoJugada
                         : m.valor == ValoresContar[0] ? TipoCuentaTirada
                                                       : TipoCuentaValor;
}

void EligeSegunAsiento() {
    if (++eleccionesPartida > EleccionesMaximas) PartidaEnCurso = Falso;
    const Tipo tipo = tipoAsiento[Turno];
    if (tipo == Tipo::Nivel100 || tipo == Tipo::Nivel0)
        EligeJugada();
    else
        EligeSencillo(tipo);
}

struct Resultado {
    long partidas = 0, ganadas = 0, atascadas = 0;
};

int numDados = 1;

Resultado Juega(Tipo a, Tipo b, int asientos, long partidas, unsigned long long semilla) {
    ServiciosAutomaticos servicios;
    Servicios = &servicios;
    AlmacenEnMemoria memoria;
    Instantaneas = &memoria;
    EligeJugadaLocal = EligeSegunAsiento;
    Entero ganador = 0;
    servicios.AlFinal = [&] { ganador = Turno; };

    Resultado r;
    for (long g = 0; g < partidas; ++g) {
        PonValoresPorDefecto();
        NumDados = static_cast<Entero>(numDados);
        MetodoCuenta = CuentaPorDado;
        Entero asientoA;
        for (Entero j = 1; j <= 4; ++j) {
            EstadoJugador[j] = EstadoActivado;
            tipoAsiento[j] = b;
        }
        if (asientos == 2) {
            EstadoJugador[2] = EstadoJugador[4] = EstadoDesactivado;
            asientoA = g % 2 == 0 ? 1 : 3;
        } else {
            asientoA = static_cast<Entero>(g % 4 + 1);
        }
        tipoAsiento[asientoA] = a;
        for (Entero j = 1; j <= 4; ++j) {
            NivelJugador[j] = tipoAsiento[j] == Tipo::Nivel0 ? 0 : 100;
            CaracterJugador[j] = CaracterNormal;
        }
        PreparaJugadoresAutomaticos();
        SiembraAzar(semilla + static_cast<unsigned long long>(g));
        azarMovedor.seed(semilla * 7919 + static_cast<unsigned long long>(g));
        eleccionesPartida = 0;
        ganador = 0;
        EmpiezaPartida();
        ++r.partidas;
        if (ganador == 0)
            ++r.atascadas;
        else if (ganador == asientoA)
            ++r.ganadas;
    }
    EligeJugadaLocal = EligeJugada;
    InstalaAlmacenPorDefecto();
    InstalaInterfacesPorDefecto();
    return r;
}

// Wilson score interval at 95 %.
void Intervalo(long exitos, long n, double& bajo, double& alto) {
    const double z = 1.96, p = n ? static_cast<double>(exitos) / n : 0.0;
    const double d = 1 + z * z / n, c = p + z * z / (2.0 * n);
    const double m = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n));
    bajo = (c - m) / d;
    alto = (c + m) / d;
}

}  // namespace

int main(int argc, char** argv) {
    long partidas = 1000;
    int asientos = 2;
    unsigned long long semilla = 2024;
    std::vector<std::pair<Tipo, Tipo>> emparejamientos = {{Tipo::Nivel100, Tipo::Azar},
                                                          {Tipo::Nivel100, Tipo::Codicioso},
                                                          {Tipo::Nivel0, Tipo::Azar},
                                                          {Tipo::Nivel0, Tipo::Codicioso},
                                                          {Tipo::Nivel100, Tipo::Nivel0}};
    Tipo a = Tipo::Nivel100, b = Tipo::Azar;
    bool hayA = false, hayB = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* valor = argv[i + 1];
        if (std::strcmp(argv[i], "--partidas") == 0)
            partidas = std::max(1L, std::atol(valor));
        else if (std::strcmp(argv[i], "--asientos") == 0)
            asientos = std::atoi(valor) == 4 ? 4 : 2;
        else if (std::strcmp(argv[i], "--dados") == 0)
            numDados = std::atoi(valor) == 2 ? 2 : 1;
        else if (std::strcmp(argv[i], "--semilla") == 0)
            semilla = std::strtoull(valor, nullptr, 10);
        else if (std::strcmp(argv[i], "--jugador") == 0)
            hayA = LeeTipo(valor, a);
        else if (std::strcmp(argv[i], "--rival") == 0)
            hayB = LeeTipo(valor, b);
        else {
            std::fprintf(stderr, "opcion desconocida %s\n", argv[i]);
            return 2;
        }
    }
    if (hayA && hayB) emparejamientos = {{a, b}};

    char plantilla[] = "/tmp/zuden-fuerza-XXXXXX";
    if (!mkdtemp(plantilla)) {
        std::perror("mkdtemp");
        return 1;
    }
    PonCarpeta(plantilla);
    const double base = asientos == 2 ? 0.5 : 0.25;
    std::printf(
        "%d asientos, %d dados, %ld partidas por emparejamiento, semilla %llu (sin "
        "ventaja: %.0f%%)\n",
        asientos, numDados, partidas, semilla, base * 100);
    for (const auto& [x, y] : emparejamientos) {
        const Resultado r = Juega(x, y, asientos, partidas, semilla);
        const long jugadas = r.partidas - r.atascadas;
        double bajo = 0, alto = 0;
        Intervalo(r.ganadas, jugadas, bajo, alto);
        std::printf("%-9s contra %-9s gana %4ld de %4ld: %5.1f%% (95%%: %5.1f%% - %5.1f%%)",
                    Nombre(x), Nombre(y), r.ganadas, jugadas,
                    jugadas ? 100.0 * r.ganadas / jugadas : 0.0, 100 * bajo, 100 * alto);
        if (r.atascadas) std::printf(", %ld sin terminar", r.atascadas);
        std::printf("\n");
        std::fflush(stdout);
    }
    std::error_code error;
    std::filesystem::remove_all(plantilla, error);
    return 0;
}
