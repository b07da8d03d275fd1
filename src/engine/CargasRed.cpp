#include "engine/CargasRed.h"

#include <algorithm>

#include "engine/Valores.h"

namespace {

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

bool SonDigitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), EsDigito);
}

}  // namespace

int ValorDigitos(std::string_view s) {
    if (!SonDigitos(s) || s.size() > 4) return -1;
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

bool LeeTiradaRed(std::string_view carga, Entero& dado1, Entero& dado2) {
    if (carga.size() != 4) return false;
    int d1 = ValorDigitos(carga.substr(0, 2));
    int d2 = ValorDigitos(carga.substr(2, 2));
    // Die 1 is always thrown; die 2 is 0 with one die.
    if (d1 < 1 || d1 > 6 || d2 < 0 || d2 > 6) return false;
    dado1 = static_cast<Entero>(d1);
    dado2 = static_cast<Entero>(d2);
    return true;
}

bool LeeJugadaRed(std::string_view carga, JugadaRed& jugada) {
    if (carga.size() != 18 || !SonDigitos(carga)) return false;
    struct Campo {
        std::size_t pos, ancho;
        int maximo;
        Entero JugadaRed::*destino;
    };
    // Ranges of the move record: counts up to 24 (a double six counted twice), kinds 0..11,
    // pieces 0..8, value indexes 0..5, squares 0..100.
    static constexpr Campo campos[] = {
        {0, 4, 9999, &JugadaRed::numJugada}, {4, 1, 6, &JugadaRed::dado1},
        {5, 1, 6, &JugadaRed::dado2},        {6, 2, 24, &JugadaRed::pasos},
        {8, 2, 11, &JugadaRed::tipo},        {10, 1, 8, &JugadaRed::ficha},
        {11, 1, 5, &JugadaRed::indiceValor}, {12, 3, 100, &JugadaRed::origen},
        {15, 3, 100, &JugadaRed::destino},
    };
    JugadaRed leida;
    for (const Campo& c : campos) {
        int v = ValorDigitos(carga.substr(c.pos, c.ancho));
        if (v > c.maximo) return false;
        leida.*c.destino = static_cast<Entero>(v);
    }
    jugada = leida;
    return true;
}

bool TiradaValida(Entero dado1, Entero dado2) {
    if (dado1 < 1 || dado1 > 6) return false;
    return NumDados == 1 ? dado2 == 0 : (dado2 >= 1 && dado2 <= 6);
}
