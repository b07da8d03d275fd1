#pragma once
// Fixed-position text fields, shared by every record codec of the program (the state record,
// the moves record, the results history). A record starts as blanks and each field is written
// over its 1-based position, cut to its width; a reader takes the same slice back.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Tipos.h"

// Error numbers of a field that cannot be read.
inline constexpr Entero ErrorDesbordamiento = 6;  // a number too large for its field
inline constexpr Entero ErrorTipo = 13;           // not a number, or out of its range

// How a number or text is written into its field.
enum class Escritura : unsigned char {
    Cifras,    // at least `cifras` digits with leading zeros ("07", "050"); 1: as many as needed
    Alineado,  // right-aligned in two places, a blank in front (" 0", "23")
    Numero,    // the decimal text, left-aligned, blanks after it ("5  ")
    Bandera,   // "-1" for true, "0" for false
    Texto,     // the text as it stands
};

// How a field is read back.
enum class Lectura : unsigned char {
    Entero,     // an integer and nothing else (blanks around it allowed); anything else fails
    Valor,      // the number at the start of the text; blanks and letters read as 0
    Bandera,    // an integer; any value but 0 is true (-1)
    Recortado,  // the text without blanks at either end
    Tal,        // the characters as they stand
};

// The characters of `valor` in the written form (not yet cut to a width).
std::string FormaNumero(long valor, Escritura escritura, int cifras = 1);
// Writes `texto` at `posicion` (1-based), cut to `ancho`; the rest of the field is not touched.
void PonCampo(std::string& registro, int posicion, int ancho, std::string_view texto);
// The slice at `posicion` of `ancho` characters; shorter (or empty) when the record is.
std::string_view TomaCampo(std::string_view registro, int posicion, int ancho);

// Reading rule Entero; false when the text is not an integer.
bool LeeEnteroEstricto(std::string_view texto, long& valor);
// Reading rule Valor: blanks anywhere are skipped, then a sign, digits, a decimal point and an
// exponent are taken as far as they go; nothing numeric reads as 0.
double ValorNumerico(std::string_view texto);
// Blanks removed at both ends.
std::string Recorta(std::string_view texto);

// ---- Field tables ------------------------------------------------------------------------------
// A codec lists its fields once, each with a Formato, and walks that list to write and to read.

// What a decode does to a number after reading it.
enum class Control : unsigned char {
    Ninguno,
    Ajuste,   // a setting: out of range it takes `sustituto` (a text is normalised by its
              // reader); the computer's own snapshots skip it
    Siempre,  // out of range it takes `sustituto` on every decode
};

struct Formato {
    int posicion = 0;  // 1-based
    int ancho = 0;
    Escritura escritura = Escritura::Cifras;
    int cifras = 1;
    Lectura lectura = Lectura::Entero;
    Control control = Control::Ninguno;
    Entero minimo = INT16_MIN, maximo = INT16_MAX, sustituto = 0;
    // Outside this the decode fails: the game could not stand on the value.
    Entero validoMin = INT16_MIN, validoMax = INT16_MAX;
};

constexpr Formato CampoNumero(int posicion, int ancho, int cifras = 1,
                              Lectura lectura = Lectura::Entero) {
    return {.posicion = posicion, .ancho = ancho, .cifras = cifras, .lectura = lectura};
}
constexpr Formato CampoBandera(int posicion) {
    return {.posicion = posicion,
            .ancho = 2,
            .escritura = Escritura::Bandera,
            .lectura = Lectura::Bandera};
}
constexpr Formato CampoTexto(int posicion, int ancho, Lectura lectura = Lectura::Recortado) {
    return {
        .posicion = posicion, .ancho = ancho, .escritura = Escritura::Texto, .lectura = lectura};
}
constexpr Formato Ajuste(Formato f, Entero minimo, Entero maximo, Entero sustituto,
                         Control control = Control::Ajuste) {
    f.control = control;
    f.minimo = minimo;
    f.maximo = maximo;
    f.sustituto = sustituto;
    return f;
}
constexpr Formato Valido(Formato f, Entero minimo, Entero maximo) {
    f.validoMin = minimo;
    f.validoMax = maximo;
    return f;
}
constexpr Formato Desplazado(Formato f, int desplazamiento) {
    f.posicion += desplazamiento;
    return f;
}

// Writes each field it is handed into `registro`.
struct EscritorCampos {
    std::string& registro;
    void operator()(const Formato& f, Entero valor) const;
    void operator()(const Formato& f, const std::string& texto) const;
};

// Reads each field it is handed from `registro`; after the first field that fails it reads
// nothing more and keeps that field's error number.
struct LectorCampos {
    std::string_view registro;
    Entero error = 0;
    void operator()(const Formato& f, Entero& valor);
    void operator()(const Formato& f, std::string& texto);
};
