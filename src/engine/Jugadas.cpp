/*
 * Holds the game's move list and the current move, and turns that move into a record. A decision
 * reaches the current-move variables, either directly or copied from JugadaElegida, and
 * GrabaJugada then stores them with a result code at index NumJugadas, which it does not advance.
 */
#include "engine/Jugadas.h"

#include "engine/Interfaz.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"

std::vector<Jugada> Jugadas(PasoJugadas + 1);
Entero NumJugadas = 0;
Entero NumDobles = 0;

Entero Dado1 = 0;
Entero Dado2 = 0;
Entero PasosJugada = 0;
Entero TipoJugada = TipoNinguno;
Entero FichaJugada = 0;
Entero IndiceValor = 0;
Entero CasillaOrigen = 0;
Entero CasillaDestino = 0;

Eleccion JugadaElegida = {};

Entero NuevaTirada = Falso;
Entero JugadorManual = 0;
Entero FichaComida = 0;

bool EsJugadaContada(Entero tipo) {
    switch (tipo) {
        case TipoCuentaTirada:
        case TipoCuentaValor:
        case TipoBono:
        case TipoSaleDoblePrimera:
        case TipoSaleDobleSegunda:
        case TipoSaleContando:
            return true;
        default:
            return false;
    }
}

// The last value that passes is 9996: two recorded moves and the step to come bring it to 9999.
bool CabeOtraJugada() { return NumJugadas <= MaxJugadas - 3; }

void DimensionaJugadas(int limite) {
    Jugadas.assign(static_cast<std::size_t>(limite < 0 ? 0 : limite) + 1, Jugada{});
}

void GrabaJugada() {
    if (NumJugadas < 0) return;
    // Grown in steps of 40 until the move fits: one step always suffices for moves recorded
    // one by one, more only after NumJugadas was set from outside.
    while (NumJugadas >= LimiteJugadas()) Jugadas.resize(Jugadas.size() + PasoJugadas);

    // Taken only after the growth above, since resize may move the records and leave an earlier
    // reference dangling.
    Jugada& j = Jugadas[NumJugadas];
    j.Jugador = Turno;
    j.JugadorEnTurno = 0;
    j.Dado1 = Dado1;
    j.Dado2 = Dado2;
    j.Pasos = PasosJugada;
    j.Tipo = TipoJugada;
    j.Ficha = FichaJugada;
    j.IndiceValor = IndiceValor;
    j.CasillaOrigen = CasillaOrigen;
    j.CasillaDestino = CasillaDestino;
    j.NumDobles = NumDobles == 3 ? 0 : NumDobles;
    j.InicioTirada = (NuevaTirada || TipoJugada == TipoManual) ? 1 : 0;
    j.Suceso = SucesoNada;

    // Among these tests the last that holds wins: a piece leaving the box onto its start square
    // and capturing there is stored as SucesoSaleASalida, or as SucesoSalidaObligatoria when
    // SacarObligatorio is set.
    if (EsJugadaContada(TipoJugada)) {
        if (HayFichaParaComer(Turno, CasillaDestino)) j.Suceso = SucesoCaptura;
        if (CasillaOrigen == 0) {
            j.Suceso = SucesoSaleASalida;
            if (CasillaDestino != CasillaSalida[Turno]) j.Suceso = SucesoSaleAOtra;
        }
        if (CasillaDestino == CasillaCasa[Turno]) j.Suceso = SucesoLlegaCasa;
        if (SacarObligatorio) j.Suceso = SucesoSalidaObligatoria;
    }
    // Runs after the tests above, so it replaces any code they set, and it also applies to kinds
    // that are not counted.
    if (TipoJugada != TipoComida && AbrirBarrera) j.Suceso = SucesoAbreBarrera;

    if (TipoJugada == TipoManual) {
        j.JugadorEnTurno = JugadorManual;
        j.Dado1 = 0;
        j.Dado2 = 0;
        j.Pasos = 0;
    } else if (TipoJugada == TipoComida) {
        j.Jugador = JugadorDeCodigo(FichaComida);
        j.JugadorEnTurno = Turno;
        j.Dado1 = 0;
        j.Dado2 = 0;
    }

    GanchosMesa->DescribeJugada(NumJugadas);
}

void AsignaJugadaElegida() {
    FichaJugada = JugadaElegida.Ficha;
    PasosJugada = JugadaElegida.Pasos;
    IndiceValor = JugadaElegida.IndiceValor;
    CasillaOrigen = JugadaElegida.CasillaOrigen;
    CasillaDestino = JugadaElegida.CasillaDestino;
    TipoJugada = JugadaElegida.Tipo;
}
