// Move execution: the data half (board, counts, slots, values, captures) forward and back, and
// the walk on the table (squares reached, frames, sounds, jumps, the pass picture).
#include <cmath>
#include <vector>

#include "PartidaDePrueba.h"
#include "engine/Ejecucion.h"
#include "engine/Valores.h"

using escenario::Coloca;

namespace {

Jugada NuevaJugada(Entero jugador, Entero tipo, Entero ficha, Entero origen, Entero destino,
                   Entero indice = 0) {
    Jugada r{};
    r.Jugador = jugador;
    r.Tipo = tipo;
    r.Ficha = ficha;
    r.CasillaOrigen = origen;
    r.CasillaDestino = destino;
    r.IndiceValor = indice;
    return r;
}

Jugada& Registro(Entero n, Entero jugador, Entero tipo, Entero ficha, Entero origen, Entero destino,
                 Entero indice = 0) {
    return Jugadas[n] = NuevaJugada(jugador, tipo, ficha, origen, destino, indice);
}

std::vector<Entero> Ranuras(Entero c) { return {Tablero[c][1], Tablero[c][2], Tablero[c][3]}; }

// Everything an execution followed by its undo must give back.
std::vector<Entero> Estado() {
    std::vector<Entero> v;
    for (Entero c = 1; c <= NumCasillas; ++c)
        for (Entero s = 1; s <= NumRanuras; ++s) v.push_back(Tablero[c][s]);
    for (Entero j = 1; j <= 4; ++j) {
        for (Entero f = 1; f <= NumFichasMax; ++f) v.push_back(Posicion[j][f]);
        v.push_back(FichasEspera[j]);
        v.push_back(FichasCasa[j]);
        v.push_back(PrimeraEnEspera[j]);
    }
    for (Entero u : ValorUsado) v.push_back(u);
    v.push_back(ValoresUsados);
    return v;
}

}  // namespace

class EjecucionJugada : public PartidaDePrueba {
  protected:
    void SetUp() override {
        PartidaDePrueba::SetUp();
        PartidaEnCurso = Verdadero;
        // Squares along x, 20 pixels apart; the box of a seat far to the right.
        mesa.centro = [](Entero c, Entero, Entero k, Entero, float& x, float& y) {
            x = c == 0 ? 2000.0f + 10.0f * k : 20.0f * c;
            y = 0;
        };
    }
};

TEST(EjecucionRecorrido, CasillasDeUnRecorrido) {
    struct Caso {
        Entero jugador, desde, hasta;
        std::vector<Entero> casillas;
    } casos[] = {
        {1, 0, 56, {56}},               // out of the box onto the start square
        {1, 0, 59, {56, 57, 58, 59}},   // leaving the box counting 3
        {1, 67, 2, {68, 1, 2}},         // across the end of the ring
        {1, 50, 94, {51, 93, 94}},      // into the home stretch
        {3, 15, 78, {16, 17, 77, 78}},  // seat 3 turns at 17
        {1, 60, 0, {}},                 // into the box: a jump
        {1, 65, 60, {}},                // behind the piece: not on the way, a jump
        {2, 5, 40, {}},                 // seat 2 never passes 35..38: a jump
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CasillasDelRecorrido(c.jugador, c.desde, c.hasta), c.casillas)
            << c.jugador << ": " << c.desde << " -> " << c.hasta;
}

TEST_F(EjecucionJugada, UnRecorridoDeCincoCasillasSuenaUnaVezPorCasillaYPasaPorCadaCentro) {
    Coloca(1, 1, 60);
    Registro(1, 1, TipoCuentaTirada, 1, 60, 65);
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);

    EXPECT_EQ(servicios.SonidosDe(1), 5);
    EXPECT_EQ(servicios.SonidosDe(13), 0);
    for (Entero c = 61; c <= 65; ++c) {
        bool visto = false;
        for (auto [x, y] : mesa.fichas) visto |= x == 20.0f * c && y == 0;
        EXPECT_TRUE(visto) << "centre of square " << c;
    }
    // 20 pixels per square at 5 a frame, each frame 10 ms.
    EXPECT_EQ(mesa.fichas.size(), 20u);
    EXPECT_EQ(std::count(servicios.esperas.begin(), servicios.esperas.end(), 10), 20);
    EXPECT_EQ(std::count(servicios.esperas.begin(), servicios.esperas.end(), 60), 5);
    EXPECT_EQ(Posicion[1][1], 65);
    EXPECT_EQ(Ranuras(65), (std::vector<Entero>{11, 0, 0}));
    EXPECT_EQ(Ranuras(60), (std::vector<Entero>{0, 0, 0}));
    EXPECT_EQ(CompruebaPosicion(), "");
}

