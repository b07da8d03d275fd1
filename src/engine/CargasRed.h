#pragma once
// The payloads of the two messages a game sends while it is played: the dice of a throw
// (message 01, 4 characters) and a move (message 06, 18 characters). One reader for both
// ends: the network layer checks what arrives before it queues it, and the turn loop and the
// start draw read what they take from ColaRed with the same code, adding the checks that
// depend on the game in progress.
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
// False when the payload is not 18 digits with every field in range.
bool LeeJugadaRed(std::string_view carga, JugadaRed& jugada);
// A throw message's payload (4 characters); false when not digits or out of range.
bool LeeTiradaRed(std::string_view carga, Entero& dado1, Entero& dado2);

// The dice fit the game's rules: die 1 from 1 to 6, die 2 from 1 to 6 with two dice and 0
// with one.
bool TiradaValida(Entero dado1, Entero dado2);
