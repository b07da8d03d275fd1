/*
 * Checks a position in layers and returns the first fault as text, or an empty string. The piece
 * count and each piece's path are tested first, then the board by itself, then each seat's squares
 * and counts against the board, and last the board back against the squares. The order matters,
 * because later stages use as array indexes the squares and piece codes that earlier ones have
 * accepted. The tables are only read through the pointers in the view, so a decoded record and the
 * shared data take the same route.
 */
#include "engine/Invariantes.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Texto(int n) { return std::to_string(n); }
std::string EnCasilla(Entero c) { return "casilla " + Texto(c) + ": "; }

// The words are only put together for a fault: a decode of the computer's snapshots runs
// this thousands of times per move.
std::string CompruebaTablero(const VistaPosicion& v, Entero fichasPorJugador) {
    for (Entero s = 0; s <= NumRanuras; ++s)
        if (v.Tablero[0][s] != 0) return "la caja (casilla 0) tiene fichas en el tablero";
    // Marks the pieces already met, so the same code on two squares is caught at the second.
    bool vista[NumJugadoresMax + 1][NumFichasMax + 1] = {};
    for (Entero c = 1; c <= NumCasillas; ++c) {
        if (v.Tablero[c][0] != 0) return EnCasilla(c) + "ranura 0 ocupada";
        // Set at the first empty slot; a code in slot 2 with slot 1 empty is then a fault.
        bool hueco = false;
        for (Entero s = 1; s <= NumRanuras; ++s) {
            const Entero codigo = v.Tablero[c][s];
            if (codigo == 0) {
                hueco = true;
                continue;
            }
            if (hueco) return EnCasilla(c) + "ranura " + Texto(s) + " tras una vacia";
            if (EsUnaCasa(c)) return EnCasilla(c) + "una casa no guarda fichas";
            const Entero j = JugadorDeCodigo(codigo);
            const Entero f = FichaDeCodigo(codigo);
            // This test must precede the use of vista, which j and f index directly.
            if (!EsAsiento(j) || f < 1 || f > fichasPorJugador)
                return EnCasilla(c) + "codigo " + Texto(codigo) + " no es una ficha";
            if (vista[j][f]) return EnCasilla(c) + "ficha repetida " + Texto(codigo);
            vista[j][f] = true;
            // A third piece only waits on its own start square for the capture its entry made.
            if (s == 3 && CasillaSalida[j] != c)
                return EnCasilla(c) + "tres fichas fuera de una salida";
        }
    }
    return {};
}

// Walks the seat's pieces and recounts box and home from Posicion, then compares the stored
// counts. Needs squares already accepted by the path test, since c indexes Tablero directly.
std::string CompruebaJugador(const VistaPosicion& v, Entero j, bool conPrimera) {
    auto quien = [j] { return "jugador " + Texto(j) + ": "; };
    Entero enEspera = 0, enCasa = 0, primera = 0;
    for (Entero f = 1; f <= v.NumFichas; ++f) {
        const Entero c = v.Posicion[j][f];
        if (c == 0) {
            // Pieces are visited in ascending order, so the first one found in the box is the
            // lowest: with 2 and 4 waiting, primera is 2.
            if (enEspera++ == 0) primera = f;
            continue;
        }
        if (c == CasillaCasa[j]) {
            ++enCasa;
            continue;
        }
        Entero veces = 0;
        for (Entero s = 1; s <= NumRanuras; ++s)
            if (v.Tablero[c][s] == CodigoFicha(j, f)) ++veces;
        if (veces != 1)
            return quien() + "ficha " + Texto(f) + " en " + Texto(c) + ": figura " +
                   Texto(veces) + " veces en su casilla";
    }
    if (v.FichasEspera[j] != enEspera)
        return quien() + "FichasEspera " + Texto(v.FichasEspera[j]) + ", en la caja " +
               Texto(enEspera);
    if (v.FichasCasa[j] != enCasa)
        return quien() + "FichasCasa " + Texto(v.FichasCasa[j]) + ", en casa " + Texto(enCasa);
    if (conPrimera && enEspera > 0 && v.PrimeraEnEspera[j] != primera)
        return quien() + "PrimeraEnEspera " + Texto(v.PrimeraEnEspera[j]) +
               ", la primera en la caja " + Texto(primera);
    return {};
}

}  // namespace

VistaPosicion PosicionActual() {
    return {Tablero, Posicion, FichasEspera, FichasCasa, PrimeraEnEspera, NumFichas};
}

std::string CompruebaPosicion(const VistaPosicion& v, AlcanceComprobacion alcance) {
    if (v.NumFichas != 4 && v.NumFichas != 8) return "NumFichas " + Texto(v.NumFichas);
    for (Entero j = 1; j <= NumJugadoresMax; ++j)
        for (Entero f = 1; f <= NumFichasMax; ++f)
            if (!EnRecorrido(j, v.Posicion[j][f]))
                return "jugador " + Texto(j) + ": ficha " + Texto(f) + " en " +
                       Texto(v.Posicion[j][f]) + ": fuera de su recorrido";
    std::string fallo = CompruebaTablero(v, alcance.enPartida ? v.NumFichas : NumFichasMax);
    if (!fallo.empty() || !alcance.enPartida) return fallo;
    for (Entero j = 1; fallo.empty() && j <= NumJugadoresMax; ++j)
        fallo = CompruebaJugador(v, j, alcance.conPrimera);
    if (!fallo.empty()) return fallo;
    // Every code on the board is a piece whose square says it stands there.
    for (Entero c = 1; c <= NumCasillas; ++c)
        for (Entero s = 1; s <= NumRanuras; ++s) {
            const Entero codigo = v.Tablero[c][s];
            if (codigo == 0) continue;
            // Catches what the per-seat pass cannot: a piece whose square is 0 and is counted in
            // the box, yet whose code still stands on square 12. That pass never looks at the
            // board for a piece in the box.
            const Entero dice = v.Posicion[JugadorDeCodigo(codigo)][FichaDeCodigo(codigo)];
            if (dice != c)
                return EnCasilla(c) + "la ficha " + Texto(codigo) + " dice estar en " + Texto(dice);
        }
    return {};
}

std::string CompruebaPosicion() { return CompruebaPosicion(PosicionActual()); }

#ifndef NDEBUG
void VerificaPosicion(const char* donde, AlcanceComprobacion alcance) {
    const std::string fallo = CompruebaPosicion(PosicionActual(), alcance);
    if (fallo.empty()) return;
    std::fprintf(stderr, "posicion incoherente tras %s: %s\n", donde, fallo.c_str());
    std::abort();
}
#endif