TEST_F(EjecucionJugada, UnPasoEnDiagonalSigueUnaLineaRecta) {
    mesa.centro = [](Entero c, Entero, Entero, Entero, float& x, float& y) {
        x = 30.0f * c;
        y = 12.0f * c;
    };
    Coloca(1, 1, 60);
    Registro(1, 1, TipoCuentaTirada, 1, 60, 61);
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);

    ASSERT_EQ(mesa.fichas.size(), 6u);  // 30 pixels at 5 a frame
    for (auto [x, y] : mesa.fichas) EXPECT_NEAR(y, x * 12.0f / 30.0f, 1.0f) << x;
    EXPECT_EQ(mesa.fichas.back(), (std::pair<float, float>{1830.0f, 732.0f}));
}

TEST_F(EjecucionJugada, SalirDeLaCajaContandoTresRecorreCuatroCasillas) {
    SalidaCondicionada = Falso;
    Registro(1, 1, TipoCuentaTirada, 1, 0, 59);
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);

    EXPECT_EQ(servicios.SonidosDe(1), 4);
    EXPECT_EQ(FichasEspera[1], 3);
    EXPECT_EQ(PrimeraEnEspera[1], 2);
    EXPECT_EQ(Tablero[59][1], 11);
    EXPECT_EQ(CompruebaPosicion(), "");
}

TEST_F(EjecucionJugada, LaFichaComidaSaltaASuCajaASieteCuadrosPorImagen) {
    Coloca(2, 1, 10);
    Coloca(1, 1, 10);
    HayCaptura = Verdadero;
    Registro(1, 2, TipoComida, 1, 10, 0);
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);

    EXPECT_EQ(servicios.SonidosDe(13), 1);
    EXPECT_EQ(servicios.SonidosDe(1), 1);
    ASSERT_FALSE(mesa.fichas.empty());
    // From square 10 (x 200) to the fourth place of the box (x 2040), in one straight line.
    float x = 200;
    for (size_t i = 0; i + 1 < mesa.fichas.size(); ++i) {
        EXPECT_EQ(mesa.fichas[i].first - x, 7.0f) << i;
        x = mesa.fichas[i].first;
    }
    EXPECT_EQ(mesa.fichas.back().first, 2040.0f);
    EXPECT_EQ(FichasEspera[2], 4);
    EXPECT_EQ(Posicion[2][1], 0);
    EXPECT_EQ(Ranuras(10), (std::vector<Entero>{11, 0, 0}));
    EXPECT_TRUE(HayCaptura) << "the follow-up still needs to know the capture happened";
}

TEST_F(EjecucionJugada, LlegarACasaCuentaEnCasaYDejaVacioElTablero) {
    Coloca(1, 1, 97);
    HayCaptura = Verdadero;
    Registro(1, 1, TipoCuentaTirada, 1, 97, 100);
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);

    EXPECT_EQ(FichasCasa[1], 1);
    EXPECT_EQ(Posicion[1][1], 100);
    EXPECT_EQ(Ranuras(100), (std::vector<Entero>{0, 0, 0}));
    EXPECT_FALSE(HayCaptura);
    EXPECT_EQ(CompruebaPosicion(), "");
}

TEST_F(EjecucionJugada, CapturaEnCasillaNormalYLuegoLaJugadaPropiaDeLaVictima) {
    Coloca(2, 1, 13);
    Coloca(1, 1, 10);
    Registro(1, 1, TipoCuentaTirada, 1, 10, 13);
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);
    EXPECT_TRUE(HayCaptura);
    EXPECT_EQ(FichaComida, 21);
    EXPECT_EQ(Ranuras(13), (std::vector<Entero>{21, 11, 0}));

    Registro(2, 2, TipoComida, 1, 13, 0);
    NumJugadas = 2;
    EjecutaJugada(EjecutaAdelante);
    EXPECT_EQ(Ranuras(13), (std::vector<Entero>{11, 0, 0}));
    EXPECT_EQ(CompruebaPosicion(), "");
}

