#pragma once
// The screen as the layout sees it.

struct TamanoPantalla {
    int ancho = 0;
    int alto = 0;
};

// Size of the primary screen in pixels: Qt's device-independent size times the screen's
// pixel ratio, rounded to the nearest integer (a half to the even neighbour). 0 by 0 when
// there is no screen.
TamanoPantalla LeeTamanoPantalla();

// Stand-in for the display-mode switch: there is no general way to change the display
// mode here, so every request is answered with the code of a switch that failed, and the
// program goes on at the present size.
inline constexpr int kCambioPantallaFallido = -1;
int CambiaModoPantalla(int ancho, int alto);
