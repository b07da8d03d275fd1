/*
 * Rounds by splitting a value into its floor and the remainder above it.
 */
#include "base/Redondeo.h"

#include <cmath>

long RedondeaPar(double v) {
    double entero = std::floor(v);
    double resto = v - entero;
    // The test is != 0.0 because fmod gives -1 for odd negatives: -2.5 floors to -3, then becomes
    // -2.
    if (resto > 0.5 || (resto == 0.5 && std::fmod(entero, 2.0) != 0.0)) entero += 1.0;
    return static_cast<long>(entero);
}
