#pragma once
// A game on the administrator's side of a real network: the recording interfaces of the game
// tests with the real network installed over them (putting the network state back installs
// the defaults, so the game's interfaces are installed again after it).
#include "engine/PartidaDePrueba.h"
#include "network/RedPruebas.h"
#include "network/RedReal.h"

class PartidaEnRed : public PartidaDePrueba {
  protected:
    void SetUp() override {
        PartidaDePrueba::SetUp();
        ReiniciaEstadoRed();
        Servicios = &servicios;
        GanchosMesa = &mesa;
        Red = &red_;
        JugarEnRed = Verdadero;
        ModoRed = AdministradorRed;
    }
    void TearDown() override {
        ReiniciaEstadoRed();
        PartidaDePrueba::TearDown();
    }

    RedReal red_;
};
