#include "engine/Partida.h"

#include <optional>

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/CambioReglas.h"
#include "engine/Campos.h"
#include "engine/CargasRed.h"
#include "engine/Ejecucion.h"
#include "engine/EligeJugada.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/FinPartida.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Reglas.h"
#include "engine/Seguimiento.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/Tirada.h"
#include "engine/Valores.h"

Entero EsperandoTirada = Falso;
Entero EsperandoJugada = Falso;
Entero EsperandoMensajeRed = Falso;
std::string MensajeTurno;
float InicioEspera = 0;
std::string MensajeJugadaRed;
Entero EntrePasos = Falso;
unsigned long GeneracionPartida = 0;
void (*EligeJugadaLocal)() = EligeJugada;

namespace {

constexpr Entero SenalaMano = 1;
constexpr Entero SenalaTutor = 2;

// How a wait for another machine ended.
enum class FinEspera {
    Tomado,      // its message was taken
    SinMensaje,  // network play ended or the seat stopped being remote: play it here
    SinPartida,  // no game is in progress any more
    Reemplazada  // another game was started from inside the wait
};

// The throws and moves of the seat in turn come from another machine.
bool JuegaOtraMaquina(Entero jugador) {
    if (!JugarEnRed) return false;
    if (ModoRed == AdministradorRed) return ControlJugador[jugador] == ControlRemoto;
    if (ModoRed == ClienteRed) return jugador != 4;
    return false;
}

// One pass of a wait: events run, and the turn panel keeps its clock going. False when the
// game was replaced meanwhile.
bool PasaEspera(unsigned long generacion) {
    Servicios->DejaCorrerEventos();
    if (GeneracionPartida != generacion) return false;
    if (JugarEnRed) GanchosMesa->MuestraTurno();
    return true;
}

// A peer's throw, for the game in progress.
bool LeeTirada(const std::string& carga, Entero& d1, Entero& d2) {
    return LeeTiradaRed(carga, d1, d2) && TiradaValida(d1, d2);
}

// The kinds a choice step can send; the others are computed by every machine by itself.
bool TipoEnviable(Entero tipo) {
    return tipo == TipoNoPuede || tipo == TipoNoPuedeEnEspera || EsJugadaContada(tipo);
}

// A peer's move, for the game in progress: its dice, kind and piece must fit the rules.
bool LeeJugadaRecibida(const std::string& carga, JugadaRed& j) {
    return LeeJugadaRed(carga, j) && TiradaValida(j.dado1, j.dado2) && TipoEnviable(j.tipo) &&
           j.ficha <= NumFichas && j.origen <= NumCasillas && j.destino <= NumCasillas;
}

// The wait for the remote seat's throw (dice message 01 at the head of ColaRed). A game that
// ended under a wait takes nothing more from the queue: what is left there belongs to it (a
// settings message that ends the game may come right behind a move of that game), and read
// under the settings that ended it, it would look faulty.
FinEspera EsperaTiradaRemota(unsigned long generacion, Entero& d1, Entero& d2) {
    while (true) {
        if (!PartidaEnCurso) return FinEspera::SinPartida;
        std::string carga;
        if (ColaRed.TomaDe("01", OrigenRemoto(Turno), carga)) {
            if (LeeTirada(carga, d1, d2)) return FinEspera::Tomado;
            InformaDescarteRed("tirada con dados fuera de rango: " + carga);
            continue;
        }
        if (!JuegaOtraMaquina(Turno)) return FinEspera::SinMensaje;
        if (!PasaEspera(generacion)) return FinEspera::Reemplazada;
    }
}

// A remote move was chosen at its machine after the forced exits of the rules were decided
// there: the first of two pieces leaving asks for the second, a compulsory exit is recorded as
// such, a first piece that could not leave counting leaves no split value. They are decided
// here the same way, from the same position and throw, before the move's fields replace the
// current move they were decided on. What the sender's choice itself wrote is left alone.
void LlevaCuentasDelRemitente() {
    const Eleccion elegida = JugadaElegida;
    const Entero fichas = FichasParaContar, valores = ValoresParaContar;
    DecideSalidaForzada();
    JugadaElegida = elegida;
    FichasParaContar = fichas;
    ValoresParaContar = valores;
}

// The barrier obligation behind a move's result code is that of the count the move makes,
// asked under the kind its step had (a follow-up step's own kind, not the kind the move is
// recorded as). Every machine asks it of the move alone: the count the panel or a key left
// chosen, or a side window's questions, are seen at one machine only.
void ObligacionDeLaJugada(Entero tipoDelPaso) {
    const Entero tipo = TipoJugada;
    TipoJugada = tipoDelPaso;
    CalculaFichasMovibles(PasosJugada, 0);
    TipoJugada = tipo;
}

// The penalty of a third six or double counts nothing of its own: its record keeps the
// barrier flag that the seat's move before it was recorded with (not a captured piece's move
// to its box, which never asks), as every machine holds it in its records. A side window
// opened in the pause before the throw may have asked the rules anything since.
void ObligacionDeLaPenalizacion() {
    AbrirBarrera = Falso;
    for (int k = NumJugadas - 1; k >= 1; --k) {
        if (k > LimiteJugadas() || Jugadas[k].Tipo == TipoComida) continue;
        AbrirBarrera = Bandera(Jugadas[k].Suceso == SucesoAbreBarrera);
        return;
    }
}

// The wait for the remote seat's move (move message 06 of the present move number).
FinEspera EsperaJugadaRemota(unsigned long generacion) {
    while (true) {
        if (!PartidaEnCurso) return FinEspera::SinPartida;
        std::string carga;
        if (ColaRed.TomaDe("06", OrigenRemoto(Turno), carga)) {
            JugadaRed j;
            if (!LeeJugadaRecibida(carga, j)) {
                InformaDescarteRed("jugada con campos fuera de rango: " + carga);
                continue;
            }
            if (j.numJugada != NumJugadas) continue;
            LlevaCuentasDelRemitente();
            MensajeJugadaRed = carga;
            Dado1 = j.dado1;
            Dado2 = j.dado2;
            PasosJugada = j.pasos;
            TipoJugada = j.tipo;
            FichaJugada = j.ficha;
            IndiceValor = j.indiceValor;
            CasillaOrigen = j.origen;
            CasillaDestino = j.destino;
            if (ModoRed == ClienteRed) {
                CasillaOrigen = Red->DesconvierteCasilla(CasillaOrigen);
                CasillaDestino = Red->DesconvierteCasilla(CasillaDestino);
            }
            // A peer's move of another kind must not leave this machine waiting for a second
            // piece.
            if (SalidaDosFichas == SaleLaPrimera && TipoJugada != TipoSaleDoblePrimera)
                SalidaDosFichas = SinSalidaDoble;
            if (FichaJugada != 0) GanchosMesa->SenalaJugada(CasillaOrigen, SenalaMano);
            EsperandoMensajeRed = Falso;
            return FinEspera::Tomado;
        }
        if (!JuegaOtraMaquina(Turno)) return FinEspera::SinMensaje;
        if (!PasaEspera(generacion)) return FinEspera::Reemplazada;
    }
}

// A wait on a flag the table's handlers clear. False when the game was replaced.
bool EsperaBandera(const Entero& bandera, unsigned long generacion) {
    while (bandera && PartidaEnCurso) {
        if (!PasaEspera(generacion)) return false;
    }
    return true;
}

// The move is decided at this machine: the computer's choice, which is also the tutor's
// suggestion and, when it is the only move, a person's move made at once. `sinPersona` plays
// a seat nobody here can click for (a remote seat whose machine has gone) as the computer.
void DecideAqui(bool sinPersona) {
    Servicios->PonCursor(PunteroEspera);
    MensajeTurno.clear();
    GanchosMesa->MuestraTextoMensaje(MensajeTurno);
    GanchosMesa->Refresca();
    EligeJugadaLocal();
    CalculaFichasMovibles(PasosJugada, 0);
    Servicios->PonCursor(PunteroNormal);
    if (AbrirBarrera) {
        MensajeTurno =
            W("Tiene que abrir ") + W(NumBarreras == 1 ? "la barrera" : "una de sus barreras");
        GanchosMesa->MuestraTextoMensaje(MensajeTurno);
    }
    if (FichasParaContar > 0) GanchosMesa->MuestraOpcionesContar();

    const Entero control = ControlJugador[Turno];
    if (FichasParaContar == 0) {
        EsperandoJugada = Falso;
        FichaJugada = 0;
        CasillaOrigen = 0;
        CasillaDestino = 0;
        TipoJugada = FichasEspera[Turno] == NumFichas ? TipoNoPuedeEnEspera : TipoNoPuede;
    } else if (control == ControlOrdenador || (sinPersona && control != ControlPersona) ||
               (FichasParaContar == 1 && ValoresParaContar == 1)) {
        EsperandoJugada = Falso;
        AsignaJugadaElegida();
        GanchosMesa->SenalaJugada(JugadaElegida.CasillaOrigen, SenalaMano);
    } else if (control == ControlPersona && TutorAutomatico) {
        GanchosMesa->SenalaJugada(JugadaElegida.CasillaOrigen, SenalaTutor);
    }
}

// ---- Sections of the loop -------------------------------------------------------------------

void InicioDeTurno(bool& esperaRed) {
    GanchosMesa->BorraZonasDados();
    SiguienteJugador(Turno);
    NuevaTirada = Verdadero;
    esperaRed = JuegaOtraMaquina(Turno);
}

// The throw. Nothing when the step goes on with the choice.
std::optional<Continuacion> SeccionTirada(unsigned long generacion, bool& esperaRed) {
    AplicaReglasPendientes();
    GanchosMesa->OcultaOpcionesContar();
    GanchosMesa->MuestraUltimosDados(Turno);
    Servicios->Sonido(SonidoSincrono, SonidoTirada);
    EsperandoTirada = PausaJugadas;
    MovimientoManual = Falso;
    ArrastrandoFicha = Falso;
    TipoJugada = TipoNinguno;
    SalidaDosFichas = SinSalidaDoble;
    SacarObligatorio = Falso;
    GanchosMesa->RefrescaCursor();
    if (JugarEnRed) {
        InicioEspera = static_cast<float>(Servicios->SegundosDesdeMedianoche());
        GanchosMesa->MuestraTurno();
    }
    MensajeTurno = TextoLanza(Turno);
    GanchosMesa->MuestraTextoMensaje(MensajeTurno);

    bool tiradaLocal = true;
    if (esperaRed) {
        tiradaLocal = false;
        EsperandoTirada = Falso;
        Dado1 = 0;
        Dado2 = 0;
        Entero d1 = 0, d2 = 0;
        switch (EsperaTiradaRemota(generacion, d1, d2)) {
            case FinEspera::Tomado:
                TiraDados(d1, d2);
                break;
            case FinEspera::SinMensaje:
                esperaRed = false;
                tiradaLocal = true;
                break;
            case FinEspera::SinPartida:
                break;
            case FinEspera::Reemplazada:
                return Continuacion::Abandona;
        }
    }

    if (!EsperaBandera(EsperandoTirada, generacion)) return Continuacion::Abandona;
    if (!PartidaEnCurso) return Continuacion::Termina;
    MovimientoManual = Falso;

    if (JugarEnRed) {
        if (tiradaLocal) TiraDados();
        Red->EnviaTirada(Dado1, Dado2);
    } else {
        TiraDados();
    }

    const bool seisODoble = NumDados == 1 ? Dado1 == 6 : Dado1 == Dado2;
    if (seisODoble) {
        ++NumDobles;
        if (NumDobles >= 3) return TercerSeisODoble();
    } else {
        NumDobles = 0;
    }
    ValoresUsados = 0;
    return std::nullopt;
}

// The choice. Nothing when the step goes on with the move.
std::optional<Continuacion> SeccionEleccion(unsigned long generacion, bool& esperaRed) {
    EsperandoJugada = Verdadero;
    if (esperaRed) {
        MensajeTurno.clear();
        GanchosMesa->MuestraTextoMensaje(W("Esperando jugada de ") + NombreJugador[Turno]);
        EsperandoJugada = Falso;
        EsperandoMensajeRed = Verdadero;
        switch (EsperaJugadaRemota(generacion)) {
            case FinEspera::Tomado:
                // Events that brought the move may also have ended the game: what they left
                // stands, without the clean-up.
                if (!PartidaEnCurso) return Continuacion::Abandona;
                break;
            case FinEspera::SinMensaje:
                // The seat is played here from now on: its move is chosen and sent from here.
                EsperandoMensajeRed = Falso;
                esperaRed = false;
                EsperandoJugada = Verdadero;
                DecideAqui(true);
                break;
            case FinEspera::SinPartida:
            case FinEspera::Reemplazada:
                return Continuacion::Abandona;
        }
    } else {
        DecideAqui(false);
    }

    if (!EsperaBandera(EsperandoJugada, generacion)) return Continuacion::Abandona;
    if (!PartidaEnCurso) return Continuacion::Termina;
    Servicios->PonCursor(PunteroNormal);

    if (JugarEnRed) {
        const bool cliente = ModoRed == ClienteRed;
        const Entero origen = cliente ? Red->ConvierteCasilla(CasillaOrigen) : CasillaOrigen;
        const Entero destino = cliente ? Red->ConvierteCasilla(CasillaDestino) : CasillaDestino;
        Red->EnviaJugada(NumJugadas, Dado1, Dado2, PasosJugada, TipoJugada, FichaJugada,
                         IndiceValor, origen, destino);
    }
    GanchosMesa->OcultaPanelTurno();
    return std::nullopt;
}

// `tipoDelPaso`: the kind the step had before its choice, or nothing for the penalty.
Continuacion SeccionMovimiento(std::optional<Entero> tipoDelPaso) {
    if (!PartidaEnCurso) return Continuacion::Termina;
    if (tipoDelPaso)
        ObligacionDeLaJugada(*tipoDelPaso);
    else
        ObligacionDeLaPenalizacion();
    GrabaJugada();
    EjecutaJugada(EjecutaAdelante);
    return SigueJugada();
}

Continuacion SeccionPaso(unsigned long generacion, bool& esperaRed) {
    if (!PartidaEnCurso) return Continuacion::Termina;
    EntrePasos = Verdadero;
    Servicios->DejaCorrerEventos();
    EntrePasos = Falso;
    if (GeneracionPartida != generacion) return Continuacion::Abandona;
    // The events may have ended the game (a load, the exit button).
    if (!PartidaEnCurso) return Continuacion::Termina;
    Servicios->PonCursor(PunteroNormal);
    Servicios->Espera(300);
    // Past the limit the move counter no longer fits its field, and the state files would hold
    // another game: the network game is kept as it ended, stored like every step (below), so
    // that a restore ends it again instead of replaying this step over its last move.
    const bool alLimite = !CabeOtraJugada();
    ++NumJugadas;
    if (alLimite) {
        if (JugarEnRed) GuardaFichero(FicheroPartidaRed);
        return TerminaPorJugadas();
    }
    // Written with the step's number already raised, as every stored position is: the file
    // then holds the record of the move just made, and a resume replays this step under its
    // own number instead of over that move.
    if (JugarEnRed) GuardaFichero(FicheroPartidaRed);

    if (NuevaTirada) {
        if (auto fin = SeccionTirada(generacion, esperaRed)) return *fin;
    }
    const Entero tipoDelPaso = TipoJugada;
    if (auto fin = SeccionEleccion(generacion, esperaRed)) return *fin;
    return SeccionMovimiento(tipoDelPaso);
}

void Limpieza() {
    AplicaReglasPendientes();
    GanchosMesa->LimpiaMesa();
    GanchosMesa->OcultaGrabadora();
    PartidaEnCurso = Falso;
    GanchosMesa->ColocaBotonera();
    NumJugadas = 0;
}

}  // namespace

