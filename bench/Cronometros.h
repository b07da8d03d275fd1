#pragma once
// Timers for the headless runner and the game benchmark: the computer's choices and the
// snapshot files, each wrapped so that its time adds up across a run.
#include <chrono>
#include <string>

#include "engine/EligeJugada.h"
#include "engine/Instantaneas.h"

namespace cronometros {

using Reloj = std::chrono::steady_clock;

inline double Segundos(Reloj::duration d) { return std::chrono::duration<double>(d).count(); }

inline Reloj::duration tiempoEleccion{};
inline long elecciones = 0;

// Installed as EligeJugadaLocal.
inline void EligeJugadaCronometrada() {
    const auto inicio = Reloj::now();
    EligeJugada();
    tiempoEleccion += Reloj::now() - inicio;
    ++elecciones;
}

// The snapshot files as the game keeps them, timed.
class AlmacenCronometrado : public AlmacenInstantaneas {
  public:
    Reloj::duration tiempo{};
    void Guarda(const std::string& n) override {
        Mide([&] { AlmacenInstantaneas::Guarda(n); });
    }
    void Carga(const std::string& n) override {
        Mide([&] { AlmacenInstantaneas::Carga(n); });
    }
    void Borra(const std::string& n) override {
        Mide([&] { AlmacenInstantaneas::Borra(n); });
    }

  private:
    template <class F>
    void Mide(F&& f) {
        const auto inicio = Reloj::now();
        f();
        tiempo += Reloj::now() - inicio;
    }
};

}  // namespace cronometros
