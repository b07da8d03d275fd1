#pragma once
// A table window of a given screen size, offscreen, with the board drawn: what the drawing
// tests read their pixels from.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Interfaz.h"
#include "engine/Tablero.h"
#include "platform/Superficie.h"
#include "table/Mesa.h"

// Services that cost no time and make no sound, counting what they were asked.
class ServiciosMudos : public ServiciosJuego {
  public:
    void Sonido(Entero, Entero numero) override { sonidos.push_back(numero); }
    void Espera(Entero milisegundos) override { esperas.push_back(milisegundos); }
    double SegundosDesdeMedianoche() override { return reloj; }
    std::vector<Entero> sonidos;
    std::vector<Entero> esperas;
    double reloj = 0;
};

class MesaDibujada : public ::testing::Test {
  protected:
    void SetUp() override { Prepara(800, 600); }
    void TearDown() override;

    // Layout for the screen, a fresh window covering it and the empty board drawn.
    void Prepara(int ancho, int alto);
    // No piece anywhere, every seat active with four pieces in its box.
    static void VaciaPartida();

    const Superficie& Lienzo() const { return mesa->Lienzo(); }
    ColorWin Pixel(int x, int y) const { return mesa->Lienzo().Punto(x, y); }

    ServiciosMudos servicios;
};