unsigned long NuevaGeneracionPartida() { return ++GeneracionPartida; }

std::string TextoLanza(Entero jugador) {
    return Recorta(NombreJugador[jugador]) +
           W(NumDados == 1 ? " lanza el dado" : " lanza los dados");
}

void JuegaPartida() {
    const unsigned long generacion = NuevaGeneracionPartida();
    // A game replaced or ended while a remote move was awaited leaves that wait behind; this
    // one awaits nothing yet (the flag also says whether a throw is in hand).
    EsperandoMensajeRed = Falso;
    bool esperaRed = false;
    Continuacion siguiente = Continuacion::NuevoTurno;
    while (true) {
        switch (siguiente) {
            case Continuacion::NuevoTurno:
                InicioDeTurno(esperaRed);
                siguiente = SeccionPaso(generacion, esperaRed);
                break;
            case Continuacion::OtroPaso:
                siguiente = SeccionPaso(generacion, esperaRed);
                break;
            case Continuacion::Mueve:
                // The penalty of a third six or double, right after its throw.
                siguiente = SeccionMovimiento(std::nullopt);
                break;
            case Continuacion::Gana:
                siguiente = TerminaPartida();
                break;
            case Continuacion::Termina:
                Limpieza();
                return;
            case Continuacion::Abandona:
                return;
        }
    }
}

void RetrocedeTurno() {
    JugadorAnterior();
    --NumJugadas;
}
