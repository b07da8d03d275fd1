/*
 * Decides whether a piece may move a given count under the current options, board, dice and move
 * kind. CalculaDestino judges one piece and leaves its landing square in DestinoCalculado;
 * CalculaFichasMovibles runs it over the seat in turn and narrows the result when a barrier must
 * be opened; SeleccionaValor turns the count switches into a value and asks again. All results are
 * shared variables, so DestinoCalculado must be read before the next query overwrites it.
 */
#include "engine/Reglas.h"

#include "engine/Jugadas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

Entero DestinoCalculado = -1;
Entero FichaMovible[9] = {};
Entero NumBarreras = 0;
Entero PiezaBarrera[5] = {};
Entero AbrirBarrera = Falso;

Entero EstadoBuleano[5] = {Verdadero, Falso, Falso, Falso, Falso};
Entero ObligadoDesglosar = Falso;
Entero SacarObligatorio = Falso;

namespace {

inline bool EsCasillaTablero(Entero c) { return c >= 1 && c <= NumCasillas; }

inline bool EsCasillaSalida(Entero c) { return c == 5 || c == 22 || c == 39 || c == 56; }

// Slots 1 and 2 of c hold pieces of `jugador`.
inline bool ParejaDe(Entero jugador, Entero c) {
    return JugadorDeCodigo(Tablero[c][1]) == jugador && JugadorDeCodigo(Tablero[c][2]) == jugador;
}

// Of a same-seat pair only the piece in slot 1 may move.
inline bool EsSegundaDePareja(Entero c, Entero ficha) {
    const Entero uno = Tablero[c][1];
    const Entero dos = Tablero[c][2];
    return uno != 0 && dos != 0 && JugadorDeCodigo(uno) == JugadorDeCodigo(dos) &&
           FichaDeCodigo(dos) == ficha;
}

inline bool EsBonoActual() { return TipoJugada == TipoBono; }

bool EsTiradaDeSalida(Entero jugador, Entero pasos) {
    if (!SalidaCondicionada) return true;
    if (FichasEspera[jugador] == NumFichas && PrimeraFicha == PrimeraContando) return true;
    if (NumDados == 1) return pasos == 5;
    // Under CuentaSuma a throw of 5 and 2 passes for 7, because one die is a 5. The other method
    // needs the full total of a double: 4 and 4 passes for 8, not for 4. The bonus test there
    // keeps a bonus of 10 from matching 5 and 5.
    if (MetodoSalida == SalidaConCinco)
        return pasos == 5 ||
               (MetodoCuenta == CuentaSuma && (Dado1 == 5 || Dado2 == 5) && !EsBonoActual());
    return pasos == Dado1 + Dado2 && Dado1 == Dado2 && !EsBonoActual();
}

// A barrier opened by the seat's present throw may not be formed again where the opening
// piece went: the latest record that began a throw of the seat in turn tells.
bool ReformaBarreraAbierta(Entero destino) {
    // The scan stops at the seat's newest InicioTirada record, whether or not it opened a barrier,
    // so older throws have no effect.
    int ultima = NumJugadas - 1;
    if (ultima > LimiteJugadas()) ultima = LimiteJugadas();
    for (int k = ultima; k >= 1; --k) {
        const Jugada& j = Jugadas[k];
        if (j.Jugador != Turno || j.InicioTirada != 1) continue;
        return j.Suceso == SucesoAbreBarrera && j.CasillaDestino == destino;
    }
    return false;
}

inline bool Rechaza() {
    DestinoCalculado = -1;
    return false;
}

}  // namespace

bool CalculaDestino(Entero jugador, Entero pasos, Entero origen, Entero ficha) {
    if (origen == CasillaCasa[jugador]) return Rechaza();
    DestinoCalculado = -1;

    // Kept because a counted exit replaces origen with the start square, and later rules still
    // need to know where the piece began.
    const bool enTablero = origen != 0;
    if (!enTablero) {
        const Entero salida = CasillaSalida[jugador];
        if (HayBarrera(salida)) return Rechaza();
        if (ficha != 0 && ficha != PrimeraEnEspera[jugador]) return Rechaza();
        if (!EsTiradaDeSalida(jugador, pasos)) return Rechaza();
        // When this holds the count runs on from the start square, otherwise the piece stops
        // there: leaving by square 5 with a count of 5 ends on 10 or on 5.
        const bool cuentaDesdeSalida = !SalidaCondicionada || (FichasEspera[jugador] == NumFichas &&
                                                               PrimeraFicha == PrimeraContando);
        if (!cuentaDesdeSalida) {
            // Lands on the start square whatever the count; a capture there is execution's.
            if (ParejaDe(jugador, salida)) return Rechaza();
            DestinoCalculado = salida;
            return true;
        }
        origen = salida;
    }

    // One walk gives the destination and checks every square passed for a barrier.
    const Entero casa = CasillaCasa[jugador];
    Entero destino = origen;
    bool barreraEnCamino = false;
    // Only squares short of the destination are tested for barriers; the destination itself falls
    // to the full-square test after the walk.
    for (Entero k = 1; k <= pasos; ++k) {
        destino = AvanzaCasillas(jugador, 1, destino);
        if (destino > casa) break;
        if (k < pasos && !barreraEnCamino && HayBarrera(destino)) barreraEnCamino = true;
    }

    const bool reglaPareja = ficha != 0 && enTablero;
    if (destino > casa) {
        // With 1 and 1 under CuentaSuma, a piece one square from home may count the whole 2 and
        // still go home, although it oversteps by one.
        const bool excepcionUnoUno = AvanzaCasillas(jugador, 1, origen) == casa && NumDados == 2 &&
                                     MetodoCuenta == CuentaSuma && Dado1 == 1 && Dado2 == 1 &&
                                     pasos != 10;
        if (!excepcionUnoUno) return Rechaza();
        if (reglaPareja && EsSegundaDePareja(origen, ficha)) return Rechaza();
        DestinoCalculado = casa;
        return true;
    }

    // Two pieces fill a square whoever owns them, even where HayBarrera answers no.
    if (destino != casa && EsCasillaTablero(destino) && Tablero[destino][1] != 0 &&
        Tablero[destino][2] != 0)
        return Rechaza();
    if (origen == CasillaSalida[jugador] && TipoJugada == TipoSaleDobleSegunda) return Rechaza();
    if (barreraEnCamino) return Rechaza();
    if (ValoresUsados >= 1 && ReformaBarreraAbierta(destino)) return Rechaza();

    // A board piece may not take the first value if a waiting piece could leave with it. The inner
    // call starts from the box, so enTablero is false there and it cannot recurse again. It
    // overwrites DestinoCalculado, which is why the result is assigned only at the end.
    if (enTablero && FichasEspera[jugador] > 0 && SalidaObligatoria && ValoresUsados == 0 &&
        !EsBonoActual()) {
        if (CalculaDestino(jugador, pasos, 0)) return Rechaza();
    }

    if (reglaPareja && EsSegundaDePareja(origen, ficha)) return Rechaza();

    DestinoCalculado = destino;
    return true;
}

