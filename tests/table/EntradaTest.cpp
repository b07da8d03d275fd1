// The table's mouse and keyboard: the pointer, the click on a piece, the throw by click or
// key, the right click, the dice list, and manual moving with its drops.
#include <QListWidget>
#include <QPaintEvent>
#include <QTest>
#include <QWindow>

#include "JuegoFixture.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EscenarioTablero.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Tirada.h"
#include "engine/Valores.h"
#include "platform/Cursores.h"
#include "table/Arrastre.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Entrada.h"
#include "table/ListaDados.h"
#include "table/Mesa.h"
#include "table/Popup.h"

namespace {

using juego::MesaDeJuego;

// Adds to the game fixture a ready state in which a person has to choose a piece, and short ways
// to the dice list and the pointer.
class EntradaMesa : public MesaDeJuego {
  protected:
    static QListWidget* Lis_Dados() { return mesa->listaDados.Lis_Dados(); }
    // Seat 1, a person, choosing with pieces on 60 (can move) and 63 (cannot).
    void Eligiendo(Entero pasos) {
        // EnPausa comes first because it sets up the pause between throws; the lines after it turn
        // that pause into the choice of a piece.
        EnPausa(1, 2);
        EsperandoTirada = Falso;
        EsperandoJugada = Verdadero;
        escenario::Coloca(1, 1, 60);
        escenario::Coloca(1, 2, 63);
        // A throw of 3 and 4: element 0 is the undivided total and the dice follow from element 1.
        // With pasos 3 the piece on 60 goes to 63, with 7 to 67, and 0 means that no count is
        // chosen yet.
        ValoresContar[0] = 7;
        ValoresContar[1] = 3;
        ValoresContar[2] = 4;
        NumValores = 2;
        PasosJugada = pasos;
        TipoJugada = TipoNinguno;
        // Cleared as a whole first, so that no piece stays movable from an earlier call.
        for (Entero& m : FichaMovible) m = Falso;
        FichaMovible[1] = Verdadero;
    }
    void Mueve(QPoint p) { MueveSobre(mesa, p); }
    // A fixed pixel, so it has to be chosen again if the board size used by the tests or the
    // pieces near it change.
    static QPoint Vacio() { return {299, 130}; }  // on the board, on no piece and no control
};

TEST_F(EntradaMesa, ElPunteroSigueAlEstado) {
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        std::function<QPoint()> punto;
        const char* cursor;
    };
    // State and point are functions, so that nothing runs until the case's turn comes. Turning the
    // colours once gives seat 2 the green die that seat 1 has without the turn.
    const Caso casos[] = {
        {"over a piece that can move", [this] { Eligiendo(3); }, [] { return PuntoFicha(1, 1); },
         "ManoVerde"},
        {"over a piece that cannot", [this] { Eligiendo(3); }, [] { return PuntoFicha(1, 2); },
         "ManoRoja"},
        {"choosing, over no piece", [this] { Eligiendo(3); }, [] { return Vacio(); }, "ManoBlan"},
        {"the pause, seat 2", [] { EnPausa(2, 5); }, [] { return Vacio(); }, "DadoRojo"},
        {"the pause, colours turned once", [] { EnPausa(2, 5), GiroColores = 1; },
         [] { return Vacio(); }, "DadoVerd"},
        {"manual moving", [] { EnPausa(2, 5), MovimientoManual = Verdadero; },
         [] { return Vacio(); }, "ManoAbie"},
        {"a piece of seat 3 held", [] { EnPausa(3, 5), ArrastrandoFicha = Verdadero; },
         [] { return Vacio(); }, "ManoCeAz"},
        {"the pause with the recorder on", [] { EnPausa(3, 5), GrabadoraEncendida = Verdadero; },
         [] { return Vacio(); }, "Flecha"},
        {"a remote move awaited",
         [] { PartidaEnCurso = JugarEnRed = EsperandoMensajeRed = Verdadero; },
         [] { return Vacio(); }, "RelojArena"},
        {"right of the board", [] { EnPausa(2, 5); }, [] { return QPoint(LadoTablero + 2, 300); },
         "Flecha"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaPartida();
        c.prepara();
        // The point is asked for after prepara, since the place of a piece is known once it has
        // been put on the board.
        Mueve(c.punto());
        EXPECT_EQ(CursorMesa(), c.cursor);
        // These are put back by hand so that a flag raised by one case does not decide the pointer
        // of the next.
        GiroColores = 0;
        GrabadoraEncendida = MovimientoManual = ArrastrandoFicha = JugarEnRed = Falso;
        EsperandoMensajeRed = Falso;
    }
}

// The pointer a window shows, by its name; "?" for none of the program's.
std::string NombreDeCursor(const QCursor& c) {
    // A shape that is neither a bitmap nor the arrow comes back as its number, which lets a failed
    // check say what was shown.
    if (c.shape() != Qt::BitmapCursor)
        return c.shape() == Qt::ArrowCursor ? CursorFlecha : std::to_string(int(c.shape()));
    // Copies of one QPixmap share their cache key, so this finds the very pixmap of the program's
    // table; an equal picture loaded apart would not match.
    for (const DatosCursor& d : TablaCursores())
        if (CursorPorNombre(d.nombre)->pixmap().cacheKey() == c.pixmap().cacheKey())
            return d.nombre;
    return "?";
}

// What the window system shows over the board, through the pause and the choice, after the
// options popup opened under the pointer and the pointer left it at once (up and to the left
// of the click, the popup's corner): the table's pointer, not the popup's.
TEST_F(EntradaMesa, ElPunteroQueSeVeSobreElTableroNoEsElDelMenuQueSeDejo) {
    EnPausa(1, 5);
    QWindow* ventana = mesa->windowHandle();
    ASSERT_NE(ventana, nullptr);
    // Reads the cursor set on the native window, which can differ from the one the table has
    // chosen and CursorMesa reports.
    auto visto = [ventana] { return NombreDeCursor(ventana->cursor()); };
    // The system's pointer where the clicks are, as a real mouse has it.
    QCursor::setPos(mesa->mapToGlobal(Vacio()));
    QCoreApplication::processEvents();
    // Sent to the window and not to the widget, so that Qt itself finds the widget under the
    // pointer and makes the enter and leave events, as it does for a real mouse.
    QTest::mouseMove(ventana, Vacio());
    ASSERT_EQ(visto(), "DadoVerd");
    QTest::keyClick(ventana, 'd');
    ASSERT_TRUE(ListaDadosVisible());
    QTest::mouseClick(ventana, Qt::RightButton, {}, Vacio());
    ASSERT_TRUE(PopupVisible());
    ASSERT_FALSE(ListaDadosVisible());
    AreaDibujo* popup = mesa->popup.Pic_SelOpciones();
    // Checked before the next line goes through both pointers.
    ASSERT_TRUE(popup && popup->windowHandle());
    EXPECT_EQ(NombreDeCursor(popup->windowHandle()->cursor()), "ManoIndice") << "over the popup";

    const QPoint fuera = Vacio() - QPoint(20, 20);
    QCursor::setPos(mesa->mapToGlobal(fuera));
    QTest::mouseMove(ventana, fuera);
    // Two checks, because the table can have chosen the right pointer while the window still shows
    // the popup's.
    EXPECT_EQ(CursorMesa(), "DadoVerd");
    EXPECT_EQ(visto(), "DadoVerd") << "back on the board";

    QTest::mouseClick(ventana, Qt::LeftButton, {}, fuera);
    ASSERT_FALSE(EsperandoTirada);
    EXPECT_EQ(visto(), "Flecha") << "during the throw";
    Eligiendo(3);
    // Eligiendo just writes the state, and the mouse stays where it was, so the pointer has to be
    // refreshed by a call.
    mesaJugable.RefrescaCursor();
    EXPECT_EQ(visto(), "ManoBlan") << "the person's choice";
    QCursor::setPos(mesa->mapToGlobal(PuntoFicha(1, 1)));
    QTest::mouseMove(ventana, PuntoFicha(1, 1));
    EXPECT_EQ(visto(), "ManoVerde") << "over a piece that can move";
}

TEST_F(EntradaMesa, ElClicSoloEligeUnaFichaMovibleCuandoHayCuentaElegida) {
    // Everything but the count is ready here, so the missing count is what makes the click do
    // nothing.
    Eligiendo(0);
    Clic(PuntoFicha(1, 1));
    EXPECT_TRUE(EsperandoJugada) << "no count chosen yet";

    Eligiendo(3);
    Clic(PuntoFicha(1, 2));
    EXPECT_TRUE(EsperandoJugada) << "a piece that cannot move";
    Clic(Vacio());
    EXPECT_TRUE(EsperandoJugada);

    Clic(PuntoFicha(1, 1));
    EXPECT_FALSE(EsperandoJugada);
    EXPECT_EQ(FichaJugada, 1);
    EXPECT_EQ(CasillaOrigen, 60);
    EXPECT_EQ(CasillaDestino, 63);
    EXPECT_EQ(TipoJugada, TipoCuentaValor);

    // 7 equals ValoresContar[0], the total, and so the move is of another kind than with 3, the
    // value of a single die.
    Eligiendo(7);
    Clic(PuntoFicha(1, 1));
    EXPECT_EQ(TipoJugada, TipoCuentaTirada) << "the undivided value";
    EXPECT_EQ(CasillaDestino, 67);

    Eligiendo(20);
    // Set after Eligiendo, which resets the kind to TipoNinguno. A click fills in the kind from
    // the count when there is none, and 20 is not one of the counts of this throw.
    TipoJugada = TipoBono;
    Clic(PuntoFicha(1, 1));
    EXPECT_FALSE(EsperandoJugada);
    EXPECT_EQ(TipoJugada, TipoBono) << "a kind the turn loop set stays";

    Eligiendo(3);
    ControlJugador[1] = 2;
    Clic(PuntoFicha(1, 1));
    EXPECT_TRUE(EsperandoJugada) << "a computer seat is not clicked for";
}

TEST_F(EntradaMesa, LaPausaAcabaConUnClicEnElTableroOUnaTecla) {
    EnPausa(2, 5);
    Clic({LadoTablero + 5, 300});
    EXPECT_TRUE(EsperandoTirada) << "right of the board";
    Clic(Vacio(), Qt::RightButton);
    EXPECT_TRUE(EsperandoTirada);
    Clic(Vacio());
    EXPECT_FALSE(EsperandoTirada);
    EXPECT_EQ(CursorMesa(), "Flecha");

    EnPausa(2, 5);
    Tecla('x');
    EXPECT_FALSE(EsperandoTirada);

    EnPausa(2, 5);
    // Raised after the pause is set up, so that the recorder is the one thing that holds back the
    // key and the click.
    GrabadoraEncendida = Verdadero;
    Tecla('x');
    Clic(Vacio());
    EXPECT_TRUE(EsperandoTirada) << "not while the recorder is on";
    GrabadoraEncendida = Falso;

    // The pause left standing by the recorder case is still on, so Esc is tried in a state where
    // another key would throw.
    Tecla(27);
    EXPECT_TRUE(mesa->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(EsperandoTirada) << "Esc only minimises";

    // A key during a person's choice takes the suggested move.
    Eligiendo(3);
    // Piece 2 goes four squares, from 63 to 67, with the value at index 2, which is 4. Eligiendo
    // does not mark this piece as movable, so the key takes the suggestion without the test that a
    // click makes.
    JugadaElegida = {2, 4, 2, 63, 67, TipoCuentaValor};
    Tecla('x');
    EXPECT_FALSE(EsperandoJugada);
    EXPECT_EQ(FichaJugada, 2);
    EXPECT_EQ(CasillaDestino, 67);
    EXPECT_EQ(IndiceValor, 2);
}

TEST_F(EntradaMesa, ElBotonDerechoAbreElMenuSoloDondePuede) {
    PartidaEnCurso = Verdadero;  // a game, outside the pause
    Clic(Vacio(), Qt::RightButton);
    EXPECT_FALSE(PopupVisible());

    // The number of rows tells which menu was opened: four in the pause of a game, two when no
    // game is on.
    EnPausa(2, 5);
    Clic(Vacio(), Qt::RightButton);
    ASSERT_TRUE(PopupVisible());
    EXPECT_EQ(NumOpcionesSel, 4);
    Clic(Vacio());  // any press on the table closes it (and here throws)
    EXPECT_FALSE(PopupVisible());

    PartidaEnCurso = EsperandoTirada = Falso;
    Clic(Vacio(), Qt::RightButton);
    EXPECT_TRUE(PopupVisible());
    EXPECT_EQ(NumOpcionesSel, 2) << "no game: load and delete";

    EnPausa(2, 5);
    // The list is opened first so that the right click has something to close; in network play
    // that is its whole effect.
    JugarEnRed = Verdadero;
    Tecla('d');
    ASSERT_TRUE(ListaDadosVisible());
    Clic(Vacio(), Qt::RightButton);
    EXPECT_FALSE(ListaDadosVisible()) << "network play: the dice list closes";
    EXPECT_FALSE(PopupVisible()) << "and no popup";
}

TEST_F(EntradaMesa, LaListaDeDadosDaLaTiradaCuandoCadaDadoTieneValor) {
    // With two dice the list has 12 rows: 0 to 5 are the values of the first die and 6 to 11 those
    // of the second. Row 2 is therefore a 3 on die 1, and row 9 is 9 - 6 + 1 = 4 on die 2.
    NumDados = 2;
    EnPausa(2, 5);
    Tecla('d');
    ASSERT_TRUE(ListaDadosVisible());
    ASSERT_EQ(Lis_Dados()->count(), 12);
    // The list is centred across the square. Its top is placed as if it were 124 high, but it is
    // 140 high, so in a square of 189 it starts at 32 and ends at 172.
    EXPECT_EQ(Lis_Dados()->geometry(),
              QRect(CuadroEsperaX[2] + (LadoCuadroEspera - 56) / 2,
                    CuadroEsperaY[2] + (LadoCuadroEspera - 124) / 2, 56, 140));
    // Changing the check state from code sends the same change signal as a tick by hand, so the
    // table reacts to it.
    auto marca = [](int item) { Lis_Dados()->item(item)->setCheckState(Qt::Checked); };
    auto marcada = [](int item) { return Lis_Dados()->item(item)->checkState() == Qt::Checked; };

    // A person's click on the first item's check box.
    const QRect r = Lis_Dados()->visualItemRect(Lis_Dados()->item(0));
    // Eight pixels from the left edge falls on the check box; a click on the text would select the
    // row without ticking it.
    QTest::mouseClick(Lis_Dados()->viewport(), Qt::LeftButton, {},
                      QPoint(r.left() + 8, r.center().y()));
    ASSERT_TRUE(marcada(0));
    marca(2);
    EXPECT_FALSE(marcada(0)) << "one value per die";
    EXPECT_TRUE(EsperandoTirada) << "die 2 has no value yet";
    // Emptied here so that the single 500 found below must come from the tick that completes the
    // throw.
    servicios.esperas.clear();
    marca(9);
    EXPECT_FALSE(EsperandoTirada);
    EXPECT_EQ(servicios.esperas, std::vector<Entero>{500});
    EXPECT_EQ(Dado1, 3);
    EXPECT_EQ(Dado2, 4);
    EXPECT_TRUE(ListaDadosVisible()) << "the throw hides it";
    // The throw keeps the values ticked in the list instead of drawing new ones, and so both dice
    // read the same before and after it.
    TiraDados();
    EXPECT_FALSE(ListaDadosVisible());
    EXPECT_EQ(Dado1, 3);
    EXPECT_EQ(Dado2, 4);

    bool marcas[12] = {};
    Entero d1 = 0, d2 = 0;
    marcas[5] = true;
    EXPECT_TRUE(DadosDeLista(marcas, 1, d1, d2));
    EXPECT_EQ(d1, 6) << "one die: item 5 is a six";
}

// Notes, at each paint of a widget, whether the item watched was checked then.
class VigiaPintura : public QObject {
  public:
    // The filter goes on the viewport, since that is the widget on which an item view paints its
    // rows. The list is borrowed and has to outlive this object.
    VigiaPintura(QListWidget* lista, int item) : lista_(lista), item_(item) {
        lista_->viewport()->installEventFilter(this);
    }
    // A filter sees the event before the widget does, so what is noted is the state that this
    // paint is about to draw. Returning false lets the paint go on.
    bool eventFilter(QObject*, QEvent* e) override {
        // The row is looked up at each paint and may be missing if the list has been filled again
        // with fewer rows.
        if (e->type() == QEvent::Paint && lista_->item(item_))
            pinturas.push_back(lista_->item(item_)->checkState() == Qt::Checked);
        return false;
    }
    std::vector<bool> pinturas;

  private:
    QListWidget* lista_;
    int item_;
};

TEST_F(EntradaMesa, LaMarcaQueCompletaLaTiradaSeVeDuranteLaEspera) {
    struct Caso {
        Entero dados;
        std::vector<int> marcas;  // the last one completes the throw
    };
    // One die, completed by its first tick, and two dice, where the tick on row 9 completes what
    // row 0 began.
    for (const Caso& c : {Caso{1, {3}}, Caso{2, {0, 9}}}) {
        SCOPED_TRACE(c.dados);
        NumDados = c.dados;
        EnPausa(2, 5);
        Tecla('d');
        ASSERT_TRUE(ListaDadosVisible());
        // Ticks every mark but the last; with a single mark the loop does not run.
        for (size_t k = 0; k + 1 < c.marcas.size(); ++k)
            Lis_Dados()->item(c.marcas[k])->setCheckState(Qt::Checked);
        // Lets the paints already pending happen now, so that the watcher created next sees those
        // that follow.
        QCoreApplication::processEvents();
        VigiaPintura vigia(Lis_Dados(), c.marcas.back());
        std::vector<bool> vistoEnEspera;
        // Runs inside the wait and copies the paints made up to then. Looking after the tick
        // returns would also count paints made once the wait was over.
        servicios.alEsperar = [&](Entero) { vistoEnEspera = vigia.pinturas; };
        Lis_Dados()->item(c.marcas.back())->setCheckState(Qt::Checked);
        // Taken off before the locals it holds by reference go out of scope.
        servicios.alEsperar = nullptr;
        ASSERT_FALSE(EsperandoTirada);
        EXPECT_TRUE(!vistoEnEspera.empty() && vistoEnEspera.back())
            << "the list was not painted with the tick before the wait";
        // The d key opens and closes the list, so a list left open would be closed by the key of
        // the next case.
        OcultaListaDados();
    }
}

TEST_F(EntradaMesa, LaTeclaDeLaListaDeDadosDosVecesDevuelveLosDados) {
    EnPausa(2, 5);
    Entero x0 = 0, y0 = 0;
    PuntoDado(2, 1, 1, x0, y0);
    MuestraUltimosDados(2);
    // A pixel a little inside the die's face, kept to tell later whether the same face is back.
    const ColorWin cara = Lienzo().Punto(x0 + 4, y0 + 4);
    Tecla('d');
    EXPECT_EQ(Lienzo().Punto(x0 + 4, y0 + 4), kNegro) << "the dice square is cleared";
    EXPECT_EQ(Lis_Dados()->count(), 6);
    // The list is sized for one die's six values: none of them may need scrolling.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Lis_Dados()->viewport()->rect().contains(
            Lis_Dados()->visualItemRect(Lis_Dados()->item(i))))
            << "value " << i + 1 << " hidden";
    // The capital letter works as the small one does, and here it closes the list.
    Tecla('D');
    EXPECT_FALSE(ListaDadosVisible());
    EXPECT_EQ(Lienzo().Punto(x0 + 4, y0 + 4), cara) << "the last dice are drawn again";

