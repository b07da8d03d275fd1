/*
 * Builds the table window that the drawing tests read pixels from, over an empty game. Prepara may
 * be called again for another screen size: it deletes the old window and sets the layout before
 * creating the next. TearDown removes the window and puts the defaults back.
 */
#include "MesaFixture.h"

#include "engine/Ajustes.h"
#include "engine/Jugadas.h"
#include "engine/Valores.h"
#include "table/DibujoTablero.h"
#include "table/Dimensiones.h"
#include "table/Paneles.h"

void MesaDibujada::Prepara(int ancho, int alto) {
    delete mesa;
    Servicios = &servicios;
    GiroColores = 0;
    NumDados = 1;
    FijaDimensiones(static_cast<Entero>(ancho), static_cast<Entero>(alto));
    mesa = new VentanaMesa;
    mesa->CubrePantalla(ancho, alto);
    mesa->DimensionaCopias(ancho, alto);
    VaciaPartida();
    // As start-up draws them: the board, then the name plates.
    DibujaTablero();
    DibujaNombres();
}

void MesaDibujada::TearDown() {
    delete mesa;
    mesa = nullptr;
    GiroColores = 0;
    NumDados = 1;
    VaciaPartida();
    InstalaInterfacesPorDefecto();
}

void MesaDibujada::VaciaPartida() {
    for (auto& casilla : Tablero)
        for (auto& ranura : casilla) ranura = 0;
    NumFichas = 4;
    SelFichas = SelCuatroFichas;
    for (Entero j = 1; j <= 4; ++j) {
        EstadoJugador[j] = EstadoActivado;
        FichasEspera[j] = NumFichas;
        FichasCasa[j] = 0;
        // Clears up to NumFichasMax, not NumFichas, so no position survives from a game with more
        // pieces.
        for (Entero f = 1; f <= NumFichasMax; ++f) Posicion[j][f] = 0;
    }
    NumJugadas = 0;
}
