/*
 * Turns a move or a throw into a fixed-width string of digits and back, with one field table per
 * message driving both directions. Forma appends the fields in table order while Lee cuts them out
 * by position, so a table must list its fields in order and without gaps. TiradaValida adds the
 * check that depends on NumDados.
 */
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

namespace {

template <class Carga, std::size_t N>
constexpr std::size_t LargoDe(const CampoCarga<Carga> (&campos)[N]) {
    // The end of the last field gives the length: 15 + 3 = 18 for a move, 2 + 2 = 4 for a throw.
    return campos[N - 1].posicion + campos[N - 1].ancho;
}
static_assert(LargoDe(CamposJugadaRed) == LargoCargaJugada, "the fields fill the payload");
static_assert(LargoDe(CamposTiradaRed) == LargoCargaTirada, "the fields fill the payload");

template <class Carga, std::size_t N>
std::string Forma(const Carga& carga, const CampoCarga<Carga> (&campos)[N]) {
    std::string texto;
    for (const CampoCarga<Carga>& c : campos) {
        const int valor = carga.*c.dato;
        if (valor < 0) return {};
        const std::string digitos = std::to_string(valor);
        if (digitos.size() > c.ancho) return {};
        // Zeros fill the field from the left: 7 in a width of 3 becomes "007".
        texto.append(c.ancho - digitos.size(), '0');
        texto += digitos;
    }
    return texto;
}

template <class Carga, std::size_t N>
bool Lee(std::string_view texto, const CampoCarga<Carga> (&campos)[N], std::size_t largo,
         Carga& carga) {
    if (texto.size() != largo) return false;
    // Filled apart from the caller's value, which stays unchanged when a later field fails.
    Carga leida;
    for (const CampoCarga<Carga>& c : campos) {
        const int v = ValorDigitos(texto.substr(c.posicion, c.ancho));
        // The -1 of an unreadable field is caught here too, since no minimum in the tables is
        // below 0.
        if (v < c.minimo || v > c.maximo) return false;
        leida.*c.dato = static_cast<Entero>(v);
    }
    carga = leida;
    return true;
}

}  // namespace

std::string FormaJugadaRed(const JugadaRed& jugada) { return Forma(jugada, CamposJugadaRed); }

std::string FormaTiradaRed(Entero dado1, Entero dado2) {
    return Forma(TiradaRed{dado1, dado2}, CamposTiradaRed);
}

bool LeeTiradaRed(std::string_view carga, Entero& dado1, Entero& dado2) {
    TiradaRed t;
    if (!Lee(carga, CamposTiradaRed, LargoCargaTirada, t)) return false;
    dado1 = t.dado1;
    dado2 = t.dado2;
    return true;
}

bool LeeJugadaRed(std::string_view carga, JugadaRed& jugada) {
    return Lee(carga, CamposJugadaRed, LargoCargaJugada, jugada);
}

bool TiradaValida(Entero dado1, Entero dado2) {
    if (dado1 < 1 || dado1 > 6) return false;
    // The field table admits 0 to 6 for die 2 in either kind of game; NumDados decides here which
    // of them can stand.
    return NumDados == 1 ? dado2 == 0 : (dado2 >= 1 && dado2 <= 6);
}
