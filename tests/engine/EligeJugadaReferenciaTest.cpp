// The computer's choice written a second time, step by step and with none of the game's short
// cuts: every scored path is played again from the real position, every square value asks
// every count of every piece and works its tables out afresh, every walk is counted square by
// square. Whole headless games under a spread of rules, levels and characters run the game's
// chooser, and before each of its choices this one: both must give the same move, the same
// flags and the same candidates with the same scores, to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "EscenarioEleccion.h"
#include "engine/Azar.h"
#include "engine/EligeJugada.h"
#include "engine/FicherosEstado.h"
#include "engine/Instantaneas.h"
#include "engine/Jugadas.h"
#include "engine/NuevaPartida.h"
#include "engine/Partida.h"
#include "engine/PartidaAutomatica.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

namespace {

namespace referencia {

// No square has this number, so casillaAux holding it excludes nothing in EvaluaPeligro.
constexpr Entero SinCasilla = 999;

// The reference keeps its own working values, so it cannot lean on the game's.
Entero pendiente = 0;
// Seat that lost a piece in the last Simula, or 0.
Entero comido = 0;
// Square EvaluaPeligro leaves out when it looks for captures. Puntua sets it to the first step's
// destination while it rates the real position, and back to SinCasilla for the final one.
Entero casillaAux = SinCasilla;
// Progress summed over all pieces: index 1 for the seat to move, index 2 for its partner. Elige
// fills it in pairs mode.
Entero pareja[3] = {};
// Result of the last EvaluaPeligro: expected gains minus expected losses, so a higher value is
// better for the mover despite the name.
float peligro = 0.0f;

bool Parejas() { return ModoJuego == ModoParejas; }
// A piece code is seat * 10 + piece: 23 is piece 3 of seat 2. An empty slot, 0, gives seat 0.
Entero AsientoDe(Entero codigo) { return static_cast<Entero>(codigo / 10); }

// Moves piece f of the seat in Turno from o to t on the game's own globals, without testing that
// the move is legal: t has to come from CalculaDestino on this same position. It overwrites
// pendiente with the bonus earned and comido with the seat captured. It does not undo anything;
// callers go back through a CopiaPartida.
void Simula(Entero o, Entero t, Entero f) {
    const Entero yo = Turno;
    const Entero codigo = static_cast<Entero>(yo * 10 + f);
    if (o != 0) {
        for (int s = 1; s <= 3; ++s) {
            if (Tablero[o][s] == codigo) {
                Tablero[o][s] = 0;
                break;
            }
        }
        // Closes the gap so that the slots stay filled from 1 up: with slot 1 emptied, slot 2
        // drops to 1 and then slot 3 to 2. EvaluaPeligro relies on this when it reads an empty
        // slot 2 as a piece standing alone.
        for (int s = 1; s <= 2; ++s) {
            if (Tablero[o][s] == 0 && Tablero[o][s + 1] != 0) {
                Tablero[o][s] = Tablero[o][s + 1];
                Tablero[o][s + 1] = 0;
            }
        }
    } else {
        --FichasEspera[yo];
    }
    pendiente = 0;
    comido = 0;
    // A piece that gets home is counted in FichasCasa and earns 10, but is not written to Tablero.
    if (t == CasillaCasa[yo]) {
        pendiente = 10;
        ++FichasCasa[yo];
    } else {
        int ranura = 0;
        for (int s = 1; s <= 3 && ranura == 0; ++s)
            if (Tablero[t][s] == 0) ranura = s;
        // Asked while t still holds its old pieces, before the mover is written there.
        if (HayFichaParaComer(yo, t)) {
            // A capture on the mover's own start square still happens when BonoComerSaliendo is
            // off; it just earns no 20.
            if (!(t == CasillaSalida[yo] && !BonoComerSaliendo)) pendiente = 20;
            // The victim is the highest slot held by another seat, and the mover takes that slot.
            // With 22 and 31 on the start square of seat 1, piece 31 goes back to the box, comido
            // is 3 and the mover lands in slot 2.
            for (int s = 3; s >= 1; --s) {
                const Entero v = Tablero[t][s];
                if (v == 0 || AsientoDe(v) == yo) continue;
                ranura = s;
                comido = AsientoDe(v);
                Posicion[comido][v % 10] = 0;
                ++FichasEspera[comido];
                break;
            }
        }
        if (ranura != 0) Tablero[t][ranura] = codigo;
    }
    Posicion[yo][f] = t;
}

// True if some piece of seat j could count a bonus of 20, taking `pieza` as already standing on
// `casilla` while the board itself stays as it is. The CalculaDestino calls reuse
// DestinoCalculado, so callers read their own destination first.
bool AlgunaCuentaVeinte(Entero j, Entero pieza, Entero casilla) {
    for (Entero k = 1; k <= NumFichas; ++k)
        if (CalculaDestino(j, 20, k == pieza ? casilla : Posicion[j][k])) return true;
    return false;
}

// Rates piece f of the mover as if on square s, in the position now on the board. `o` adds up what
// it could capture with each possible value and `p` what rivals could take from it, each weighted
// by the chance of the value in percent.
void EvaluaPeligro(Entero s, Entero f) {
    Entero yo = Turno;
    // The frequency and probability tables are shared by all seats. The mover's are used up in the
    // first loop, before the loop over rivals loads theirs.
    CalculaProbabilidades(yo);
    float o = 0.0f;
    float p = 0.0f;
    for (Entero v = 1; v <= MaxValor; ++v) {
        if (FrecValor[v] < 1) continue;
        if (!CalculaDestino(yo, v, s)) continue;
        // Copied at once, since AlgunaCuentaVeinte below calls CalculaDestino again.
        const Entero d = DestinoCalculado;
        if (d == casillaAux) continue;
        if (!HayFichaParaComer(yo, d)) continue;
        if (Parejas() && AsientoDe(Tablero[d][1]) == Companero[yo]) continue;
        Entero victima = Tablero[d][1];
        bool bono = true;
        // On the mover's own start square the victim is the highest slot of another seat, as in
        // Simula, and the 20 depends on BonoComerSaliendo. Elsewhere slot 1 is taken.
        if (d == CasillaSalida[yo]) {
            victima = 0;
            for (int r = 3; r >= 1 && victima == 0; --r)
                if (Tablero[d][r] != 0 && AsientoDe(Tablero[d][r]) != yo) victima = Tablero[d][r];
            bono = BonoComerSaliendo != 0;
        }
        // A capture is worth the squares the victim loses, plus 20 if the bonus could then be
        // counted. A victim 30 squares along with the bonus gives 50; at a 20 percent chance that
        // adds 10.
        Entero g = victima != 0 ? CasillasRecorridas(AsientoDe(victima), victima % 10) : 0;
        if (bono && AlgunaCuentaVeinte(yo, f, d)) g += 20;
        o = o + g * ProbValor[v] / 100;
    }

    bool salidaAjena = false;
    for (Entero j = 1; j <= 4; ++j) salidaAjena = salidaAjena || (j != yo && CasillaSalida[j] == s);
    // A piece can be taken when it is alone on a square that is not safe, or when it stands on
    // another seat's start square holding two pieces that are not both the mover's.
    const bool expuesta = (Tablero[s][2] == 0 && !EsSeguro(s)) ||
                          (salidaAjena && Tablero[s][1] != 0 && Tablero[s][2] != 0 &&
                           !(AsientoDe(Tablero[s][1]) == yo && AsientoDe(Tablero[s][2]) == yo));
    if (expuesta) {
        for (Entero j = 1; j <= 4; ++j) {
            if (EstadoJugador[j] != EstadoActivado || j == yo) continue;
            Entero jj = j;
            CalculaProbabilidades(jj);
            for (Entero k = 1; k <= NumFichas; ++k) {
                for (Entero v = 1; v <= MaxValor; ++v) {
                    if (FrecValor[v] < 1) continue;
                    if (!CalculaDestino(j, v, Posicion[j][k]) || DestinoCalculado != s) continue;
                    // What would be lost is the mover's own progress with f, plus the 20 the rival
                    // could count after the capture.
                    Entero g = CasillasRecorridas(yo, f);
                    bool posible = false;
                    if (!(s == CasillaSalida[j] && !BonoComerSaliendo) &&
                        AlgunaCuentaVeinte(j, k, s)) {
                        g += 20;
                        posible = true;
                    }
                    // A partner able to reach the square is no danger. If the mover's side of the
                    // pair has less than 0.8 of the partner's progress and the partner could count
                    // the 20, the difference counts as a gain: with 40 against 100 at 20 percent,
                    // 60 * 20 / 100 adds 12.
                    if (!(Parejas() && j == Companero[yo])) {
                        p = p + g * ProbValor[v] / 100;
                    } else {
                        float r = 0.0f;
                        // The ratio stays 0 when the partner has no progress, which avoids
                        // dividing by zero.
                        if (pareja[2] != 0) r = static_cast<float>(pareja[1]) / pareja[2];
                        if (r < 0.8 && posible)
                            o = o + (pareja[2] - pareja[1]) * ProbValor[v] / 100;
                    }
                }
            }
        }
    }
    peligro = o - p;
}

// Squares travelled by the mover, and by its partner in pairs mode, minus those of the other
// seats. A capture raises it too, because the victim's progress drops out.
int Balance() {
    const Entero yo = Turno;
    int b = 0;
    for (Entero j = 1; j <= 4; ++j)
        for (Entero f = 1; f <= NumFichas; ++f) {
            const int cr = CasillasRecorridas(j, f);
            b += (j == yo || (Parejas() && j == Companero[yo])) ? cr : -cr;
        }
    return b;
}

// One level of the search: the value counted, the piece that counted it and where it stood, how
// many values of the sequence were used up by then, and the seat captured.
struct Paso {
    Entero valor = 0, ficha = 0, origen = 0, posicion = 0, comido = 0;
};

// Scores steps 1 to d of `pila`. It must be entered with the path already played on the board and
// it leaves the real position there, so the search has to restore its own snapshot before trying
// another piece.
float Puntua(const std::vector<Paso>& pila, int d, const CopiaPartida& real, int balanceAntes,
             bool bonoPerdido) {
    const Entero yo = Turno;
    // Read before Repone, while the board still shows the end of the path.
    const int balanceDespues = Balance();
    real.Repone();

    // These sums are taken on the real position, before any step. A piece that moves twice
    // therefore adds its starting progress twice to `suma`.
    int suma = 0, seguridad = 0, companeros = 0;
    bool sale = false;
    for (int i = 1; i <= d; ++i) {
        const Paso& x = pila[i];
        suma += CasillasRecorridas(yo, x.ficha);
        // Leaving the box, a safe square or the last seven squares before home costs one, and
        // arriving on a safe square or in that stretch gives it back. With home at 100 the stretch
        // starts at 93.
        if (x.origen == 0 || EsSeguro(x.origen) || x.origen >= CasillaCasa[yo] - 7) --seguridad;
        const Entero t = AvanzaCasillas(yo, x.valor, x.origen);
        if (EsSeguro(t) || t >= CasillaCasa[yo] - 7) ++seguridad;
        if (x.origen == 0) sale = true;
        // A count past the home square (the 1 and 1 exception) reaches no board square.
        if (Parejas() && t <= NumCasillas && HayFichaParaComer(yo, t))
            for (int r = 3; r >= 1; --r)
                if (Tablero[t][r] != 0 && AsientoDe(Tablero[t][r]) == Companero[yo]) ++companeros;
    }

    // Change in the rating of all the mover's pieces from the real position to the end of the
    // path; the positions between are played through but not rated.
    float delta = 0.0f;
    for (int i = 1; i <= d; ++i) {
        const Paso& x = pila[i];
        CalculaDestino(yo, x.valor, x.origen);
        // Kept here because EvaluaPeligro overwrites DestinoCalculado before Simula needs the
        // destination. It also keeps the square about to be reached out of the captures counted
        // beforehand.
        casillaAux = DestinoCalculado;
        if (i == 1)
            for (Entero k = 1; k <= NumFichas; ++k) {
                EvaluaPeligro(Posicion[yo][k], k);
                delta = delta - peligro;
            }
        Simula(x.origen, casillaAux, x.ficha);
        if (i == d) {
            casillaAux = SinCasilla;
            for (Entero k = 1; k <= NumFichas; ++k) {
                EvaluaPeligro(Posicion[yo][k], k);
                delta = delta + peligro;
            }
        }
    }
    real.Repone();
    const double promedio = static_cast<double>(suma) / d;

    const Entero n = NivelJugador[yo];
    const Entero c = CaracterJugador[yo];
    // The tables are indexed by character, 1 to 3, with index 0 as filler. From 1 to 3 the race
    // weighs more and safety less.
    const double carrera[4] = {0, 0.5, 0.55, 0.6};
    const double progresoDobles[4] = {0, 0, 0.01, 0.02};
    const double seguro[4] = {0, 6, 4, 2};
    const double salida[4] = {0, 6, 8, 10};
    const double bonoPerdidoPeso[4] = {0, -3, -2, -1};
    const double companeroPeso[4] = {0, 0.1, 0.2, 0.3};
    const double recta[4] = {0, -1, -3, -5};

    // Each term is added in double and rounded to float straight away. Iguales compares scores
    // exactly, so joining two terms or changing their order can change the last bit and fail the
    // test.
    float puntos = 0.0f;
    // Level 0 ignores the danger, level 60 counts it once and level 90 one and a half times.
    puntos = static_cast<float>(puntos + delta * (n / 60.0));
    puntos = static_cast<float>(puntos + carrera[c] * (balanceDespues - balanceAntes));
    const double factor = NumDobles == 2 ? progresoDobles[c] : 0.02;
    // The sign makes progress already made a plus when the danger does not get worse and a minus
    // when it does.
    puntos = static_cast<float>(puntos + promedio * (delta >= 0 ? 1 : -1) * factor);
    if (n >= 41 && seguridad != 0) puntos = static_cast<float>(puntos + seguro[c] * seguridad);
    if (n >= 41 && sale) {
        // The position is the real one again, so the leaving piece still counts as waiting.
        // Character 1 at level 76 with one piece in the box and ReglaSeisSiete gets 6 + 1 + 6 =
        // 13, or 3.25 when exits are not conditioned.
        double termino = salida[c] + FichasEspera[yo];
        if (FichasEspera[yo] == 1 && n >= 76)
            termino += ReglaSeis == ReglaSeisSiete ? 6 : ReglaSeis == ReglaSeisDoce ? 16 : 0;
        if (!SalidaCondicionada) termino = termino / 4;
        puntos = static_cast<float>(puntos + termino);
    }
    bool algunaAtras = false;
    for (Entero k = 1; k <= NumFichas; ++k)
        algunaAtras = algunaAtras || CasillasRecorridas(yo, k) < 62;
    // Losing a bonus is held against the path just while some piece has travelled fewer than 62
    // squares.
    if (n >= 61 && bonoPerdido && algunaAtras)
        puntos = static_cast<float>(puntos + bonoPerdidoPeso[c]);
    // Capturing the partner pays when the mover is ahead and costs when it is behind: 100 against
    // 40 with character 2 gives 0.2 * 1 * 60 = 12, and the reverse gives -12.
    if (n >= 81 && companeros >= 1)
        puntos =
            static_cast<float>(puntos + companeroPeso[c] * companeros * (pareja[1] - pareja[2]));
    if (n >= 91 && d == 1 && CasillasRecorridas(yo, pila[1].ficha) >= 63)
        puntos = static_cast<float>(puntos + recta[c]);
    return puntos;
}

// Every order of the digits, repeats included, sorted, then each entry equal to the last one
// kept blanked.
std::vector<std::string> Ordenes(const std::string& digitos) {
    std::vector<std::string> todas;
    // Indices are permuted instead of characters, so equal digits give equal strings: 255 gives
    // six orders, of which 255, 525 and 552 remain. At least one digit is needed, since std::stol
    // throws on an empty string; Elige takes its other branch when no value is left.
    std::vector<int> indices(digitos.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    do {
        std::string s;
        for (int i : indices) s += digitos[i];
        todas.push_back(s);
    } while (std::next_permutation(indices.begin(), indices.end()));
    std::sort(todas.begin(), todas.end());
    std::vector<std::string> quedan;
    // Sorting puts equal orders side by side, so comparing with the last one kept is enough.
    long ultima = 0;
    for (const std::string& s : todas) {
        if (std::stol(s) == ultima) continue;
        ultima = std::stol(s);
        quedan.push_back(s);
    }
    return quedan;
}

bool PuedeSalir(Entero j, Entero n) { return CalculaDestino(j, n, 0); }

// Settles the moves that need no search and returns true with JugadaElegida filled in. Even when
// it returns false it may have set NumValores to 0 or cleared SacarObligatorio.
bool SalidaForzada() {
    if (!SalidaCondicionada) return false;
    const Entero yo = Turno;
    const bool todas = FichasEspera[yo] == NumFichas;
    if ((todas &&
         ((PrimeraFicha == PrimeraContando && PuedeSalir(yo, PasosJugada)) ||
          (PrimeraFicha == PrimeraDosFichas &&
           (PuedeSalir(yo, PasosJugada) || (NumDados == 2 && MetodoCuenta == CuentaPorDado &&
                                            (PuedeSalir(yo, Dado1) || PuedeSalir(yo, Dado2))))))) ||
        SalidaDosFichas == 2) {
        JugadaElegida.CasillaOrigen = 0;
        FichasParaContar = ValoresParaContar = 1;
        if (PrimeraFicha != PrimeraContando) {
            // 0 becomes 1 for the first piece of the double entry; 2 means the second is due. The
            // state serves as the piece number too, so it is cleared after Ficha has been set.
            if (SalidaDosFichas == 0) SalidaDosFichas = 1;
            JugadaElegida.Tipo = SalidaDosFichas == 1 ? TipoSaleDoblePrimera : TipoSaleDobleSegunda;
            JugadaElegida.CasillaDestino = CasillaSalida[yo];
            JugadaElegida.Ficha = SalidaDosFichas;
            if (SalidaDosFichas == 2) SalidaDosFichas = 0;
        } else {
            JugadaElegida.Tipo = TipoSaleContando;
            JugadaElegida.Ficha = 1;
            // The exit counts on from the start square: from 56, a throw of 4 ends on 60.
            JugadaElegida.CasillaDestino = AvanzaCasillas(yo, PasosJugada, CasillaSalida[yo]);
        }
        return true;
    }
    // The first piece could not come out counting, so no split values remain. With none used
    // either, Elige then tries the whole throw alone.
    if (todas && PrimeraFicha == PrimeraContando) NumValores = 0;
    if (FichasEspera[yo] > 0 && SalidaObligatoria && TipoJugada != TipoBono) {
        JugadaElegida.CasillaOrigen = 0;
        JugadaElegida.CasillaDestino = CasillaSalida[yo];
        if (NumDados == 1 || MetodoSalida == SalidaConDobles) {
            if (PuedeSalir(yo, PasosJugada)) {
                JugadaElegida.Ficha = PrimeraEnEspera[yo];
                FichasParaContar = ValoresParaContar = 1;
                JugadaElegida.Tipo = TipoCuentaTirada;
                SacarObligatorio = Verdadero;
                return true;
            }
        } else {
            // SacarObligatorio still set from the previous choice keeps this loop from running,
            // and the flag is then cleared below. After 5 and 5, the first five is forced out at
            // index 1 and the second is free.
            for (Entero i = 0; i <= NumValores && !SacarObligatorio; ++i) {
                // The sum of both dice is gone once either die has been counted.
                const bool usado = i == 0 ? ValoresUsados > 0 : ValorUsado[i] != 0;
                if (usado || ValoresContar[i] != 5 || !PuedeSalir(yo, 5)) continue;
                JugadaElegida.Ficha = PrimeraEnEspera[yo];
                // PasosJugada changes too, so the game goes on with the 5 and not with the whole
                // throw.
                PasosJugada = JugadaElegida.Pasos = 5;
                FichasParaContar = ValoresParaContar = 1;
                JugadaElegida.IndiceValor = i;
                JugadaElegida.Tipo = i == 0 ? TipoCuentaTirada : TipoCuentaValor;
                SacarObligatorio = Verdadero;
                return true;
            }
        }
    }
    SacarObligatorio = Falso;
    return false;
}

// The choice with no time bound; the candidates scored, in order, go to `candidatos`.
void Elige(std::vector<CandidatoBusqueda>& candidatos) {
    candidatos.clear();
    const Entero yo = Turno;
    JugadaElegida.Pasos = PasosJugada;
    JugadaElegida.IndiceValor = 0;
    FichasParaContar = 0;
    if (SalidaForzada()) return;

    const bool bono = TipoJugada == TipoBono;
    // The counts to try, in order. Dice 3 and 5 give {8}, {3, 5} and {5, 3}; the whole throw is
    // possible while no die has been counted. A bonus with no values left adds no sequence, and
    // the loop below still runs once for it.
    std::vector<std::vector<Entero>> secuencias;
    if (NumDados == 1 || MetodoCuenta == CuentaSuma || ValoresUsados == NumValores) {
        if (!bono) secuencias.push_back({PasosJugada});
    } else {
        if (ValoresUsados == 0) secuencias.push_back({ValoresContar[0]});
        std::string digitos;
        // One character per value, so the split values must lie between 1 and 9. The total at
        // index 0 is kept out of this and may be larger, such as 14.
        for (Entero i = 1; i <= NumValores; ++i)
            if (!ValorUsado[i]) digitos += static_cast<char>('0' + ValoresContar[i]);
        for (const std::string& s : Ordenes(digitos)) {
            std::vector<Entero> secuencia;
            for (char ch : s) secuencia.push_back(static_cast<Entero>(ch - '0'));
            secuencias.push_back(secuencia);
        }
    }

    const int balanceAntes = Balance();
    if (Parejas()) {
        pareja[1] = pareja[2] = 0;
        for (Entero f = 1; f <= NumFichas; ++f) {
            pareja[1] = static_cast<Entero>(pareja[1] + CasillasRecorridas(yo, f));
            pareja[2] = static_cast<Entero>(pareja[2] + CasillasRecorridas(Companero[yo], f));
        }
    }
    pendiente = bono ? PasosJugada : 0;
    bool movido = false, bonoPerdido = false;
    CopiaPartida real;
    real.Toma();
    std::map<int, CopiaPartida> instantaneas;
    // Steps are numbered from 1, and the search turns back at depth 91, so index 90 is the last
    // one filled.
    std::vector<Paso> pila(92);
    const int numSecuencias = static_cast<int>(secuencias.size());

    for (int n = 1; n <= numSecuencias || pendiente >= 1; ++n) {
        // Each sequence of a bonus count starts with the bonus.
        if (bono) pendiente = PasosJugada;
        const std::vector<Entero>* secuencia = n <= numSecuencias ? &secuencias[n - 1] : nullptr;
        // Value at place p, counted from 1. 0 marks the end of the sequence, or that there is
        // none.
        auto valorEn = [&](int p) -> Entero {
            if (secuencia == nullptr || p < 1 || p > static_cast<int>(secuencia->size())) return 0;
            return (*secuencia)[p - 1];
        };
        auto puntua = [&](int d) {
            bool igual = false;
            // A later sequence in which one piece counts all the values ends where the whole throw
            // did, so it is not scored again: 3 and then 5 with one piece is the 8. It is kept if
            // it captured, lost a bonus or started from the box, since then it is another move.
            if (NumValores >= 2 && ValoresUsados == 0 && n >= 2 && !bonoPerdido) {
                bool capturo = false;
                for (int i = 1; i <= d; ++i) capturo = capturo || pila[i].comido != 0;
                int suma = pila[1].valor;
                for (int i = 2; i <= NumValores; ++i)
                    if (pila[i].ficha == pila[1].ficha) suma += pila[i].valor;
                igual = !capturo && suma == ValoresContar[0] && pila[1].origen != 0;
            }
            if (!igual)
                candidatos.push_back({Puntua(pila, d, real, balanceAntes, bonoPerdido),
                                      pila[1].ficha, pila[1].valor});
            // Cleared so that backing up does not score the same path again; the next simulated
            // move sets `movido` once more.
            movido = bonoPerdido = false;
        };

        int d = 0, p = 0;
        Entero f = 0;
    desciende:
        d = d + 1;
        // The path is complete when neither a value nor a bonus remains. The limit of 90 steps
        // stops long chains of bonuses.
        if ((valorEn(p + 1) == 0 && pendiente == 0) || d > 90) goto hoja;
        // A bonus just earned is counted before the next value and does not use up a place in the
        // sequence.
        if (pendiente != 0) {
            pila[d].valor = pendiente;
        } else {
            p = p + 1;
            pila[d].valor = valorEn(p);
        }
        pila[d].posicion = static_cast<Entero>(p);
        pila[d].ficha = 0;
        f = 0;
        // The position before this step, restored each time another piece is tried for it.
        instantaneas[d].Toma();
        goto siguiente;
    hoja:
        d = d - 1;
        if (d == 0) {
            real.Repone();
            continue;
        }
        puntua(d);
        f = pila[d].ficha;
        // Cleared once f holds it, because the test for repeated moves looks at steps up to
        // NumValores even when the path is shorter.
        pila[d].ficha = 0;
        instantaneas[d].Repone();
    siguiente:
        f = static_cast<Entero>(f + 1);
        if (f <= NumFichas) {
            CalculaFichasMovibles(pila[d].valor, f);
            if (!FichaMovible[f]) goto siguiente;
            const Entero origen = Posicion[yo][f];
            if (!CalculaDestino(yo, pila[d].valor, origen)) goto siguiente;
            pila[d].ficha = f;
            pila[d].origen = origen;
            Simula(origen, DestinoCalculado, f);
            pila[d].comido = comido;
            movido = true;
            goto desciende;
        }
        // Each simulated move overwrites `pendiente`, so finding this step's value still in it
        // means no piece could count the bonus. The bonus is dropped and the same level is tried
        // with the next value. At depth 1 nothing comes before it, and the sequence ends.
        if (pila[d].valor == pendiente && d >= 2) {
            d = d - 1;
            pendiente = 0;
            bonoPerdido = true;
            goto desciende;
        }
        // No piece is left for this value, so the path stops one step earlier. It is scored if a
        // move was made since the last score.
        if (movido && d >= 2) puntua(d - 1);
        pendiente = 0;
        if (d == 1) {
            real.Repone();
            continue;
        }
        // Goes back one level: the piece tried there, the place in the sequence and the position
        // all return, and the next piece is tried.
        pila[d].ficha = 0;
        f = pila[d - 1].ficha;
        d = d - 1;
        p = pila[d].posicion;
        instantaneas[d].Repone();
        goto siguiente;
    }
    real.Repone();

    FichasParaContar = ValoresParaContar = 0;
    JugadaElegida.Ficha = 0;
    JugadaElegida.Tipo = TipoJugada;
    ObligadoDesglosar = Verdadero;
    PuedeSacar = Falso;
    float mejor = -999.0f;
    Entero fichaAnterior = 0, valorAnterior = 0;
    for (std::size_t k = 0; k < candidatos.size(); ++k) {
        const CandidatoBusqueda& c = candidatos[k];
        // The throw need not be split as soon as one path starts with the whole of it.
        if (c.Valor == ValoresContar[0] && TipoJugada == TipoNinguno) ObligadoDesglosar = Falso;
        if (Posicion[yo][c.Ficha] == 0) PuedeSacar = Verdadero;
        // 1 while the candidates share one first piece, 99 once two neighbours differ; nothing
        // sets it back to 1. The next line does the same for the values.
        if (c.Ficha != fichaAnterior) FichasParaContar = k == 0 ? 1 : 99;
        if (c.Valor != valorAnterior) ValoresParaContar = k == 0 ? 1 : 99;
        fichaAnterior = c.Ficha;
        valorAnterior = c.Valor;
        // The first candidate is taken whatever its score, and a later one must be strictly
        // better, so a tie keeps the earliest.
        if (k == 0 || c.Puntos > mejor) {
            mejor = c.Puntos;
            JugadaElegida.Ficha = c.Ficha;
            JugadaElegida.Pasos = c.Valor;
            // The first unused value that matches: with 10, 5, 5 and the first five spent, a 5
            // gives index 2. A bonus that matches none keeps the 0 set at the start.
            for (Entero i = 0; i <= NumValores; ++i) {
                if (!ValorUsado[i] && ValoresContar[i] == c.Valor) {
                    JugadaElegida.IndiceValor = i;
                    break;
                }
            }
            JugadaElegida.CasillaOrigen = Posicion[yo][c.Ficha];
            if (CalculaDestino(yo, c.Valor, JugadaElegida.CasillaOrigen))
                JugadaElegida.CasillaDestino = DestinoCalculado;
            if (TipoJugada == TipoNinguno)
                JugadaElegida.Tipo =
                    c.Valor == ValoresContar[0] ? TipoCuentaTirada : TipoCuentaValor;
        }
    }
}

}  // namespace referencia

// What a choice is handed and what it gives back, apart from the position.
struct Decision {
    Entero numValores, pasos, salidaDos, sacar, fichas, valores, desglosar, puedeSacar;
    ::Eleccion jugada;
    std::vector<CandidatoBusqueda> candidatos;

