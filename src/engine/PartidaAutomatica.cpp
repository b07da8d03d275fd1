/*
 * Lets JuegaPartida run a game unattended, by answering its waits and messages, and turns the
 * shared game state into state file text.
 */
#include "engine/PartidaAutomatica.h"

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/RegistroEstado.h"
#include "engine/Tablero.h"

bool ServiciosAutomaticos::Mensaje(const std::string& titulo, const std::string& /*texto*/,
                                   Entero /*lineas*/, Entero /*tipo*/, Entero /*tema*/) {
    if (AlFinal && titulo == W("Final de la Partida")) AlFinal();
    return true;
}

// EsperaBandera loops until this flag falls, and with nobody to click it would otherwise spin
// forever.
void ServiciosAutomaticos::DejaCorrerEventos() { EsperandoTirada = Falso; }

void PreparaJugadoresAutomaticos() {
    for (Entero j = 1; j <= NumJugadoresMax; ++j) ControlJugador[j] = ControlOrdenador;
    JugarEnRed = Falso;
    VelocidadJuego = 100;
    SonidoActivo = Falso;
    NumJugadores = CuentaJugadoresActivos();
}

std::string TextoPartidaCompleta() {
    EstadoPartida estado = TomaEstadoPartida();
    // CodificaRegistroJugadas writes moves 1 to NumJugadas - 1, so at move 7 the copy says 8 and
    // move 7 is kept; 0 means no move and stays.
    if (estado.NumJugadas >= 1) ++estado.NumJugadas;
    return FormaFicheroEstado(CodificaRegistroEstado(estado), CodificaRegistroJugadas(estado));
}
