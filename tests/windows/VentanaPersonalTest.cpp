// The players-and-settings window on the offscreen platform: what its panel shows for each
// role, the name and address boxes, a client's refused changes, the colour button, and that
// every way out of the window takes the exit button's road.
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "PersonalFixture.h"
#include "engine/Ajustes.h"
#include "base/Archivos.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Tablero.h"
#include "base/Texto.h"
#include "platform/Buleano.h"
#include "platform/Potenciometro.h"
#include "platform/Selector.h"
#include "platform/TextoQt.h"
#include "table/Botonera.h"
#include "table/DibujoFichas.h"
#include "windows/Personal.h"

namespace {

// The fixture shares its name with the window class, so inside it the plain name means the fixture
// and the window needs the leading `::`. It owns at most one open window, and tests reach the game
// only through that window's controls and the global settings.
class VentanaPersonal : public personal::AjustesPersonal {
  protected:
    ::VentanaPersonal& Abre() {
        // The new window is constructed before the assignment destroys the old one. Tests that
        // open a second window therefore reset the pointer first, so that the old window is gone
        // before they change the settings and the new one reads them.
        ventana = std::make_unique<::VentanaPersonal>();
        ventana->show();
        return *ventana;
    }
    void TearDown() override {
        // The window has to go before the base fixture tears down. Left to the member's own
        // destructor, it would outlive that step.
        ventana.reset();
        AjustesPersonal::TearDown();
    }
    // Asks whether the widget is hidden within its parent, so the answer reflects the panel's
    // choice even when the window itself is not on screen.
    static bool Visible(QWidget* w) { return w->isVisibleTo(w->parentWidget()); }
    // Selecting everything first makes the first key replace the old text. The text then arrives
    // key by key, so whatever filtering the box does runs on each partial text and not just on the
    // final one.
    static void Teclea(QLineEdit* caja, const char* utf8) {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(caja, QString::fromUtf8(utf8));
    }
    // Counts the messages whose title matches exactly. Titles are converted to UTF-8 before the
    // comparison with the literal.
    long Avisos(const char* titulo) const {
        long n = 0;
        for (const auto& m : servicios.mensajes) n += Utf8(m.titulo) == titulo;
        return n;
    }
    std::unique_ptr<::VentanaPersonal> ventana;
};

TEST_F(VentanaPersonal, AbreConTituloYGuardaLaSituacionAntesDeLaRed) {
    ::VentanaPersonal& v = Abre();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Jugadores y ajustes"));
    EXPECT_EQ(v.size(), QSize(799, 510));
    EXPECT_TRUE(Existe(FicheroAntesDeRed));
    ventana.reset();

    // The first opening left this file behind. Unless it is removed, the check below would find it
    // whatever the second opening does.
    std::filesystem::remove(std::filesystem::path(Carpeta) / FicheroAntesDeRed);
    EnRed(2);
    Abre();
    EXPECT_FALSE(Existe(FicheroAntesDeRed)) << "network play keeps the situation from before it";
}

TEST_F(VentanaPersonal, PanelMuestraLoQueCadaAsientoYModoPermiten) {
    // Set before opening, since the panel is laid out from the settings it finds. A switched-off
    // seat keeps its name and state switch, so it can be switched on again, but loses control,
    // character and level.
    EstadoJugador[3] = EstadoDesactivado;
    ::VentanaPersonal& v = Abre();
    EXPECT_TRUE(Visible(v.Txt_Nombre[3]));
    EXPECT_TRUE(Visible(v.SelectorEstado[3]));
    EXPECT_FALSE(Visible(v.SelectorControl[3]));
    EXPECT_FALSE(Visible(v.SelectorCaracter[3]));
    EXPECT_FALSE(Visible(v.PotenNivel[3]));
    EXPECT_TRUE(Visible(v.PotenNivel[4])) << "outside network play seat 4 has its level";
    EXPECT_FALSE(Visible(v.Selector_[2]));
    EXPECT_EQ(v.Txt_Nombre[1]->text(), QStringLiteral("Alira"));
    ventana.reset();

    // The administrator: a person's seat 1 to 3 becomes the computer's, seat 4 is the person
    // here without character or level, the tutor is off; a remote seat shows its address.
    EnRed(1);
    EstadoJugador[3] = EstadoActivado;
    ControlJugador[3] = ControlPersona;
    TutorAutomatico = Verdadero;
    // Only seat 2 is connected, so the two remote seats show both colours at once: seat 1 red,
    // seat 2 green.
    Conectado[2] = Verdadero;
    ::VentanaPersonal& a = Abre();
    EXPECT_EQ(a.SelectorControl[3]->Valor(), ControlOrdenador);
    EXPECT_EQ(ControlJugador[3], ControlOrdenador);
    EXPECT_FALSE(TutorAutomatico);
    EXPECT_FALSE(a.Buleano_[3]->Valor());
    EXPECT_FALSE(Visible(a.SelectorCaracter[4]));
    EXPECT_FALSE(Visible(a.PotenNivel[4]));
    EXPECT_FALSE(Visible(a.PotenNivel[1]));
    ASSERT_TRUE(Visible(a.Txt_IPCliente[1]));
    EXPECT_EQ(a.Txt_IPCliente[1]->text(), QStringLiteral("192.168.1.21"));
    EXPECT_EQ(a.Txt_IPCliente[1]->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(a.Txt_IPCliente[2]->palette().color(QPalette::Text), QColor(0, 128, 0))
        << "a connected seat's address is green";
    EXPECT_FALSE(a.Txt_IPCliente[1]->isReadOnly());
    EXPECT_FALSE(Visible(a.Txt_IPCliente[3]));
    EXPECT_FALSE(Visible(a.Txt_IPAdmin));
    EXPECT_TRUE(Visible(a.Selector_[2]));
    // The address depends on the machine running the test, so only its presence can be checked.
    EXPECT_FALSE(DireccionIP[4].empty()) << "the administrator's seat takes this machine's address";
    ventana.reset();

    EnRed(2);
    // A remote seat makes its address box appear for the client too, but read-only and in black,
    // while the accepted connection turns the administrator's address green.
    ControlJugador[1] = ControlRemoto;
    ConexionAceptada = Verdadero;
    ::VentanaPersonal& c = Abre();
    ASSERT_TRUE(Visible(c.Txt_IPAdmin));
    EXPECT_EQ(c.Txt_IPAdmin->text(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(c.Txt_IPAdmin->palette().color(QPalette::Text), QColor(0, 128, 0));
    ASSERT_TRUE(Visible(c.Txt_IPCliente[1]));
    EXPECT_TRUE(c.Txt_IPCliente[1]->isReadOnly());
    EXPECT_EQ(c.Txt_IPCliente[1]->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(VentanaPersonal, NombresYDireccionesSoloAdmitenLoQueCabeEnLosFicheros) {
    ::VentanaPersonal& v = Abre();
    // Each word gets a capital and the rest goes to lower case, in the box and in the setting
    // alike.
    Teclea(v.Txt_Nombre[1], "PEPA sOL");
    EXPECT_EQ(v.Txt_Nombre[1]->text(), QStringLiteral("Pepa Sol"));
    EXPECT_EQ(NombreJugador[1], "Pepa Sol");

    // The leading spaces are dropped while typing goes on. If rewriting the text moved the caret,
    // the following letters would land in the wrong place; after "Ana" it must stand at 3.
    Teclea(v.Txt_Nombre[2], "  ana");
    EXPECT_EQ(NombreJugador[2], "Ana");
    EXPECT_EQ(v.Txt_Nombre[2]->cursorPosition(), 3) << "the caret stays after what was typed";

    Teclea(v.Txt_Nombre[3], "jo\"s");
    EXPECT_EQ(NombreJugador[3], "Jos");
    // Pasted: controls and characters outside Windows-1252 go, an accented letter stays.
    v.Txt_Nombre[3]->insert(QString::fromUtf8("\x01Ω\x7fé\t"));
    // The insertion goes in at the caret, after "Jos". Of its five characters only the accented
    // letter survives.
    EXPECT_EQ(Utf8(NombreJugador[3]), "José");
    EXPECT_EQ(v.Txt_Nombre[3]->text(), QString::fromUtf8("José"));

    // The settings change under a window that is already open, so the panel must be prepared again
    // before the administrator's address box can be used.
    JugarEnRed = Verdadero;
    ModoRed = 2;
    v.PreparaPanel();
    Teclea(v.Txt_IPAdmin, " 10.\"0.0.1 ");
    // The quote is refused in the box itself, but the outer spaces stay visible there and are
    // trimmed only in the stored address.
    EXPECT_EQ(v.Txt_IPAdmin->text(), QStringLiteral(" 10.0.0.1 "));
    EXPECT_EQ(DireccionIP[4], "10.0.0.1");
}

TEST_F(VentanaPersonal, RechazoEnClienteDaUnAvisoYElControlVuelveAlValorAnterior) {
    // One refused change: which control to press, what it shows and which setting stands behind
    // it. These are functions because every pass opens a new window, so no widget exists yet when
    // the table is built.
    struct Caso {
        const char* nombre;
        std::function<QWidget*(::VentanaPersonal&)> control;
        std::function<Entero(::VentanaPersonal&)> muestra;
        std::function<Entero()> ajuste;
        Qt::Key tecla = Qt::Key_Space;  // steps every kind of switch
    };
    const Caso casos[] = {
        {"level", [](auto& v) { return v.PotenNivel[1]; },
         [](auto& v) { return v.PotenNivel[1]->Valor(); }, [] { return NivelJugador[1]; },
         Qt::Key_Right},
        {"character", [](auto& v) { return v.SelectorCaracter[1]; },
         [](auto& v) { return v.SelectorCaracter[1]->Valor(); }, [] { return CaracterJugador[1]; }},
        {"control", [](auto& v) { return v.SelectorControl[2]; },
         [](auto& v) { return v.SelectorControl[2]->Valor(); }, [] { return ControlJugador[2]; }},
        {"state", [](auto& v) { return v.SelectorEstado[3]; },
         [](auto& v) { return v.SelectorEstado[3]->Valor(); }, [] { return EstadoJugador[3]; }},
        {"direction", [](auto& v) { return v.Selector_[1]; },
         [](auto& v) { return v.Selector_[1]->Valor(); }, [] { return SentidoJuego; }},
        {"pause", [](auto& v) { return v.Buleano_[2]; },
         [](auto& v) { return Entero(v.Buleano_[2]->Valor() ? Verdadero : Falso); },
         [] { return PausaJugadas; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The framework runs SetUp once per test, not once per case. Tearing down first closes
        // that run, and the last SetUp here is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        EnRed(2);
        PausaJugadas = Verdadero;
        ::VentanaPersonal& v = Abre();
        // Read after opening, because opening the window can itself change settings, as it does
        // for an administrator's seats.
        const Entero antes = c.ajuste();
        QTest::keyClick(c.control(v), c.tecla);
        // The two counts together demand exactly one message with that title. Putting the old
        // value back must not raise a second one.
        EXPECT_EQ(servicios.mensajes.size(), 1u);
        EXPECT_EQ(Avisos("Juego en Red"), 1);
        EXPECT_EQ(c.ajuste(), antes);
        EXPECT_EQ(c.muestra(v), antes);
    }
}

TEST_F(VentanaPersonal, ClienteCambiaLibrementeLoQueEsSuyo) {
    EnRed(2);
    ::VentanaPersonal& v = Abre();
    const Entero velocidad = VelocidadJuego;
    QTest::keyClick(v.Potenciometro_[1], Qt::Key_Right);
    EXPECT_EQ(VelocidadJuego, velocidad + 1);
    QTest::keyClick(v.Buleano_[1], Qt::Key_Space);
    EXPECT_FALSE(SonidoActivo);
    QTest::keyClick(v.Selector_[2], Qt::Key_Left);
    EXPECT_EQ(ModoRed, 1);
    // Speed, sound and network role all changed without a notice, unlike the settings a client is
    // refused.
    EXPECT_TRUE(servicios.mensajes.empty());
}

TEST_F(VentanaPersonal, AdministradorConservaSuAsientoYNoHayPersonasEnOtros) {
    EnRed(1);
    ::VentanaPersonal& v = Abre();
    QTest::keyClick(v.SelectorControl[3], Qt::Key_Left);  // Automático -> Manual
    EXPECT_EQ(v.SelectorControl[3]->Valor(), ControlOrdenador);
    EXPECT_EQ(ControlJugador[3], ControlOrdenador);

    QTest::keyClick(v.SelectorControl[4], Qt::Key_Left);  // Manual -> Remoto
    EXPECT_EQ(v.SelectorControl[4]->Valor(), ControlPersona);
    EXPECT_EQ(ControlJugador[4], ControlPersona);

    QTest::keyClick(v.SelectorEstado[4], Qt::Key_Right);
    // The whole list is compared, so this also proves that the two refused control changes above
    // were silent.
    EXPECT_EQ(Titulos(), std::vector<std::string>{"Juego en Red"});
    EXPECT_EQ(servicios.mensajes[0].tema, 2123);
    EXPECT_EQ(v.SelectorEstado[4]->Valor(), EstadoActivado);
    EXPECT_EQ(EstadoJugador[4], EstadoActivado);

    QTest::keyClick(v.Buleano_[3], Qt::Key_Space);
    EXPECT_EQ(Titulos().back(), "Partida en red");
    EXPECT_FALSE(v.Buleano_[3]->Valor());
    EXPECT_FALSE(TutorAutomatico);
}

TEST_F(VentanaPersonal, RemotoElegidoFueraDeRedPasaAManual) {
    ::VentanaPersonal& v = Abre();
    // The switch wraps round: Left goes from Automático to Manual to Remoto, so Right from
    // Automático reaches Remoto. Outside network play that choice becomes Manual in both switch
    // and setting.
    QTest::keyClick(v.SelectorControl[1], Qt::Key_Right);  // Automático -> Remoto
    EXPECT_EQ(v.SelectorControl[1]->Valor(), ControlPersona);
    EXPECT_EQ(ControlJugador[1], ControlPersona);
    EXPECT_TRUE(Visible(v.PotenNivel[1]));
}

TEST_F(VentanaPersonal, CuatroPulsacionesDelBotonDeColoresVuelvenAlPrincipio) {
    // A value other than the middle speed, so the check at the end can tell that the game's own
    // speed was put back after the waits.
    VelocidadJuego = 90;
    ::VentanaPersonal& v = Abre();
    const QImage inicio = v.Pic_Tablerito->Lienzo().Imagen().copy();
    for (int vez = 1; vez <= 4; ++vez) {
        QTest::mousePress(v.Pic_PulGirar, Qt::RightButton, {}, QPoint(60, 10));
        QTest::mouseRelease(v.Pic_PulGirar, Qt::RightButton, {}, QPoint(60, 10));
        // The turn runs 1, 2, 3 and back to 0 on the fourth press, and the name box's background
        // must follow it each time.
        EXPECT_EQ(GiroColores, vez % 4);
        EXPECT_EQ(v.Txt_Nombre[1]->palette().color(QPalette::Base),
                  QColorDe(ColorDeAsiento(1, GiroColores)));
        if (vez < 4) EXPECT_NE(v.Pic_Tablerito->Lienzo().Imagen(), inicio) << vez;
    }
    EXPECT_EQ(v.Pic_Tablerito->Lienzo().Imagen(), inicio);
    // Each press: 200 ms at the middle speed whatever the game's, between its two sounds.
    EXPECT_EQ(servicios.esperas, (std::vector<std::pair<Entero, Entero>>(4, {200, 50})));
    EXPECT_EQ(VelocidadJuego, 90);
    EXPECT_EQ(servicios.sonidos, (std::vector<Entero>{6, 7, 6, 7, 6, 7, 6, 7}));
}

TEST_F(VentanaPersonal, ZonaDeRedSeRepintaEnteraAlApagarLaRed) {
    ::VentanaPersonal& v = Abre();
    const QRect zona(577, 21, 188, 149);
    const QImage antes = v.Fondo->Lienzo().Imagen().copy(zona);
    QTest::keyClick(v.Buleano_[4], Qt::Key_Space);
    EXPECT_TRUE(JugarEnRed);
    EXPECT_TRUE(Visible(v.Selector_[2]));
    EXPECT_TRUE(Visible(v.Txt_IPAdmin));
    // Proves that switching the network on really draws in this area. Without it, the final
    // comparison could pass with nothing ever painted.
    EXPECT_NE(v.Fondo->Lienzo().Imagen().copy(zona), antes);
    QTest::keyClick(v.Buleano_[4], Qt::Key_Space);
    EXPECT_FALSE(JugarEnRed);
    EXPECT_FALSE(Visible(v.Selector_[2]));
    EXPECT_FALSE(Visible(v.Txt_IPAdmin));
    // Compared pixel by pixel, so any remnant of the network controls' background would fail.
    EXPECT_EQ(v.Fondo->Lienzo().Imagen().copy(zona), antes);
}

// Showing the administrator's panel puts this machine's address into seat 4; a refused
// network or role question must give back the administrator's address a client had.
TEST_F(VentanaPersonal, RechazarLaRedOElModoDevuelveLaDireccionDelAdministrador) {
    struct Caso {
        const char* nombre;
        bool enRed;
        std::vector<std::string> preguntas;
    } casos[] = {
        {"network switched on as administrator, refused", false, {"Jugar en red"}},
        {"a client turned administrator, refused", true, {"Modo de juego en red"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        if (c.enRed) EnRed(2);
        // Set before opening, so this is the address the window finds on entry and must give back.
        DireccionIP[4] = "192.168.1.50";
        ::VentanaPersonal& v = Abre();
        // The first case starts outside network play and switches it on here; both then go from
        // client to administrator by the same key.
        if (!c.enRed) QTest::keyClick(v.Buleano_[4], Qt::Key_Space);
        QTest::keyClick(v.Selector_[2], Qt::Key_Left);  // Cliente -> Administrador
        // An assertion, because if the role had not changed, seat 4's address would never be
        // replaced and the last checks would prove nothing.
        ASSERT_EQ(ModoRed, 1);
        QTest::keyClick(v.SelectorControl[1], Qt::Key_Right);  // Automático -> Remoto
        ASSERT_EQ(ControlJugador[1], ControlRemoto);
        // The single queued answer refuses the question raised on leaving. The window still
        // closes, but with the address restored and neither a new game nor a network restart
        // requested.
        servicios.respuestas = {false};
        QTest::mousePress(v.Pic_BotSalir, Qt::LeftButton, {}, QPoint(24, 24));
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(Titulos(), c.preguntas);
        EXPECT_EQ(DireccionIP[4], "192.168.1.50");
        EXPECT_FALSE(NuevaPartida);
        EXPECT_FALSE(ReiniciarRed);
    }
}

TEST_F(VentanaPersonal, TodaSalidaPasaPorElBotonSalir) {
    ::VentanaPersonal& v = Abre();
    // One step switches each of these seats off, leaving only seat 1, too few players to leave the
    // window.
    for (Entero j = 2; j <= 4; ++j) QTest::keyClick(v.SelectorEstado[j], Qt::Key_Right);
    ASSERT_EQ(CuentaJugadoresActivos(), 1);

    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_TRUE(v.isVisible());
    v.close();
    EXPECT_TRUE(v.isVisible());
    QTest::mousePress(v.Pic_BotSalir, Qt::LeftButton, {}, QPoint(24, 24));
    EXPECT_TRUE(v.isVisible());
    // Escape, closing and the exit button each gave the same notice once, and none of them closed
    // the window.
    EXPECT_EQ(Titulos(), std::vector<std::string>(3, "Número de Jugadores"));

    // With seat 2 back there are two players, which is enough. Seats 3 and 4 stay off, so the
    // active seats differ from those at opening.
    QTest::keyClick(v.SelectorEstado[2], Qt::Key_Right);
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    // Escape normally rejects a QDialog; an accepted result shows that it went through the exit
    // button's path.
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_TRUE(NuevaPartida) << "the active seats changed";
}

}  // namespace
