#pragma once
// The one check of a position: the board (Tablero), the pieces' squares (Posicion) and the
// counts (FichasEspera, FichasCasa, PrimeraEnEspera) must tell the same story. A decode runs
// it on the record it read before applying it; Debug and sanitizer builds also run it on the
// shared data after every executed move and every decode (VerificaPosicion), so whole games
// under the tests exercise it.
#include <string>

#include "base/Tipos.h"
#include "engine/Tablero.h"

// A position to check, wherever it is kept: the shared data or a decoded record.
struct VistaPosicion {
    const Entero (*Tablero)[NumRanuras + 1];   // squares 0..NumCasillas
    const Entero (*Posicion)[NumFichasMax + 1];  // seats 0..NumJugadoresMax
    const Entero* FichasEspera;
    const Entero* FichasCasa;
    const Entero* PrimeraEnEspera;
    Entero NumFichas;
};

// What is asked of the position besides its shape (packed slots, real piece codes standing
// once, no piece on a home square, a third piece only on its own start square, every piece on
// its own path).
struct AlcanceComprobacion {
    // A game is being played: the pieces beyond NumFichas stand nowhere on the board, and the
    // board, the squares and the counts agree. Without a game the board may still show the end
    // of an earlier game played with more pieces.
    bool enPartida = true;
    // The lowest piece in the box is the one PrimeraEnEspera names. The computer's snapshots
    // keep it as the real position had it: a simulated move does not change it.
    bool conPrimera = true;
};

// The shared data as a position.
VistaPosicion PosicionActual();

// Empty when the position is consistent; otherwise the first fault found, in words.
std::string CompruebaPosicion(const VistaPosicion& v, AlcanceComprobacion alcance = {});
// The shared data, as in a game.
std::string CompruebaPosicion();

// Debug and sanitizer builds: ends the program with the fault and `donde` when the shared data
// are not consistent. Nothing in other builds.
#ifdef NDEBUG
inline void VerificaPosicion(const char* /*donde*/, AlcanceComprobacion /*alcance*/ = {}) {}
#else
void VerificaPosicion(const char* donde, AlcanceComprobacion alcance = {});
#endif
