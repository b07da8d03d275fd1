#include "engine/Ajustes.h"

#include "engine/Tablero.h"

Entero PausaJugadas = Verdadero;
Entero SonidoActivo = Verdadero;
Entero TutorAutomatico = Verdadero;
Entero VelocidadJuego = 50;
Entero GiroColores = 0;

Entero PartidaEnCurso = Falso;
Entero NumJugadores = 4;
std::string CodigoPartida(4, '\0');

Entero CuentaJugadoresActivos() {
    Entero activos = 0;
    for (Entero j = 1; j <= NumJugadoresMax; ++j) {
        if (EstadoJugador[j] == EstadoActivado) ++activos;
    }
    return activos;
}
