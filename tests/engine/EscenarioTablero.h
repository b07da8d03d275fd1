#pragma once
// Test fixture for the board model: puts the rules and the board back to the start-up
// defaults with every piece in its box, and places pieces by hand. Tests of the rules, the
// computer player and the turn engine derive from it or call its helpers.
#include <gtest/gtest.h>

#include "engine/Interfaz.h"
#include "engine/Invariantes.h"
#include "engine/Jugadas.h"
#include "engine/NuevaPartida.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

namespace escenario {

// Start-up default rules, four active seats, the state of a new game and no throw made.
inline void ReiniciaTablero(Entero numFichas = 4) {
    PonNormasPorDefecto();
    SelFichas = numFichas == 8 ? SelOchoFichas : SelCuatroFichas;
    NumFichas = numFichas;
    for (Entero j = 0; j <= NumJugadoresMax; ++j) EstadoJugador[j] = j == 0 ? 0 : EstadoActivado;

    ReiniciaPartida();
    Turno = 1;
    // A position is built as the first move of a game in progress.
    NumJugadas = 1;

    // The current throw and the legality results. A game never clears them: every throw and
    // every check sets them before they are read. A test reads them straight after one call,
    // and must not find what the case before it left.
    Dado1 = Dado2 = PasosJugada = FichaJugada = IndiceValor = 0;
    CasillaOrigen = CasillaDestino = 0;
    TipoJugada = TipoNinguno;
    JugadaElegida = {};
    NuevaTirada = Falso;
    JugadorManual = FichaComida = 0;

    for (Entero& v : ValoresContar) v = 0;
    for (Entero& u : ValorUsado) u = Falso;
    NumValores = 1;
    ValoresUsados = 0;
    for (Entero& m : FichaMovible) m = Falso;
    for (Entero& b : PiezaBarrera) b = 0;
    NumBarreras = 0;
    AbrirBarrera = Falso;
    DestinoCalculado = -1;
    EstadoBuleano[0] = Verdadero;
    for (Entero i = 1; i <= 4; ++i) EstadoBuleano[i] = Falso;
    ObligadoDesglosar = SacarObligatorio = Falso;

    InstalaInterfacesPorDefecto();
}

// Puts piece f of seat j on square c (0 the box, its home square at home), taking it from
// wherever it was, and keeps the counts consistent. Pieces arrive in the order of the calls:
// the first placed on a square stands in slot 1.
inline void Coloca(Entero j, Entero f, Entero c) {
    const Entero antes = Posicion[j][f];
    if (antes == 0)
        --FichasEspera[j];
    else if (antes == CasillaCasa[j])
        --FichasCasa[j];
    else
        QuitaFichaDeCasilla(antes, CodigoFicha(j, f));

    Posicion[j][f] = c;
    if (c == 0)
        ++FichasEspera[j];
    else if (c == CasillaCasa[j])
        ++FichasCasa[j];
    else
        PonFichaEnCasilla(c, CodigoFicha(j, f));

    PrimeraEnEspera[j] = 1;
    for (Entero g = 1; g <= NumFichas; ++g) {
        if (Posicion[j][g] == 0) {
            PrimeraEnEspera[j] = g;
            break;
        }
    }
}

// Takes the seat in turn's dice and the count values they give.
inline void Tira(Entero d1, Entero d2 = 0) {
    Dado1 = d1;
    Dado2 = d2;
    CalculaValores();
}

// Movable pieces of the seat in turn for `pasos`, as a string of piece numbers ("" none).
inline std::string Movibles(Entero pasos) {
    CalculaFichasMovibles(pasos, 0);
    std::string s;
    for (Entero f = 1; f <= NumFichas; ++f)
        if (FichaMovible[f]) s += static_cast<char>('0' + f);
    return s;
}

}  // namespace escenario

class EscenarioTablero : public ::testing::Test {
  protected:
    void SetUp() override { escenario::ReiniciaTablero(); }
    void TearDown() override { escenario::ReiniciaTablero(); }
};