TEST_F(EjecucionJugada, EntrarEnUnaSalidaConDosTomaLaRanuraTresYComeAOtroAsiento) {
    struct Caso {
        Entero primera, segunda, comida;
    } casos[] = {
        {21, 12, 21},  // another seat's piece and one of its own: the other seat's is taken
        {31, 21, 21},  // two of other seats: the higher slot is taken
    };
    for (const Caso& c : casos) {
        escenario::ReiniciaTablero();
        PartidaEnCurso = Verdadero;
        Coloca(JugadorDeCodigo(c.primera), FichaDeCodigo(c.primera), 56);
        Coloca(JugadorDeCodigo(c.segunda), FichaDeCodigo(c.segunda), 56);
        Turno = 1;
        Registro(1, 1, TipoCuentaTirada, 1, 0, 56);
        NumJugadas = 1;
        AplicaJugada(EjecutaAdelante);
        EXPECT_EQ(Ranuras(56), (std::vector<Entero>{c.primera, c.segunda, 11}));
        EXPECT_TRUE(HayCaptura);
        EXPECT_EQ(FichaComida, c.comida);
        EXPECT_EQ(CompruebaPosicion(), "") << "three pieces only while the capture is pending";
    }
}

TEST_F(EjecucionJugada, LaGrabadoraRepiteUnaCapturaSinComerYConUnSalto) {
    Coloca(2, 1, 13);
    Coloca(1, 1, 10);
    Registro(1, 1, TipoCuentaTirada, 1, 10, 13);
    Registro(2, 2, TipoComida, 1, 13, 0);
    GrabadoraEncendida = Verdadero;
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);
    EXPECT_FALSE(HayCaptura);
    EXPECT_EQ(servicios.SonidosDe(13), 1);
    EXPECT_EQ(Ranuras(13), (std::vector<Entero>{21, 11, 0}));

    NumJugadas = 2;
    EjecutaJugada(EjecutaAdelante);
    EXPECT_EQ(Ranuras(13), (std::vector<Entero>{11, 0, 0}));
    EXPECT_EQ(Posicion[2][1], 0);
    EXPECT_EQ(CompruebaPosicion(), "");
}

TEST_F(EjecucionJugada, UnaJugadaSinFichaParpadeaElPasoSalvoUnTercerSeis) {
    Registro(1, 3, TipoNoPuede, 0, 0, 0);
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);
    EXPECT_EQ(mesa.pasos,
              (std::vector<std::pair<Entero, bool>>{{3, true}, {3, false}, {3, true}, {3, false}}));
    EXPECT_EQ(servicios.sonidos, (std::vector<std::pair<Entero, Entero>>{{0, 11}, {0, 11}}));
    EXPECT_EQ(servicios.esperas, (std::vector<Entero>{120, 230, 230, 230, 230}));
    EXPECT_EQ(mesa.redibujos, 0);

    servicios.sonidos.clear();
    mesa.pasos.clear();
    HayCaptura = Verdadero;
    NumDobles = 3;
    Registro(1, 3, TipoDevuelta, 0, 0, 0);
    EjecutaJugada(EjecutaAdelante);
    EXPECT_TRUE(mesa.pasos.empty());
    EXPECT_TRUE(servicios.sonidos.empty());
    EXPECT_FALSE(HayCaptura);
}

TEST_F(EjecucionJugada, CentrosIgualesNoMuevenNadaPeroSuenaCadaCasilla) {
    mesa.centro = nullptr;  // every centre at (0, 0)
    Coloca(1, 1, 60);
    Registro(1, 1, TipoCuentaTirada, 1, 60, 63);
    NumJugadas = 1;
    EjecutaJugada(EjecutaAdelante);
    EXPECT_TRUE(mesa.fichas.empty());
    EXPECT_EQ(servicios.SonidosDe(1), 3);
    EXPECT_EQ(Posicion[1][1], 63);
}

TEST_F(EjecucionJugada, UnaPartidaQueAcabaDuranteElRecorridoCompletaLosDatos) {
    Coloca(1, 1, 60);
    Registro(1, 1, TipoCuentaTirada, 1, 60, 65);
    NumJugadas = 1;
    PartidaEnCurso = Falso;
    EjecutaJugada(EjecutaAdelante);

    EXPECT_EQ(mesa.fichas.size(), 1u) << "the walk stops after the frame that saw it";
    EXPECT_EQ(mesa.limpiezas, 1);
    EXPECT_EQ(mesa.redibujos, 1) << "only the repaint after lifting the piece";
    EXPECT_EQ(Posicion[1][1], 65);
    EXPECT_EQ(Ranuras(65), (std::vector<Entero>{11, 0, 0}));
    EXPECT_EQ(CompruebaPosicion(), "");
}

