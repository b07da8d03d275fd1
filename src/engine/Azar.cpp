/*
 * Keeps one 64-bit Mersenne Twister and one queue of scripted throws, both function-local statics
 * built on first use, so even code that runs before main can call them. Seeding restarts the
 * generator only: queued throws survive it, and leave through SiguienteTiradaProgramada or
 * BorraTiradasProgramadas.
 */
#include "engine/Azar.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>

namespace {

std::uint64_t SemillaDelReloj() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(high_resolution_clock::now().time_since_epoch().count());
}

std::mt19937_64& Generador() {
    static std::mt19937_64 generador(SemillaDelReloj());
    return generador;
}

std::deque<std::pair<Entero, Entero>>& Programadas() {
    static std::deque<std::pair<Entero, Entero>> cola;
    return cola;
}

}  // namespace

double Aleatorio() {
    // 53 random bits: every value is exactly representable and strictly below 1.
    return static_cast<double>(Generador()() >> 11) * 0x1.0p-53;
}

void SiembraAzar(std::uint64_t semilla) { Generador().seed(semilla); }

void SiembraAzarReloj() { Generador().seed(SemillaDelReloj()); }

std::optional<std::uint64_t> LeeSemilla(const char* texto) {
    // An unset environment variable arrives as null and must stop here, before strlen reads it.
    if (!texto || *texto < '0' || *texto > '9') return std::nullopt;
    const char* fin = texto + std::strlen(texto);
    std::uint64_t semilla = 0;
    const auto [resto, error] = std::from_chars(texto, fin, semilla);
    // Both tests are needed: "12a" converts to 12 but stops at the a, and a number past 64 bits
    // consumes its digits yet sets an error.
    if (error != std::errc() || resto != fin) return std::nullopt;
    return semilla;
}

void SiembraAzarArranque() {
    if (const auto semilla = LeeSemilla(std::getenv("ZUDEN_SEMILLA")))
        SiembraAzar(*semilla);
    else
        SiembraAzarReloj();
}

void ProgramaTiradas(const std::vector<std::pair<Entero, Entero>>& tiradas) {
    Programadas().insert(Programadas().end(), tiradas.begin(), tiradas.end());
}

bool SiguienteTiradaProgramada(Entero& dado1, Entero& dado2) {
    // With an empty queue both dice keep what the caller had in them.
    if (Programadas().empty()) return false;
    dado1 = Programadas().front().first;
    dado2 = Programadas().front().second;
    Programadas().pop_front();
    return true;
}

void BorraTiradasProgramadas() { Programadas().clear(); }

std::size_t TiradasProgramadasPendientes() { return Programadas().size(); }
