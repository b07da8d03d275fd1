/*
 * Defines the general options and game fields, several starting from AjustesPorDefecto, and counts
 * the active seats.
 */
#include "engine/Ajustes.h"

#include "engine/Tablero.h"

Entero PausaJugadas = AjustesPorDefecto.PausaJugadas;
Entero SonidoActivo = AjustesPorDefecto.SonidoActivo;
Entero TutorAutomatico = AjustesPorDefecto.TutorAutomatico;
Entero VelocidadJuego = AjustesPorDefecto.VelocidadJuego;
Entero GiroColores = 0;

Entero PartidaEnCurso = AjustesPorDefecto.PartidaEnCurso;
Entero NumJugadores = 4;
std::string CodigoPartida(4, '\0');

// Leaves NumJugadores untouched; seats are numbered from 1, so index 0 is not read.
Entero CuentaJugadoresActivos() {
    Entero activos = 0;
    for (Entero j = 1; j <= NumJugadoresMax; ++j) {
        if (EstadoJugador[j] == EstadoActivado) ++activos;
    }
    return activos;
}
