#include "engine/NuevaPartida.h"

#include <cstdio>

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Azar.h"
#include "engine/CambioReglas.h"
#include "engine/Campos.h"
#include "engine/CargasRed.h"
#include "engine/EligeJugada.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "engine/Tirada.h"
#include "engine/Valores.h"

namespace {

bool EsAdministrador() { return JugarEnRed && ModoRed == AdministradorRed; }
bool EsCliente() { return JugarEnRed && ModoRed == ClienteRed; }

std::string PreguntaComienzo() {
    if (EsCliente())
        return W(
            "Se van a tirar los dados para elegir el jugador que comienza la partida. "
            "Pulse el botón  Aceptar  para  comenzar  el  sorteo de salida.");
    return W(
        "Se van a tirar los dados para elegir el jugador que comienza la partida. Pulse "
        "el botón  Aceptar para comenzar el sorteo o el botón  Cancelar  si desea cambiar "
        "algún  parámetro antes de comenzar la partida.");
}

// A client's wait for the administrator's throw of the draw. False when it ended without one.
bool EsperaTiradaSorteo(unsigned long generacion) {
    Dado1 = 0;
    Dado2 = 0;
    while (true) {
        std::string carga;
        if (ColaRed.TomaDe("01", OrigenAdministrador, carga)) {
            Entero d1 = 0, d2 = 0;
            if (!LeeTiradaRed(carga, d1, d2) || !TiradaValida(d1, d2)) {
                InformaDescarteRed("tirada del sorteo fuera de rango: " + carga);
                continue;
            }
            Dado1 = d1;
            Dado2 = d2;
            return true;
        }
        if (!JugarEnRed) return false;
        Servicios->DejaCorrerEventos();
        if (GeneracionPartida != generacion) return false;
    }
}

}  // namespace

std::string NuevoCodigoPartida() {
    const int codigo = static_cast<int>(Aleatorio() * 9999 + 1);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d", codigo);
    return texto;
}

void VaciaTablero() {
    // Element 0 of every table too: no seat, piece, square or slot has that number, so it
    // stays 0 whatever came before.
    for (Entero j = 0; j <= NumJugadoresMax; ++j) {
        FichasEspera[j] = j == 0 ? 0 : NumFichas;
        PrimeraEnEspera[j] = j == 0 ? 0 : 1;
        FichasCasa[j] = 0;
        // Pieces beyond NumFichas too: a game with fewer pieces than the last must not carry
        // the squares of the pieces it does not use into its state files.
        for (Entero f = 0; f <= NumFichasMax; ++f) Posicion[j][f] = 0;
    }
    for (auto& casilla : Tablero)
        for (Entero& ranura : casilla) ranura = 0;
}

void ReiniciaPartida() {
    EsperandoJugada = Falso;
    EsperandoTirada = Falso;
    NumDobles = 0;
    GrabadoraEncendida = Falso;
    VaciaTablero();
    NumJugadas = 0;
    DimensionaJugadas(PasoJugadas);
    CuentaDemoras = 0;
}

bool SorteaJugadorInicial() {
    const unsigned long generacion = GeneracionPartida;
    Entero participa[5] = {};
    Entero total[5] = {};
    for (Entero j = 1; j <= NumJugadoresMax; ++j)
        participa[j] = Bandera(EstadoJugador[j] == EstadoActivado);

    while (true) {
        Servicios->Espera(50);
        for (Entero k = 0; k < NumJugadoresMax; ++k) {
            // The administrator's order, so both ends of a network game see the same draw.
            const Entero j =
                static_cast<Entero>(SentidoJuego == SentidoDirecto ? k + 1 : NumJugadoresMax - k);
            const Entero s = EsCliente() ? Red->AsientoLocal(j) : j;
            if (!EsAsiento(s)) continue;
            Turno = s;
            total[s] = 0;
            if (!participa[s]) continue;
            if (EsCliente()) {
                if (!EsperaTiradaSorteo(generacion)) {
                    if (GeneracionPartida == generacion) PartidaEnCurso = Falso;
                    return false;
                }
                TiraDados(Dado1, Dado2);
            } else {
                TiraDados();
                if (EsAdministrador()) Red->EnviaTiradaATodos(Dado1, Dado2);
                if (GeneracionPartida != generacion) return false;
            }
            total[s] = static_cast<Entero>(Dado1 + Dado2);
            Servicios->Espera(60);
        }

        // Among equal totals the lowest seat stays.
        Turno = 0;
        Entero maximo = 0;
        for (Entero i = 1; i <= NumJugadoresMax; ++i) {
            if (total[i] > maximo) {
                Turno = i;
                maximo = total[i];
            }
        }
        Entero empatados = 0;
        for (Entero i = 1; i <= NumJugadoresMax; ++i) {
            if (total[i] < maximo)
                participa[i] = Falso;
            else if (participa[i])
                ++empatados;
        }
        if (empatados <= 1) return Turno != 0;

        Servicios->Mensaje(W("Sorteo del jugador que comienza"),
                           W("Hay  empate  y  se  va  a  desempatar"), 1, 1);
        if (GeneracionPartida != generacion) return false;
        GanchosMesa->BorraZonasDados();
    }
}

