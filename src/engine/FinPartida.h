#pragma once
// The end of a game: the victory shown in the winner's corner box, the points, the message
// naming the winner or the winning pair, and the entry in the results history when the user
// agrees. Every machine of a network game does all of it by itself.
#include <string>

#include "base/Tipos.h"
#include "engine/Historial.h"
#include "engine/Seguimiento.h"
#include "engine/Valores.h"

// What the end needs of the game, taken before its first message: a game started from inside
// a modal message changes the shared data.
struct ResultadoPartida {
    Entero Ganador = 0;    // the seat that brought its last piece home
    Entero ModoJuego = ModoIndividual;
    std::string Nombre[5];
    Entero Participa[5] = {};  // flags: the seat took part
    long Puntos = 0;
};

// The winner's points, 0..100: the share of their routes that the pieces of the other seats
// taking part (a partner's too) have not travelled, rounded half to even.
long PuntosPartida(Entero ganador);
// Turno, ModoJuego, the names, the seats taking part and the points, as they stand now.
ResultadoPartida TomaResultado();

// The text of the "Final de la Partida" message and its number of lines.
std::string TextoFinal(const ResultadoPartida& resultado, Entero& lineas);
// The results-history record of the game (its date left for the caller).
RegistroHistorial RegistroDelResultado(const ResultadoPartida& resultado);

// The end sequence, entered by the turn loop when the seat in turn has won. Returns Termina
// (the loop's clean-up follows) or Abandona when another game was started from inside one of
// its messages (nothing more of this game is shown or written).
Continuacion TerminaPartida();

// The end of a game that has reached the most moves its state record can count (MaxJugadas):
// a message, no winner, no points, no history entry. Entered by the turn loop before a step
// that might pass the limit; returns Termina, or Abandona when another game was started from
// inside the message.
Continuacion TerminaPorJugadas();
