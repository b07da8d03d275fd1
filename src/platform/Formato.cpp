/*
 * Writes numbers by pattern in two steps: Analiza reduces the pattern to counts of places and the
 * literal text around them, and Escribe builds the digits from a whole number of the smallest
 * decimal unit. Working on whole units means that the rounding is finished before any digit is
 * written. Patterns with '@' leave this path and only pad plain text through Alinea.
 */
#include "platform/Formato.h"

#include <cmath>
#include <cstdlib>

#include "base/Redondeo.h"
#include "base/Tipos.h"

namespace {

struct Patron {
    std::string prefijo, sufijo;  // literal characters around the digit places
    int ceros = 0;                // '0' places before the point
    int decimales = 0;            // places after the point
    int decimalesFijos = 0;       // of them, the leading '0' ones always written
    bool punto = false;
    int arrobas = 0;
};

// The first character that is no digit place ends the number once it has begun, and from there on
// even '0' and '#' are literal text. In "#0 de 10" the suffix is " de 10". A second point ends the
// number too.
Patron Analiza(std::string_view patron) {
    Patron p;
    bool enNumero = false, tras = false;
    for (char c : patron) {
        if (c == '@') {
            ++p.arrobas;
            continue;
        }
        bool lugar = c == '0' || c == '#' || (c == '.' && !p.punto);
        if (lugar && !tras) {
            enNumero = true;
            if (c == '.') {
                p.punto = true;
            } else if (p.punto) {
                // Only an unbroken run of '0' from the point counts as fixed: ".0#0" has three
                // decimals, one of them fixed.
                if (c == '0' && p.decimalesFijos == p.decimales) ++p.decimalesFijos;
                ++p.decimales;
            } else if (c == '0') {
                ++p.ceros;
            }
        } else {
            if (enNumero) tras = true;
            (tras ? p.sufijo : p.prefijo) += c;
        }
    }
    return p;
}

// The number's digits as the pattern asks, from a value already scaled to whole
// hundredths, thousandths... (unidades = the value times 10^decimales, a whole number).
std::string Escribe(long long unidades, const Patron& p) {
    bool negativo = unidades < 0;
    // Negated as unsigned, because the lowest long long has no positive counterpart.
    unsigned long long a = negativo ? 0ULL - static_cast<unsigned long long>(unidades)
                                    : static_cast<unsigned long long>(unidades);
    unsigned long long escala = 1;
    for (int i = 0; i < p.decimales; ++i) escala *= 10;
    std::string entera = std::to_string(a / escala);
    std::string fraccion;
    if (p.decimales > 0) {
        fraccion = std::to_string(a % escala);
        // The remainder has lost its leading zeros: 205 units with two decimals leave 5, which
        // must become "05" to give "2.05".
        fraccion.insert(0, static_cast<size_t>(p.decimales) - fraccion.size(), '0');
    }
    while (static_cast<int>(fraccion.size()) > p.decimalesFijos && fraccion.back() == '0')
        fraccion.pop_back();
    // With no '0' before the point a zero whole part disappears: "#.00" writes 0.5 as ".50".
    if (entera == "0" && p.ceros == 0) entera.clear();
    if (static_cast<int>(entera.size()) < p.ceros)
        entera.insert(0, static_cast<size_t>(p.ceros) - entera.size(), '0');
    std::string cifras = entera;
    if (p.punto) cifras += "." + fraccion;
    if (negativo && a != 0) cifras = "-" + cifras;
    return p.prefijo + cifras + p.sufijo;
}

std::string Alinea(std::string texto, int lugares) {
    if (static_cast<int>(texto.size()) < lugares)
        texto.insert(0, static_cast<size_t>(lugares) - texto.size(), ' ');
    return texto;
}

}  // namespace

std::string Formato(long valor, std::string_view patron) {
    Patron p = Analiza(patron);
    // A single '@' is enough for the digit places and literal text of the pattern to be
    // disregarded.
    if (p.arrobas > 0) return Alinea(std::to_string(valor), p.arrobas);
    long long unidades = valor;
    for (int i = 0; i < p.decimales; ++i) unidades *= 10;
    return Escribe(unidades, p);
}

std::string Formato(double valor, std::string_view patron) {
    Patron p = Analiza(patron);
    if (p.arrobas > 0) {
        if (valor == std::floor(valor))
            return Alinea(std::to_string(static_cast<long long>(valor)), p.arrobas);
        // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and is cut to "2.5".
        std::string t = std::to_string(valor);
        while (t.back() == '0') t.pop_back();
        return Alinea(t, p.arrobas);
    }
    double escala = std::pow(10.0, p.decimales);
    // The sign is taken after rounding: -0.04 with "0.0" becomes 0 units and is written "0.0".
    return Escribe(RedondeaPar(valor * escala), p);
}
