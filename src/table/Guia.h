#pragma once
// The guidance line: what the status line tells the seat in turn to do with the present
// throw, built from the values of the throw and the computer player's analysis.
#include <string>

// The guidance text for the present state (the bonus count, the pieces and values that can
// move, the forced exits, the barrier to open). Reads the engine's shared data only; asks
// CalculaDestino whether a piece can leave the box, which sets DestinoCalculado.
std::string TextoMensajeTurno();

// MensajeTurno becomes the guidance text and is shown on the status line.
void MuestraMensajeTurno();
