#include "table/Arrastre.h"

#include <cmath>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ejecucion.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Tablero.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Entrada.h"
#include "table/Mesa.h"
#include "table/Paneles.h"

namespace {

bool EsCasa(Entero c) { return c == 76 || c == 84 || c == 92 || c == 100; }

bool EnRectangulo(float x, float y) {
    return std::fabs(x - CentroX) <= MedioAnchoCasilla &&
           std::fabs(y - CentroY) <= MedioAltoCasilla;
}

// The square's own hit rectangle around its centre contains the point.
bool TocaCasilla(Entero s, Entero c, float x, float y) {
    CalculaPosicionFicha(c, s, 0, 0);
    MedidasCasilla(c);
    return EnRectangulo(x, y);
}

bool PuedeOcupar(Entero s, Entero c) {
    const bool libre = Tablero[c][2] == 0 || c == CasillaOrigen;
    const bool enCamino =
        c <= NumCasillasAnillo || (c >= CasillaCasa[s] - 7 && c <= CasillaCasa[s]);
    // The ring squares just before the seat's start are never on its path.
    const bool antesDeSalida = c >= CasillaSalida[s] - 4 && c <= CasillaSalida[s] - 1;
    return libre && enCamino && !antesDeSalida;
}

// The repaint leaves the refresh to its caller; a handler's drawing shows once it returns.
void MuestraTablero() {
    RedibujaTablero();
    if (mesa) mesa->update();
}

// The board drawn without the held piece; the position itself stays as it is.
void DibujaSinFicha(Entero jugador, Entero casilla, Entero ranura) {
    Entero guardado = 0;
    if (casilla == 0) {
        --FichasEspera[jugador];
    } else if (casilla == CasillaCasa[jugador]) {
        --FichasCasa[jugador];
    } else {
        guardado = Tablero[casilla][ranura];
        Tablero[casilla][ranura] = 0;
    }
    MuestraTablero();
    if (casilla == 0)
        ++FichasEspera[jugador];
    else if (casilla == CasillaCasa[jugador])
        ++FichasCasa[jugador];
    else
        Tablero[casilla][ranura] = guardado;
}

// The hand is empty again, with or without a move made.
void AcabaArrastre() {
    // Also after a piece put back: the dragged seat must not stay in turn (an exit now would
    // save the game with it).
    if (EsAsiento(JugadorManual)) Turno = JugadorManual;
    ArrastrandoFicha = Falso;
    TipoJugada = TipoNinguno;
    MovimientoManual = Verdadero;
    Form_MouseMove(1, 1, 1.0f, 1.0f);
}

}  // namespace

bool TocaFicha(Entero jugador, Entero ficha, float x, float y) {
    if (!EsAsiento(jugador) || ficha < 1 || ficha > NumFichasMax) return false;
    const Entero c = Posicion[jugador][ficha];
    if (c < 0 || c > NumCasillas) return false;
    CalculaPosicionFicha(c, jugador, FichasEspera[jugador], FichasCasa[jugador]);
    MedidasCasilla(c);
    return EnRectangulo(x, y);
}

Entero DestinoSoltar(Entero s, float x, float y, ColorWin colorBajoPuntero) {
    if (!EsAsiento(s)) return SinDestino;
    const float caja = LadoCuadroEspera;
    if (x >= CuadroEsperaX[s] && x <= CuadroEsperaX[s] + caja && y >= CuadroEsperaY[s] &&
        y <= CuadroEsperaY[s] + caja)
        return 0;
    const float borde = 8 * UnidadTablero + MargenTablero;
    const float lejos = LadoTablero - borde;
    if (x >= borde && x <= lejos && y >= borde && y <= lejos && colorBajoPuntero == ColorJugador[s])
        return CasillaCasa[s];
    for (Entero c = 1; c <= 99; ++c) {
        if (EsCasa(c)) continue;
        if (TocaCasilla(s, c, x, y) && PuedeOcupar(s, c)) return c;
    }
    return SinDestino;
}

void EnciendeMovimientoManual() {
    JugadorManual = Turno;
    MuestraTextoMensaje(W("Moviendo fichas manualmente"));
    MovimientoManual = Verdadero;
}

void ApagaMovimientoManual() {
    const bool sosteniaFicha = ArrastrandoFicha != Falso;
    ArrastrandoFicha = Falso;
    if (EsAsiento(JugadorManual)) Turno = JugadorManual;
    MovimientoManual = Falso;
    // A held piece was left out of the drawing: it shows where it stands again.
    if (sosteniaFicha) MuestraTablero();
    MuestraTextoMensaje(MensajeTurno);
}

void RecogeFicha() {
    Entero jugador = 0, ficha = 0, casilla = 0;
    for (Entero j = 1; j <= 4 && !jugador; ++j) {
        if (EstadoJugador[j] != EstadoActivado) continue;
        for (Entero f = 1; f <= NumFichas && f <= NumFichasMax; ++f) {
            if (TocaFicha(j, f, RatonX, RatonY)) {
                jugador = j;
                ficha = f;
                casilla = Posicion[j][f];
                break;
            }
        }
    }
    if (!jugador) return;

    Entero ranura = 1;
    if (casilla >= 1 && casilla <= NumCasillas && Tablero[casilla][2] != 0) {
        CalculaPosicionFicha(casilla, jugador, 0, 0);
        MedidasCasilla(casilla);
        if (DesplazaY == 0) ranura = RatonX < CentroX ? 1 : 2;
        if (DesplazaX == 0) ranura = RatonY < CentroY ? 1 : 2;
        const Entero codigo = Tablero[casilla][ranura];
        const Entero j = JugadorDeCodigo(codigo), f = FichaDeCodigo(codigo);
        if (!EsAsiento(j) || f < 1 || f > NumFichasMax) return;
        jugador = j;
        ficha = f;
    }
    Turno = jugador;
    FichaJugada = ficha;
    CasillaOrigen = casilla;
    DibujaSinFicha(jugador, casilla, ranura);
    MovimientoManual = Falso;
    ArrastrandoFicha = Verdadero;
    Form_MouseMove(1, 1, 1.0f, 1.0f);
}

void SueltaFicha(float x, float y) {
    const Entero s = Turno;
    Superficie* lienzo = LienzoMesa();
    const ColorWin color =
        lienzo ? lienzo->Punto(static_cast<int>(RedondeaPar(x)), static_cast<int>(RedondeaPar(y)))
               : kColorInvalido;
    const Entero destino = DestinoSoltar(s, x, y, color);
    // A manual move takes a move number, and the counter must keep room for the throw's.
    if (destino == SinDestino || destino == CasillaOrigen || !CabeOtraJugada()) {
        MuestraTablero();
    } else {
        CasillaDestino = destino;
        TipoJugada = TipoManual;
        GrabaJugada();
        EjecutaJugada(EjecutaAdelante);
        ++NumJugadas;
    }
    AcabaArrastre();
}

void DevuelveFicha() {
    if (!ArrastrandoFicha) return;
    MuestraTablero();
    AcabaArrastre();
}
