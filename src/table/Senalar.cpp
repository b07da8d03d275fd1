/*
 * Blinks a picture three times at the spot of a move, in step with the switch of its value.
 * PuntoSenalado finds the point to aim at, EsquinaSenalador turns it into the picture's corner,
 * and the member SenalaJugada places the label and runs the blink through Servicios. The free
 * SenalaJugada only passes the call on when there is a table window.
 */
#include "table/Senalar.h"

#include <QLabel>

#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "platform/Recursos.h"
#include "table/DibujoFichas.h"
#include "table/Mesa.h"
#include "table/PanelContar.h"

namespace {

constexpr int kLado = 32;
constexpr Entero kVisible = 280, kOculto = 190;

// Switches 1..NumValores: only `indice` on (none for 0).
void MarcaSoloValor(Entero indice) {
    for (Entero i = 1; i <= NumValores && i <= 4; ++i) PonBuleano(i, i == indice);
}

}  // namespace

void Senalador::Crea(VentanaMesa& ventana) {
    IniciaRecursos();
    Ima_Mano = QImage(QStringLiteral(":/imagenes/Mano.png"));
    Ima_IndiTuto = QImage(QStringLiteral(":/imagenes/IndiTuto.png"));
    auto* imagen = new QLabel(&ventana);
    // Lets clicks through to the table beneath; otherwise the label would take them while it
    // shows.
    imagen->setAttribute(Qt::WA_TransparentForMouseEvents);
    imagen->resize(kLado, kLado);
    imagen->hide();
    imagen_ = imagen;
}

void PuntoSenalado(Entero casilla, Entero& x, Entero& y) {
    // A Turno that is no seat falls back to seat 1, so FichasEspera is indexed with a valid seat.
    const Entero turno = EsAsiento(Turno) ? Turno : 1;
    CalculaPosicionFicha(casilla, turno, FichasEspera[turno], 0);
    Entero dx = 0, dy = 0;
    // The range test comes first so that Tablero is not read for other numbers. The shift stays 0
    // unless both places of the square are taken.
    if (casilla >= 1 && casilla <= NumCasillas && Tablero[casilla][1] != 0 &&
        Tablero[casilla][2] != 0) {
        MedidasCasilla(casilla);
        dx = DesplazaX;
        dy = DesplazaY;
    }
    // The owner of the first place gets the minus side, anyone else the plus side: centre 100 and
    // shift 8 give 92 or 108.
    const bool primera =
        casilla >= 1 && casilla <= NumCasillas && JugadorDeCodigo(Tablero[casilla][1]) == Turno;
    x = static_cast<Entero>(primera ? CentroX - dx : CentroX + dx);
    y = static_cast<Entero>(primera ? CentroY - dy : CentroY + dy);
}

void EsquinaSenalador(Entero x, Entero y, Entero modo, Entero& izquierda, Entero& arriba) {
    if (modo == SenalaConTutor) {
        // A point (100, 100) gives corner (85, 86) for the tutor and (100, 89) for the hand.
        izquierda = static_cast<Entero>(x - 15);
        arriba = static_cast<Entero>(y - 14);
    } else {
        izquierda = x;
        arriba = static_cast<Entero>(y - 11);
    }
}

void Senalador::SenalaJugada(Entero casilla, Entero modo) {
    if (casilla < 0 || casilla > NumCasillas) return;
    Entero x = 0, y = 0, izquierda = 0, arriba = 0;
    PuntoSenalado(casilla, x, y);
    EsquinaSenalador(x, y, modo, izquierda, arriba);
    const bool tutor = modo == SenalaConTutor;
    QLabel* imagen = imagen_;
    if (imagen) {
        imagen->setPixmap(QPixmap::fromImage(tutor ? Ima_IndiTuto : Ima_Mano));
        imagen->move(izquierda, arriba);
    }
    for (int vez = 0; vez < 3; ++vez) {
        Servicios->Sonido(SonidoAsincrono, tutor ? SonidoTutor : SonidoMano);
        if (imagen) {
            imagen->show();
            imagen->raise();
        }
        MarcaSoloValor(JugadaElegida.IndiceValor);
        // The table is refreshed before the pause because Espera runs no events in which it could
        // be painted.
        RefrescaMesa();
        Servicios->Espera(kVisible);
        if (imagen) imagen->hide();
        MarcaSoloValor(0);
        RefrescaMesa();
        Servicios->Espera(kOculto);
    }
    // The last round left the switches off, so the one of the current IndiceValor goes back on.
    PonBuleano(IndiceValor, true);
}

void SenalaJugada(Entero casilla, Entero modo) {
    if (mesa) mesa->senalador.SenalaJugada(casilla, modo);
}
