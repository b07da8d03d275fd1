/*
 * Carries out the table's pauses, sounds and cursor changes for the engine. Espera measures from
 * InicioDemora, so time already spent since a preset start counts towards the pause.
 */
#include "table/Servicios.h"

#include <chrono>
#include <thread>

#include "engine/Ajustes.h"
#include "engine/Demora.h"
#include "engine/Sonidos.h"
#include "platform/Cursores.h"
#include "platform/Sonido.h"

void ServiciosMesa::Espera(Entero milisegundos) {
    const std::int32_t factor = FactorEspera(VelocidadJuego);
    if (InicioDemora == 0) InicioDemora = RelojDemora(Milisegundos());
    for (;;) {
        const std::int32_t lectura = RelojDemora(Milisegundos());
        if (EsperaCumplida(InicioDemora, lectura, milisegundos, factor)) break;
        const std::int64_t resto = RestoEspera(InicioDemora, lectura, milisegundos, factor);
        // Sleeps one millisecond short and reads the clock again: 40 left sleeps 39, and the last
        // one is spent looping so the sleep does not overshoot by design.
        if (resto > 1) Reposa(static_cast<int>(resto - 1));
    }
    InicioDemora = 0;
}

void ServiciosMesa::Sonido(Entero modo, Entero numero) {
    if (!SonidoActivo) return;
    ReproduceSonido(numero, modo == SonidoAsincrono);
}

void ServiciosMesa::PonCursor(const std::string& nombre) { ::PonCursor(ventana_, nombre); }

void ServiciosMesa::Reposa(int milisegundos) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos));
}
