// eleccion_suite: how long the computer's choice takes on a fixed suite of positions, with the
// snapshot files of the working folder (as the game keeps them) and with the snapshots held
// in memory (what the search itself costs).
//
//   eleccion_suite [--repeticiones N] [--posicion TEXTO]
//
// The positions come from headless games of fixed seeds under several rule sets: for each, an
// early, a middle and a late choice, the first bonus count, the first double of four values
// and the choice that scored the most paths (each the first from its point with something to
// search). Each position is timed N times per store (5 by
// default) and its median kept; the suite's median, 95th percentile and maximum follow, with
// the counts of sequences, snapshot files written and read and scored paths.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
#include "engine/RegistroEstado.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

namespace {

using Reloj = std::chrono::steady_clock;

// A choice as the turn loop hands it over: the game and the throw being played.
struct Situacion {
    std::string nombre;
    EstadoPartida estado;
    Entero dado1, dado2, numValores, usados, pasos, tipo, salidaDos, sacar;
    Entero valores[6], usado[6];
    long caminos = 0;  // paths the recording game's choice scored

    void Toma() {
        estado = TomaEstadoPartida();
        dado1 = Dado1, dado2 = Dado2, numValores = NumValores, usados = ValoresUsados;
        pasos = PasosJugada, tipo = TipoJugada, salidaDos = SalidaDosFichas;
        sacar = SacarObligatorio;
        std::copy(std::begin(ValoresContar), std::end(ValoresContar), valores);
        std::copy(std::begin(ValorUsado), std::end(ValorUsado), usado);
    }
    void Pon() const {
        PonEstadoPartida(estado);
        Dado1 = dado1, Dado2 = dado2, NumValores = numValores, ValoresUsados = usados;
        PasosJugada = pasos, TipoJugada = tipo, SalidaDosFichas = salidaDos;
        SacarObligatorio = sacar;
        std::copy(std::begin(valores), std::end(valores), ValoresContar);
        std::copy(std::begin(usado), std::end(usado), ValorUsado);
        CuentaDemoras = 0;
    }
};

struct Reglas {
    const char* nombre;
    Entero dados, cuenta, selFichas, asientos, modoJuego;
    unsigned semilla;
};

const Reglas conjuntos[] = {
    {"1dado-4f-4j", 1, 2, 1, 4, 1, 11},          {"1dado-4f-2j", 1, 2, 1, 2, 1, 12},
    {"1dado-8f-3j", 1, 2, 2, 3, 1, 13},          {"2dados-suma-4f-4j", 2, 1, 1, 4, 1, 14},
    {"2dados-sueltos-4f-4j", 2, 2, 1, 4, 1, 15}, {"2dados-sueltos-4f-2j", 2, 2, 1, 2, 1, 16},
    {"2dados-sueltos-8f-4j", 2, 2, 2, 4, 1, 17}, {"2dados-sueltos-4f-parejas", 2, 2, 1, 4, 2, 18},
};

std::vector<Situacion> grabadas;

// Some rule sets can leave every seat stuck in its home stretch for good (counting the sum of
// two dice, a pair one square short of home never gets its 2); the recording stops there.
constexpr std::size_t EleccionesMaximas = 1500;

void EligeYGraba() {
    Situacion s;
    s.Toma();
    EligeJugada();
    s.caminos = UltimaBusqueda.Caminos;
    grabadas.push_back(std::move(s));
    if (grabadas.size() >= EleccionesMaximas) PartidaEnCurso = Falso;
}

void PonReglas(const Reglas& r) {
    PonValoresPorDefecto();
    NumDados = r.dados;
    MetodoCuenta = r.cuenta;
    SelFichas = r.selFichas;
    NumFichas = static_cast<Entero>(4 * r.selFichas);
    ModoJuego = r.modoJuego;
    // Two seats face each other; three leave the last one out.
    for (Entero j = 1; j <= 4; ++j) {
        const bool activo = r.asientos == 4 || (r.asientos == 3 && j != 4) ||
                            (r.asientos == 2 && (j == 1 || j == 3));
        EstadoJugador[j] = activo ? EstadoActivado : EstadoDesactivado;
        NivelJugador[j] = 100;
    }
    PreparaJugadoresAutomaticos();
}

// Plays one game of the rule set with the snapshots in memory and keeps its choices.
std::vector<Situacion> SituacionesDe(const Reglas& r) {
    PonReglas(r);
    SiembraAzar(r.semilla);
    AlmacenEnMemoria memoria;
    Instantaneas = &memoria;
    grabadas.clear();
    EligeJugadaLocal = EligeYGraba;
    EmpiezaPartida();
    EligeJugadaLocal = EligeJugada;
    InstalaAlmacenPorDefecto();

    std::vector<Situacion> elegidas;
    auto anade = [&](std::size_t i, const char* cual) {
        if (i >= grabadas.size()) return;
        Situacion s = grabadas[i];
        s.nombre = std::string(r.nombre) + " " + cual + " (jugada " +
                   std::to_string(s.estado.NumJugadas) + ")";
        elegidas.push_back(std::move(s));
    };
    // Each pick is the first choice from its point on that had something to search.
    const std::size_t n = grabadas.size();
    auto desde = [&](std::size_t i, auto condicion) {
        for (; i < n; ++i)
            if (grabadas[i].caminos > 0 && condicion(grabadas[i])) return i;
        return n;
    };
    auto cualquiera = [](const Situacion&) { return true; };
    anade(desde(0, cualquiera), "temprana");
    anade(desde(n / 2, cualquiera), "media");
    anade(desde(n * 9 / 10, cualquiera), "tardia");
    anade(desde(10, [](const Situacion& s) { return s.tipo == TipoBono; }), "bono");
    anade(desde(0, [](const Situacion& s) { return s.numValores == 4 && s.usados == 0; }),
          "doble de cuatro valores");
    std::size_t mayor = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (grabadas[i].caminos > grabadas[mayor].caminos) mayor = i;
    anade(mayor, "mas caminos");
    return elegidas;
}

struct Medida {
    double ms;
    ResumenBusqueda resumen;
    long escritas, leidas;
    Eleccion jugada;
    Entero fichas, valores;
};

Medida Mide(const Situacion& s, AlmacenInstantaneas& almacen, int repeticiones) {
    Instantaneas = &almacen;
    std::vector<double> tiempos;
    Medida m{};
    for (int i = 0; i < repeticiones; ++i) {
        s.Pon();
        const long escritas = InstantaneasEscritas, leidas = InstantaneasLeidas;
        const auto inicio = Reloj::now();
        EligeJugada();
        tiempos.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
        m.resumen = UltimaBusqueda;
        m.escritas = InstantaneasEscritas - escritas;
        m.leidas = InstantaneasLeidas - leidas;
        m.jugada = JugadaElegida;
        m.fichas = FichasParaContar;
        m.valores = ValoresParaContar;
    }
    std::sort(tiempos.begin(), tiempos.end());
    m.ms = tiempos[tiempos.size() / 2];
    InstalaAlmacenPorDefecto();
    return m;
}

bool MismaEleccion(const Medida& a, const Medida& b) {
    return a.jugada.Ficha == b.jugada.Ficha && a.jugada.Pasos == b.jugada.Pasos &&
           a.jugada.IndiceValor == b.jugada.IndiceValor && a.jugada.Tipo == b.jugada.Tipo &&
           a.jugada.CasillaDestino == b.jugada.CasillaDestino && a.fichas == b.fichas &&
           a.valores == b.valores && a.resumen.Caminos == b.resumen.Caminos;
}

// Nearest-rank percentile of sorted values.
double Percentil(const std::vector<double>& v, double p) {
    std::size_t rango = static_cast<std::size_t>(std::ceil(p / 100.0 * v.size()));
    return v[std::clamp<std::size_t>(rango, 1, v.size()) - 1];
}

void Resume(const char* que, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-22s mediana %9.3f ms   p95 %9.3f ms   max %9.3f ms\n", que, Percentil(v, 50),
                Percentil(v, 95), v.back());
}

}  // namespace