    Tecla('d');
    // No row is ticked, so there is no value to take from the list when the click ends the pause.
    Clic(Vacio());
    EXPECT_FALSE(ListaDadosVisible()) << "a click throws at random";
    EXPECT_FALSE(EsperandoTirada);

    PartidaEnCurso = Falso;
    Tecla('d');
    EXPECT_FALSE(ListaDadosVisible()) << "no game, no list";
}

TEST_F(EntradaMesa, LasFichasSoltadasVanDondePuedenEstar) {
    Turno = 1;
    CasillaOrigen = 60;
    escenario::Coloca(1, 1, 60);
    // Square 57 gets two pieces and is full; 58 gets one and still has room for the piece of seat
    // 1.
    escenario::Coloca(2, 1, 57);
    escenario::Coloca(3, 1, 57);
    escenario::Coloca(2, 2, 58);
    // The colour under the pointer is passed along with the point, because in the centre it is
    // what tells whose triangle the piece was dropped on.
    auto destino = [](Entero s, QPoint p) {
        return DestinoSoltar(s, p.x(), p.y(), LienzoMesa()->Punto(p.x(), p.y()));
    };
    struct Caso {
        Entero casilla;
        Entero esperado;
    };
    for (const Caso c : {Caso{52, SinDestino}, Caso{55, SinDestino}, Caso{57, SinDestino},
                         Caso{58, 58}, Caso{56, 56}, Caso{60, 60}, Caso{51, 51}, Caso{95, 95},
                         Caso{85, SinDestino}, Caso{71, SinDestino}}) {
        EXPECT_EQ(destino(1, CentroCasilla(c.casilla)), c.esperado) << c.casilla;
    }
    const QPoint cajaPropia(CuadroEsperaX[1] + 5, CuadroEsperaY[1] + 5);
    const QPoint cajaAjena(CuadroEsperaX[2] + 5, CuadroEsperaY[2] + 5);
    // 0 stands for the seat's own box and 100 for its home, the same numbers that Posicion holds.
    EXPECT_EQ(destino(1, cajaPropia), 0);
    EXPECT_EQ(destino(1, cajaAjena), SinDestino);
    const QPoint triangulo(262, 300);
    // Makes sure the pixel really lies in seat 1's triangle; otherwise the two checks after it
    // would say nothing about colour.
    ASSERT_EQ(Lienzo().Punto(triangulo.x(), triangulo.y()), ColorJugador[1]);
    EXPECT_EQ(destino(1, triangulo), 100) << "its own colour in the centre";
    EXPECT_EQ(destino(2, triangulo), SinDestino);
}

