#pragma once
// The computer player's choice: the forced exits, the look-ahead over every order of the
// values left and every piece that can play them, and the choice of the best path. It runs
// before every move decided at this machine, a person's too: the choice is the computer's
// move, the tutor's suggestion or the only possible move, and the summary flags drive the
// count-choice panel and the guidance line.
#include <cstdint>
#include <vector>

#include "base/Tipos.h"

// ---- Results (owner: this file; written by EligeJugada, read by the turn loop, the
// count-choice panel and the statistics window). JugadaElegida (engine/Jugadas.h) and
// ObligadoDesglosar, SacarObligatorio (engine/Reglas.h) are written here too. ---------------
// First moves of the candidates: 0 none possible, 1 all with one piece, 99 with several; 1
// for a forced move.
extern Entero FichasParaContar;
// First moves of the candidates: 0 none possible, 1 all count one value, 99 several; 1 for a
// forced move.
extern Entero ValoresParaContar;
// Some possible first move takes a piece out of the box (flag).
extern Entero PuedeSacar;
// Two-piece entry: none, the first piece is leaving (kind 8), the second is pending (set by
// the follow-up, which also sets PasosJugada 5); back to none with the second (kind 9) and at
// every throw. The two values past none are the numbers of the pieces that leave.
inline constexpr Entero SinSalidaDoble = 0, SaleLaPrimera = 1, FaltaLaSegunda = 2;
extern Entero SalidaDosFichas;
// Searches of this game cut by the time bound; 0 at start-up and at every new game.
extern Entero CuentaDemoras;

// ---- Working values of the look-ahead (owner: this file) ------------------------------------
// Bonus count pending on the path being built: 20 after a capture that earns it, 10 after an
// arrival home, else 0. Set by every SimulaMovimiento.
extern Entero ValorPendiente;
// Seat of the piece the last simulated move captured, 0 for none.
extern Entero JugadorComido;

// A scored path as the choice sees it: its score and its first move.
struct CandidatoBusqueda {
    float Puntos;
    Entero Ficha;
    Entero Valor;
};

// What the last search did, for the benchmark and the tests: value sequences searched, paths
// scored (each a candidate; a path that repeats the undivided move is not scored), whether the
// time bound cut it, and the candidates in the order they were scored. Reset by every
// EligeJugada.
struct ResumenBusqueda {
    long Secuencias = 0;
    long Caminos = 0;
    bool Cortada = false;
    std::vector<CandidatoBusqueda> Candidatos;
};
extern ResumenBusqueda UltimaBusqueda;

// The longest the search goes on: it stops before the next sequence once this is passed.
inline constexpr std::int64_t LimiteBusquedaMs = 40000;

// Decides the move of the seat in turn for the values the throw (or a bonus count) still
// offers; writes JugadaElegida and the flags above. The real position stands again when it
// returns, and no snapshot file of its own is left in the working folder.
void EligeJugada();

// The exits the rules force (the two-piece entry, the first piece leaving counting, the
// compulsory exit): when one applies it is written to JugadaElegida with its flags and the
// result is true; otherwise the search decides. The first stage of EligeJugada; the
// benchmark's simple movers follow the same rules through it.
bool DecideSalidaForzada();

// Plays one move of piece `ficha` of the seat in turn from `origen` to `destino` on the board
// model only (board, squares, box and home counts, ValorPendiente, JugadorComido); the
// throw's values and PrimeraEnEspera stay as they are.
void SimulaMovimiento(Entero origen, Entero destino, Entero ficha);
