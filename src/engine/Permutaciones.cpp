#include "engine/Permutaciones.h"

#include <algorithm>

std::vector<std::string> GeneraPermutaciones(std::string_view digitos) {
    std::vector<std::string> ordenes;
    if (digitos.empty()) return ordenes;
    // Starting from the sorted text, each step gives the next greater distinct order, so the
    // list comes out ascending with every repeated order already left out.
    std::string orden(digitos);
    std::sort(orden.begin(), orden.end());
    do {
        ordenes.push_back(orden);
    } while (std::next_permutation(orden.begin(), orden.end()));
    return ordenes;
}