// A piece picked up leaves its place for the whole drag: on a square and in its box.
TEST_F(EntradaMesa, LaFichaArrastradaDejaSuSitioVacio) {
    struct Caso {
        const char* nombre;
        Entero jugador, ficha, casilla;
    };
    for (const Caso& c : {Caso{"alone on square 5", 4, 1, 5}, Caso{"in its box", 1, 2, 0}}) {
        SCOPED_TRACE(c.nombre);
        // The board starts afresh in each case, so the piece of the first is not left over in the
        // second.
        escenario::ReiniciaTablero();
        EnPausa(1, 7);
        escenario::Coloca(c.jugador, c.ficha, c.casilla);
        // The box case needs the whole set of the seat's pieces waiting, so that the box is drawn
        // full before one is taken out.
        if (c.casilla == 0) ASSERT_EQ(FichasEspera[c.jugador], NumFichas);
        RedibujaTablero();
        EnciendeMovimientoManual();
        const QPoint punto = PuntoFicha(c.jugador, c.ficha);
        const int r = DiametroFicha / 2;
        // Compares the canvas with the picture of the empty board, pixel by pixel, in a square of
        // side 2 * r + 1 around the piece; one different pixel is enough to say that something is
        // drawn there.
        auto igualQueVacio = [&] {
            for (int y = punto.y() - r; y <= punto.y() + r; ++y)
                for (int x = punto.x() - r; x <= punto.x() + r; ++x)
                    if (Lienzo().Punto(x, y) != mesa->Pic_TableroVacio.Punto(x, y)) return false;
            return true;
        };
        ASSERT_FALSE(igualQueVacio()) << "the piece is drawn before it is picked up";
        // What the window repaints from now on.
        QCoreApplication::processEvents();
        // Gathers the areas the window repaints. The canvas can be right while the screen still
        // shows the old picture, so both are checked.
        QRegion pintado;
        struct Vigia : QObject {
            QRegion* r;
            explicit Vigia(QRegion* r) : r(r) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) *r += static_cast<QPaintEvent*>(e)->region();
                return false;
            }
        } vigia(&pintado);
        mesa->installEventFilter(&vigia);
        QTest::mousePress(mesa, Qt::LeftButton, {}, punto);
        // The held piece is taken well away, so that its own drawing does not cover the square
        // being compared.
        QTest::mouseMove(mesa, Vacio());
        QCoreApplication::processEvents();
        ASSERT_TRUE(ArrastrandoFicha);
        EXPECT_TRUE(igualQueVacio()) << "the square is drawn empty while the piece is held";
        EXPECT_TRUE(pintado.contains(QRect(punto.x() - r, punto.y() - r, 2 * r + 1, 2 * r + 1)))
            << "and the window shows it";
        // Emptied so that the next check counts the repaints made by the drop and not those of the
        // pick-up.
        pintado = QRegion();
        QTest::mouseRelease(mesa, Qt::LeftButton, {}, punto);
        QCoreApplication::processEvents();
        mesa->removeEventFilter(&vigia);
        EXPECT_EQ(Posicion[c.jugador][c.ficha], c.casilla) << "put back";
        EXPECT_FALSE(igualQueVacio()) << "and drawn again";
        EXPECT_TRUE(pintado.contains(QRect(punto.x() - r, punto.y() - r, 2 * r + 1, 2 * r + 1)))
            << "where the window shows it";
        ApagaMovimientoManual();
    }
}

