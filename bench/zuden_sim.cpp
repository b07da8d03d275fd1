// zuden-sim: plays whole games headless, every active seat played by the computer.
//
//   zuden-sim --games N --seed S [--settings FILE] [--record DIR] [--folder DIR]
//             [--max-moves M]
//
// FILE is a state file (a settings file or a saved game) whose players, levels, characters and
// rule options are used; without it the program's defaults apply, every seat the computer.
// DIR of --record receives each finished game as partida-NNNN.den, a state file with every
// move and the final position; a game stopped unfinished (see --max-moves) is kept as
// partida-NNNN-sin-acabar.den, with the moves up to where it was stopped. --folder is the working
// folder (default: a new temporary one, removed at the end). One line per game, then a summary with
// the time per game and per computer choice and the share of time spent in the choice and in
// snapshot files. Each line is written out as soon as it is printed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "Cronometros.h"
#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Azar.h"
#include "engine/EligeJugada.h"
#include "engine/FicherosEstado.h"
#include "engine/FinPartida.h"
#include "engine/Instantaneas.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/NuevaPartida.h"
#include "engine/Partida.h"
#include "engine/PartidaAutomatica.h"
#include "engine/RegistroEstado.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

namespace {

using namespace cronometros;

struct Opciones {
    long partidas = 1;
    std::uint64_t semilla = 0;
    bool haySemilla = false;
    std::string ajustes, registro, carpeta;
    // A game whose last pieces can no longer reach home (summed dice under some rules of the
    // six leave a piece short of home for ever) would never end: the runner stops it once it
    // has this many moves. Far more than any game that ends takes, and below the most moves
    // a game can count (MaxJugadas), where the engine itself would end it.
    long jugadasMaximas = 5000;
};

// The state file of the present game, named after its number (and said to be unfinished).
void GrabaPartida(const std::string& carpeta, long partida, bool acabada) {
    if (carpeta.empty()) return;
    char nombre[40];
    std::snprintf(nombre, sizeof nombre,
                  acabada ? "partida-%04ld.den" : "partida-%04ld-sin-acabar.den", partida);
    const auto ruta = std::filesystem::path(carpeta) / nombre;
    if (!EscribeFichero(ruta, TextoPartidaCompleta()))
        std::fprintf(stderr, "zuden-sim: no se puede escribir %s\n", ruta.c_str());
}

// Stops a game at its move limit, keeping it first. The turn loop lets events run once before
// every step, so the check comes with each move.
class ServiciosSimulacion : public ServiciosAutomaticos {
  public:
    long jugadasMaximas = 0;
    std::function<void()> AlParar;
    bool parada = false;
    void DejaCorrerEventos() override {
        ServiciosAutomaticos::DejaCorrerEventos();
        if (!parada && PartidaEnCurso && NumJugadas >= jugadasMaximas) {
            parada = true;
            if (AlParar) AlParar();
            PartidaEnCurso = Falso;
        }
    }
};

int Uso() {
    std::fprintf(stderr,
                 "uso: zuden-sim --games N --seed S [--settings FICHERO] [--record CARPETA] "
                 "[--folder CARPETA] [--max-moves M]\n");
    return 2;
}

bool LeeOpciones(int argc, char** argv, Opciones& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc) return false;
        const char* valor = argv[++i];
        char* fin = nullptr;
        if (a == "--games") {
            o.partidas = std::strtol(valor, &fin, 10);
            if (*fin != '\0' || o.partidas < 1) return false;
        } else if (a == "--seed") {
            o.semilla = std::strtoull(valor, &fin, 10);
            if (*fin != '\0') return false;
            o.haySemilla = true;
        } else if (a == "--settings") {
            o.ajustes = valor;
        } else if (a == "--record") {
            o.registro = valor;
        } else if (a == "--folder") {
            o.carpeta = valor;
        } else if (a == "--max-moves") {
            o.jugadasMaximas = std::strtol(valor, &fin, 10);
            if (*fin != '\0' || o.jugadasMaximas < 1 || o.jugadasMaximas > MaxJugadas - 3)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool CargaAjustes(const std::string& fichero) {
    std::string contenido;
    std::error_code error;
    if (!LeeFichero(fichero, contenido, error)) {
        std::fprintf(stderr, "zuden-sim: no se puede leer %s: %s\n", fichero.c_str(),
                     error.message().c_str());
        return false;
    }
    if (const Entero fallo = DecodificaPartida(contenido)) {
        std::fprintf(stderr, "zuden-sim: %s no es un fichero de estado valido (error %d)\n",
                     fichero.c_str(), fallo);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Opciones opciones;
    if (!LeeOpciones(argc, argv, opciones)) return Uso();
    // A long run is followed line by line, also through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    std::string carpetaTemporal;
    if (opciones.carpeta.empty()) {
        char plantilla[] = "/tmp/zuden-sim-XXXXXX";
        if (!mkdtemp(plantilla)) {
            std::perror("zuden-sim: mkdtemp");
            return 1;
        }
        carpetaTemporal = opciones.carpeta = plantilla;
    } else {
        std::filesystem::create_directories(opciones.carpeta);
    }
    PonCarpeta(opciones.carpeta);
    if (!opciones.registro.empty()) std::filesystem::create_directories(opciones.registro);

    PonValoresPorDefecto();
    if (!opciones.ajustes.empty() && !CargaAjustes(opciones.ajustes)) return 1;
    PreparaJugadoresAutomaticos();
    if (CuentaJugadoresActivos() < 2) {
        std::fprintf(stderr, "zuden-sim: hacen falta al menos dos asientos activos\n");
        return 1;
    }

    if (!opciones.haySemilla)
        opciones.semilla = static_cast<std::uint64_t>(Reloj::now().time_since_epoch().count());
    SiembraAzar(opciones.semilla);
    std::printf("semilla %llu, %ld partidas, %d fichas, %d dados, carpeta %s\n",
                static_cast<unsigned long long>(opciones.semilla), opciones.partidas, NumFichas,
                NumDados, opciones.carpeta.c_str());

    ServiciosSimulacion servicios;
    servicios.jugadasMaximas = opciones.jugadasMaximas;
    Servicios = &servicios;
    AlmacenCronometrado almacen;
    Instantaneas = &almacen;
    EligeJugadaLocal = EligeJugadaCronometrada;

    long partida = 0, jugadasTotales = 0, sinGanador = 0;
    Entero ganador = 0, jugadas = 0;
    long puntos = 0;
    servicios.AlFinal = [&] {
        ganador = Turno;
        jugadas = NumJugadas;
        puntos = PuntosPartida(Turno);
        GrabaPartida(opciones.registro, partida, true);
    };
    servicios.AlParar = [&] {
        jugadas = NumJugadas;
        GrabaPartida(opciones.registro, partida, false);
    };

    const auto inicio = Reloj::now();
    for (partida = 1; partida <= opciones.partidas; ++partida) {
        ganador = 0;
        jugadas = 0;
        servicios.parada = false;
        EmpiezaPartida();
        if (ganador == 0) {
            ++sinGanador;
            if (servicios.parada)
                std::printf("partida %04ld: sin acabar, parada a las %d jugadas\n", partida,
                            jugadas);
            else
                std::printf("partida %04ld: sin ganador\n", partida);
            continue;
        }
        jugadasTotales += jugadas;
        std::printf("partida %04ld: gana %d (%s), %ld puntos, %d jugadas\n", partida, ganador,
                    Utf8(NombreJugador[ganador]).c_str(), puntos, jugadas);
    }
    const double total = Segundos(Reloj::now() - inicio);
    const double eleccion = Segundos(tiempoEleccion);
    const double ficheros = Segundos(almacen.tiempo);

    std::printf(
        "resumen: %ld partidas en %.3f s, %.2f ms por partida, %.1f partidas por segundo, "
        "%.1f jugadas por partida\n",
        opciones.partidas, total, total * 1000.0 / opciones.partidas, opciones.partidas / total,
        static_cast<double>(jugadasTotales) / opciones.partidas);
    std::printf("elecciones del ordenador: %ld, %.3f ms cada una, %.1f%% del tiempo\n", elecciones,
                elecciones ? eleccion * 1000.0 / elecciones : 0.0,
                total > 0 ? eleccion * 100.0 / total : 0.0);
    std::printf("instantaneas: %ld escritas, %ld leidas, %.1f%% del tiempo\n", InstantaneasEscritas,
                InstantaneasLeidas, total > 0 ? ficheros * 100.0 / total : 0.0);

    InstalaInterfacesPorDefecto();
    InstalaAlmacenPorDefecto();
    if (!carpetaTemporal.empty()) {
        std::error_code error;
        std::filesystem::remove_all(carpetaTemporal, error);
    }
    return sinGanador == 0 ? 0 : 1;
}
