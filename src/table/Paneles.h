#pragma once
// The text panels of the table window: the status line in the board's bottom frame, the name
// plates beside the corner boxes, the network turn panel with its clock, the wait panel, and
// the embossed title text the side windows and the count-choice panel print with.
#include <string>

#include "base/Tipos.h"

class Superficie;

// Whole seconds last shown on the wait panel; -1 asks for a redraw at the next call.
// Written by MuestraEspera and by whoever begins a wait (with InicioEspera); read only by
// MuestraEspera. -1 at start-up.
extern float SegundosEspera;

void DibujaPanelMensaje();
// Redraws the status panel and writes the text, trimmed, centred in it.
void MuestraTextoMensaje(const std::string& texto);
// Puts the status panel back from a copy of the table (a repaint that must keep the line).
void RestauraPanelMensaje(const Superficie& copia);
void DibujaNombres();
void MuestraTurno();
void MuestraEspera(const std::string& titulo, const std::string& texto, Entero lineas);
// Blue text with a white edge up and to the left; `transparente` false prints the white
// layer on the target's background colour.
void EscribeTextoRelieve(Superficie& destino, int x, int y, const std::string& texto,
                         bool transparente);

// Whole seconds from `inicio` to `ahora` (both seconds since midnight); a wait that went
// past midnight keeps counting instead of going negative, and a start a little ahead of
// `ahora` counts as 0.
long SegundosTranscurridos(double inicio, double ahora);
// The turn panel's clock, "m:ss".
std::string TextoReloj(long segundos);
// The wait panel's text: the caller's text, a line break and the time waited.
std::string TextoEspera(const std::string& texto, long segundos);
