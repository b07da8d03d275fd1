#pragma once
// The table window as a person plays on it: the drawing hooks of MesaPantalla, with the
// count-choice panel, the guidance line, the move pointer, the move recorder, the button bar,
// the pointer and the dice list added.
#include "table/Mesa.h"

class MesaJugable : public MesaPantalla {
  public:
    void DescribeJugada(Entero n) override;
    void MuestraOpcionesContar() override;
    void MuestraMensajeTurno() override;
    void SenalaJugada(Entero casilla, Entero modo) override;
    void ColocaBotonera() override;
    void RefrescaCursor() override;
    void AbreAjustes() override;
    void AbrePersonalParaReconectar() override;
    void MuestraEspera(const std::string& titulo, const std::string& texto,
                       Entero lineas) override;
    void ReiniciaEspera() override;
    void OcultaEspera() override;
    bool ListaDadosVisible() override;
    void OcultaListaDados() override;
    void OcultaOpcionesContar() override;
    void PonCursorBoton(Entero boton, const std::string& nombre) override;
};

// The window's close box: the exit button's road, even while that button is refused (a
// computer moving); the game is kept from the start of the throw under way.
void SalidaPorCierre();

// Puts the controls a person plays with on a freshly made table window and ties the window's
// mouse and keyboard to their handlers (what loading the window does).
void PreparaJuegoMesa(VentanaMesa* ventana);
