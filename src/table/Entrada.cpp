/*
 * Translates mouse and keyboard events into the flags and the current move that the turn loop
 * waits on. Form_MouseDown stores the position and button, and Form_Click, which receives neither,
 * acts on them, so a press must come first. Clearing EsperandoTirada ends the pause before a
 * throw; clearing EsperandoJugada delivers a move. Form_MouseMove derives the pointer from the
 * same flags and remembers it in CursorActual to avoid setting it again.
 */
#include "table/Entrada.h"

#include "base/Redondeo.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "platform/Cursores.h"
#include "table/Arrastre.h"
#include "table/Botonera.h"
#include "table/Dimensiones.h"
#include "table/ListaDados.h"
#include "table/Mesa.h"
#include "table/Popup.h"

Entero RatonX = 0, RatonY = 0;
Entero BotonRaton = 0;
Entero CursorActual = CursorNormal;

namespace {

constexpr Entero kTeclaEsc = 27;
constexpr Entero kBotonIzquierdo = 1, kBotonDerecho = 2;

// Indexed by pointer code minus 1; code 7 has no name. Codes 3..6 and 10..13 must keep the order
// green, red, blue, yellow, because IndiceColorAsiento is added to the first of each group.
constexpr const char* kNombres[] = {"ManoVerde", "ManoRoja", "DadoVerd", "DadoRojo", "DadoAzul",
                                    "DadoAmar",  "",         "ManoBlan", "ManoAbie", "ManoCeVe",
                                    "ManoCeRo",  "ManoCeAz", "ManoCeAm"};

bool TurnoValido() { return EsAsiento(Turno); }

// Pieces can overlap, so a blocked one only sets a provisional code and the search goes on: if
// piece 1 is blocked and piece 2 under the same point can move, the answer is CursorPuedeMover.
Entero CodigoEligiendo(float x, float y) {
    Entero codigo = CursorEligeFicha;
    for (Entero f = 1; f <= NumFichas && f <= NumFichasMax; ++f) {
        if (!TocaFicha(Turno, f, x, y)) continue;
        if (FichaMovible[f]) return CursorPuedeMover;
        codigo = CursorNoPuedeMover;
    }
    return codigo;
}

// A person chooses the piece under the last press, with the count chosen on the switches.
void EligeFicha() {
    Entero elegida = 0;
    for (Entero f = 1; f <= NumFichas && f <= NumFichasMax && !elegida; ++f)
        if (FichaMovible[f] && TocaFicha(Turno, f, RatonX, RatonY)) elegida = f;
    // With no movable piece under the press, or no count chosen, the click is ignored and the wait
    // continues.
    if (!elegida || PasosJugada == 0) return;
    const Entero origen = Posicion[Turno][elegida];
    // Success leaves the square in DestinoCalculado, read just below; failure returns before the
    // current move is touched.
    if (!CalculaDestino(Turno, PasosJugada, origen)) return;
    FichaJugada = elegida;
    CasillaOrigen = origen;
    CasillaDestino = DestinoCalculado;
    // A kind the turn loop set already (a bonus, a forced exit) stays.
    if (TipoJugada == TipoNinguno)
        TipoJugada = PasosJugada == ValoresContar[0] ? TipoCuentaTirada : TipoCuentaValor;
    // Cleared last, so the move is complete when the wait ends.
    EsperandoJugada = Falso;
}

// Opens only with the recorder off and either no game running or the game pausing before a throw.
// In a network game the popup still appears, with all four options unavailable.
void AbrePopupOpciones() {
    if (GrabadoraEncendida || (PartidaEnCurso && !EsperandoTirada)) return;
    if (ListaDadosVisible()) AlternaListaDados();
    for (Entero i = 1; i <= 4; ++i) OpcionDisponible[i] = Falso;
    if (!JugarEnRed) {
        OpcionDisponible[OpcionCargar] = OpcionDisponible[OpcionBorrar] = Verdadero;
        if (PartidaEnCurso)
            OpcionDisponible[OpcionGuardar] = OpcionDisponible[OpcionManual] = Verdadero;
    }
    MuestraOpcionesSelec();
}

}  // namespace

Entero IndiceColorAsiento(Entero jugador) {
    // The C++ remainder keeps the sign of a negative number, hence the added 4: seat 1 under
    // rotation 3 gives -3, then 1, red.
    return static_cast<Entero>(((jugador - 1 - GiroColores) % 4 + 4) % 4);
}

