#pragma once
// The sound numbers and play modes passed to ServiciosJuego::Sonido, by the engine and the
// windows alike. Fixed: each number names one resource file (":/sonidos/NN.wav"), so nothing
// writes them.
#include "base/Tipos.h"

inline constexpr Entero SonidoSincrono = 0;   // returns once the sound has played
inline constexpr Entero SonidoAsincrono = 1;  // plays on under the drawing that follows

inline constexpr Entero SonidoCasilla = 1;  // a piece reaches a square
inline constexpr Entero SonidoTirada = 5;   // the seat in turn is about to throw
inline constexpr Entero SonidoAbajo = 6;    // the recorder steps forward, or down its list
inline constexpr Entero SonidoArriba = 7;   // the recorder steps back, or up its list
inline constexpr Entero SonidoBoton = 9;    // a button or switch is pressed
inline constexpr Entero SonidoPagina = 10;  // a page is turned
inline constexpr Entero SonidoPaso = 11;    // a seat that cannot move passes
inline constexpr Entero SonidoTutor = 12;   // the tutor points at its choice
inline constexpr Entero SonidoSalto = 13;   // a piece jumps straight to its place
inline constexpr Entero SonidoFinal = 14;   // the game is won
inline constexpr Entero SonidoMano = 15;    // the hand points at a piece
// The rolling dice, in the order their frames play them.
inline constexpr Entero SonidoDadosRodando = 17;
inline constexpr Entero SonidoDadosFrenando = 18;
inline constexpr Entero SonidoDadosParando = 19;
