// The end of a game: the points, the winner texts, the history record, and the end sequence
// with its waits, blinks, messages and the history file.
#include <string>
#include <vector>

#include "PartidaDePrueba.h"
#include "engine/FinPartida.h"
#include "engine/Historial.h"
#include "engine/Partida.h"

using escenario::Coloca;

namespace {

// Puts `n` pieces of seat j home, the others in the box.
void EnCasa(Entero j, Entero n) {
    // Pieces above n stay where they were, so the board must be reset beforehand for the rest to
    // be in the box.
    for (Entero f = 1; f <= n; ++f) Coloca(j, f, CasillaCasa[j]);
}

}  // namespace

class FinDePartida : public PartidaDePrueba {};

// The points are 100 * (m - t) / m, where m is the whole way of the losing seats (71 squares times
// pieces times losers) and t is what they have travelled. Eight pieces and one loser give m = 71 *
// 8 = 568; with seven home t = 497, and 71 / 568 is 12.5 percent. An exact half goes to the even
// neighbour, so 12.5 gives 12 and 37.5 gives 38, where plain rounding up would give 13 in the
// first case.
TEST_F(FinDePartida, LosPuntosSonLaParteDelRecorridoQueQuedaRedondeadaAlPar) {
    struct Caso {
        Entero fichas, jugadores;
        Entero enCasaPorRival;  // pieces of each losing seat at home (71 squares each)
        long puntos;
    } casos[] = {
        {4, 4, 0, 100},  // m = 852, t = 0
        {4, 4, 1, 75},   // t = 213
        {8, 2, 7, 12},   // m = 568, t = 497: 12.5
        {8, 2, 5, 38},   // t = 355: 37.5
    };
    for (const Caso& c : casos) {
        escenario::ReiniciaTablero(c.fichas);
        // The seats beyond the count are switched off and NumJugadores is set to match, because m
        // follows the count while t is summed over the active seats.
        for (Entero j = c.jugadores + 1; j <= 4; ++j) EstadoJugador[j] = EstadoDesactivado;
        NumJugadores = c.jugadores;
        // The winner's own pieces do not enter t: in the first case all four are home and the
        // result is still 100.
        EnCasa(1, c.fichas);
        for (Entero j = 2; j <= c.jugadores; ++j) EnCasa(j, c.enCasaPorRival);
        EXPECT_EQ(PuntosPartida(1), c.puntos) << c.fichas << " pieces, " << c.jugadores << " seats";
    }
}

// Seat 3 wins with seat 1 as partner, yet the partner's missing squares count like a rival's: t =
// 4 + 5 = 9 out of 71 * 4 * 3 = 852.
TEST_F(FinDePartida, LosPuntosCuentanAlCompaneroYLasCasillasDelCaminoPeroNoLosAsientosInactivos) {
    ModoJuego = ModoParejas;
    EnCasa(3, 4);
    Coloca(1, 1, 60);                 // the partner's piece, 4 squares along
    Coloca(2, 1, 44);                 // 5 along from 39
    EXPECT_EQ(PuntosPartida(3), 99);  // (852 - 9) / 852 = 98.94

    // With one losing seat fewer m drops to 71 * 4 * 2 = 568 while t stays 9, so the same board
    // gives 98 instead of 99.
    EstadoJugador[4] = EstadoDesactivado;
    NumJugadores = 3;
    Coloca(4, 1, 76);                 // an inactive seat's pieces do not count
    EXPECT_EQ(PuntosPartida(3), 98);  // (568 - 9) / 568 = 98.42
}

TEST_F(FinDePartida, LosPuntosNoSeSalenDeRangoConUnNumeroDeAsientosErroneo) {
    // One seat leaves no losers, so m is 0 and the division has nothing to divide by; the result
    // has to be 0.
    NumJugadores = 1;
    EXPECT_EQ(PuntosPartida(1), 0);
    NumJugadores = 2;  // four seats play but two are counted: the travelled sum exceeds m
    // Here m = 71 * 4 = 284 but the three seats have travelled 852, which would give -200 without
    // a lower limit of 0.
    for (Entero j = 2; j <= 4; ++j) EnCasa(j, 4);
    EXPECT_EQ(PuntosPartida(1), 0);
}

