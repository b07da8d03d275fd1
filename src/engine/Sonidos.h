#pragma once
// The sound numbers and play modes the engine passes to ServiciosJuego::Sonido. Fixed: each
// number names one resource file of the table (":/sonidos/NN.wav"), so nothing writes them.
#include "base/Tipos.h"

inline constexpr Entero SonidoSincrono = 0;   // returns once the sound has played
inline constexpr Entero SonidoAsincrono = 1;  // plays on under the drawing that follows

inline constexpr Entero SonidoCasilla = 1;  // a piece reaches a square
inline constexpr Entero SonidoTirada = 5;   // the seat in turn is about to throw
inline constexpr Entero SonidoPaso = 11;    // a seat that cannot move passes
inline constexpr Entero SonidoSalto = 13;   // a piece jumps straight to its place
inline constexpr Entero SonidoFinal = 14;   // the game is won
// The rolling dice, in the order their frames play them.
inline constexpr Entero SonidoDadosRodando = 17;
inline constexpr Entero SonidoDadosFrenando = 18;
inline constexpr Entero SonidoDadosParando = 19;
