#include "engine/Demora.h"

#include <algorithm>
#include <cmath>

#include "base/Redondeo.h"

std::int32_t InicioDemora = 0;

namespace {
// A value held as a fixed-point number with four decimals: ten-thousandths, rounded with
// a half to the even neighbour.
std::int64_t ADiezmilesimas(double v) { return RedondeaPar(v * 10000.0); }

// Elapsed time in ten-thousandths of a millisecond, and the target in the same unit.
std::int64_t Transcurrido(std::int32_t inicio, std::int32_t lectura) {
    const std::uint32_t ms =
        static_cast<std::uint32_t>(lectura) - static_cast<std::uint32_t>(inicio);
    return static_cast<std::int64_t>(ms) * 10000;
}
std::int64_t Objetivo(Entero milisegundos, std::int32_t factor) {
    return static_cast<std::int64_t>(milisegundos) * factor;
}
}  // namespace

std::int32_t FactorEspera(Entero velocidad) {
    const int v = std::clamp<int>(velocidad, 0, 100);
    const double t = (100 - v) / 50.0;
    std::int64_t f = ADiezmilesimas(std::pow(t, 1.5));
    if (f > 10000) {
        const double fd = f / 10000.0;
        f = ADiezmilesimas(fd * fd);
    }
    return static_cast<std::int32_t>(f);
}

std::int32_t RelojDemora(std::int64_t milisegundos) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(milisegundos));
}

bool EsperaCumplida(std::int32_t inicio, std::int32_t lectura, Entero milisegundos,
                    std::int32_t factor) {
    return Transcurrido(inicio, lectura) > Objetivo(milisegundos, factor);
}

std::int64_t RestoEspera(std::int32_t inicio, std::int32_t lectura, Entero milisegundos,
                         std::int32_t factor) {
    const std::int64_t falta = Objetivo(milisegundos, factor) - Transcurrido(inicio, lectura);
    return falta <= 0 ? 0 : (falta + 9999) / 10000;
}
