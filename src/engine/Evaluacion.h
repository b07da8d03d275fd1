#pragma once
// The computer player's judgement of a position: what a piece risks and threatens on its
// square, the race between the seats, and the score of one candidate path of moves.
#include "base/Tipos.h"

// ---- Shared values of the scoring (owner: this file) ---------------------------------------
// Square value found by the last EvaluaPeligro: the chances of capturing from the square at
// the next throw minus the risk of being captured there, each weighted by its probability.
extern float Peligro;
// A square whose captures EvaluaPeligro does not count as chances (the square the path's
// first move goes to, while the position before the path is valued); 999 when none. Written
// by the path scoring, read by EvaluaPeligro; left at 999 after every scoring.
extern Entero CasillaAux;
inline constexpr Entero SinCasillaAux = 999;
// Pairs play: [1] squares travelled by all the pieces of the seat in turn, [2] by all its
// partner's, on the real position before the look-ahead. Written by CalculaRecorridoPareja
// at the start of every search; read by EvaluaPeligro and the scoring; [0] unused.
extern Entero RecorridoPareja[3];

// Square value of piece `ficha` of the seat in turn standing on `casilla` (0: its box), in
// Peligro. Leaves the board as it was; leaves the frequency tables of the last seat it
// examined and DestinoCalculado changed.
void EvaluaPeligro(Entero casilla, Entero ficha);

// Squares travelled by the seat in turn (and its partner in pairs play) minus those of every
// other seat, on the position as it stands.
int BalanceCarrera();
// Fills RecorridoPareja from the position as it stands.
void CalculaRecorridoPareja();

// What the scoring of every path reads of the real position, taken once before the
// look-ahead moves anything: the race balance, how far each piece of the seat in turn has
// come, its box, and in pairs play the partner's pieces a capture would take on each square.
struct PosicionReal {
    int balance = 0;
    Entero recorrido[9] = {};
    Entero fichasEspera = 0;
    bool algunaAtras = false;  // some piece has travelled fewer than 62 squares
    Entero companerosEn[101] = {};

    void Toma();
};

// The square values of the seat's pieces on the position as it stands, with `casillaAux`
// left out of the chances, subtracted from 0 piece by piece: how a path's danger change
// starts when its first move goes to `casillaAux`.
float PeligroAntes(Entero casillaAux);

// One step of a candidate path: the value counted, the piece that counts it and the square it
// started from.
struct PasoCamino {
    Entero Valor;
    Entero Ficha;
    Entero Origen;
};

// Score of the path pasos[1..profundidad] (pasos[0] unused) played on the position in memory,
// which is the path's final position and is left as it is. `real` and `peligroAntes`
// (PeligroAntes of the first move's destination) were taken on the real position;
// `bonoPerdido` tells that the path dropped a bonus count no piece could play.
float PuntuaCamino(const PasoCamino* pasos, int profundidad, const PosicionReal& real,
                   float peligroAntes, bool bonoPerdido);