    static Decision Toma() {
        // The values go in the order the fields are declared. The candidates stay empty for the
        // caller to fill.
        return {NumValores,        PasosJugada,
                SalidaDosFichas,   SacarObligatorio,
                FichasParaContar,  ValoresParaContar,
                ObligadoDesglosar, PuedeSacar,
                JugadaElegida,     {}};
    }
    // Puts the inputs back before the second chooser runs, since the first may have changed
    // NumValores, PasosJugada or SalidaDosFichas. The candidates are not part of this.
    void Pon() const {
        NumValores = numValores;
        PasosJugada = pasos;
        SalidaDosFichas = salidaDos;
        SacarObligatorio = sacar;
        FichasParaContar = fichas;
        ValoresParaContar = valores;
        ObligadoDesglosar = desglosar;
        PuedeSacar = puedeSacar;
        JugadaElegida = jugada;
    }
};

std::string Describe(const Decision& e) {
    std::string s =
        "ficha " + std::to_string(e.jugada.Ficha) + " pasos " + std::to_string(e.jugada.Pasos) +
        " indice " + std::to_string(e.jugada.IndiceValor) + " " +
        std::to_string(e.jugada.CasillaOrigen) + "->" + std::to_string(e.jugada.CasillaDestino) +
        " tipo " + std::to_string(e.jugada.Tipo) + " fichas " + std::to_string(e.fichas) +
        " valores " + std::to_string(e.valores) + " desglosar " + std::to_string(e.desglosar) +
        " sacar " + std::to_string(e.puedeSacar) + " obligatorio " + std::to_string(e.sacar) +
        " salidaDos " + std::to_string(e.salidaDos) + " numValores " +
        std::to_string(e.numValores) + " pasosJugada " + std::to_string(e.pasos) + " candidatos " +
        std::to_string(e.candidatos.size());
    return s;
}

// Scores are compared exactly and candidates in order, so a different search order fails even when
// the chosen move agrees.
bool Iguales(const Decision& a, const Decision& b) {
    if (a.candidatos.size() != b.candidatos.size()) return false;
    for (std::size_t i = 0; i < a.candidatos.size(); ++i) {
        const CandidatoBusqueda &x = a.candidatos[i], &y = b.candidatos[i];
        if (x.Puntos != y.Puntos || x.Ficha != y.Ficha || x.Valor != y.Valor) return false;
    }
    const ::Eleccion &x = a.jugada, &y = b.jugada;
    return a.numValores == b.numValores && a.pasos == b.pasos && a.salidaDos == b.salidaDos &&
           a.sacar == b.sacar && a.fichas == b.fichas && a.valores == b.valores &&
           a.desglosar == b.desglosar && a.puedeSacar == b.puedeSacar && x.Ficha == y.Ficha &&
           x.Pasos == y.Pasos && x.IndiceValor == y.IndiceValor &&
           x.CasillaOrigen == y.CasillaOrigen && x.CasillaDestino == y.CasillaDestino &&
           x.Tipo == y.Tipo;
}

struct Reglas {
    const char* nombre;
    // The rows of `conjuntos` are filled by position, so a field added or moved here shifts every
    // value after it. `selFichas` stands for groups of four pieces: 2 means eight.
    Entero dados, selFichas, modo, seis, cuenta, salida, primera;
    bool condicionada, obligatoria, bono, barreraSalida, barreraSeguro;
    Entero asientos;
};

// Rule sets on both sides of every switch the chooser reads; levels on both sides of every
// gate of the scoring and every character, rotated over the seats from game to game.
const Reglas conjuntos[] = {
    {"un dado", 1, 1, 1, 1, 2, 1, 2, true, true, true, true, true, 4},
    {"dos dados sueltos", 2, 1, 1, 1, 2, 1, 2, true, true, true, true, true, 4},
    {"dos dados sueltos, doble al doble, parejas", 2, 1, 2, 2, 2, 1, 2, true, true, false, true,
     false, 4},
    {"un dado, parejas, primera general", 1, 1, 2, 1, 2, 1, 1, true, true, true, true, true, 4},
    {"dos dados sumados, sale con dobles, primera cuenta", 2, 1, 1, 3, 1, 2, 3, true, true, true,
     true, true, 4},
    {"ocho fichas, dos dados sueltos", 2, 2, 1, 1, 2, 1, 2, true, true, true, true, true, 3},
    {"salidas libres, sin obligada", 2, 1, 1, 1, 2, 1, 1, false, false, true, false, true, 4},
    {"sin bono al salir, sin barreras", 1, 1, 1, 2, 2, 1, 2, true, true, false, false, false, 2},
    {"primera cuenta, un dado", 1, 1, 1, 1, 2, 1, 3, true, true, true, true, true, 3},
    {"dos dados sueltos, sale con dobles", 2, 1, 1, 3, 2, 2, 2, true, true, true, true, true, 4},
    {"ocho fichas, un dado, parejas", 1, 2, 2, 1, 2, 1, 2, true, false, true, true, true, 4},
};

// Both sides of the gates at 41, 61, 76, 81 and 91, plus the two ends. Game 0 gives seats 1 to 4
// levels 40, 41, 60 and 61, game 1 gives 75, 76, 80 and 81, game 2 gives 90, 91, 100 and 0, and
// game 3 starts over.
const Entero niveles[] = {0, 40, 41, 60, 61, 75, 76, 80, 81, 90, 91, 100};

class EleccionReferencia : public EscenarioEleccion {
  protected:
    // Runs the reference first, then puts position and inputs back and runs the game's chooser.
    // That one goes last so that its move is the one the game plays.
    void Compara() {
        ++elecciones_;
        const Decision entrada = Decision::Toma();
        const std::string antes = escenario::Huella();
        CopiaPartida copia;
        copia.Toma();

        referencia::Elige(referencia_);
        Decision esperada = Decision::Toma();
        esperada.candidatos = referencia_;
        // Checked before the copy is put back, which would hide any change.
        EXPECT_EQ(escenario::Huella(), antes) << "the reference changed the game";
        copia.Repone();

        entrada.Pon();
        EligeJugada();
        Decision obtenida = Decision::Toma();
        obtenida.candidatos = UltimaBusqueda.Candidatos;
        if (esperada.candidatos.size() >= 2) ++conVarios_;
        if (Iguales(esperada, obtenida)) return;
        // Differences go on being counted, but just the first five are reported in full.
        if (++diferencias_ > 5) return;
        // Stays blank when the candidates both lists have in common agree, as when a flag or the
        // number of candidates differs.
        std::string primera;
        for (std::size_t i = 0;
             i < std::min(esperada.candidatos.size(), obtenida.candidatos.size()); ++i) {
            const CandidatoBusqueda &x = esperada.candidatos[i], &y = obtenida.candidatos[i];
            if (x.Puntos == y.Puntos && x.Ficha == y.Ficha && x.Valor == y.Valor) continue;
            primera = "candidate " + std::to_string(i) + ": " + std::to_string(x.Puntos) + "/" +
                      std::to_string(x.Ficha) + "/" + std::to_string(x.Valor) + " against " +
                      std::to_string(y.Puntos) + "/" + std::to_string(y.Ficha) + "/" +
                      std::to_string(y.Valor);
            break;
        }
        ADD_FAILURE() << partida_ << ", move " << NumJugadas << ", seat " << Turno << " level "
                      << NivelJugador[Turno] << ", dice " << Dado1 << "+" << Dado2 << ", kind "
                      << TipoJugada << "\n  expected " << Describe(esperada) << "\n  got      "
                      << Describe(obtenida) << "\n  " << primera;
    }

