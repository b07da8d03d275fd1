#pragma once
// The move pointer: a hand, or the tutor's pointer, that blinks three times over the piece
// a move takes, together with the switch of the suggested value.
#include <QImage>
#include <QLabel>
#include <QPointer>

#include "base/Tipos.h"

class QLabel;
class VentanaMesa;

inline constexpr Entero SenalaConMano = 1;
inline constexpr Entero SenalaConTutor = 2;

// The point the pointer aims at for the piece of the seat in turn on `casilla`: the piece's
// own half of a shared square, the last piece of the box for square 0.
void PuntoSenalado(Entero casilla, Entero& x, Entero& y);
// Top-left corner of the pointer's picture for that point and mode.
void EsquinaSenalador(Entero x, Entero y, Entero modo, Entero& izquierda, Entero& arriba);

// The pointer, owned by the table window (VentanaMesa::senalador). Until Crea has made it (a
// table that only draws) a blink plays its sounds and waits and shows no picture.
class Senalador {
  public:
    // Makes the pointer on the window, hidden, and loads its two pictures.
    void Crea(VentanaMesa& ventana);
    // The 32 by 32 pointer shown over the board; null before Crea.
    QLabel* Ima_Senalar() const { return imagen_; }

    // Blinks the pointer over the piece of the seat in turn on `casilla` (0..100; anything
    // else is ignored): mode 2 the tutor's pointer with sound 12, any other mode the hand with
    // sound 15. Lets no events run; afterwards the switches show the value chosen now.
    void SenalaJugada(Entero casilla, Entero modo);

  private:
    QPointer<QLabel> imagen_;
    // The two pictures the pointer takes (the hand, the tutor's pointer), never shown
    // themselves.
    QImage Ima_Mano;
    QImage Ima_IndiTuto;
};

// The table window's pointer, for callers without the window at hand (the engine's hook, the
// tutor button); nothing without a window.
void SenalaJugada(Entero casilla, Entero modo);
