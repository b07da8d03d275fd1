/*
 * Produces a throw in Dado1 and Dado2 and turns it into count values. Both TiraDados forms go
 * through Tira, which clears the used flags, rolls or takes the dice from the open list, lets a
 * programmed or received throw replace them, and calculates the values last.
 */
#include "engine/Tirada.h"

#include "engine/Azar.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

namespace {

constexpr int FotogramasDados = 9;

Entero CaraAleatoria() { return static_cast<Entero>(static_cast<int>(Aleatorio() * 6) + 1); }

void Tira(bool recibida, Entero primero, Entero segundo) {
    for (Entero& u : ValorUsado) u = Falso;
    PasosJugada = 0;

    if (!GanchosMesa->ListaDadosVisible()) {
        // The faces of the ninth frame are the result unless something below replaces them.
        for (int k = 1; k <= FotogramasDados; ++k) {
            Dado1 = CaraAleatoria();
            Dado2 = CaraAleatoria();
            if (const Entero sonido = SonidoFotogramaDados(k))
                Servicios->Sonido(SonidoAsincrono, sonido);
            GanchosMesa->DibujaDados(Turno, Dado1, Dado2);
            Servicios->Espera(EsperaFotogramaDados(k));
        }
        Entero d1 = 0, d2 = 0;
        // The test of recibida comes first so that a received throw does not ask for a programmed
        // one.
        if (!recibida && SiguienteTiradaProgramada(d1, d2)) {
            Dado1 = d1;
            Dado2 = d2;
            GanchosMesa->DibujaDados(Turno, Dado1, Dado2);
        }
    } else {
        GanchosMesa->OcultaListaDados();
        GanchosMesa->DibujaDados(Turno, Dado1, Dado2);
    }

    if (recibida) {
        Dado1 = primero;
        Dado2 = segundo;
        GanchosMesa->DibujaDados(Turno, Dado1, Dado2);
    }
    // Must follow the last change to the dice, since it reads their final faces.
    CalculaValores();
}

}  // namespace

Entero SonidoFotogramaDados(int fotograma) {
    switch (fotograma) {
        case 1:
        case 3:
            return SonidoDadosRodando;
        case 5:
            return SonidoDadosFrenando;
        case 7:
            return SonidoDadosParando;
        default:
            return 0;
    }
}

void TiraDados() { Tira(false, 0, 0); }

void TiraDados(Entero primero, Entero segundo) { Tira(true, primero, segundo); }