    // A static function with no arguments, to fit EligeJugadaLocal; `activo_` leads back to the
    // running fixture.
    static void Hook() {
        EleccionReferencia* yo = activo_;
        yo->Compara();
        // Ends a long game by clearing its running flag once the limit is reached.
        if (yo->elecciones_ >= yo->limite_) PartidaEnCurso = Falso;
    }

    // Plays one whole game with rule set r. The defaults go in first so that nothing carries over
    // from the previous game, and the value of the six is worked out after its rule is set.
    void Juega(const Reglas& r, int partida) {
        PonValoresPorDefecto();
        NumDados = r.dados;
        SelFichas = r.selFichas;
        NumFichas = static_cast<Entero>(4 * r.selFichas);
        ModoJuego = r.modo;
        ReglaSeis = r.seis;
        MetodoCuenta = r.cuenta;
        MetodoSalida = r.salida;
        PrimeraFicha = r.primera;
        SalidaCondicionada = Bandera(r.condicionada);
        SalidaObligatoria = Bandera(r.obligatoria);
        BonoComerSaliendo = Bandera(r.bono);
        BarreraEnSalida = Bandera(r.barreraSalida);
        BarreraEnSeguro = Bandera(r.barreraSeguro);
        CalculaValorSeis();
        for (Entero j = 1; j <= 4; ++j) {
            EstadoJugador[j] = j <= r.asientos ? EstadoActivado : EstadoDesactivado;
            NivelJugador[j] = niveles[(partida * 4 + j) % std::size(niveles)];
            CaracterJugador[j] = static_cast<Entero>(1 + (partida + j) % 3);
        }
        PreparaJugadoresAutomaticos();
        // A seed fixed by the game number makes a reported difference repeatable.
        SiembraAzar(static_cast<std::uint64_t>(1000 + partida));
        partida_ = std::string(r.nombre) + ", game " + std::to_string(partida);
        // Reset before the start, because EmpiezaPartida plays the game through and Hook counts
        // its choices on the way.
        elecciones_ = 0;
        EmpiezaPartida();
    }

