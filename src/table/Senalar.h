#pragma once
// The move pointer: a hand, or the tutor's pointer, that blinks three times over the piece
// a move takes, together with the switch of the suggested value.
#include <QImage>
#include <QPointer>

#include "base/Tipos.h"

class QLabel;
class VentanaMesa;

// ---- Controls (owner: this file; made with the table window by CreaSenalador) -------------
// The 32 by 32 pointer shown over the board, and the two pictures it takes (the hand, the
// tutor's pointer), which are never shown themselves.
extern QPointer<QLabel> Ima_Senalar;
extern QImage Ima_Mano;
extern QImage Ima_IndiTuto;

inline constexpr Entero SenalaConMano = 1;
inline constexpr Entero SenalaConTutor = 2;

void CreaSenalador(VentanaMesa* ventana);

// The point the pointer aims at for the piece of the seat in turn on `casilla`: the piece's
// own half of a shared square, the last piece of the box for square 0.
void PuntoSenalado(Entero casilla, Entero& x, Entero& y);
// Top-left corner of the pointer's picture for that point and mode.
void EsquinaSenalador(Entero x, Entero y, Entero modo, Entero& izquierda, Entero& arriba);

// Blinks the pointer over the piece of the seat in turn on `casilla` (0..100; anything else is
// ignored): mode 2 the tutor's pointer with sound 12, any other mode the hand with sound 15.
// Lets no events run; afterwards the switches show the value chosen now.
void SenalaJugada(Entero casilla, Entero modo);
