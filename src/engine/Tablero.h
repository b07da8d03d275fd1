#pragma once
// The board model: seat and square numbering, the fixed tables, occupancy and piece
// positions, the seats' settings and the walks along a seat's path and the turn order.
//
// Squares: 0 the waiting box; 1-68 the ring; 69-76, 77-84, 85-92, 93-100 the home stretches
// of seats 4, 3, 2, 1 (the last square of each is that seat's home). Seats are 1 to 4;
// every per-seat array keeps an unused element 0.
#include <string>

#include "base/Tipos.h"

inline constexpr Entero NumJugadoresMax = 4;
inline constexpr Entero NumFichasMax = 8;
inline constexpr Entero NumCasillas = 100;
inline constexpr Entero NumCasillasAnillo = 68;
inline constexpr Entero NumRanuras = 3;
// Squares from a seat's start square to its home square.
inline constexpr Entero LongitudRecorrido = 71;

// ---- Fixed tables (owner: this file; never change during the run) -----------------------
extern const Entero CasillaSalida[5];   // start square: 56, 39, 22, 5
extern const Entero CasillaEntrada[5];  // last ring square before the home stretch: 51, 34, 17, 68
extern const Entero CasillaCasa[5];     // home square: 100, 92, 84, 76
extern const Entero Companero[5];       // partner in pairs play: 3, 4, 1, 2

// ---- Options the derived values follow ----------------------------------------------------
// Direction of play: 1 "Directo" (1, 2, 3, 4), 2 "Inverso". Written by the state record
// decode and the settings windows; read by CalculaSentido. Start value 2.
extern Entero SentidoJuego;
inline constexpr Entero SentidoDirecto = 1, SentidoInverso = 2;
// Step of the turn order, +1 or -1. Written only by CalculaSentido; read by the turn walks.
extern Entero Sentido;
// What a six counts with one die when the seat has no piece in its box: 7, 12 or 6.
// Written only by CalculaValorSeis (from ReglaSeis, engine/Valores.h); read by CalculaValores
// and CalculaProbabilidades.
extern Entero ValorSeis;

// Whoever gives SentidoJuego or ReglaSeis a value calls these (start-up, every decode of a
// state record, the settings message, the settings windows).
void CalculaSentido();
void CalculaValorSeis();

// ---- Occupancy and positions (owner: this file; written by new game, state decode, move
// execution, the computer's look-ahead and manual moving) ------------------------------------
// Tablero[c][s]: piece code (seat * 10 + piece) in slot s = 1..3 of square c, 0 empty.
// Invariant: slots packed from 1; square 0, slot 0 and the home squares stay empty; at rest a
// square holds at most two pieces (a third only while a capture on a start square is pending).
extern Entero Tablero[NumCasillas + 1][NumRanuras + 1];
// Posicion[j][f]: square of piece f of seat j: 0 in the box, CasillaCasa[j] at home.
extern Entero Posicion[NumJugadoresMax + 1][NumFichasMax + 1];
extern Entero FichasEspera[NumJugadoresMax + 1];     // pieces in the box, 0..NumFichas
extern Entero FichasCasa[NumJugadoresMax + 1];       // pieces at home, 0..NumFichas
extern Entero PrimeraEnEspera[NumJugadoresMax + 1];  // lowest piece number in the box
// Pieces per seat, 4 or 8 (4 * SelFichas). Written by new game and state decode.
extern Entero NumFichas;
// Seat in turn, 1 to 4. Written by the turn loop, the recorder, manual moving, state decode.
extern Entero Turno;

// ---- Player settings per seat (owner: this file; edited by the settings window, stored by
// the state record, taken from the administrator's settings message on a client) ------------
// Start values are the start-up defaults, AsientosPorDefecto.
extern std::string NombreJugador[5];  // at most 9 characters, Windows-1252
extern Entero EstadoJugador[5];       // 1 active, 2 not playing
extern Entero ControlJugador[5];      // 1 person here, 2 computer, 3 remote
extern Entero CaracterJugador[5];     // 1 conservative, 2 normal, 3 aggressive
extern Entero NivelJugador[5];        // 0..100
extern std::string DireccionIP[5];    // at most 15 characters