TEST_F(EntradaMesa, LasJugadasManualesSeApuntanYSeJuegan) {
    EnPausa(3, 7);
    DimensionaJugadas(40);
    // The recorder's lines are compared as a whole at the end, so it has to start empty.
    mesa->grabadora.Lis_Grabadora()->clear();
    escenario::Coloca(1, 1, 60);
    escenario::Coloca(2, 1, 64);
    escenario::Coloca(1, 2, 64);  // seat 2 in slot 1, seat 1 beside it
    EnciendeMovimientoManual();
    EXPECT_EQ(JugadorManual, 3);
    Mueve(Vacio());
    EXPECT_EQ(CursorMesa(), "ManoAbie");

    // Put back: on the squares before its start, and on its own square.
    Arrastra(PuntoFicha(1, 1), CentroCasilla(54));
    // The first drop was refused and left the piece on 60, so PuntoFicha finds it there again.
    Arrastra(PuntoFicha(1, 1), CentroCasilla(60));
    EXPECT_EQ(Posicion[1][1], 60);
    EXPECT_EQ(NumJugadas, 7) << "nothing recorded";
    EXPECT_EQ(Turno, 3);
    EXPECT_TRUE(MovimientoManual);

    // Of a pair, the piece whose half is under the pointer.
    CalculaPosicionFicha(64, 1, 0, 0);
    const QPoint centro(CentroX, CentroY);
    QTest::mousePress(mesa, Qt::LeftButton, {}, centro + QPoint(5, 0));
    EXPECT_TRUE(ArrastrandoFicha);
    // While a piece is held Turno is the seat of that piece; JugadorManual keeps the seat whose
    // turn it is, and Turno goes back to it after the drop.
    EXPECT_EQ(Turno, 1);
    EXPECT_EQ(FichaJugada, 2);
    Mueve(Vacio());
    EXPECT_EQ(CursorMesa(), "ManoCeVe");
    // Dropped on the square it came from, which records no move, and so the count below rises by
    // two and not by four.
    QTest::mouseRelease(mesa, Qt::LeftButton, {}, centro);
    QTest::mousePress(mesa, Qt::LeftButton, {}, centro - QPoint(5, 0));
    EXPECT_EQ(Turno, 2);
    EXPECT_EQ(FichaJugada, 1);
    QTest::mouseRelease(mesa, Qt::LeftButton, {}, centro);

    // To its own box and to its home: kind-7 moves.
    Arrastra(PuntoFicha(1, 1), QPoint(CuadroEsperaX[1] + 5, CuadroEsperaY[1] + 5));
    EXPECT_EQ(Posicion[1][1], 0);
    // Three of the four are waiting, as piece 2 is still on 64.
    EXPECT_EQ(FichasEspera[1], 3);
    Arrastra(PuntoFicha(1, 2), QPoint(262, 300));
    EXPECT_EQ(Posicion[1][2], 100);
    EXPECT_EQ(FichasCasa[1], 1);
    // The piece of seat 2 keeps slot 1 when the one beside it leaves.
    EXPECT_EQ(Tablero[64][1], CodigoFicha(2, 1));
    EXPECT_EQ(NumJugadas, 9);
    EXPECT_EQ(Turno, 3);
    // Moves count from 0: with seven before them, the two by hand are numbers 7 and 8, and this is
    // the second.
    const Jugada& r = Jugadas[8];
    EXPECT_EQ(r.Tipo, TipoManual);
    EXPECT_EQ(r.Jugador, 1);
    EXPECT_EQ(r.JugadorEnTurno, 3);
    EXPECT_EQ(r.CasillaOrigen, 64);
    EXPECT_EQ(r.CasillaDestino, 100);
    EXPECT_EQ(r.InicioTirada, 1);
    EXPECT_EQ(juego::LineasGrabadora(),
              (std::vector<std::string>{"  7 Movimiento manual", "  8 Movimiento manual"}));
}

