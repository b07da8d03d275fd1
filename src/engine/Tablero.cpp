/*
 * Holds the board state and seat settings as globals, with the walks along a seat's path and along
 * the turn order. Paso alone knows how a path wraps and turns into its home stretch; the distance
 * count and the path table are built on it. The slot functions change Tablero only, so a caller
 * must keep Posicion and the per-seat counts in step itself. Sentido and ValorSeis are derived and
 * go stale unless recalculated after their option changes.
 */
#include "engine/Tablero.h"

#include <array>

#include "engine/Valores.h"

const Entero CasillaSalida[5] = {0, 56, 39, 22, 5};
const Entero CasillaEntrada[5] = {0, 51, 34, 17, 68};
const Entero CasillaCasa[5] = {0, 100, 92, 84, 76};
const Entero Companero[5] = {0, 3, 4, 1, 2};

namespace {

// Used by the start values and by the recalculations, so that the two cannot disagree.
constexpr Entero PasoDeSentido(Entero sentidoJuego) {
    return sentidoJuego == SentidoDirecto ? 1 : -1;
}

// Any code other than twelve or none, even an unknown one, gives 7.
constexpr Entero ValorDeSeis(Entero reglaSeis) {
    switch (reglaSeis) {
        case ReglaSeisDoce:
            return 12;
        case ReglaSeisNinguna:
            return 6;
        default:
            return 7;
    }
}

constexpr Entero FichasIniciales = FichasDeSeleccion(NormasPorDefecto.Reglas.SelFichas);
constexpr const AjustesAsiento (&Asiento)[NumJugadoresMax + 1] = AsientosPorDefecto;

}  // namespace

Entero SentidoJuego = NormasPorDefecto.SentidoJuego;
Entero Sentido = PasoDeSentido(NormasPorDefecto.SentidoJuego);
Entero ValorSeis = ValorDeSeis(NormasPorDefecto.Reglas.ReglaSeis);

Entero Tablero[NumCasillas + 1][NumRanuras + 1] = {};
Entero Posicion[NumJugadoresMax + 1][NumFichasMax + 1] = {};
// These start values must agree with the empty Tablero and Posicion: each seat has every piece in
// its box, so the lowest waiting number is 1.
Entero FichasEspera[NumJugadoresMax + 1] = {0, FichasIniciales, FichasIniciales, FichasIniciales,
                                            FichasIniciales};
Entero FichasCasa[NumJugadoresMax + 1] = {};
Entero PrimeraEnEspera[NumJugadoresMax + 1] = {0, 1, 1, 1, 1};
Entero NumFichas = FichasIniciales;
Entero Turno = 1;

std::string NombreJugador[5] = {Asiento[0].Nombre, Asiento[1].Nombre, Asiento[2].Nombre,
                                Asiento[3].Nombre, Asiento[4].Nombre};
Entero EstadoJugador[5] = {Asiento[0].Estado, Asiento[1].Estado, Asiento[2].Estado,
                           Asiento[3].Estado, Asiento[4].Estado};
Entero ControlJugador[5] = {Asiento[0].Control, Asiento[1].Control, Asiento[2].Control,
                            Asiento[3].Control, Asiento[4].Control};
Entero CaracterJugador[5] = {Asiento[0].Caracter, Asiento[1].Caracter, Asiento[2].Caracter,
                             Asiento[3].Caracter, Asiento[4].Caracter};
Entero NivelJugador[5] = {Asiento[0].Nivel, Asiento[1].Nivel, Asiento[2].Nivel, Asiento[3].Nivel,
                          Asiento[4].Nivel};
std::string DireccionIP[5];

namespace {

// One step along the seat's path.
inline Entero Paso(Entero jugador, Entero casilla) {
    ++casilla;
    // The ring wraps from 68 to 1, except for seat 4, whose stretch begins at 69 and needs no
    // jump. Seat 1 goes from 51 to 93, because 52 is replaced by 100 - 7.
    if (casilla == NumCasillasAnillo + 1 && jugador != 4) return 1;
    if (casilla == CasillaEntrada[jugador] + 1 && jugador != 4) return CasillaCasa[jugador] - 7;
    return casilla;
}

// Any seat value wraps into 1..4, so a turn read unchecked from a file cannot index outside
// the seat arrays.
inline Entero Envuelve(int jugador) { return static_cast<Entero>(((jugador - 1) % 4 + 4) % 4 + 1); }

void Camina(Entero& jugador, Entero paso) {
    Entero inicio = jugador;
    // Four steps visit the other three seats and then the start itself, so a lone active seat gets
    // the turn again. From seat 1 with step -1 the order is 4, 3, 2, 1.
    for (int i = 0; i < NumJugadoresMax; ++i) {
        jugador = Envuelve(jugador + paso);
        if (EstadoJugador[jugador] != EstadoDesactivado) return;
    }
    jugador = Envuelve(inicio);
}

}  // namespace