Entero CodigoCursorMesa(float x, float y) {
    if (x >= LadoTablero) return CursorNormal;
    // Choosing a piece takes precedence over the pause before a throw.
    if (EsperandoJugada) return TurnoValido() ? CodigoEligiendo(x, y) : CursorEligeFicha;
    if (EsperandoTirada && !GrabadoraEncendida) {
        // Tested before the held piece, so the closed hand shows only while MovimientoManual is
        // off.
        if (MovimientoManual) return CursorManoAbierta;
        const Entero color = IndiceColorAsiento(Turno);
        return static_cast<Entero>((ArrastrandoFicha ? CursorManoCerrada : CursorDado) + color);
    }
    if (JugarEnRed && EsperandoMensajeRed) return CursorEsperaRed;
    return CursorNormal;
}

const char* NombreCursorMesa(Entero codigo) {
    // Rejects 0, negative codes and 90, which would index outside the table.
    if (codigo < CursorPuedeMover || codigo > CursorManoCerrada + 3) return "";
    return kNombres[codigo - 1];
}

void Form_MouseDown(Entero boton, Entero, float x, float y) {
    RatonX = static_cast<Entero>(RedondeaPar(x));
    RatonY = static_cast<Entero>(RedondeaPar(y));
    BotonRaton = boton;
    OcultaPopup();
    // A piece is picked up only in the pause before a throw, where manual moving belongs.
    if (MovimientoManual && boton == kBotonIzquierdo && !GrabadoraEncendida && PartidaEnCurso &&
        EsperandoTirada)
        RecogeFicha();
}

void Form_MouseUp(Entero, Entero, float x, float y) {
    if (ArrastrandoFicha && !GrabadoraEncendida) SueltaFicha(x, y);
}

// A left click can choose a person's piece or end the pause; the pause ends only for a press on
// the board with no manual move under way.
void Form_Click() {
    if (TurnoValido() && ControlJugador[Turno] == ControlPersona && EsperandoJugada &&
        BotonRaton == kBotonIzquierdo && !GrabadoraEncendida)
        EligeFicha();
    if (RatonX < LadoTablero && EsperandoTirada && BotonRaton == kBotonIzquierdo &&
        !GrabadoraEncendida && !MovimientoManual && !ArrastrandoFicha) {
        OcultaListaDados();
        EsperandoTirada = Falso;
        PonCursor(mesa, CursorFlecha);
    }
    if (BotonRaton == kBotonDerecho) AbrePopupOpciones();
}

void Form_MouseMove(Entero, Entero, float x, float y) {
    // A move over the table means the pointer has left the popup, so its highlight is removed,
    // once.
    if (PopupVisible() && OpcionSenalada >= 1) {
        OpcionSenalada = 0;
        MuestraOpcionesSelec();
    }
    UltimoRatonX = x;
    // Other routines set the arrow without updating CursorActual. Without this reset, a die
    // pointer (3) replaced by the arrow on a click would not come back at the next pause, as the
    // codes would match.
    if (mesa && CursorDe(mesa) == CursorFlecha) CursorActual = CursorNormal;
    const Entero codigo = CodigoCursorMesa(x, y);
    if (codigo == CursorActual) return;
    if (codigo == CursorEsperaRed) {
        PonCursor(mesa, CursorRelojArena);
        CursorActual = codigo;
    } else if (codigo != CursorNormal) {
        PonCursor(mesa, NombreCursorMesa(codigo));
        CursorActual = codigo;
    } else {
        // CursorActual keeps its old code here; the next move sees the arrow and sets it to 0.
        PonCursor(mesa, CursorFlecha);
    }
}

void Form_KeyPress(Entero codigo) {
    // Any key ends manual moving at once, whatever the popup last pointed at.
    if (MovimientoManual || ArrastrandoFicha) ApagaMovimientoManual();
    // Minimising and the dice list come before the recorder test, so they also work while it is
    // on.
    if (codigo == kTeclaEsc || codigo == 'q' || codigo == 'Q') {
        if (mesa) mesa->showMinimized();
        return;
    }
    if (codigo == 'd' || codigo == 'D') {
        AlternaListaDados();
        return;
    }
    if (GrabadoraEncendida) return;
    if (EsperandoTirada) {
        OcultaListaDados();
        EsperandoTirada = Falso;
    }
    // Any other key takes the suggested move through AsignaJugadaElegida, without looking at the
    // mouse position.
    if (EsperandoJugada) {
        EsperandoJugada = Falso;
        AsignaJugadaElegida();
    }
    // With no game running, the key acts as a press on the BotonPersonal button.
    if (!PartidaEnCurso) Pic_Boton_MouseDown(BotonPersonal);
}

void Lis_Grabadora_MouseMove() {
    UltimoRatonX = 999.0f;
    if (mesa && CursorDe(mesa) != CursorFlecha) PonCursor(mesa, CursorFlecha);
}
