// Whole headless games, single-threaded, with the computer's snapshots in state files as the
// game keeps them: one iteration is one game from the new game to the results history.
// Counters: games per second, moves per game, and the share of the time spent in the
// computer's choice and in the snapshot files.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Cronometros.h"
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
#include "engine/Tablero.h"
#include "engine/Valores.h"

namespace {

using namespace cronometros;

void Partidas(benchmark::State& state, Entero numDados, Entero selFichas) {
    char plantilla[] = "/tmp/zuden-bench-XXXXXX";
    if (!mkdtemp(plantilla)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string carpeta = plantilla;
    const std::string anterior = Carpeta;
    PonCarpeta(carpeta);

    PonValoresPorDefecto();
    NumDados = numDados;
    SelFichas = selFichas;
    NumFichas = static_cast<Entero>(4 * selFichas);
    PreparaJugadoresAutomaticos();
    SiembraAzar(2024);

    ServiciosAutomaticos servicios;
    long jugadas = 0;
    servicios.AlFinal = [&] { jugadas += NumJugadas; };
    AlmacenCronometrado almacen;
    Servicios = &servicios;
    Instantaneas = &almacen;
    EligeJugadaLocal = EligeJugadaCronometrada;
    tiempoEleccion = {};

    const auto inicio = Reloj::now();
    for (auto _ : state) EmpiezaPartida();
    const double total = Segundos(Reloj::now() - inicio);

    const double partidas = static_cast<double>(state.iterations());
    state.counters["partidas_s"] = partidas / total;
    state.counters["jugadas"] = jugadas / partidas;
    state.counters["eleccion_%"] = Segundos(tiempoEleccion) * 100.0 / total;
    state.counters["ficheros_%"] = Segundos(almacen.tiempo) * 100.0 / total;

    EligeJugadaLocal = EligeJugada;
    InstalaInterfacesPorDefecto();
    InstalaAlmacenPorDefecto();
    Carpeta = anterior;
    std::error_code error;
    std::filesystem::remove_all(carpeta, error);
}

void BM_PartidasPorDefecto(benchmark::State& state) { Partidas(state, 1, 1); }
void BM_PartidasOchoFichasDosDados(benchmark::State& state) { Partidas(state, 2, 2); }

}  // namespace

BENCHMARK(BM_PartidasPorDefecto)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PartidasOchoFichasDosDados)->Unit(benchmark::kMillisecond)->Iterations(5);