void CalculaSentido() { Sentido = PasoDeSentido(SentidoJuego); }

void CalculaValorSeis() { ValorSeis = ValorDeSeis(ReglaSeis); }

Entero AvanzaCasillas(Entero jugador, Entero pasos, Entero casilla) {
    for (Entero k = 0; k < pasos; ++k) casilla = Paso(jugador, casilla);
    return casilla;
}

void SiguienteJugador(Entero& jugador) { Camina(jugador, Sentido); }

// The negated step undoes SiguienteJugador as long as Sentido and the active seats have not
// changed in between.
void JugadorAnterior() { Camina(Turno, static_cast<Entero>(-Sentido)); }

bool EsSeguro(Entero casilla) {
    switch (casilla) {
        case 5:
        case 12:
        case 17:
        case 22:
        case 29:
        case 34:
        case 39:
        case 46:
        case 51:
        case 56:
        case 63:
        case 68:
            return true;
        default:
            return false;
    }
}

Entero CasillasRecorridas(Entero jugador, Entero ficha) {
    Entero destino = Posicion[jugador][ficha];
    if (destino == 0) return 0;
    // Walks from the start square until it meets the piece. Seat 1 on square 3 gives 15: 12 steps
    // from 56 to 68, then 3 more.
    Entero casilla = CasillaSalida[jugador];
    // The path is 71 steps long; a square it never reaches counts as not travelled.
    for (Entero cuenta = 0; cuenta <= LongitudRecorrido; ++cuenta) {
        if (casilla == destino) return cuenta;
        casilla = Paso(jugador, casilla);
    }
    return 0;
}

// The paths are fixed: they are walked once, not for every piece of every check or load.
bool EnRecorrido(Entero jugador, Entero casilla) {
    static const auto recorridos = [] {
        std::array<std::array<bool, NumCasillas + 1>, NumJugadoresMax + 1> r{};
        for (Entero j = 1; j <= NumJugadoresMax; ++j) {
            r[j][0] = true;
            Entero c = CasillaSalida[j];
            // The advance after the last store goes one past home (101 for seat 1) and is never
            // used as an index.
            for (Entero k = 0; k <= LongitudRecorrido; ++k, c = AvanzaCasillas(j, 1, c))
                r[j][c] = true;
        }
        return r;
    }();
    // The range test must come first because it guards the index; jugador is not tested and must
    // already be a seat number.
    return casilla >= 0 && casilla <= NumCasillas && recorridos[jugador][casilla];
}

bool EsUnaCasa(Entero casilla) {
    for (Entero j = 1; j <= NumJugadoresMax; ++j)
        if (CasillaCasa[j] == casilla) return true;
    return false;
}

bool PonFichaEnCasilla(Entero casilla, Entero codigo) {
    if (casilla < 1 || casilla > NumCasillas) return false;
    if (EsUnaCasa(casilla)) return false;
    for (Entero s = 1; s <= NumRanuras; ++s) {
        if (Tablero[casilla][s] == 0) {
            Tablero[casilla][s] = codigo;
            return true;
        }
    }
    return false;
}

bool QuitaFichaDeCasilla(Entero casilla, Entero codigo) {
    if (casilla < 1 || casilla > NumCasillas) return false;
    for (Entero s = 1; s <= NumRanuras; ++s) {
        if (Tablero[casilla][s] != codigo) continue;
        // Closing the gap keeps the slots packed: taking 11 out of 11, 23, 0 leaves 23, 0, 0.
        for (Entero t = s; t < NumRanuras; ++t) Tablero[casilla][t] = Tablero[casilla][t + 1];
        Tablero[casilla][NumRanuras] = 0;
        return true;
    }
    return false;
}
