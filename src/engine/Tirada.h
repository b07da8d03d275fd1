#pragma once
// The throw of the dice for the seat in turn: every throw of a game and of the draw for the
// first seat.
#include "base/Tipos.h"

// A throw made here: the dice roll in nine frames with their sounds and settle on chance, or
// on the values a person picked in the dice list when it is open (then nothing rolls). Leaves
// Dado1, Dado2 (0 with one die), the count values and PasosJugada of the throw, and no value
// used yet.
void TiraDados();
// A throw made on another machine: the dice roll as for a local throw and settle on these.
void TiraDados(Entero primero, Entero segundo);

// Sound of frame k (1..9) of the rolling dice, 0 for a silent frame.
Entero SonidoFotogramaDados(int fotograma);
// Pause after frame k, in milliseconds at the middle speed.
inline constexpr Entero EsperaFotogramaDados(int fotograma) {
    return static_cast<Entero>(8 * fotograma + 55);
}
