#pragma once
// The table's layout: every measure the table window is drawn and hit-tested with, fixed
// once at start-up from the screen size. Plain C++ (the screen is read by the caller of
// FijaDimensiones), so the arithmetic is tested without a display.
//
// Owner: this file. Written by CalculaDimensiones / FijaDimensiones at start-up, and
// AnchoPantalla / AltoPantalla also by the start-up screen check (which records 640 by 480
// while it asks about a narrow screen). Read by the board, pieces, dice and panel drawing,
// the table's input handlers, the button bar and the message window. Never recomputed
// during the run, not even when the display mode changes.
//
// Invariants after FijaDimensiones: UnidadTablero = 6 * Escala + 21; LargoCasilla * 3 =
// UnidadTablero * 7; LadoTablero = 2 * MargenTablero + 21 * UnidadTablero;
// MargenTablero >= 0; AltoPanelMensaje >= 1. The board (0..LadoTablero on both axes) is
// never taller than a screen at least 21 units of Escala 1 high (567 pixels).
#include "base/Tipos.h"

extern Entero AnchoPantalla, AltoPantalla;  // screen size in pixels
extern Entero Escala;                       // 1, or 2 on a screen wider than 800
extern Entero UnidadTablero;                // u: short side of a square (27 or 33)
extern Entero LargoCasilla;                 // w: long side of a square (63 or 77)
extern Entero MargenTablero;                // M: frame between the screen's top and the play area
extern Entero LadoTablero;                  // side of the board, frame included: 2M + 21u
extern Entero AnchoPanelMensaje;            // status panel under the board: 420 wide
extern Entero AltoPanelMensaje;             // 18, less in a thin bottom frame
extern Entero IzqPanelMensaje;              // its left edge
extern Entero ArribaPanelMensaje;           // its top edge, centred in the bottom frame
extern Entero DiametroFicha;                // u - 5
extern Entero LadoCuadroEspera;             // side of a corner box: 3w
extern Entero CuadroEsperaX[5];             // top-left of seat j's corner box, j = 1..4;
extern Entero CuadroEsperaY[5];             //   element 0 stays 0

// Reads the screen, then FijaDimensiones with its size and the fixed tables of the board
// that follow the options (Sentido, ValorSeis). Called once by start-up, after the settings
// are loaded and the table window covers the screen, before anything is drawn.
void CalculaDimensiones();

// The layout of a screen of ancho by alto pixels (sets AnchoPantalla and AltoPantalla too).
// On a screen too short for the board of its Escala, Escala 1 is taken when the larger
// board does not fit, the margin is kept at 0 or more and the status panel at least 1
// pixel high.
void FijaDimensiones(Entero ancho, Entero alto);
