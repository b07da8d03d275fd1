#pragma once
// Consistency check of the board model, run by tests and debug builds after every move:
// Tablero, Posicion, FichasEspera, FichasCasa and PrimeraEnEspera must tell the same story.
#include <string>

// Empty when the position is consistent; otherwise the first fault found, in words.
std::string CompruebaPosicion();
