#pragma once
// General options and game fields of the state record that no other concern owns: what the
// settings file carries besides the board, the seats and the rule options.
//
// Written by the state-record decode, the start-up defaults and the settings windows (and,
// where noted, the game itself); read by every layer. Start values are the start-up defaults.
#include <string>

#include "base/Tipos.h"
#include "engine/EstadoRed.h"

// ---- General options -------------------------------------------------------------------------
// Pause between moves (flag): the turn loop waits for a click before each local throw.
extern Entero PausaJugadas;
// Sounds are played (flag).
extern Entero SonidoActivo;
// The tutor points at the computer's choice for a person by itself (flag).
extern Entero TutorAutomatico;
// Game speed 0..100; every wait is scaled by it (50 is the middle speed).
extern Entero VelocidadJuego;
// Colour rotation 0..3: how far the seat colours are turned on the table.
extern Entero GiroColores;

// ---- Game fields -------------------------------------------------------------------------------
// A game is in progress (flag). Written by the turn loop (start and clean-up) and by decodes.
extern Entero PartidaEnCurso;
// Active seats, 2..4. Kept equal to the seats with EstadoJugador 1 by whoever changes a
// seat's state, by every decode and by the defaults (see CuentaJugadoresActivos).
extern Entero NumJugadores;
// Four characters: the code of the last network game an administrator drew, or four NUL
// characters while none was ever drawn. Written by the new game and decodes; carried from run
// to run by the settings file.
extern std::string CodigoPartida;

// The start-up general options and game flag: the one place their values are written. The
// variables above and JugarEnRed and ModoRed (engine/EstadoRed.h) start with them;
// PonValoresPorDefecto (engine/FicherosEstado.h) puts them back.
struct AjustesGenerales {
    Entero PausaJugadas, SonidoActivo, TutorAutomatico, VelocidadJuego;
    Entero JugarEnRed, ModoRed;
    Entero PartidaEnCurso;
};
inline constexpr AjustesGenerales AjustesPorDefecto = {
    .PausaJugadas = Verdadero,
    .SonidoActivo = Verdadero,
    .TutorAutomatico = Verdadero,
    .VelocidadJuego = 50,
    .JugarEnRed = Falso,
    .ModoRed = ClienteRed,
    .PartidaEnCurso = Falso,
};

// Seats with EstadoJugador 1 (Activado).
Entero CuentaJugadoresActivos();
