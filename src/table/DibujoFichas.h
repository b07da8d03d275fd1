#pragma once
// Pieces and dice on the table window: the seat colours, where a piece of a square, a box or
// a home square is drawn, the hit rectangle of a square, and the routines the engine's
// animations draw through.
#include "base/Tipos.h"
#include "platform/Colores.h"

// ---- Seat colours (owner: this file) --------------------------------------------------------
// ColorJugador[j]: colour of seat j, 1..4; element 0 holds nothing. Written by AsignaColores
// (the board drawing, the settings window's preview); read by every routine that draws a
// piece, a band, a triangle or a box in a seat's colour.
extern ColorWin ColorJugador[5];

inline constexpr ColorWin kVerde = 0x008000;
inline constexpr ColorWin kRojo = 0x0000FF;
inline constexpr ColorWin kAzul = 0xFF0000;
inline constexpr ColorWin kAmarillo = 0x00FFFF;

// The table's palette, shared by the board, the panels and the button bar.
inline constexpr ColorWin kMarcoOscuro = 0x121A77;
inline constexpr ColorWin kMarcoClaro = 0x6080E0;
inline constexpr ColorWin kRellenoPlaca = 0x4060C0;

// Sets ColorJugador from GiroColores; a rotation outside 0..3 leaves the colours as they were.
void AsignaColores();
// The same rotation as a pure function: the colour of seat j (1..4) under a rotation 0..3.
ColorWin ColorDeAsiento(Entero jugador, Entero giro);

// ---- Scratch outputs of the position routines (owner: this file; overwritten by each call;
// read by the drawing routines here, the move pointer and the table's hit tests) ------------
extern Entero CentroX, CentroY;                     // centre of a piece
extern Entero MedioAnchoCasilla, MedioAltoCasilla;  // half sides of a square's hit rectangle
extern Entero DesplazaX, DesplazaY;                 // how far a pair sits from the centre

// Centre of a piece of seat j on square c: k is its rank in the box (c = 0), m its rank on a
// home square. A seat outside 1..4 for the box, or a square outside 0..100, leaves CentroX and
// CentroY as they were.
void CalculaPosicionFicha(Entero c, Entero j, Entero k, Entero m);
// Hit rectangle of a square and the offsets of the two pieces of a pair.
void MedidasCasilla(Entero casilla);

// ---- Drawing on the table window ------------------------------------------------------------
void DibujaFicha(float x, float y, Entero jugador);
void DibujaFichasCasilla(Entero casilla);
void DibujaFichasEspera(Entero jugador, bool despacio);
void DibujaFichasCasa(Entero jugador, bool despacio);
// d1 = d2 = 0 leaves the black dice area and does not refresh the window.
void DibujaDados(Entero jugador, Entero d1, Entero d2);
void DibujaPuntoDado(Entero x, Entero y);
void BorraZonasDados();
void MuestraUltimosDados(Entero jugador);
void RedibujaTablero();
void ColocaFichas();

// Reference point (top-left corner's reference) of die 1 or 2 of seat j, with `dados` in play.
void PuntoDado(Entero jugador, Entero dado, Entero dados, Entero& x0, Entero& y0);
// The black dice area of seat j: side and top-left corner, by the number of dice in play.
void ZonaDados(Entero jugador, Entero dados, Entero& x, Entero& y, Entero& lado);
