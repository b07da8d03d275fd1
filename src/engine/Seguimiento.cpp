/*
 * Decides what follows a finished move, and handles the penalty for a third six or double.
 * SigueJugada tests the outcomes in a fixed order (win, capture, second piece out, bonuses, values
 * left, another throw, next turn) and describes a bonus step through TipoJugada and PasosJugada.
 * TercerSeisODoble sets up the return to the box as a TipoDevuelta move and answers Mueve, leaving
 * the caller to play it.
 */
#include "engine/Seguimiento.h"

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Ejecucion.h"
#include "engine/EligeJugada.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "engine/Valores.h"

namespace {

constexpr Entero BonoCaptura = 20;
constexpr Entero BonoCasa = 10;
constexpr Entero PasosSegundaFicha = 5;

// The captured piece goes to its box as a move of its own, recorded under its owner.
void MandaACaja() {
    const Entero casilla = CasillaDestino;
    const Entero victima =
        casilla >= 1 && casilla <= NumCasillas ? VictimaEn(casilla, Turno) : Entero{0};
    // Clearing HayCaptura here also denies the capture bonus, which SigueJugada tests after this
    // call.
    if (victima == 0) {
        HayCaptura = Falso;
        return;
    }
    // The number advances before GrabaJugada so that the victim's trip gets a record separate from
    // the capturing move.
    ++NumJugadas;
    FichaJugada = FichaDeCodigo(victima);
    CasillaOrigen = casilla;
    CasillaDestino = 0;
    TipoJugada = TipoComida;
    GrabaJugada();
    EjecutaJugada(EjecutaAdelante);
    // The next step is the capturer's: it must not inherit the victim's kind.
    TipoJugada = TipoNinguno;
}

}  // namespace

// The win is tested before the bonuses, so the piece that completes the seat's set at home earns
// no further 10.
Continuacion SigueJugada() {
    if (TipoJugada == TipoCuentaTirada) GanchosMesa->OcultaOpcionesContar();
    if (TipoJugada == TipoSaleDobleSegunda || TipoJugada == TipoSaleContando)
        ValoresUsados = NumValores;
    NuevaTirada = Falso;

    // Only the seat in turn can have just finished, in pairs play too.
    if (FichasCasa[Turno] == NumFichas) return Continuacion::Gana;

    // A penalty return can neither send a piece to its box nor earn the 20.
    if (TipoJugada == TipoDevuelta) HayCaptura = Falso;
    TipoJugada = TipoNinguno;

    if (HayCaptura) MandaACaja();

    if (SalidaDosFichas == SaleLaPrimera) {
        SalidaDosFichas = FaltaLaSegunda;
        PasosJugada = PasosSegundaFicha;
        return Continuacion::OtroPaso;
    }
    // MandaACaja has put the capture square in CasillaOrigen, so this compares where the capture
    // happened, not where the capturer came from. A capture on the seat's own start square pays 20
    // only with BonoComerSaliendo.
    if (HayCaptura && !(CasillaOrigen == CasillaSalida[Turno] && !BonoComerSaliendo)) {
        TipoJugada = TipoBono;
        PasosJugada = BonoCaptura;
        return Continuacion::OtroPaso;
    }
    if (CasillaDestino == CasillaCasa[Turno]) {
        TipoJugada = TipoBono;
        PasosJugada = BonoCasa;
        return Continuacion::OtroPaso;
    }
    // A step without a moved piece (a lost bonus among them) ends the values of the throw.
    if (FichaJugada != 0 && ValoresUsados < NumValores) return Continuacion::OtroPaso;
    // At 3 neither value matches, so after a penalty move the count is reset and the turn passes.
    if (NumDobles == 1 || NumDobles == 2) {
        NuevaTirada = Verdadero;
        return Continuacion::OtroPaso;
    }
    NumDobles = 0;
    return Continuacion::NuevoTurno;
}

Continuacion TercerSeisODoble() {
    // Marks the throw as spent, so SigueJugada finds no values left once the penalty move is done.
    ValoresUsados = NumValores;

    // The seat's last real move: bonuses and manual moves do not count.
    Entero ficha = 0;
    // The first matching record decides even when its Ficha is 0: the seat could not move then,
    // and SinFicha results.
    for (Entero k = static_cast<Entero>(NumJugadas - 1); k >= 1; --k) {
        if (k > LimiteJugadas()) continue;
        const Jugada& j = Jugadas[k];
        if (j.Jugador == Turno && j.Tipo != TipoBono && j.Tipo != TipoManual) {
            ficha = j.Ficha;
            break;
        }
    }
    if (ficha < 0 || ficha > NumFichasMax) ficha = 0;

    // Compared again after the message: if the game changed while it was showing, the function
    // leaves before touching any move data.
    const unsigned long generacion = GeneracionPartida;
    const bool enCasa = ficha != 0 && Posicion[Turno][ficha] == CasillaCasa[Turno];
    const CasoPenalizacion caso =
        enCasa ? CasoPenalizacion::EnCasa
               : (ficha != 0 ? CasoPenalizacion::Vuelve : CasoPenalizacion::SinFicha);
    Servicios->Mensaje(TituloPenalizacion(NumDados), TextoPenalizacion(NumDados, caso), 3, 1,
                       TemaComienzo);
    if (GeneracionPartida != generacion) return Continuacion::Abandona;

    // A piece already home stays there; with no move to play, the move number is given back.
    if (enCasa) {
        --NumJugadas;
        NumDobles = 0;
        return Continuacion::NuevoTurno;
    }
    FichaJugada = ficha;
    CasillaOrigen = ficha != 0 ? Posicion[Turno][ficha] : 0;
    CasillaDestino = 0;
    TipoJugada = TipoDevuelta;
    return Continuacion::Mueve;
}

std::string TituloPenalizacion(Entero numDados) {
    return numDados == 1 ? W("Ha sacado 3 seises") : W("Ha sacado 3 dobles");
}

std::string TextoPenalizacion(Entero numDados, CasoPenalizacion caso) {
    const bool unDado = numDados == 1;
    switch (caso) {
        case CasoPenalizacion::EnCasa:
            return W(unDado ? "Este  jugador  ha  sacado  un  seis  por  tercera vez. "
                            : "Este jugador ha  sacado  un  doble por tercera vez. ") +
                   W("Como la ficha que ha movido en la jugada anterior ha llegado a casa no "
                     "vuelve al cuadro de espera.");
        case CasoPenalizacion::Vuelve:
        case CasoPenalizacion::SinFicha:
            break;
    }
    // Only Vuelve and SinFicha get here; they share this opening, which has no full stop so that
    // either ending can follow.
    const std::string apertura = W(unDado ? "Este  jugador  ha  sacado  un  seis  por  tercera vez"
                                          : "Este jugador  ha  sacado  un  doble por tercera vez");
    if (caso == CasoPenalizacion::Vuelve)
        return apertura +
               W(" y la ficha que  ha  movido  en  la  jugada anterior vuelve  al  cuadro de "
                 "espera.");
    return apertura +
           W(". Como en el turno anterior no pudo mover, no vuelve ninguna ficha al cuadro de "
             "espera.");
}
