#pragma once
// The speed-scaled pause: its start mark and the arithmetic of its length. The pause
// loop itself belongs to the services (it reads a clock); what is here needs none, so
// the engine and its tests reach it without a display.
#include <cstdint>

#include "base/Tipos.h"

// InicioDemora: a reading of the 32-bit millisecond clock (RelojDemora) at which the
// current pause started; 0 when no start was preset, and Espera then takes it itself.
// Written by the callers that want their own drawing to count as part of the pause (the
// animation of a moving piece sets it before drawing a frame) and by Espera, which puts
// it back to 0 when it returns. Read only by Espera.
extern std::int32_t InicioDemora;

// The factor of a pause at a speed, in ten-thousandths (10000 is 1.0): ((100 - v) / 50)
// to the power 1.5, above 1 squared, each step held to four decimals. A speed outside
// 0..100 is taken as the nearer end.
std::int32_t FactorEspera(Entero velocidad);

// The clock as the pause reads it: a monotonic count of milliseconds folded to 32 bits,
// so it wraps like the counter the pauses were designed for.
std::int32_t RelojDemora(std::int64_t milisegundos);

// True when a reading ends a pause of `milisegundos` at `factor` started at `inicio`:
// the reading lies strictly past the start plus milliseconds times factor, compared
// exactly (a target of 106.08 ms ends at the first reading 107 ms after the start).
// The elapsed time is taken modulo 2^32, so a pause that spans the wrap ends on time.
bool EsperaCumplida(std::int32_t inicio, std::int32_t lectura, Entero milisegundos,
                    std::int32_t factor);
// Whole milliseconds still to go before the target of the same pause is reached (0 once it
// is), for a caller that sleeps instead of reading the clock all the time.
std::int64_t RestoEspera(std::int32_t inicio, std::int32_t lectura, Entero milisegundos,
                         std::int32_t factor);