void EmpiezaPartida() {
    const unsigned long generacion = NuevaGeneracionPartida();
    // The throw they waited for belongs to the game this one replaces.
    AplicaReglasPendientes();
    while (true) {
        // At once, though the reset below sets them too: sending the settings lets events run
        // before it, and a click then must not act on a throw or move of the game replaced.
        EsperandoJugada = Falso;
        EsperandoTirada = Falso;
        NumDobles = 0;
        GanchosMesa->LimpiaMesa();
        if (EsAdministrador()) {
            CodigoPartida = NuevoCodigoPartida();
            Red->EnviaConfiguracion();
            if (GeneracionPartida != generacion) return;
        }
        GanchosMesa->ApagaGrabadora();
        GanchosMesa->IniciaListaJugadas();
        GanchosMesa->OcultaListaDados();
        GanchosMesa->PonCursorBoton(BotonPersonal, PunteroManoIndice);
        GanchosMesa->DibujaNombres();
        ReiniciaPartida();
        for (Entero j = 1; j <= NumJugadoresMax; ++j) {
            if (EstadoJugador[j] != EstadoActivado) continue;
            GanchosMesa->DibujaFichasEspera(j, true);
            Servicios->Espera(30);
        }

        const bool comienza =
            Servicios->Mensaje(W("Comienza la Partida"), PreguntaComienzo(), 4, 2, TemaComienzo);
        if (GeneracionPartida != generacion) return;
        if (comienza) break;
        // The settings window may itself start a game; then this one is over before it began.
        GanchosMesa->AbreAjustes();
        if (GeneracionPartida != generacion) return;
    }

    if (!SorteaJugadorInicial()) return;
    // A client sends nothing of this game before it has seen the whole draw: whatever came
    // from the clients until now belongs to the game this one replaced (a throw sent there just
    // before it ended must not become the first throw here).
    if (EsAdministrador()) ColaRed.DescartaTodo("de la partida anterior");
    PartidaEnCurso = Verdadero;
    Servicios->Mensaje(W("Sorteo del jugador que comienza"),
                       W("Sale ") + Recorta(NombreJugador[Turno]) + W("."), 1, 1);
    if (GeneracionPartida != generacion) return;
    GanchosMesa->BorraZonasDados();
    JugadorAnterior();
    GanchosMesa->MuestraGrabadora(!JugarEnRed);
    Servicios->PonCursor(PunteroEspera);
    JuegaPartida();
}

void SigueCargada() {
    if (!PartidaEnCurso) {
        PartidaCargada = Falso;
        return;
    }
    RetrocedeTurno();
    PartidaCargada = Falso;
    JuegaPartida();
}

void RestauraAntesDeRed() {
    if (!CargaPartida(FicheroAntesDeRed)) {
        Servicios->Mensaje(W("Restaurar situación anterior"),
                           W("No se ha podido restaurar la situación que había antes de entrar "
                             "en red. Se comenzará una nueva partida con los valores actuales."),
                           2, 1, TemaAvisosRed);
        EmpiezaPartida();
        return;
    }
    SigueCargada();
}
