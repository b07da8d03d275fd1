#pragma once
// The program's small vocabulary: counts, squares, control values and flags are 16-bit;
// flags are -1/0.
#include <cstdint>

using Entero = std::int16_t;

inline constexpr Entero Verdadero = -1;
inline constexpr Entero Falso = 0;

constexpr Entero Bandera(bool b) { return b ? Verdadero : Falso; }