inline constexpr Entero EstadoActivado = 1;
inline constexpr Entero EstadoDesactivado = 2;

inline constexpr Entero ControlPersona = 1;
inline constexpr Entero ControlOrdenador = 2;
inline constexpr Entero ControlRemoto = 3;
inline constexpr Entero CaracterConservador = 1, CaracterNormal = 2, CaracterAgresivo = 3;

// The start-up settings of a seat: the one place their values are written. The seat arrays
// above start with them and PonValoresPorDefecto (engine/FicherosEstado.h) puts them back.
// Element 0 is no seat.
struct AjustesAsiento {
    const char* Nombre;
    Entero Estado, Control, Caracter, Nivel;
};
inline constexpr AjustesAsiento AsientosPorDefecto[NumJugadoresMax + 1] = {
    {"", 0, 0, 0, 0},
    {"Alira", EstadoActivado, ControlOrdenador, CaracterNormal, 50},
    {"Tobal", EstadoActivado, ControlOrdenador, CaracterNormal, 50},
    {"Nelia", EstadoActivado, ControlOrdenador, CaracterNormal, 50},
    {"Orso", EstadoActivado, ControlPersona, CaracterNormal, 50},
};

// A seat number, 1..NumJugadoresMax.
constexpr bool EsAsiento(Entero j) { return j >= 1 && j <= NumJugadoresMax; }

// Piece codes.
constexpr Entero CodigoFicha(Entero jugador, Entero ficha) {
    return static_cast<Entero>(jugador * 10 + ficha);
}
constexpr Entero JugadorDeCodigo(Entero codigo) { return static_cast<Entero>(codigo / 10); }
constexpr Entero FichaDeCodigo(Entero codigo) { return static_cast<Entero>(codigo % 10); }

// ---- Walks -------------------------------------------------------------------------------
// Square reached from `casilla` after `pasos` single steps along seat `jugador`'s path; fewer
// than 1 step returns the square. The walk does not stop at the home square (101 and beyond,
// or on into another seat's stretch): only a refused move ever asks for that.
Entero AvanzaCasillas(Entero jugador, Entero pasos, Entero casilla);
// Moves `jugador` to the next active seat in the turn order. With no active seat it comes back
// to where it started after four steps.
void SiguienteJugador(Entero& jugador);
// Moves Turno to the previous active seat.
void JugadorAnterior();
bool EsSeguro(Entero casilla);
// Squares piece `ficha` of `jugador` has travelled from the start square: 0 in the box and on
// the start square, 71 at home; 0 for a square that is not on the seat's path.
Entero CasillasRecorridas(Entero jugador, Entero ficha);
// The box, or a square of the seat's own path from its start square to its home square.
bool EnRecorrido(Entero jugador, Entero casilla);
// One of the four home squares, where pieces are counted but never stand in a slot.
bool EsUnaCasa(Entero casilla);

// ---- Captures --------------------------------------------------------------------------------
// The slot of `casilla` whose piece a capture by `jugador` takes: the highest one holding a
// piece of another seat; 0 when there is none. `casilla` must be a board square.
inline Entero RanuraVictima(Entero casilla, Entero jugador) {
    for (Entero s = NumRanuras; s >= 1; --s) {
        const Entero codigo = Tablero[casilla][s];
        if (codigo != 0 && JugadorDeCodigo(codigo) != jugador) return s;
    }
    return 0;
}
// The code of that piece, 0 when there is none.
inline Entero VictimaEn(Entero casilla, Entero jugador) {
    const Entero s = RanuraVictima(casilla, jugador);
    return s == 0 ? 0 : Tablero[casilla][s];
}

// ---- Slot bookkeeping (keeps the slots packed) --------------------------------------------
// Puts `codigo` into the first empty slot of `casilla`; false when the square is full or is
// not a board square (0, a home square, out of range): nothing is stored then.
bool PonFichaEnCasilla(Entero casilla, Entero codigo);
// Takes `codigo` out of `casilla`, moving the pieces above it down one slot; false when it
// is not there.
bool QuitaFichaDeCasilla(Entero casilla, Entero codigo);
