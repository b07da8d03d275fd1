#pragma once
// The table window's mouse and keyboard: the click or key that ends the pause before a
// throw, the click on the piece a person moves, the key that takes the suggested move, the
// right click that opens the options popup, the dice list, manual moving and the pointer.
// None of them plays a game step: they set the flags and the current move the turn loop
// waits on. Only a manual move is recorded and carried out here.
#include "base/Tipos.h"

// ---- Input state (owner: this file; live for the whole run) ---------------------------------
// Where the last button press on the table was, rounded; also where the popup opens.
extern Entero RatonX, RatonY;
// Button of the last press on the table: 1 left, 2 right.
extern Entero BotonRaton;
// Code of the table pointer last set (below); 0 the default; -1 asks for a new one at the
// next move over the table.
extern Entero CursorActual;

// Table pointer codes.
inline constexpr Entero CursorNormal = 0;
inline constexpr Entero CursorPuedeMover = 1;    // over a piece that can move
inline constexpr Entero CursorNoPuedeMover = 2;  // over a piece that cannot
inline constexpr Entero CursorDado = 3;          // 3..6: the pause, a die in the seat's colour
inline constexpr Entero CursorEligeFicha = 8;    // a person chooses, over no piece of theirs
inline constexpr Entero CursorManoAbierta = 9;   // manual moving, no piece held
inline constexpr Entero CursorManoCerrada = 10;  // 10..13: a piece held, in its colour
inline constexpr Entero CursorEsperaRed = 90;    // a remote move is awaited

// Colour of seat j for the pointers (0 green, 1 red, 2 blue, 3 yellow), by the rotation.
Entero IndiceColorAsiento(Entero jugador);
// The pointer code the table wants at (x, y) in the present state.
Entero CodigoCursorMesa(float x, float y);
// The cursor name of a code ("" for 0 and 90, which are platform pointers).
const char* NombreCursorMesa(Entero codigo);

// Window events of the table, in the order the window raises them: press, release, click.
void Form_MouseDown(Entero boton, Entero shift, float x, float y);
void Form_MouseUp(Entero boton, Entero shift, float x, float y);
void Form_Click();
// Also called by the turn loop to refresh the pointer, and after a pick-up and a drop.
void Form_MouseMove(Entero boton, Entero shift, float x, float y);
void Form_KeyPress(Entero codigo);
// The pointer over the recorder's move list: off the board.
void Lis_Grabadora_MouseMove();