// Seat 4's side is addressed directly and the others are spoken of in the third person. In pairs
// both partners are named with the lower seat first, whichever of them is the winner, so seats 1
// and 3 give the same text. The line count goes out through the second argument, and the blank
// after "partida." belongs to the text.
TEST_F(FinDePartida, TextosDelGanador) {
    struct Caso {
        Entero modo, ganador;
        const char* texto;
        Entero lineas;
    } casos[] = {
        {1, 4, "Puntos : 75\r\nOrso, has ganado la partida. ", 2},
        {1, 2, "Puntos : 75\r\nHa ganado la partida Tobal", 2},
        {2, 3, "Puntos : 75\r\nHan ganado la partida \r\nAlira y Nelia", 3},
        {2, 1, "Puntos : 75\r\nHan ganado la partida \r\nAlira y Nelia", 3},
        {2, 4, "Puntos : 75\r\nHabeis ganado la partida \r\nTobal y Orso", 3},
    };
    for (const Caso& c : casos) {
        ResultadoPartida r;
        r.Ganador = c.ganador;
        r.ModoJuego = c.modo;
        r.Puntos = 75;
        for (Entero j = 1; j <= 4; ++j) r.Nombre[j] = NombreJugador[j];
        // Cleared for every case, so that a count left by the one before cannot pass for this
        // one's.
        Entero lineas = 0;
        EXPECT_EQ(TextoFinal(r, lineas), W(c.texto));
        EXPECT_EQ(lineas, c.lineas);
    }
}

// The winner's name comes first and the other participants follow in seat order. A seat that did
// not take part is skipped and its blank field moves to the end, so Orso takes the third place
// here. In pairs the winner's partner comes second, ahead of both rivals, and a P follows the
// points. Names are cut or filled to nine characters.
TEST_F(FinDePartida, BytesDelRegistroDeHistorial) {
    ResultadoPartida r;
    for (Entero j = 1; j <= 4; ++j) {
        r.Nombre[j] = NombreJugador[j];
        r.Participa[j] = Verdadero;
    }
    r.Nombre[2] = W("Tobalinaño");  // longer than its field
    r.Participa[2] = Falso;
    r.Ganador = 3;
    r.Puntos = 7;
    RegistroHistorial h = RegistroDelResultado(r);
    // A fixed date lets the whole record be compared; the single digits show the filling with
    // zeros.
    h.Anio = 2024, h.Mes = 3, h.Dia = 5, h.Hora = 9, h.Minuto = 7;
    EXPECT_EQ(CodificaHistorial(h), "202403050907Nelia    Alira    Orso              007      ");

    r.ModoJuego = ModoParejas;
    r.Participa[2] = Verdadero;
    r.Ganador = 2;
    r.Puntos = 100;
    h = RegistroDelResultado(r);
    h.Anio = 2024, h.Mes = 12, h.Dia = 31, h.Hora = 23, h.Minuto = 59;
    EXPECT_EQ(CodificaHistorial(h),
              "202412312359" + W("Tobalinañ") + "Orso     Alira    Nelia    100P     ");
}

// Seat 2 has just won with all its pieces home and the rivals still in their boxes, which is worth
// 100 points.
class SecuenciaFinal : public PartidaDePrueba {
  protected:
    void SetUp() override {
        PartidaDePrueba::SetUp();
        PartidaEnCurso = Verdadero;
        Turno = 2;
        EnCasa(2, 4);
    }
    // A history file that was not written reads as an empty string, which the tests use to see
    // that nothing was recorded.
    std::string Historial() const { return apoyo_estado::LeeBytes(carpeta / FicheroHistorial); }
};

