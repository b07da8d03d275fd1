#include "table/Dimensiones.h"

#include <algorithm>

#include "base/Redondeo.h"
#include "engine/Tablero.h"
#include "platform/Pantalla.h"

Entero AnchoPantalla = 0, AltoPantalla = 0;
Entero Escala = 1;
Entero UnidadTablero = 0;
Entero LargoCasilla = 0;
Entero MargenTablero = 0;
Entero LadoTablero = 0;
Entero AnchoPanelMensaje = 0;
Entero AltoPanelMensaje = 0;
Entero IzqPanelMensaje = 0;
Entero ArribaPanelMensaje = 0;
Entero DiametroFicha = 0;
Entero LadoCuadroEspera = 0;
Entero CuadroEsperaX[5] = {};
Entero CuadroEsperaY[5] = {};

namespace {

constexpr Entero UnidadDe(Entero escala) { return static_cast<Entero>(6 * escala + 21); }

}  // namespace

void FijaDimensiones(Entero ancho, Entero alto) {
    AnchoPantalla = ancho;
    AltoPantalla = alto;

    Escala = AnchoPantalla > 800 ? 2 : 1;
    // A screen too short for the larger board gets the smaller one.
    if (Escala == 2 && 21 * UnidadDe(2) > AltoPantalla) Escala = 1;
    UnidadTablero = UnidadDe(Escala);
    LargoCasilla = static_cast<Entero>(RedondeaPar(UnidadTablero * 7.0 / 3.0));
    AnchoPanelMensaje = 420;
    // Integer division truncates towards zero, as the margin must; a screen shorter than
    // the board would give a negative frame, which is kept at 0.
    MargenTablero = static_cast<Entero>(std::max(0, (AltoPantalla - 21 * UnidadTablero) / 2));
    AltoPanelMensaje = 18;
    LadoTablero = static_cast<Entero>(2 * MargenTablero + 21 * UnidadTablero);
    if (MargenTablero < 20) AltoPanelMensaje = static_cast<Entero>(std::max(1, MargenTablero - 2));
    IzqPanelMensaje = static_cast<Entero>(RedondeaPar((LadoTablero - AnchoPanelMensaje) / 2.0));
    ArribaPanelMensaje = static_cast<Entero>(
        RedondeaPar(LadoTablero - MargenTablero / 2.0 - AltoPanelMensaje / 2.0));
    DiametroFicha = static_cast<Entero>(UnidadTablero - 5);
    LadoCuadroEspera = static_cast<Entero>(3 * LargoCasilla);

    const Entero m = MargenTablero, lejos = static_cast<Entero>(MargenTablero + 6 * LargoCasilla);
    CuadroEsperaX[1] = m, CuadroEsperaY[1] = lejos;      // bottom left
    CuadroEsperaX[2] = m, CuadroEsperaY[2] = m;          // top left
    CuadroEsperaX[3] = lejos, CuadroEsperaY[3] = m;      // top right
    CuadroEsperaX[4] = lejos, CuadroEsperaY[4] = lejos;  // bottom right
}

void CalculaDimensiones() {
    TamanoPantalla pantalla = LeeTamanoPantalla();
    FijaDimensiones(static_cast<Entero>(pantalla.ancho), static_cast<Entero>(pantalla.alto));
    // The board tables that follow the options loaded just before.
    CalculaSentido();
    CalculaValorSeis();
}
