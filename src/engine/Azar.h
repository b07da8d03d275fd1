#pragma once
// The engine's one source of chance: the dice of every throw, the draw for the first seat and
// the game code of a network game all come from here, so a single seed replays a whole run.
//
// Written by: start-up (SiembraAzarArranque), the headless runner and tests (SiembraAzar,
// ProgramaTiradas). Read by: the throw and the new-game routine.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/Tipos.h"

// A uniform number in [0, 1).
double Aleatorio();

// Reseeds the generator; the same seed gives the same sequence.
void SiembraAzar(std::uint64_t semilla);
// Seeds from the clock (the generator is also seeded so before main).
void SiembraAzarReloj();
// What start-up does: the seed in the environment variable ZUDEN_SEMILLA when it holds one
// (so that a test can replay the program's dice), else the clock.
void SiembraAzarArranque();
// A seed written as a whole decimal number, digits only, that fits 64 bits; none otherwise.
std::optional<std::uint64_t> LeeSemilla(const char* texto);

// Throws queued here replace the settled values of the next throws, in order; the rolling
// frames still draw from the generator. Tests use it to play a scripted game.
void ProgramaTiradas(const std::vector<std::pair<Entero, Entero>>& tiradas);
// Takes the next queued throw; false when none is queued.
bool SiguienteTiradaProgramada(Entero& dado1, Entero& dado2);
// Forgets every queued throw.
void BorraTiradasProgramadas();
std::size_t TiradasProgramadasPendientes();
