/*
 * Closes a game, either with a winner or at the move limit. TerminaPartida first takes the result
 * into a local copy, and the victory display, the message text and the history record all take
 * their data from that copy. Both ending functions note GeneracionPartida on entry and compare it
 * after each message; a different number makes them return Abandona at once. Drawing goes through
 * GanchosMesa, and waits, sound and messages through Servicios.
 */
#include "engine/FinPartida.h"

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "engine/Valores.h"

namespace {

const std::string CRLF = "\r\n";

bool GananLosPares(Entero ganador) { return ganador == 2 || ganador == 4; }

// The corner box and the victory sign alternate four times, 4 x (300 + 600) = 3600 units of Espera
// in all, and the emblem is drawn last.
void ParpadeaVictoria(Entero ganador) {
    for (int vez = 0; vez < 4; ++vez) {
        GanchosMesa->DibujaCuadroFinal(ganador);
        Servicios->Espera(300);
        GanchosMesa->DibujaSignoVictoria(ganador);
        Servicios->Espera(600);
    }
    GanchosMesa->DibujaEmblema(ganador);
}

}  // namespace

long PuntosPartida(Entero ganador) {
    Entero recorrido = 0;
    for (Entero j = 1; j <= NumJugadoresMax; ++j) {
        if (j == ganador || EstadoJugador[j] != EstadoActivado) continue;
        for (Entero f = 1; f <= NumFichas; ++f)
            recorrido = static_cast<Entero>(recorrido + CasillasRecorridas(j, f));
    }
    const Entero maximo = static_cast<Entero>(NumFichas * LongitudRecorrido * (NumJugadores - 1));
    // With one player or none there is no rival route to measure, and the division below would be
    // by zero.
    if (maximo <= 0) return 0;
    // If the rivals have covered a quarter of the maximum, the winner gets 75; a share of 62.5
    // gives 62. The limits on the next line keep the range even when NumJugadores does not match
    // the seats counted above.
    const long puntos = RedondeaPar(static_cast<double>(maximo - recorrido) / maximo * 100.0);
    return puntos < 0 ? 0 : (puntos > 100 ? 100 : puntos);
}

ResultadoPartida TomaResultado() {
    ResultadoPartida r;
    // The winner is read from Turno, so this must run while the turn is still with the winning
    // seat.
    r.Ganador = Turno;
    r.ModoJuego = ModoJuego;
    for (Entero j = 1; j <= NumJugadoresMax; ++j) {
        r.Nombre[j] = NombreJugador[j];
        r.Participa[j] = Bandera(EstadoJugador[j] == EstadoActivado);
    }
    r.Puntos = PuntosPartida(Turno);
    return r;
}

std::string TextoFinal(const ResultadoPartida& r, Entero& lineas) {
    std::string texto = W("Puntos : ") + std::to_string(r.Puntos) + CRLF;
    const Entero g = r.Ganador;
    if (r.ModoJuego == ModoParejas) {
        // Must agree with the line breaks in the text: points, sentence and names make three here,
        // against two in an individual game.
        lineas = 3;
        if (GananLosPares(g))
            return texto + W("Habeis ganado la partida ") + CRLF + r.Nombre[2] + W(" y ") +
                   r.Nombre[4];
        return texto + W("Han ganado la partida ") + CRLF + r.Nombre[1] + W(" y ") + r.Nombre[3];
    }
    lineas = 2;
    // Seat 4 is this machine's own player in network play.
    if (g == 4) return texto + r.Nombre[g] + W(", has ganado la partida. ");
    return texto + W("Ha ganado la partida ") + r.Nombre[g];
}

RegistroHistorial RegistroDelResultado(const ResultadoPartida& r) {
    RegistroHistorial h;
    h.Puntos = static_cast<Entero>(r.Puntos);
    h.Parejas = r.ModoJuego == ModoParejas;
    int n = 0;
    if (h.Parejas) {
        const bool pares = GananLosPares(r.Ganador);
        // A pair is listed in seat order, whichever partner finished: winner 4 gives 2, 4, 1, 3
        // and winner 3 gives 1, 3, 2, 4.
        const Entero orden[4] = {
            static_cast<Entero>(pares ? 2 : 1), static_cast<Entero>(pares ? 4 : 3),
            static_cast<Entero>(pares ? 1 : 2), static_cast<Entero>(pares ? 3 : 4)};
        for (Entero j : orden) h.Nombre[n++] = r.Nombre[j];
    } else {
        h.Nombre[n++] = r.Nombre[r.Ganador];
        // With winner 3 and seats 1 and 4 also playing, the names are those of 3, 1 and 4, and the
        // fourth place stays empty.
        for (Entero j = 1; j <= NumJugadoresMax; ++j)
            if (j != r.Ganador && r.Participa[j]) h.Nombre[n++] = r.Nombre[j];
    }
    return h;
}

Continuacion TerminaPartida() {
    const unsigned long generacion = GeneracionPartida;
    const ResultadoPartida resultado = TomaResultado();

    Servicios->PonCursor(PunteroNormal);
    Servicios->Espera(200);
    Servicios->Sonido(SonidoAsincrono, SonidoFinal);
    Servicios->Espera(300);
    GanchosMesa->BorraZonasDados();
    ParpadeaVictoria(resultado.Ganador);

    Entero lineas = 2;
    const std::string texto = TextoFinal(resultado, lineas);
    Servicios->Mensaje(W("Final de la Partida"), texto, lineas, 1);
    if (GeneracionPartida != generacion) return Continuacion::Abandona;

    const bool anade =
        Servicios->Mensaje(W("Histórico de partidas jugadas"),
                           W("¿Se actualiza el Histórico de partidas?"), 1, 2, TemaHistorial);
    // The question is a message too, so the number is compared again before its answer is used to
    // write anything.
    if (GeneracionPartida != generacion) return Continuacion::Abandona;
    if (anade) {
        RegistroHistorial registro = RegistroDelResultado(resultado);
        PonFechaActual(registro);
        // A history that cannot be written is left as it was; the game ends as usual.
        AnadeHistorial(registro);
    }
    return Continuacion::Termina;
}

Continuacion TerminaPorJugadas() {
    const unsigned long generacion = GeneracionPartida;
    Servicios->PonCursor(PunteroNormal);
    GanchosMesa->BorraZonasDados();
    Servicios->Mensaje(W("Final de la Partida"),
                       W("La  partida  ha  llegado  al  número  máximo  de  jugadas  (") +
                           std::to_string(MaxJugadas) + W(")  y  termina  sin  ganador."),
                       2, 1);
    return GeneracionPartida == generacion ? Continuacion::Termina : Continuacion::Abandona;
}
