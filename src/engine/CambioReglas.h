#pragma once
// The twelve rule options as one value, and how a change of them reaches a game in progress.
// A throw already made keeps the options it was thrown under until its values are used up:
// its count values, the legality of its moves and its bonuses were decided with them, and a
// follow-up move or an undone move recomputes them. A change made meanwhile therefore waits
// for the next throw.
#include <optional>

#include "base/Tipos.h"

struct OpcionesReglas {
    Entero ModoJuego, NumDados, SelFichas, ReglaSeis, PrimeraFicha, MetodoSalida, MetodoCuenta;
    Entero SalidaCondicionada, SalidaObligatoria, BonoComerSaliendo, BarreraEnSalida,
        BarreraEnSeguro;
    bool operator==(const OpcionesReglas&) const = default;
};

// The options in force now (engine/Valores.h).
OpcionesReglas TomaReglas();
// Puts them in force; ValorSeis follows ReglaSeis. NumFichas belongs to the game on the board
// and is left alone.
void PonReglas(const OpcionesReglas& reglas);

// A throw has been made and its values are still being counted: a person or another machine
// is choosing one of its moves, or a follow-up move of the same throw comes next.
bool TiradaEnMano();

// ---- Options waiting for the next throw (owner: this file). Set by CambiaReglasEnJuego while
// a throw is in hand; put in force by AplicaReglasPendientes, which the turn loop calls before
// each throw and at the end of a game, a new game before it starts and the exit before it saves;
// dropped by the load of a state file, whose options replace them. Empty at start-up. ---------
extern std::optional<OpcionesReglas> ReglasPendientes;

// The options as the next throw will see them: the waiting ones, or those in force.
OpcionesReglas ReglasVigentes();
// Gives the options these values: at once, or from the next throw on while a throw is in hand
// (the options in force stay as they are until then).
void CambiaReglasEnJuego(const OpcionesReglas& nuevas);
void AplicaReglasPendientes();
