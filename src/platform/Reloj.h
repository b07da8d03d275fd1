#pragma once
// Clocks and the seed of the random numbers.
#include <cstdint>
#include <string>

// Milliseconds of a monotonic clock (never goes back, unaffected by changes of the time of
// day); only differences of its readings mean anything.
std::int64_t Milisegundos();
// Seconds since local midnight, with their fraction (the time of day the panels show).
double SegundosDesdeMedianoche();
// The present local time of day as "hh:mm" (two digits each, 24 hours).
std::string HoraDelDia();
// A seed for the random numbers taken from the clock: the milliseconds since local
// midnight, so two runs started at different moments play different games.
std::uint32_t SemillaDelReloj();
