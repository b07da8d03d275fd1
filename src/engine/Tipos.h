#pragma once
// The engine's small vocabulary: counts, squares and flags are 16-bit; flags are -1/0.
#include <cstdint>

using Entero = std::int16_t;

inline constexpr Entero Verdadero = -1;
inline constexpr Entero Falso = 0;

constexpr Entero Bandera(bool b) { return b ? Verdadero : Falso; }

// A fractional value taken to an integer: the nearest, a half to the even neighbour.
// Integer divisions that truncate are written as such, never through this.
long RedondeaPar(double v);
