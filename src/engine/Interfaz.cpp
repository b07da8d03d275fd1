/*
 * Keeps one default instance of each hook interface, points the engine's global pointers at them
 * from the start, and reads the clocks behind the two time services.
 */
#include "engine/Interfaz.h"

#include <chrono>
#include <ctime>

namespace {
MesaJuego mesaPorDefecto;
ServiciosJuego serviciosPorDefecto;
RedJuego redPorDefecto;
}  // namespace

MesaJuego* GanchosMesa = &mesaPorDefecto;
ServiciosJuego* Servicios = &serviciosPorDefecto;
RedJuego* Red = &redPorDefecto;

void InstalaInterfacesPorDefecto() {
    GanchosMesa = &mesaPorDefecto;
    Servicios = &serviciosPorDefecto;
    Red = &redPorDefecto;
}

std::int64_t ServiciosJuego::Milisegundos() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double ServiciosJuego::SegundosDesdeMedianoche() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Works in whole seconds: 01:02:03 gives 3600 + 120 + 3 = 3723.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}
