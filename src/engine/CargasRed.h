#pragma once
// The payloads of the two messages a game sends while it is played: the dice of a throw
// (message 01, 4 characters) and a move (message 06, 18 characters). One table of fields for
// each, walked by the writer (the network layer builds the messages with it) and by the
// reader: the network layer checks what arrives before it queues it, and the turn loop and
// the start draw read what they take from ColaRed with the same code, adding the checks that
// depend on the game in progress.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/Tipos.h"

// The value of a field of up to four digits and nothing else; -1 for anything else (blanks,
// signs, an empty or a longer field).
int ValorDigitos(std::string_view campo);

// A move message's payload read back: move number, dice, count, kind, piece, value index and
// the two squares in the administrator's numbering.
struct JugadaRed {
    Entero numJugada = 0;
    Entero dado1 = 0;
    Entero dado2 = 0;
    Entero pasos = 0;
    Entero tipo = 0;
    Entero ficha = 0;
    Entero indiceValor = 0;
    Entero origen = 0;
    Entero destino = 0;
};

// A throw's dice as one value.
struct TiradaRed {
    Entero dado1 = 0;
    Entero dado2 = 0;
};

// One field of a payload: where it starts (0-based), its width in digits (written with
// leading zeros), its value range when read, and the datum it carries.
template <class Carga>
struct CampoCarga {
    std::size_t posicion, ancho;
    int minimo, maximo;
    Entero Carga::*dato;
};

// Ranges of the move record: counts up to 24 (a double six counted twice), kinds 0..11,
// pieces 0..8, value indexes 0..5, squares 0..100.
inline constexpr CampoCarga<JugadaRed> CamposJugadaRed[] = {
    {0, 4, 0, 9999, &JugadaRed::numJugada}, {4, 1, 0, 6, &JugadaRed::dado1},
    {5, 1, 0, 6, &JugadaRed::dado2},        {6, 2, 0, 24, &JugadaRed::pasos},
    {8, 2, 0, 11, &JugadaRed::tipo},        {10, 1, 0, 8, &JugadaRed::ficha},
    {11, 1, 0, 5, &JugadaRed::indiceValor}, {12, 3, 0, 100, &JugadaRed::origen},
    {15, 3, 0, 100, &JugadaRed::destino},
};
// Die 1 is always thrown; die 2 is 0 with one die.
inline constexpr CampoCarga<TiradaRed> CamposTiradaRed[] = {
    {0, 2, 1, 6, &TiradaRed::dado1},
    {2, 2, 0, 6, &TiradaRed::dado2},
};
inline constexpr std::size_t LargoCargaJugada = 18;
inline constexpr std::size_t LargoCargaTirada = 4;

// The payloads written: "" when a value is negative or has more digits than its field (a
// message is never sent with a field wider than its place).
std::string FormaJugadaRed(const JugadaRed& jugada);
std::string FormaTiradaRed(Entero dado1, Entero dado2);

// False when the payload is not 18 digits with every field in range.
bool LeeJugadaRed(std::string_view carga, JugadaRed& jugada);
// A throw message's payload (4 characters); false when not digits or out of range.
bool LeeTiradaRed(std::string_view carga, Entero& dado1, Entero& dado2);

// The dice fit the game's rules: die 1 from 1 to 6, die 2 from 1 to 6 with two dice and 0
// with one.
bool TiradaValida(Entero dado1, Entero dado2);