TEST_F(SecuenciaFinal, EsperasParpadeosYMensajesEnOrden) {
    EXPECT_EQ(TerminaPartida(), Continuacion::Termina);

    long total = 0;
    // The sum of the waits is checked, not how it is divided among them.
    for (Entero e : servicios.esperas) total += e;
    EXPECT_EQ(total, 4100);
    EXPECT_EQ(servicios.sonidos, (std::vector<std::pair<Entero, Entero>>{{1, 14}}));
    // Nine calls for the winning seat 2: kinds 1 and 2 in turn four times, then one of kind 3.
    std::vector<std::pair<int, Entero>> blinks;
    for (int i = 0; i < 4; ++i) blinks.push_back({1, 2}), blinks.push_back({2, 2});
    blinks.push_back({3, 2});
    EXPECT_EQ(mesa.finales, blinks);

    // This has to stop the test on failure, since the two messages are indexed below.
    ASSERT_EQ(servicios.mensajes.size(), 2u);
    const auto& fin = servicios.mensajes[0];
    EXPECT_EQ(fin.titulo, W("Final de la Partida"));
    EXPECT_EQ(fin.texto, W("Puntos : 100\r\nHa ganado la partida Tobal"));
    EXPECT_EQ(fin.lineas, 2);
    EXPECT_EQ(fin.tipo, 1);
    EXPECT_EQ(fin.tema, 0);
    const auto& pregunta = servicios.mensajes[1];
    EXPECT_EQ(pregunta.titulo, W("Histórico de partidas jugadas"));
    EXPECT_EQ(pregunta.texto, W("¿Se actualiza el Histórico de partidas?"));
    EXPECT_EQ(pregunta.lineas, 1);
    EXPECT_EQ(pregunta.tipo, 2);
    EXPECT_EQ(pregunta.tema, 2181);

    // No answers were programmed, yet a record is expected, so the test service accepts by
    // default. The first 12 characters hold the current date and time and are left out of the
    // comparison.
    const std::string h = Historial();
    ASSERT_EQ(h.size(), 57u);
    EXPECT_EQ(h.substr(12), "Tobal    Alira    Nelia    Orso     100      ");
}

TEST_F(SecuenciaFinal, AceptarAnadeCadaPartidaYCancelarNoEscribeNada) {
    servicios.respuestas = {true, true};
    TerminaPartida();
    TerminaPartida();
    EXPECT_EQ(Historial().size(), 114u);
    EXPECT_EQ(LeeHistorial(Historial()).size(), 2u);

    // The answers go to the messages in order: the first to the winner text, the second to the
    // history question. Refusing the second leaves the file at two records of 57 bytes.
    servicios.respuestas = {true, false};
    TerminaPartida();
    EXPECT_EQ(Historial().size(), 114u);
}

TEST_F(SecuenciaFinal, ElResultadoSeTomaAntesDeQueLosMensajesCambienNada) {
    // This runs while a message is open. If the winner, mode or names were read again afterwards,
    // the record would start with Orso and be marked as pairs.
    servicios.alMensaje = [](const prueba::MensajeVisto&) {
        Turno = 4;
        ModoJuego = ModoParejas;
        NombreJugador[2] = "Otro";
    };
    TerminaPartida();
    const RegistroHistorial h = DecodificaHistorial(Historial());
    EXPECT_EQ(h.Nombre[0], "Tobal");
    EXPECT_FALSE(h.Parejas);
    EXPECT_EQ(h.Puntos, 100);
}

TEST_F(SecuenciaFinal, UnaPartidaSustituidaDentroDelMensajeFinalTerminaEnSilencio) {
    // A new generation means that another game has taken over while the message was open.
    // TerminaPartida must notice it on return and report Abandona instead of Termina, without
    // touching the history.
    servicios.alMensaje = [](const prueba::MensajeVisto&) { NuevaGeneracionPartida(); };
    EXPECT_EQ(TerminaPartida(), Continuacion::Abandona);
    EXPECT_EQ(servicios.mensajes.size(), 1u) << "no history question";
    EXPECT_EQ(Historial(), "");
}

TEST_F(SecuenciaFinal, ElBucleLimpiaTrasElFinal) {
    // The last piece of seat 2 comes home with a 3: the end, then the clean-up.
    Coloca(2, 4, 89);
    // The fourth piece, put home by SetUp, has been taken back to 89, and 89 + 3 = 92 brings it in
    // exactly.
    ProgramaTiradas({{3, 0}});
    prueba::guion = {{4}};
    PreparaTurno(2, 30);
    JuegaPartida();
    EXPECT_EQ(servicios.Titulados(W("Final de la Partida")), 1);
    EXPECT_FALSE(PartidaEnCurso);
    // The counter goes back to 0 but the move list keeps its contents, so the last move can still
    // be read at slot 30, where PreparaTurno began.
    EXPECT_EQ(NumJugadas, 0);
    EXPECT_GE(mesa.limpiezas, 1);
    EXPECT_EQ(Jugadas[30].CasillaDestino, 92);
    EXPECT_EQ(Jugadas[31].Jugador, 0) << "no bonus and no further move after the last piece";
}
