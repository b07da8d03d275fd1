#pragma once
// Move records: the record of one move, the game's array of them, the move kinds and result
// codes, the current move being decided and the computer's chosen move.
#include <vector>

#include "base/Tipos.h"

// One move of the game; every field 16-bit, in this order (the state files store them so).
struct Jugada {
    Entero Jugador;         // seat whose piece moves (kind 6: the victim; kind 7: the dragged)
    Entero JugadorEnTurno;  // 0, or the capturer (kind 6) or the seat in turn (kind 7)
    Entero Dado1;
    Entero Dado2;        // 0 with one die
    Entero Pasos;        // squares counted
    Entero Tipo;         // move kind, below
    Entero Ficha;        // piece 1..8, 0 when no piece moves
    Entero IndiceValor;  // index in ValoresContar of the value counted
    Entero CasillaOrigen;
    Entero CasillaDestino;
    Entero NumDobles;     // 0..2 (a third six or double is stored as 0)
    Entero InicioTirada;  // 1 when the move begins a throw or is a manual move
    Entero Suceso;        // result code, below
};

// Move kinds (TipoJugada, Jugada.Tipo).
inline constexpr Entero TipoNinguno = 0;           // nothing decided yet
inline constexpr Entero TipoNoPuede = 1;           // cannot move the value
inline constexpr Entero TipoNoPuedeEnEspera = 2;   // cannot move, every piece in the box
inline constexpr Entero TipoCuentaTirada = 3;      // counts the undivided value
inline constexpr Entero TipoCuentaValor = 4;       // counts one split value
inline constexpr Entero TipoBono = 5;              // counts a bonus, 20 or 10
inline constexpr Entero TipoComida = 6;            // a captured piece goes to its box
inline constexpr Entero TipoManual = 7;            // a piece moved by hand
inline constexpr Entero TipoSaleDoblePrimera = 8;  // first of two pieces leaving together
inline constexpr Entero TipoSaleDobleSegunda = 9;  // second of them (uses up the throw)
inline constexpr Entero TipoSaleContando = 10;     // first piece leaves counting the throw
inline constexpr Entero TipoDevuelta = 11;         // sent back after a third six or double

// Result codes (Jugada.Suceso).
inline constexpr Entero SucesoNada = 0;
inline constexpr Entero SucesoCaptura = 1;
inline constexpr Entero SucesoAbreBarrera = 2;
inline constexpr Entero SucesoSaleASalida = 3;  // leaves the box onto its start square
inline constexpr Entero SucesoSaleAOtra = 4;    // leaves the box onto another square
inline constexpr Entero SucesoLlegaCasa = 5;
inline constexpr Entero SucesoSalidaObligatoria = 6;

// The kinds that move a piece by a counted value (not a pass, a capture, a move by hand or a
// penalty): the only ones GrabaJugada works a result code out for.
bool EsJugadaContada(Entero tipo);

// ---- The game's records (owner: this file; made anew by a new game and by every decode;
// GrabaJugada appends) ------------------------------------------------------------------------
// Record k is move k; element 0 stays empty. The upper bound is size() - 1 and grows in steps
// of 40, which the state files and the recorder observe.
extern std::vector<Jugada> Jugadas;
inline constexpr int PasoJugadas = 40;
// The highest move number a state record can carry: its field has four digits. A step of the
// turn loop may record two moves (its own and a captured piece's), and the position stored
// after them carries the number of the step to come, one more; so a new step, or a manual
// move before a throw, is taken only while CabeOtraJugada holds; the game ends when it fails.
inline constexpr Entero MaxJugadas = 9999;
bool CabeOtraJugada();
// Makes Jugadas anew with bounds 0..limite, every record empty.
void DimensionaJugadas(int limite);
inline int LimiteJugadas() { return static_cast<int>(Jugadas.size()) - 1; }

// Index of the move being played: records 1..NumJugadas-1 are done; GrabaJugada stores at
// NumJugadas. Owner: the turn loop (also the recorder, manual moving, state decode).
extern Entero NumJugadas;
// Consecutive sixes or doubles of the seat in turn. Owner: the turn loop.
extern Entero NumDobles;

// ---- Current move (written by whoever decides the move; read by GrabaJugada, execution and
// the network; each keeps its last value between moves) -------------------------------------
extern Entero Dado1;
extern Entero Dado2;        // 0 with one die
extern Entero PasosJugada;  // squares the move counts
extern Entero TipoJugada;
extern Entero FichaJugada;  // 0 for none
extern Entero IndiceValor;  // index in ValoresContar of the value counted
extern Entero CasillaOrigen;
extern Entero CasillaDestino;

// The computer's choice for the seat in turn (its own move, the tutor's suggestion, or the
// only possible move). Owner: the computer player (EligeJugada).
struct Eleccion {
    Entero Ficha;
    Entero Pasos;
    Entero IndiceValor;
    Entero CasillaOrigen;
    Entero CasillaDestino;
    Entero Tipo;  // 3 or 4 for a count; 8, 9 or 10 for the special exits
};
extern Eleccion JugadaElegida;

// ---- Read by GrabaJugada, written elsewhere --------------------------------------------------
// The next step of the turn begins with a throw (flag). Owner: the turn loop.
extern Entero NuevaTirada;
// Seat in turn when manual moving was switched on. Owner: manual moving (table input).
extern Entero JugadorManual;
// Piece code of the piece the last executed move captured. Owner: move execution.
extern Entero FichaComida;

// Stores the current move as record NumJugadas (growing Jugadas when needed), decides its
// result code and has the recorder describe it. Runs before the move is executed: the
// capture test looks at the destination as it was.
void GrabaJugada();
// Makes JugadaElegida the current move.
void AsignaJugadaElegida();
