// The move recorder: the words of every move, finding a move's line, and browsing a game
// back and forward with the panel's buttons.
#include <QListWidget>
#include <QTest>

#include "JuegoFixture.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Azar.h"
#include "engine/EscenarioTablero.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "platform/TextoQt.h"
#include "table/Arrastre.h"
#include "table/Botonera.h"
#include "table/Dimensiones.h"
#include "table/Entrada.h"
#include "table/Grabadora.h"
#include "table/Mesa.h"
#include "table/Popup.h"

namespace {

using juego::LineaSeleccionada;
using juego::LineasGrabadora;
using juego::MesaDeJuego;

// LineasJugada turns a record into its list lines without any table. The head line carries the
// move number right-aligned in three places, and a second line, where there is one, is indented by
// four spaces.
TEST(GrabadoraLineas, CadaTipoYResultadoEnPalabras) {
    NombreJugador[2] = "Tobal";
    struct Caso {
        Entero tipo, suceso, dados;
        std::vector<std::string> lineas;
    };
    // Types 1, 2 and 6 to 11 have words of their own whatever the result, so their rows carry
    // unrelated results. In the rows of types 3, 4 and 5 the result chooses the words: 4 with 1 is
    // a capture, 4 with 4 a piece taken out. The number of dice matters for type 11, where three
    // sixes become three doubles.
    const Caso casos[] = {
        {1, 2, 1, {" 12 Tobal no puede", "    contar 5"}},
        {2, 0, 1, {" 12 Tobal no puede", "    sacar ficha"}},
        {6, 1, 1, {" 12 Ficha de Tobal", "    a cuadro de espera"}},
        {7, 2, 1, {" 12 Movimiento manual"}},
        {8, 3, 1, {" 12 Tobal sale con", "    dos fichas (1ra)"}},
        {9, 3, 1, {" 12 Tobal sale con", "    dos fichas (2da)"}},
        {10, 4, 1, {" 12 Tobal sale", "    contando 5"}},
        {11, 0, 1, {" 12 Ficha de Tobal", "    eliminada (3 seises)"}},
        {11, 0, 2, {" 12 Ficha de Tobal", "    eliminada (3 dobles)"}},
        {3, 0, 1, {" 12 Tobal cuenta 5"}},
        {4, 1, 1, {" 12 Tobal cuenta 5", "    y come ficha"}},
        {5, 2, 1, {" 12 Tobal cuenta 5", "    para abrir barrera"}},
        {3, 3, 1, {" 12 Tobal saca ficha", "    a casilla de salida"}},
        {4, 4, 1, {" 12 Tobal saca ficha", "    contando 5"}},
        {5, 5, 1, {" 12 Tobal cuenta 5", "    y llega a casa"}},
        {3, 6, 1, {" 12 Tobal saca ficha", "    obligatoriamente"}},
        {0, 0, 1, {" 12 Tobal cuenta 5"}},
    };
    for (const Caso& c : casos) {
        Jugada j{};
        j.Jugador = 2;
        j.Pasos = 5;
        j.Tipo = c.tipo;
        j.Suceso = c.suceso;
        EXPECT_EQ(LineasJugada(12, j, c.dados), c.lineas) << c.tipo << "/" << c.suceso;
    }
    Jugada j{};
    j.Jugador = 2;
    j.Pasos = 20;
    j.Tipo = 5;
    // The number is padded, never cut: 7 gets two spaces in front, while 1000 takes a fourth place
    // and pushes the words one to the right.
    EXPECT_EQ(LineasJugada(1000, j, 1)[0], "1000 Tobal cuenta 20") << "four places from 1000";
    EXPECT_EQ(LineasJugada(7, j, 1)[0], "  7 Tobal cuenta 20");
}

// Builds a long list and notes where each move starts, so that the search by number can be checked
// against known places.
TEST(GrabadoraLineas, LasLineasDeJugadaSeEncuentranPorEncimaDeNovecientasNoventaYNueve) {
    NombreJugador[1] = "Alira";
    std::vector<std::string> lineas{"Principio de la partida"};
    // Sized 1006 so that move numbers up to 1005 index it directly; entry 0 is not used.
    std::vector<int> primera(1006, -1);
    for (Entero n = 1; n <= 1005; ++n) {
        Jugada j{};
        j.Jugador = 1;
        j.Pasos = 4;
        j.Tipo = n % 3 == 0 ? TipoCuentaTirada : TipoNoPuede;  // one line or two
        primera[n] = static_cast<int>(lineas.size());
        for (const auto& l : LineasJugada(n, j, 1)) lineas.push_back(l);
    }
    // The numbers around 999 and 1000 matter most, as there the number grows from three places to
    // four.
    for (Entero n : {1, 2, 998, 999, 1000, 1001, 1005})
        EXPECT_EQ(IndiceJugadaEnLista(lineas, n), primera[n]) << n;
    EXPECT_EQ(IndiceJugadaEnLista(lineas, 0), 0) << "the head line";
    // Zero is also the answer for a move that is not in the list, so a caller cannot tell it from
    // the head line.
    EXPECT_EQ(IndiceJugadaEnLista(lineas, 1006), 0) << "no such move";
}

// Works the recorder by mouse events sent to its panel picture, so a press passes through the same
// button lookup as a real one. A test sets up a game waiting in a pause, switches the recorder on,
// browses, and compares the piece positions with those saved before.
class GrabadoraMesa : public MesaDeJuego {
  protected:
    static AreaDibujo* Pic_Grabadora() { return mesa->grabadora.Pic_Grabadora(); }
    void MueveA(Entero boton, int dx = 2) { MueveSobre(Pic_Grabadora(), Punto(boton, dx)); }
    // The pointer onto the button, then a press there, as a person does it.
    void Pulsa(Entero boton, int dx = 2) {
        MueveA(boton, dx);
        QTest::mousePress(Pic_Grabadora(), Qt::LeftButton, {}, Punto(boton, dx));
        QTest::mouseRelease(Pic_Grabadora(), Qt::LeftButton, {}, Punto(boton, dx));
    }
    static QPoint Punto(Entero boton, int dx) {
        // The point lies dx pixels from the button's left and 3 below its top. The default dx of 2
        // is just inside the button; tests pass a larger one to reach its far side.
        return {BotonGrabadoraX[boton] + dx, BotonGrabadoraY[boton] + 3};
    }
    // The pieces' squares, to compare positions.
    static std::vector<Entero> Posiciones() {
        std::vector<Entero> p;
        // Goes seat by seat, so piece f of seat j is at index (j - 1) * 4 + f - 1; seat 2's piece
        // 1 is at 4.
        for (Entero j = 1; j <= 4; ++j)
            for (Entero f = 1; f <= 4; ++f) p.push_back(Posicion[j][f]);
        return p;
    }
    // Eight moves: seats 1, 3 and 4 take a piece out, seat 1 counts; then seat 2 throws a
    // double at move 6 (its second in a row) and plays it with moves 6, 7 and 8. The game waits
    // in the pause before move 9, by seat 1.
    void OchoJugadas() {
        // Supplies moves 1 to 5; the calls below add 6, 7 and 8 in that order.
        CincoJugadas();
        // The true marks the move that opens a throw, and the two after it carry false. Restoring
        // relies on this to find where a throw began.
        Juega(2, 1, 42, TipoCuentaValor, true, 2);
        Juega(2, 1, 45, TipoCuentaValor, false, 2);
        Juega(2, 2, 39, TipoBono, false, 2);
        // NumJugadas is the number of the move about to be played, so after eight moves it is 9.
        EnPausa(1, 9);
        MensajeTurno = TextoLanza(1);
    }
};

// Browsing happens in the middle of a live game: scripted steps run while JuegaPartida waits, and
// the last one does all the recorder work.
TEST_F(GrabadoraMesa, TresJugadasAtrasHastaElPrincipioYAdelanteOtraVez) {
    // Three moves by the computer seats, each after a click in its pause.
    for (Entero j = 1; j <= 4; ++j) ControlJugador[j] = 2;
    ProgramaTiradas({{5, 0}, {5, 0}, {3, 0}});
    Turno = 1;
    JugadorAnterior();
    NumJugadas = 0;
    PartidaEnCurso = Verdadero;
    GanchosMesa->IniciaListaJugadas();
    for (int k = 0; k < 3; ++k)
        servicios.pasos.push_back([this] {
            // A step that returns false is tried again later; true means it is done and leaves the
            // queue.
            if (!EnPausaDeTirada()) return false;
            Clic({299, 130});
            return true;
        });
    std::vector<Entero> presente, alPrincipio;
    Entero turnoPresente = 0;
    servicios.pasos.push_back([&] {
        if (!EnPausaDeTirada()) return false;
        // Three moves are played, so the next is the fourth.
        EXPECT_EQ(NumJugadas, 4);
        // Saved before the recorder is touched, to be compared once it is switched off again.
        presente = Posiciones();
        turnoPresente = Turno;
        MueveA(BotonAvanza);
        EXPECT_EQ(Pic_Grabadora()->toolTip(), "") << "not usable while off";
        MueveA(BotonEncender);
        EXPECT_EQ(TextoDe(Pic_Grabadora()->toolTip()), " Encender/Apagar mando ");
        EXPECT_EQ(CursorMesa(), "ManoIndice");
        Pulsa(BotonEncender);
        EXPECT_TRUE(GrabadoraEncendida);
        // The selected line is that of the last move played, one below NumJugadas.
        EXPECT_EQ(LineaSeleccionada(), mesa->grabadora.IndiceJugadaEnLista(3));
        EXPECT_FALSE(BotonGrabadoraUsable(BotonAvanza)) << "at the present";
        EXPECT_FALSE(BotonGrabadoraUsable(BotonAvanceAuto));
        EXPECT_FALSE(BotonGrabadoraUsable(BotonRestaura));

        // The exit is refused while the recorder is on.
        MueveSobre(mesa->botonera.Pic_Boton(BotonSalir), {20, 20});
        QTest::mouseClick(mesa->botonera.Pic_Boton(BotonSalir), Qt::LeftButton);
        EXPECT_TRUE(cierres.empty());
        EXPECT_EQ(servicios.mensajes.back().texto,
                  "Tiene que apagar la Grabadora de jugadas antes de poder abandonar el "
                  "programa.");
        EXPECT_EQ(servicios.mensajes.back().tema, 2300);

        // Each press undoes one move, taking NumJugadas from 4 to 1, where no move is left and the
        // head line is selected.
        for (int k = 0; k < 3; ++k) Pulsa(BotonRetrocede);
        EXPECT_EQ(NumJugadas, 1);
        EXPECT_EQ(LineaSeleccionada(), 0);
        EXPECT_EQ(LineasGrabadora()[0], "Principio de la partida");
        alPrincipio = Posiciones();
        EXPECT_FALSE(BotonGrabadoraUsable(BotonRetrocede)) << "nothing before the first move";
        // A press on the unusable button must change nothing.
        Pulsa(BotonRetrocede);
        EXPECT_EQ(NumJugadas, 1);

        Pulsa(BotonAvanza);
        EXPECT_EQ(NumJugadas, 2);
        EXPECT_EQ(LineaSeleccionada(), mesa->grabadora.IndiceJugadaEnLista(1));
        EXPECT_EQ(Turno, Jugadas[2].Jugador) << "the seat of the next move";

        // Switching off in the middle of browsing must bring back the move number, the seat in
        // turn and the pieces as they were in the pause.
        Pulsa(BotonEncender);  // off: back to the present
        EXPECT_FALSE(GrabadoraEncendida);
        EXPECT_EQ(NumJugadas, 4);
        EXPECT_EQ(Turno, turnoPresente);
        EXPECT_EQ(Posiciones(), presente);
        EXPECT_EQ(LineaSeleccionada(), -1);
        EXPECT_EQ(CursorMesa(), "Flecha");
        // Ends the game so that JuegaPartida returns to the test.
        PartidaEnCurso = Falso;
        return true;
    });
    JuegaPartida();
    // Proves that the last step really ran; its checks would otherwise be skipped unseen.
    ASSERT_TRUE(servicios.pasos.empty());
    EXPECT_EQ(alPrincipio, std::vector<Entero>(16, 0)) << "every piece back in its box";
    // Guards the comparison above: had the pieces never left their boxes, going back would prove
    // nothing.
    EXPECT_NE(presente, alPrincipio);
}

TEST_F(GrabadoraMesa, RestaurarReanudaAlPrincipioDeLaTiradaMostrada) {
    OchoJugadas();
    // Works out the expected position from the present one by undoing moves 6 to 8: piece 1 of
    // seat 2 went 39, 42, 45, and its piece 2 came out of the box with the bonus.
    const auto antesDeLa6 = [&] {
        std::vector<Entero> p = Posiciones();
        p[4] = 39;  // seat 2's piece 1 as it stood after move 5
        p[5] = 0;
        return p;
    }();
    Pulsa(BotonEncender);
    ASSERT_TRUE(GrabadoraEncendida);
    Pulsa(BotonRetrocede);  // the position after move 7
    ASSERT_EQ(NumJugadas, 8);
    EXPECT_TRUE(BotonGrabadoraUsable(BotonRestaura));
    // At 23 pixels from its left the restore button still answers the pointer with hint and hand,
    // but a press there does not restore.
    MueveA(BotonRestaura, 23);
    EXPECT_EQ(TextoDe(Pic_Grabadora()->toolTip()), " Restaurar partida ");
    EXPECT_EQ(CursorMesa(), "ManoIndice");
    // One available option is enough to bring up the popup that the next press must hide.
    OpcionDisponible[1] = Verdadero;
    MuestraOpcionesSelec();
    ASSERT_TRUE(PopupVisible());
    Pulsa(BotonRestaura, 23);
    EXPECT_FALSE(PopupVisible()) << "the extra pixels of restore only hide the popup";
    EXPECT_TRUE(GrabadoraEncendida);

    Pulsa(BotonRestaura);
    EXPECT_FALSE(GrabadoraEncendida);
    // The position shown is in the middle of a throw, before move 8. Play cannot resume there, so
    // the game goes back to move 6, which opened that throw.
    EXPECT_EQ(NumJugadas, 6);
    EXPECT_EQ(Turno, 2);
    EXPECT_EQ(NumDobles, 1) << "from record 5";
    EXPECT_EQ(Posiciones(), antesDeLa6);
    EXPECT_EQ(MensajeTurno, "Tobal lanza el dado");
    const auto lineas = LineasGrabadora();
    ASSERT_GE(lineas.size(), 2u);
    // Move 5 takes two lines, so its number is on the last line but one.
    EXPECT_EQ(lineas[lineas.size() - 2], "  5 Tobal saca ficha")
        << "the lines of moves 6 and later are gone";
    EXPECT_EQ(lineas.back(), "    a casilla de salida");
}

TEST_F(GrabadoraMesa, RestaurarTrasUnaCapturaDaElTurnoAQuienCome) {
    // Clears the list and restarts the numbering, so that the capture becomes move 1.
    mesa->grabadora.Lis_Grabadora()->clear();
    NumJugadas = 1;
    escenario::Coloca(3, 1, 60);
    escenario::Coloca(1, 1, 57);
    Juega(1, 1, 60, TipoCuentaTirada, true);  // seat 1 captures seat 3 on 60
    ASSERT_TRUE(FichaComida);
    // Called for seat 1, but the record goes to the owner of the piece that moves, seat 3. The
    // seat of a record is therefore not always the one that threw.
    Juega(1, 1, 0, TipoComida, false);  // the victim to its box, recorded under seat 3
    ASSERT_EQ(Jugadas[2].Jugador, 3);
    Juega(1, 1, 80, TipoBono, false);  // the bonus
    EnPausa(2, 4);
    Pulsa(BotonEncender);
    Pulsa(BotonRetrocede);  // the position right after the capture's box move
    ASSERT_EQ(NumJugadas, 3);
    // The record before the shown position belongs to seat 3, yet it is part of the throw that
    // opened at move 1. Restoring goes back there, gives seat 1 the turn and puts the captured
    // piece on 60 again.
    Pulsa(BotonRestaura);
    EXPECT_EQ(NumJugadas, 1);
    EXPECT_EQ(Turno, 1);
    EXPECT_EQ(Posicion[3][1], 60);
    EXPECT_EQ(Posicion[1][1], 57);
}

TEST_F(GrabadoraMesa, EncenderTerminaElMovimientoManualYRestaurarDaElAsientoEnTurno) {
    CincoJugadas();
    // Remembers who was in turn during a drag, since the record itself will carry the seat of the
    // dragged piece.
    JugadorManual = 3;
    Juega(1, 1, 62, TipoManual, true);  // seat 3 in turn drags seat 1's piece
    Juega(3, 1, 25, TipoCuentaTirada, true);
    EnPausa(4, 8);

    EnciendeMovimientoManual();
    QTest::mousePress(mesa, Qt::LeftButton, {}, PuntoFicha(2, 1));
    // The release falls to the right of the board, which is no square, so the piece returns to its
    // place and no move is recorded.
    QTest::mouseRelease(mesa, Qt::LeftButton, {}, QPoint(LadoTablero + 5, 300));  // put back
    OpcionSenalada = 1;  // whatever row the popup pointed at last
    Pulsa(BotonEncender);
    EXPECT_FALSE(MovimientoManual);
    EXPECT_TRUE(GrabadoraEncendida);
    // The seat in turn is kept when the recorder goes on, as browsing changes Turno with each
    // step.
    EXPECT_EQ(TurnoGrabado, 4);

    Pulsa(BotonRetrocede);
    Pulsa(BotonRetrocede);  // before the manual move
    ASSERT_EQ(NumJugadas, 6);
    // Record 6 is the drag of seat 1's piece, so browsing shows seat 1 here, while the restore
    // below must give the turn to seat 3.
    EXPECT_EQ(Turno, 1) << "the seat of the next record's piece";
    Pulsa(BotonRestaura);
    EXPECT_EQ(NumJugadas, 6);
    EXPECT_EQ(Turno, 3) << "the seat that was in turn when the piece was dragged";
    // Where the piece stood before it was dragged to 62.
    EXPECT_EQ(Posicion[1][1], 59);
}

TEST_F(GrabadoraMesa, LosBuclesAutomaticosParanConSuBotonYAlApagar) {
    OchoJugadas();
    const auto presente = Posiciones();
    Pulsa(BotonEncender);

    int pasadas = 0;
    // Runs once in each pass of an automatic loop, which lets the test press a button while the
    // loop is going.
    servicios.dentro = [&] {
        if (++pasadas == 2) Pulsa(BotonRetrocesoAuto);  // a second press stops it
    };
    Pulsa(BotonRetrocesoAuto);
    // The second press comes during the second pass, and that step is still carried out: 9, 8, 7.
    EXPECT_EQ(NumJugadas, 7) << "two steps, the second finished";
    EXPECT_FALSE(RetrocesoAuto);
    EXPECT_EQ(servicios.sonidos.back(), 7);

    // The count starts again, because the new hook acts on the first pass.
    pasadas = 0;
    servicios.dentro = [&] {
        if (++pasadas == 1) Pulsa(BotonEncender);
    };
    Pulsa(BotonRetrocesoAuto);
    EXPECT_FALSE(GrabadoraEncendida);
    // Switching off returns to the present, move 9. A loop that still took its step would leave 8.
    EXPECT_EQ(NumJugadas, 9) << "switched off inside the loop: no step back after it";
    EXPECT_EQ(Posiciones(), presente);
    EXPECT_FALSE(RetrocesoAuto);

    Pulsa(BotonEncender);
    for (int k = 0; k < 4; ++k) Pulsa(BotonRetrocede);
    ASSERT_EQ(NumJugadas, 5);
    pasadas = 0;
    // Replaces the hook with one that just counts, so nothing interrupts the run forward.
    servicios.dentro = [&] { ++pasadas; };
    Pulsa(BotonAvanceAuto);
    // From 5 to 9 takes four passes. The loop then ends by itself and leaves the recorder on.
    EXPECT_EQ(NumJugadas, 9) << "forward to the present";
    EXPECT_EQ(pasadas, 4);
    EXPECT_FALSE(AvanceAuto);
    EXPECT_TRUE(GrabadoraEncendida);
}

// The close box while the board shows an earlier move: the recorder goes off as by its own
// power button, so the game kept is the real one, and the exit's road follows.
TEST_F(GrabadoraMesa, LaCruzDeCierreConLaGrabadoraEncendidaGuardaLaPartidaReal) {
    OchoJugadas();
    const auto presente = Posiciones();
    Pulsa(BotonEncender);
    Pulsa(BotonRetrocede);
    Pulsa(BotonRetrocede);
    ASSERT_EQ(NumJugadas, 7);
    ASSERT_NE(Posiciones(), presente);
    // Drops earlier messages so that the count below covers the closing alone.
    servicios.mensajes.clear();

    mesa->close();
    // The recorder must be off before the game is saved; otherwise the file would hold the
    // position of move 7 shown on the board.
    EXPECT_FALSE(GrabadoraEncendida);
    EXPECT_EQ(NumJugadas, 9);
    EXPECT_EQ(Turno, 1);
    EXPECT_EQ(servicios.sonidos.back(), 7) << "switched off as its power button does";
    ASSERT_EQ(servicios.mensajes.size(), 1u) << "only the exit's question";
    EXPECT_EQ(servicios.mensajes[0].titulo, "Posponer la partida en curso");
    EXPECT_EQ(cierres.size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(carpeta / FicheroConfiguracion));

    // Starts from a fresh game, so what is checked next can come from nowhere but the saved file.
    PreparaPartida();
    // The flag is up just for the load and must come down again before play goes on.
    CargandoFichero = Verdadero;
    CargaConfiguracion();
    CargandoFichero = Falso;
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_EQ(NumJugadas, 9);
    EXPECT_EQ(Turno, 1);
    EXPECT_EQ(Posiciones(), presente);

    // Cancelled, the game goes on at the present with the recorder off.
    OchoJugadas();
    Pulsa(BotonEncender);
    Pulsa(BotonRetrocede);
    // Queues a refusal for the exit's question.
    servicios.respuestas = {false};
    // The first closing left an entry, which would hide whether this one was cancelled.
    cierres.clear();
    mesa->close();
    EXPECT_TRUE(cierres.empty());
    EXPECT_FALSE(GrabadoraEncendida);
    EXPECT_EQ(NumJugadas, 9);
    // The game is still in its pause, waiting for the throw of move 9.
    EXPECT_TRUE(EsperandoTirada);
}

}  // namespace