int main(int argc, char** argv) {
    int repeticiones = 5;
    std::string filtro;  // only the positions whose name holds it
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--repeticiones") == 0)
            repeticiones = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--posicion") == 0)
            filtro = argv[i + 1];
    }

    char plantilla[] = "/tmp/zuden-eleccion-XXXXXX";
    if (!mkdtemp(plantilla)) {
        std::perror("mkdtemp");
        return 1;
    }
    PonCarpeta(plantilla);
    ServiciosAutomaticos servicios;
    Servicios = &servicios;

    std::vector<Situacion> suite;
    for (const Reglas& r : conjuntos) {
        std::vector<Situacion> s = SituacionesDe(r);
        std::printf("%s: %zu elecciones grabadas\n", r.nombre, grabadas.size());
        for (Situacion& situacion : s)
            if (situacion.nombre.find(filtro) != std::string::npos)
                suite.push_back(std::move(situacion));
    }

    std::printf("%-52s %5s %6s %6s %7s %10s %10s %6s\n", "posicion", "sec", "escr", "leid",
                "caminos", "fich ms", "mem ms", "razon");
    std::vector<double> conFicheros, enMemoria;
    long distintas = 0, secuencias = 0, escritas = 0, leidas = 0, caminos = 0;
    AlmacenInstantaneas ficheros;
    AlmacenEnMemoria memoria;
    for (const Situacion& s : suite) {
        const Medida f = Mide(s, ficheros, repeticiones);
        const Medida m = Mide(s, memoria, repeticiones);
        if (!MismaEleccion(f, m)) ++distintas;
        conFicheros.push_back(f.ms);
        enMemoria.push_back(m.ms);
        secuencias += f.resumen.Secuencias, escritas += f.escritas, leidas += f.leidas;
        caminos += f.resumen.Caminos;
        std::printf("%-52s %5ld %6ld %6ld %7ld %10.3f %10.3f %6.1f\n", s.nombre.c_str(),
                    f.resumen.Secuencias, f.escritas, f.leidas, f.resumen.Caminos, f.ms, m.ms,
                    m.ms > 0 ? f.ms / m.ms : 0.0);
    }
    std::printf("\n%zu posiciones, %d repeticiones por posicion y almacen\n", suite.size(),
                repeticiones);
    Resume("con ficheros:", conFicheros);
    Resume("en memoria:", enMemoria);
    double totalF = 0, totalM = 0;
    for (double t : conFicheros) totalF += t;
    for (double t : enMemoria) totalM += t;
    std::vector<double> f = conFicheros, m = enMemoria;
    std::sort(f.begin(), f.end());
    std::sort(m.begin(), m.end());
    std::printf("razon ficheros/memoria: %.1f en la mediana, %.1f en el total\n",
                Percentil(f, 50) / Percentil(m, 50), totalF / totalM);
    std::printf(
        "contadores (ficheros, una vez por posicion): %ld secuencias, %ld instantaneas "
        "escritas, %ld leidas, %ld caminos puntuados\n",
        secuencias, escritas, leidas, caminos);
    std::printf("elecciones distintas entre almacenes: %ld\n", distintas);

    InstalaInterfacesPorDefecto();
    std::error_code error;
    std::filesystem::remove_all(plantilla, error);
    return distintas == 0 ? 0 : 1;
}