    std::vector<CandidatoBusqueda> referencia_;
    std::string partida_;
    long elecciones_ = 0, limite_ = 400, diferencias_ = 0, conVarios_ = 0;
    static inline EleccionReferencia* activo_ = nullptr;
};

TEST_F(EleccionReferencia, PartidasEnterasEligenComoLaReferencia) {
    // The globals point at these local objects while the games run, so the default interfaces go
    // back in before the test returns.
    ServiciosAutomaticos servicios;
    Servicios = &servicios;
    AlmacenEnMemoria memoria;
    Instantaneas = &memoria;
    activo_ = this;
    EligeJugadaLocal = Hook;
    long total = 0;
    int partida = 0;
    for (const Reglas& r : conjuntos) {
        for (int vez = 0; vez < 2; ++vez, ++partida) {
            Juega(r, partida);
            total += elecciones_;
        }
    }
    EligeJugadaLocal = EligeJugada;
    activo_ = nullptr;
    InstalaInterfacesPorDefecto();
    EXPECT_EQ(diferencias_, 0);
    // Guards against games that end early and compare little: 11 rule sets played twice, with up
    // to 400 choices each, give 8800 at most.
    EXPECT_GT(total, 5000) << "the games made too few choices to compare";
    // A choice with one candidate or none hardly tests the scoring, so more than a quarter must
    // have at least two.
    EXPECT_GT(conVarios_, total / 4) << "too few choices had several candidates";
}

}  // namespace
