// The message window: its layout and its answers, each given by a timer while it runs modally.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "MesaFixture.h"
#include "base/Texto.h"
#include "engine/TemasAyuda.h"
#include "platform/Ayuda.h"
#include "table/Dimensiones.h"
#include "table/Mensajes.h"

namespace {

// Checks DisponeMensaje against a table of literal coordinates, then the real message window while
// it is open. Mensaje blocks in a modal loop until it has an answer, so a test first hands Luego
// its checks and its click or key and calls Mensaje afterwards; a zero timer runs them inside that
// loop. What follows Mensaje in a test body looks at the returned value, RespuestaMensaje and the
// sounds noted by ServiciosMudos. The fixture sets an 800 by 600 screen, on which the expected
// window coordinates depend.
TEST(MesaMensajesDisposicion, TamanosYSitios) {
    struct Caso {
        Entero lineas, ancho, alto;
        int izq, arriba, altoVentana, botonesY;
    };
    // The height is 128 plus 16 a line, so 2 lines give 160 and 6 give 224; the buttons stand at
    // 67 plus the same 16 a line. The window is centred: (1023 - 400) / 2 is 311.5 and becomes
    // 312, (767 - 160) / 2 is 303.5 and becomes 304.
    const Caso casos[] = {
        {2, 800, 600, 200, 220, 160, 99},  {6, 800, 600, 200, 188, 224, 163},
        {2, 0, 0, 200, 220, 160, 99},       // before the layout: 800 by 600
        {2, 1023, 767, 312, 304, 160, 99},  // halves go to the even neighbour
        {3, 640, 480, 120, 152, 176, 115},
    };
    for (const Caso& c : casos) {
        const DisposicionMensaje d = DisponeMensaje(c.lineas, c.ancho, c.alto);
        EXPECT_EQ(std::make_tuple(d.izq, d.arriba, d.ancho, d.alto, d.botonesY),
                  std::make_tuple(c.izq, c.arriba, 400, c.altoVentana, c.botonesY))
            << c.lineas << " lines on " << c.ancho << "x" << c.alto;
        EXPECT_EQ(d.textoAlto, 16 * c.lineas + 3);
        EXPECT_EQ(std::make_tuple(d.tituloX, d.tituloY, d.tituloAncho, d.tituloAlto),
                  std::make_tuple(20, 15, 365, 22));
    }
}

TEST(MesaMensajesDisposicion, CadaTemaDeAyudaTieneSuPagina) {
    for (const TemaAyuda& t : TemasAyuda)
        EXPECT_NE(PaginaAyuda(t.numero), PaginaAyuda(0)) << "topic " << t.numero << ": " << t.uso;
}

class MesaMensajes : public ::testing::Test {
  protected:
    void SetUp() override {
        Servicios = &servicios;
        AnchoPantalla = 800;
        AltoPantalla = 600;
    }
    // Help is closed because the help button's test leaves it open. The defaults must be back
    // before the fixture dies, since Servicios points at its member; a zero screen size is the
    // state before the layout.
    void TearDown() override {
        CierraAyudas();
        InstalaInterfacesPorDefecto();
        AnchoPantalla = AltoPantalla = 0;
    }

    // Runs `accion` on the open window once the modal loop is running; a window still open
    // two seconds later is closed, so that a faulty answer cannot block the run.
    void Luego(std::function<void(VentanaMensajes*)> accion) {
        // Has to be queued before Mensaje is called, which does not return until the window
        // closes. The lambda copies accion because Luego has returned by the time it runs.
        QTimer::singleShot(0, [accion] {
            VentanaMensajes* v = MensajeAbierto();
            ASSERT_NE(v, nullptr);
            accion(v);
        });
        // A new start restarts the two seconds, but callOnTimeout adds one more handler at each
        // call, so a test that calls Luego in a loop must disconnect the timer first. Once the
        // window has closed the handler does nothing.
        guarda_.setSingleShot(true);
        guarda_.callOnTimeout([] {
            if (VentanaMensajes* v = MensajeAbierto()) {
                ADD_FAILURE() << "the message was still open";
                v->done(0);
            }
        });
        guarda_.start(2000);
    }

    // sendEvent delivers at once, so the button has handled the press when Pulsa returns. The
    // point 10, 10 lies inside the 48 by 48 buttons; `suelta` adds the release that the exit
    // button waits for.
    static void Pulsa(QWidget* w, bool suelta) {
        const QPointF p(10, 10);
        QMouseEvent baja(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &baja);
        if (!suelta) return;
        QMouseEvent sube(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &sube);
    }

    static void Tecla(QWidget* w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(w, &e);
    }