bool HayBarrera(Entero casilla) {
    if (!EsCasillaTablero(casilla)) return false;
    const Entero uno = Tablero[casilla][1];
    const Entero dos = Tablero[casilla][2];
    if (uno == 0 || dos == 0 || JugadorDeCodigo(uno) != JugadorDeCodigo(dos)) return false;
    // Start squares are settled before EsSeguro is asked, so BarreraEnSeguro has no say over them.
    if (EsCasillaSalida(casilla)) return BarreraEnSalida != Falso;
    if (EsSeguro(casilla)) return BarreraEnSeguro != Falso;
    return true;
}

bool HayFichaParaComer(Entero jugador, Entero casilla) {
    if (!EsCasillaTablero(casilla)) return false;
    const Entero uno = Tablero[casilla][1];
    if (uno != 0 && JugadorDeCodigo(uno) != jugador && !EsSeguro(casilla)) return true;
    if (casilla == CasillaSalida[jugador]) {
        const Entero dos = Tablero[casilla][2];
        return uno != 0 && dos != 0 &&
               (JugadorDeCodigo(uno) != jugador || JugadorDeCodigo(dos) != jugador);
    }
    return false;
}

void CalculaFichasMovibles(Entero pasos, Entero ficha) {
    NumBarreras = 0;
    for (Entero& p : PiezaBarrera) p = 0;
    for (Entero c = 1; c <= NumCasillasAnillo; ++c) {
        if (NumBarreras >= 4) break;
        if (JugadorDeCodigo(Tablero[c][1]) == Turno && HayBarrera(c))
            PiezaBarrera[++NumBarreras] = FichaDeCodigo(Tablero[c][1]);
    }

    // With a barrier present all pieces are computed, because the forced opening further down
    // needs the flags of the barrier pieces.
    const bool soloUna = ficha != 0 && NumBarreras == 0;
    for (Entero f = 1; f <= NumFichas; ++f) {
        if (soloUna && f != ficha) continue;
        FichaMovible[f] = Bandera(CalculaDestino(Turno, pasos, Posicion[Turno][f], f));
    }

    AbrirBarrera = Falso;
    const bool seisODoble =
        (NumDados == 1 && Dado1 == 6) || (NumDados == 2 && Dado1 == Dado2 && Dado1 != 0);
    // Opening is forced only on the first value of a 6 or a double, and only if a barrier piece
    // can move. When none can, the other pieces keep the flags just computed.
    if (NumBarreras == 0 || !seisODoble || ValoresUsados != 0) return;
    bool barreraMovible = false;
    for (Entero b = 1; b <= NumBarreras; ++b)
        if (PiezaBarrera[b] <= NumFichasMax && FichaMovible[PiezaBarrera[b]]) barreraMovible = true;
    if (!barreraMovible) return;
    AbrirBarrera = Verdadero;
    for (Entero f = 1; f <= NumFichasMax; ++f) {
        bool esBarrera = false;
        for (Entero b = 1; b <= NumBarreras; ++b)
            if (PiezaBarrera[b] == f) esBarrera = true;
        if (!esBarrera) FichaMovible[f] = Falso;
    }
}

void SeleccionaValor(Entero indice) {
    if (indice < 0 || indice > 4) return;
    // Turning a switch on clears the other split switches; turning one off is undone while
    // ObligadoDesglosar holds, so the seat cannot fall back to the undivided value.
    if (EstadoBuleano[indice]) {
        for (Entero i = 1; i <= NumValores && i <= 4; ++i)
            if (i != indice) EstadoBuleano[i] = Falso;
    } else if (indice >= 1 && ObligadoDesglosar) {
        EstadoBuleano[indice] = Verdadero;
    }

    IndiceValor = 0;
    // Scanning downwards lets a split switch win over switch 0: with 0 and 2 on, IndiceValor
    // becomes 2. A bonus keeps the PasosJugada it already had.
    for (Entero i = NumValores < 4 ? NumValores : 4; i >= 0; --i) {
        if (!EstadoBuleano[i]) continue;
        IndiceValor = i;
        if (TipoJugada != TipoBono) PasosJugada = ValoresContar[i];
        CalculaFichasMovibles(PasosJugada, 0);
        return;
    }
    // No switch on: nothing may be spent, least of all a stale value as the whole throw.
    for (Entero& m : FichaMovible) m = Falso;
}
