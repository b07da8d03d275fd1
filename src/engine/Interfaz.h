#pragma once
// What the engine asks of the rest of the program. The engine owns no window, no sound
// device, no socket: it calls these three objects. Every hook has a harmless default, so
// the headless game (tests, benchmarks, zuden-sim) runs with the defaults installed and a
// layer that implements a hook later never breaks the others.
//
// Owners: the table window implements MesaJuego, the user-interface services implement
// ServiciosJuego, network play implements RedJuego. Add a hook here (with a default) when a
// routine of the engine needs one; keep its name the one the routine calls.
#include <cstdint>
#include <string>

#include "engine/Tipos.h"

// Drawing hooks of the table window.
class MesaJuego {
public:
    virtual ~MesaJuego() = default;

    // Move recorder: adds the lines of record n of Jugadas to the list.
    virtual void DescribeJugada(Entero /*n*/) {}

    // Status line and panels.
    virtual void MuestraTextoMensaje(const std::string& /*texto*/) {}
    virtual void MuestraTurno() {}

    // Count-choice panel, guidance line and move pointer.
    virtual void MuestraOpcionesContar() {}
    virtual void MuestraMensajeTurno() {}
    virtual void SenalaJugada(Entero /*casilla*/, Entero /*modo*/) {}

    // Pieces and dice.
    virtual void DibujaDados(Entero /*jugador*/, Entero /*d1*/, Entero /*d2*/) {}
    virtual void BorraZonasDados() {}
    virtual void MuestraUltimosDados(Entero /*jugador*/) {}
    // Centre of a piece of seat j on square c (k: rank in the box, m: rank at home).
    virtual void CalculaPosicionFicha(Entero /*c*/, Entero /*j*/, Entero /*k*/, Entero /*m*/,
                                      float& x, float& y) {
        x = 0;
        y = 0;
    }
    virtual void DibujaFicha(float /*x*/, float /*y*/, Entero /*jugador*/) {}
    virtual void DibujaFichasCasilla(Entero /*casilla*/) {}
    virtual void DibujaFichasEspera(Entero /*jugador*/, bool /*despacio*/) {}
    virtual void DibujaFichasCasa(Entero /*jugador*/, bool /*despacio*/) {}
    virtual void RedibujaTablero() {}
    virtual void DibujaTablero() {}
    virtual void DibujaNombres() {}
    virtual void ColocaFichas() {}
    // Shows at once what was drawn (inside loops that let no events run).
    virtual void Refresca() {}

    // Button bar and pointer.
    virtual void ColocaBotonera() {}
    virtual void Form_MouseMove(Entero /*boton*/, Entero /*shift*/, float /*x*/, float /*y*/) {}
    virtual void Pic_Boton_MouseDown(Entero /*indice*/) {}
};

// User-interface services and the clocks.
class ServiciosJuego {
public:
    virtual ~ServiciosJuego() = default;

    // The modal message window. Returns RespuestaMensaje: kind 1 answers true, kind 2 lets
    // the user choose (the headless default answers Aceptar).
    virtual bool Mensaje(const std::string& /*titulo*/, const std::string& /*texto*/,
                         Entero /*lineas*/, Entero tipo, Entero /*tema*/ = 0) {
        (void)tipo;
        return true;
    }
    // modo 1 asynchronous, anything else synchronous.
    virtual void Sonido(Entero /*modo*/, Entero /*numero*/) {}
    // A speed-scaled pause that lets no events run.
    virtual void Espera(Entero /*milisegundos*/) {}
    // Sets a named pointer on the table window.
    virtual void PonCursor(const std::string& /*nombre*/) {}
    // Lets pending window and socket events run once.
    virtual void DejaCorrerEventos() {}
    // Monotonic millisecond clock.
    virtual std::int64_t Milisegundos();
    // Seconds since local midnight (time of day shown by the panels).
    virtual double SegundosDesdeMedianoche();
};

// Network play as the engine sees it. The defaults are "no network".
class RedJuego {
public:
    virtual ~RedJuego() = default;
};

// The installed implementations; never null (the defaults above until a layer installs
// its own). The engine does not own them.
extern MesaJuego* Mesa;
extern ServiciosJuego* Servicios;
extern RedJuego* Red;

// Puts the headless defaults back (tests).
void InstalaInterfacesPorDefecto();