    ServiciosMudos servicios;
    QTimer guarda_;
};

// Six lines give the 224 high window of the layout table, with the buttons at 163. Kind 2 with a
// help topic shows yes, no and help, and hides exit.
TEST_F(MesaMensajes, DisposicionDeLaVentanaDeDosBotones) {
    Luego([](VentanaMensajes* v) {
        EXPECT_EQ(v->geometry(), QRect(200, 188, 400, 224));
        EXPECT_EQ(v->Pic_Si->geometry(), QRect(171, 163, 48, 48));
        EXPECT_EQ(v->Pic_No->geometry(), QRect(332, 163, 48, 48));
        EXPECT_EQ(v->Pic_BotAyuda->geometry(), QRect(15, 163, 48, 48));
        EXPECT_TRUE(v->Pic_Si->isVisible() && v->Pic_No->isVisible());
        EXPECT_TRUE(v->Pic_BotAyuda->isVisible());
        EXPECT_FALSE(v->Pic_BotSalir->isVisible());
        EXPECT_EQ(v->Tex_Mensaje->geometry(), QRect(20, 50, 365, 99));
        EXPECT_EQ(v->Tex_Titulo->text(), QStringLiteral("Resolución de pantalla"));
        const Superficie& s = v->Fondo->Lienzo();
        EXPECT_EQ(s.Punto(0, 60), kBlanco) << "raised frame, light side";
        EXPECT_EQ(s.Punto(399, 60), 0x808080u) << "raised frame, dark side";
        EXPECT_EQ(s.Punto(14, 80), 0x808080u) << "sunken frame of the text, dark side";
        EXPECT_EQ(s.Punto(385, 80), kBlanco) << "sunken frame of the text, light side";
        // The button's picture comes from the strip's second row.
        EXPECT_EQ(v->Pic_No->Lienzo().Punto(24, 24), HojaBotones().Punto(49 + 24, 49 + 24));
        v->done(0);
    });
    Mensaje(W("Resolución de pantalla"), "texto", 6, 2, 1040);
}

TEST_F(MesaMensajes, VentanaDeUnBotonSinAyuda) {
    Luego([](VentanaMensajes* v) {
        EXPECT_EQ(v->height(), 160);
        EXPECT_TRUE(v->Pic_BotSalir->isVisible());
        EXPECT_EQ(v->Pic_BotSalir->pos(), QPoint(337, 99));
        EXPECT_FALSE(v->Pic_BotAyuda->isVisible()) << "topic 0 is no topic";
        EXPECT_FALSE(v->Pic_Si->isVisible());
        v->done(0);
    });
    Mensaje("Aviso", "texto", 2, 1, 0);
}

TEST_F(MesaMensajes, RespuestasPorBotonYPorTecla) {
    enum class Accion { Si, No, Salir, Tecla };
    struct Caso {
        Entero tipo;
        Accion accion;
        bool respuesta;
        size_t sonidos;
    };
    // A key answers true for both kinds, but it closes a one-button message without the sound that
    // the other four cases make.
    const Caso casos[] = {
        {2, Accion::Si, true, 1},    {2, Accion::No, false, 1},   {2, Accion::Tecla, true, 1},
        {1, Accion::Salir, true, 1}, {1, Accion::Tecla, true, 0},
    };
    for (const Caso& c : casos) {
        servicios.sonidos.clear();
        guarda_.disconnect();
        Luego([c](VentanaMensajes* v) {
            switch (c.accion) {
                case Accion::Si:
                    Pulsa(v->Pic_Si, false);
                    break;
                case Accion::No:
                    Pulsa(v->Pic_No, false);
                    break;
                case Accion::Salir:
                    Pulsa(v->Pic_BotSalir, true);
                    break;
                case Accion::Tecla:
                    Tecla(v);
                    break;
            }
        });
        EXPECT_EQ(Mensaje("Pregunta", "texto", 2, c.tipo, 0), c.respuesta)
            << "kind " << c.tipo << " action " << static_cast<int>(c.accion);
        EXPECT_EQ(RespuestaMensaje, c.respuesta);
        // The parentheses matter: the vector holds c.sonidos copies of 9, so the silent case
        // expects an empty list.
        EXPECT_EQ(servicios.sonidos, std::vector<Entero>(c.sonidos, 9));
    }
}

TEST_F(MesaMensajes, ElBotonSalirSoloActuaAlSoltarloEncima) {
    Luego([](VentanaMensajes* v) {
        Pulsa(v->Pic_BotSalir, false);
        EXPECT_EQ(MensajeAbierto(), v) << "a press alone does not close it";
        Pulsa(v->Pic_BotSalir, true);
    });
    EXPECT_TRUE(Mensaje("Aviso", "texto", 2, 1, 0));
    EXPECT_EQ(MensajeAbierto(), nullptr);
}

TEST_F(MesaMensajes, ElBotonAyudaAbreElTemaYElMensajeSeQueda) {
    Luego([](VentanaMensajes* v) {
        Pulsa(v->Pic_BotAyuda, false);
        EXPECT_TRUE(AyudaAbierta());
        EXPECT_EQ(MensajeAbierto(), v);
        Pulsa(v->Pic_No, false);
    });
    EXPECT_FALSE(Mensaje("Pregunta", "texto", 2, 2, 2181));
    EXPECT_EQ(servicios.sonidos, std::vector<Entero>(2, 9));
}

// The calls nest: the first window's action calls Mensaje again, so the second loop runs inside
// the first. The second answer, true, comes back first, and then the replaced question returns
// false. Both calls share RespuestaMensaje, which must end with the outer answer.
TEST_F(MesaMensajes, UnaPreguntaSustituidaRespondeCancelar) {
    bool segunda = false;
    Luego([&segunda](VentanaMensajes*) {
        // A message raised by an event while the question is open takes its place.
        QTimer::singleShot(0, [] { Tecla(MensajeAbierto()); });
        segunda = Mensaje("Aviso de red", "texto", 2, 2, 0);
    });
    EXPECT_FALSE(Mensaje("Pregunta", "texto", 2, 2, 0));
    EXPECT_TRUE(segunda);
    EXPECT_FALSE(RespuestaMensaje) << "the first caller reads its own answer";
    EXPECT_EQ(MensajeAbierto(), nullptr);
}

}  // namespace