// Near the most moves a game can count, a move by hand must leave the throw's move (and a
// capture's) a number of its own: past that, a dropped piece goes back.
TEST_F(EntradaMesa, ElMovimientoManualDejaSitioALaJugadaDeLaTirada) {
    // The first drop brings the count to MaxJugadas - 2 and is accepted; a second would make it
    // MaxJugadas - 1 and leave too little room, so it is undone.
    EnPausa(3, MaxJugadas - 3);
    DimensionaJugadas(40);
    escenario::Coloca(1, 1, 60);
    escenario::Coloca(1, 2, 62);
    EnciendeMovimientoManual();
    const QPoint caja(CuadroEsperaX[1] + 5, CuadroEsperaY[1] + 5);
    Arrastra(PuntoFicha(1, 1), caja);
    EXPECT_EQ(Posicion[1][1], 0);
    EXPECT_EQ(NumJugadas, MaxJugadas - 2);
    Arrastra(PuntoFicha(1, 2), caja);
    EXPECT_EQ(Posicion[1][2], 62) << "put back";
    EXPECT_EQ(NumJugadas, MaxJugadas - 2);
    EXPECT_EQ(Turno, 3);
}

TEST_F(EntradaMesa, UnaTeclaTerminaElMovimientoManualSeaCualSeaLaFilaSenalada) {
    EnPausa(3, 7);
    escenario::Coloca(1, 1, 60);
    EnciendeMovimientoManual();
    OpcionSenalada = 1;  // the popup last pointed at another row
    QTest::mousePress(mesa, Qt::LeftButton, {}, PuntoFicha(1, 1));
    ASSERT_TRUE(ArrastrandoFicha);
    // Pressed with the piece still in the hand: one key lets go of it, ends manual moving, gives
    // the turn back and opens the dice list.
    Tecla('d');
    EXPECT_FALSE(MovimientoManual);
    EXPECT_FALSE(ArrastrandoFicha);
    EXPECT_EQ(Turno, 3) << "the seat in turn comes back";
    EXPECT_TRUE(EsperandoTirada) << "d keeps the pause";
    EXPECT_TRUE(ListaDadosVisible());
    // The button is still down when the key is handled, so its release comes later and must find
    // nothing to drop.
    QTest::mouseRelease(mesa, Qt::LeftButton, {}, CentroCasilla(62));
    EXPECT_EQ(Posicion[1][1], 60) << "the release after the key moves nothing";

    EnPausa(3, 7);
    EnciendeMovimientoManual();
    Tecla('x');
    EXPECT_FALSE(MovimientoManual);
    EXPECT_FALSE(EsperandoTirada) << "another key also throws";

    // Out of the pause no piece is picked up even if the flag was left on.
    PartidaEnCurso = Verdadero;
    // Set by hand after the key above has ended the pause, which leaves a flag that says yes and a
    // state that says no.
    MovimientoManual = Verdadero;
    QTest::mousePress(mesa, Qt::LeftButton, {}, PuntoFicha(1, 1));
    EXPECT_FALSE(ArrastrandoFicha);
    QTest::mouseRelease(mesa, Qt::LeftButton, {}, PuntoFicha(1, 1));
}