TEST_F(EjecucionJugada, AdelanteYAtrasDevuelveElTablero) {
    // Each case: pieces placed in order, the records of the game, the records undone last to
    // first. The undone piece must get back its slot even where it arrived first.
    struct Pieza {
        Entero jugador, ficha, casilla;
    };
    struct Caso {
        const char* nombre;
        std::vector<Pieza> piezas;
        std::vector<Jugada> anteriores;  // records that brought the pieces where they stand
        std::vector<Jugada> jugadas;     // executed forward, then undone backward
    };
    auto J = [](Entero jugador, Entero tipo, Entero ficha, Entero o, Entero d) {
        return NuevaJugada(jugador, tipo, ficha, o, d);
    };
    const Caso casos[] = {
        {"plain move", {{1, 1, 60}}, {}, {J(1, 3, 1, 60, 65)}},
        {"out of the box", {}, {}, {J(1, 3, 1, 0, 56)}},
        {"home", {{1, 1, 97}}, {}, {J(1, 3, 1, 97, 100)}},
        {"first of a pair leaves",
         {{1, 1, 20}, {1, 2, 20}},
         {J(1, 3, 1, 15, 20), J(1, 3, 2, 16, 20)},
         {J(1, 3, 1, 20, 25)}},
        {"capture and the victim's move",
         {{2, 1, 13}, {1, 1, 10}},
         {J(2, 3, 1, 9, 13)},
         {J(1, 3, 1, 10, 13), J(2, 6, 1, 13, 0)}},
    };
    for (const Caso& c : casos) {
        escenario::ReiniciaTablero();
        PartidaEnCurso = Verdadero;
        for (const Pieza& p : c.piezas) Coloca(p.jugador, p.ficha, p.casilla);
        Entero n = 1;
        for (const Jugada& r : c.anteriores) Jugadas[n++] = r;
        const Entero primera = n;
        for (const Jugada& r : c.jugadas) Jugadas[n++] = r;
        const auto antes = Estado();

        for (NumJugadas = primera; NumJugadas < n; ++NumJugadas) {
            Turno = Jugadas[NumJugadas].Tipo == TipoComida ? 1 : Jugadas[NumJugadas].Jugador;
            EjecutaJugada(EjecutaAdelante);
        }
        EXPECT_EQ(CompruebaPosicion(), "") << c.nombre;
        for (NumJugadas = n - 1; NumJugadas >= primera; --NumJugadas) EjecutaJugada(EjecutaAtras);
        EXPECT_EQ(Estado(), antes) << c.nombre;
    }
}

TEST_F(EjecucionJugada, DeshacerUnValorDesglosadoRestauraLosValoresDeSuTirada) {
    // Two dice 3 and 3 thrown with a piece still in the box: no extra for the double. The
    // first 3 takes that piece out, so the box is empty when the second 3 is undone; the
    // values must still be those of the throw, not those of a double with an empty box.
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    SalidaCondicionada = Falso;
    Coloca(1, 2, 10);
    Coloca(1, 3, 20);
    Coloca(1, 4, 30);
    Turno = 1;
    escenario::Tira(3, 3);
    ASSERT_EQ(NumValores, 2);
    Registro(1, 1, TipoCuentaValor, 1, 0, 59, 1).InicioTirada = 1;
    Jugadas[1].Dado1 = Jugadas[1].Dado2 = 3;
    Registro(2, 1, TipoCuentaValor, 2, 10, 13, 2);
    Jugadas[2].Dado1 = Jugadas[2].Dado2 = 3;
    for (NumJugadas = 1; NumJugadas <= 2; ++NumJugadas) AplicaJugada(EjecutaAdelante);
    ASSERT_EQ(FichasEspera[1], 0);
    ASSERT_EQ(ValoresUsados, 2);

    NumJugadas = 2;
    AplicaJugada(EjecutaAtras);
    EXPECT_EQ(NumValores, 2);
    EXPECT_EQ(ValoresContar[0], 6);
    EXPECT_EQ(ValoresContar[1], 3);
    EXPECT_EQ(ValoresContar[2], 3);
    EXPECT_TRUE(ValorUsado[1]);
    EXPECT_FALSE(ValorUsado[2]);
    EXPECT_EQ(ValoresUsados, 1);
    EXPECT_EQ(Posicion[1][2], 10);
}
