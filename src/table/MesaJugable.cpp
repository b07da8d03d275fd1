#include "table/MesaJugable.h"

#include "engine/ModosMesa.h"
#include "platform/Cursores.h"
#include "table/Arrastre.h"
#include "table/Botonera.h"
#include "table/Entrada.h"
#include "table/Grabadora.h"
#include "table/Guia.h"
#include "table/ListaDados.h"
#include "table/Mesa.h"
#include "table/PanelContar.h"
#include "table/Paneles.h"
#include "table/Popup.h"
#include "table/Senalar.h"

void MesaJugable::DescribeJugada(Entero n) { ::DescribeJugada(n); }
void MesaJugable::MuestraOpcionesContar() { ::MuestraOpcionesContar(); }
void MesaJugable::MuestraMensajeTurno() { ::MuestraMensajeTurno(); }
void MesaJugable::SenalaJugada(Entero casilla, Entero modo) { ::SenalaJugada(casilla, modo); }
void MesaJugable::ColocaBotonera() { ::ColocaBotonera(); }
void MesaJugable::RefrescaCursor() { Form_MouseMove(1, 1, UltimoRatonX, 1); }
void MesaJugable::AbreAjustes() { Pic_Boton_MouseDown(BotonPersonal); }

void SalidaPorCierre() {
    // Not the button's rule: a close box that does nothing while the computer moves leaves
    // only killing the program, which loses the game.
    OcultaPopup();
    // A piece in the hand is no part of the game: the seat of that piece holds the turn only
    // while it is held.
    DevuelveFicha();
    // The exit refuses while the recorder is on; the close box cannot wait for that, and the
    // game it keeps must be the real one, not the position browsed to.
    if (GrabadoraEncendida && mesa) mesa->grabadora.Apaga();
    Sal();
}

void MesaJugable::AbrePersonalParaReconectar() { AbrePersonalYActua(); }

void MesaJugable::MuestraEspera(const std::string& titulo, const std::string& texto,
                                Entero lineas) {
    ::MuestraEspera(titulo, texto, lineas);
}

void MesaJugable::ReiniciaEspera() { SegundosEspera = -1; }

void MesaJugable::OcultaEspera() {
    if (mesa) mesa->paneles.OcultaEspera();
}

bool MesaJugable::ListaDadosVisible() { return ::ListaDadosVisible(); }
void MesaJugable::OcultaListaDados() { ::OcultaListaDados(); }
void MesaJugable::OcultaOpcionesContar() { ::OcultaOpcionesContar(); }

void MesaJugable::PonCursorBoton(Entero boton, const std::string& nombre) {
    if (mesa) mesa->botonera.PonCursorBoton(boton, nombre);
}

void PreparaJuegoMesa(VentanaMesa* ventana) {
    if (!ventana) return;
    ventana->panelContar.Crea(*ventana);
    ventana->senalador.Crea(*ventana);
    ventana->listaDados.Crea(*ventana);
    ventana->popup.Crea(*ventana);

    QObject::connect(ventana, &AreaDibujo::RatonPulsado, [](int b, int s, double x, double y) {
        Form_MouseDown(static_cast<Entero>(b), static_cast<Entero>(s), x, y);
    });
    QObject::connect(ventana, &AreaDibujo::RatonSoltado, [](int b, int s, double x, double y) {
        Form_MouseUp(static_cast<Entero>(b), static_cast<Entero>(s), x, y);
    });
    QObject::connect(ventana, &AreaDibujo::Pulsado, [] { Form_Click(); });
    QObject::connect(ventana, &AreaDibujo::RatonMovido, [](int b, int s, double x, double y) {
        Form_MouseMove(static_cast<Entero>(b), static_cast<Entero>(s), x, y);
    });
    QObject::connect(ventana, &VentanaMesa::CierrePedido, [] { SalidaPorCierre(); });
    QObject::connect(ventana, &AreaDibujo::TeclaPulsada,
                     [](int codigo) { Form_KeyPress(static_cast<Entero>(codigo)); });
}