// The close box while a piece of another seat is held (a key or the window manager can close
// the window mid-drag): the game kept for the next start is the one on the board, with the
// seat that was in turn to throw, not the seat of the piece in the hand.
TEST_F(EntradaMesa, ElCierreConUnaFichaEnLaManoGuardaElTurnoDeLaPartida) {
    EnPausa(3, 7);
    DimensionaJugadas(40);
    escenario::Coloca(1, 1, 60);
    EnciendeMovimientoManual();
    QTest::mousePress(mesa, Qt::LeftButton, {}, PuntoFicha(1, 1));
    ASSERT_TRUE(ArrastrandoFicha);
    ASSERT_EQ(Turno, 1) << "while held, the seat of the piece";
    mesa->close();
    ASSERT_EQ(cierres.size(), 1u) << "the close box ended the program";

    // Replaces the game in memory, so that what is checked afterwards can come just from what
    // closing the window saved.
    PreparaPartida();
    // The flag is up for the length of the load and is lowered right after it, before anything
    // else runs.
    CargandoFichero = Verdadero;
    CargaConfiguracion();
    CargandoFichero = Falso;
    ASSERT_TRUE(PartidaEnCurso);
    EXPECT_EQ(Turno, 3) << "the seat in turn throws at the next start";
    EXPECT_EQ(NumJugadas, 7);
    EXPECT_EQ(Posicion[1][1], 60) << "the held piece stands where it stood";
}

}  // namespace
