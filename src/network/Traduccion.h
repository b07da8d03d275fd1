#pragma once
// Seats and squares between the administrator's numbering (the common one) and a client's,
// where the client's own player always sits at seat 4; and the settings that the
// administrator sends to its clients. Plain C++.
#include <string>

#include "base/Tipos.h"

// Client: the local seat of the administrator's seat i (1..4), with GiroRed 1..3.
Entero AsientoLocal(Entero i);
// Client: a local square (0..100) in the administrator's numbering, and back.
Entero ConvierteCasilla(Entero x);
Entero DesconvierteCasilla(Entero x);

// Administrator: the text to every connected client (through the installed network), then
// pending events run once. Send errors are ignored: a client that has gone is handled by
// its own close or error event.
void EnviaATodos(const std::string& texto);
// Administrator: the state record of the present settings (message 11) to every client.
void EnviaConfiguracion();

// Client: applies the administrator's settings held in RegistroEstado (from message 11):
// the six settings of every seat in local seats, the direction, the rule options, the
// seat and piece counts and the game code. The record is read whole into a copy first and
// applied only when every field is a number in the range a state file accepts and the seat
// and piece counts agree with the active seats and the pieces option; false, with nothing
// changed, otherwise. The client keeps its own address of the administrator
// (DireccionIP of seat 4) and all its other settings.
bool SacaConfiguracionRed();
