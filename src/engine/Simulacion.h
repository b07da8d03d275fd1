#pragma once
// The computer player is trying moves on its snapshots. Written by the computer player around
// its look-ahead; read by the state files (a load then draws nothing, keeps the recorder's list
// and skips the settings checks) and by whatever must not show a simulated move.
#include "base/Tipos.h"

extern Entero Simulando;
