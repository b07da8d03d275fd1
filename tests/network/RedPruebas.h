/*
 * Puts the global network state back to known values before and after a test, so nothing leaks
 * into the next.
 */
#pragma once
// Shared by the network tests: the network state put back between tests.
#include <gtest/gtest.h>

#include "engine/EstadoRed.h"
#include "engine/Interfaz.h"
#include "engine/RegistroEstado.h"
#include "support/EsperaEventos.h"

inline void ReiniciaEstadoRed() {
    JugarEnRed = Falso;
    ModoRed = ClienteRed;
    GiroRed = 0;
    ColaRed.Vacia();
    ReiniciaConexionRed();
    FaseConexionRed = Falso;
    EsperandoConexiones = Falso;
    IdPartidaRed = "00000000";
    MensajesDescartados = 0;
    RegistroEstado.clear();
    // This replaces interfaces a test has installed, so install them after calling this function.
    InstalaInterfacesPorDefecto();
}

class RedTest : public ::testing::Test {
  protected:
    void SetUp() override { ReiniciaEstadoRed(); }
    void TearDown() override { ReiniciaEstadoRed(); }
};
