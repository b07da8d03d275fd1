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

#include "base/Tipos.h"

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
    // The pointer over the board brought up to date with the state of the game, as if the
    // mouse had moved to where it was last seen (UltimoRatonX).
    virtual void RefrescaCursor() {}
    // The players and settings, as a press of its button opens them; the window may start a
    // game of its own.
    virtual void AbreAjustes() {}
    // Opens the players-and-settings window and acts on what it asks for, whatever state the
    // settings button shows: a lost connection must always be able to offer a new one.
    virtual void AbrePersonalParaReconectar() {}

    // The wait panel Pic_Info of the connection phase: shown (redrawn when the clock moved
    // on, or at once after ReiniciaEspera), and hidden.
    virtual void MuestraEspera(const std::string& /*titulo*/, const std::string& /*texto*/,
                               Entero /*lineas*/) {}
    virtual void ReiniciaEspera() {}
    virtual void OcultaEspera() {}

    // ---- Turn engine: move and throw animation, turn loop, new game, end of game ----------
    // Clears the table's drawing back to the empty board.
    virtual void LimpiaMesa() {}
    // The pass picture Ima_Paso over seat j's corner box, shown or hidden (no window refresh).
    virtual void MuestraImagenPaso(Entero /*jugador*/, bool /*visible*/) {}
    // Copies the window's present image into Pic_TableroLleno, the background of a walk.
    virtual void GuardaTableroLleno() {}
    // Puts back from Pic_TableroLleno the patch under a piece drawn centred at (x, y).
    virtual void RestauraFondoFicha(Entero /*x*/, Entero /*y*/) {}
    // The dice list Lis_Dados, where a person picks the dice by hand.
    virtual bool ListaDadosVisible() { return false; }
    virtual void OcultaListaDados() {}
    // Hides the count-choice panel Pic_OpcionesContar.
    virtual void OcultaOpcionesContar() {}
    // Hides the network turn panel Pic_TexTurno.
    virtual void OcultaPanelTurno() {}
    // Move recorder: the panel drawn switched off; the list emptied and headed "Principio de
    // la partida"; the list shown (with the panel when conPanel); panel and list hidden.
    virtual void ApagaGrabadora() {}
    virtual void IniciaListaJugadas() {}
    virtual void MuestraGrabadora(bool /*conPanel*/) {}
    virtual void OcultaGrabadora() {}
    // Gives button `boton` of the button bar a named pointer.
    virtual void PonCursorBoton(Entero /*boton*/, const std::string& /*nombre*/) {}
    // End of game over the winner's corner box: the white box outlined, the victory sign,
    // the emblem that stays. Each refreshes the window.
    virtual void DibujaCuadroFinal(Entero /*jugador*/) {}
    virtual void DibujaSignoVictoria(Entero /*jugador*/) {}
    virtual void DibujaEmblema(Entero /*jugador*/) {}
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

    // Dice message 01 of the throw of the seat in turn, by the relay rule (a client sends
    // only its own seat's, the administrator to every client but the one it came from).
    virtual void EnviaTirada(Entero /*dado1*/, Entero /*dado2*/) {}
    // Move message 06 of the seat in turn, by the relay rule; the squares are already in
    // the administrator's numbering.
    virtual void EnviaJugada(Entero /*numJugada*/, Entero /*dado1*/, Entero /*dado2*/,
                             Entero /*pasos*/, Entero /*tipo*/, Entero /*ficha*/,
                             Entero /*indiceValor*/, Entero /*origenRed*/,
                             Entero /*destinoRed*/) {}
    // Administrator: a throw of the start draw (message 01) to every client, then events
    // run once.
    virtual void EnviaTiradaATodos(Entero /*dado1*/, Entero /*dado2*/) {}
    // Administrator: a whole message to every connected client, then events run once.
    virtual void EnviaATodos(const std::string& /*texto*/) {}
    // Administrator: the settings (message 11) to every client.
    virtual void EnviaConfiguracion() {}
    // Client: seats and squares between the administrator's numbering and this machine's
    // (the same numbering when there is no network).
    virtual Entero AsientoLocal(Entero i) { return i; }
    virtual Entero ConvierteCasilla(Entero x) { return x; }
    virtual Entero DesconvierteCasilla(Entero x) { return x; }
    // Administrator: closes, through their close handler, every client socket that carries
    // seat `jugador` and is not closed (a seat that stopped being remote).
    virtual void CierraAsientoRemoto(Entero jugador) { (void)jugador; }
    // A peer's message was dropped instead of applied.
    virtual void DescartaMensajeRed(const std::string& /*motivo*/) {}
};

// The installed implementations; never null (the defaults above until a layer installs
// its own). The engine does not own them. GanchosMesa is the table's side of the engine, not
// the window itself (the window is the table layer's `mesa`).
extern MesaJuego* GanchosMesa;
extern ServiciosJuego* Servicios;
extern RedJuego* Red;

// Puts the headless defaults back (tests).
void InstalaInterfacesPorDefecto();
