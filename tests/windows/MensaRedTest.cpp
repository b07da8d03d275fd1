// The chat window: its layout, the send button, the ways out, and messages that travel between
// an administrator and a client over loopback and open the window where they arrive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Texto.h"
#include "engine/Tablero.h"
#include "network/AdministradorPrueba.h"
#include "network/ChatRed.h"
#include "network/RedPruebas.h"
#include "network/RedReal.h"
#include "platform/Ayuda.h"
#include "platform/TextoQt.h"
#include "table/Dimensiones.h"
#include "table/Laterales.h"
#include "table/Mesa.h"
#include "windows/MensaRed.h"

namespace {

// 12:34:05 in seconds since midnight, 45245. The records carry 12:34, without the seconds.
constexpr double Las1234 = 12 * 3600 + 34 * 60 + 5;

class ServiciosChat : public ServiciosJuego {
  public:
    void Sonido(Entero, Entero numero) override { sonidos.push_back(numero); }
    double SegundosDesdeMedianoche() override { return Las1234; }
    std::vector<Entero> sonidos;
};

// Each record shown has one such heading, so counting headings counts the records in the box.
int Cabeceras(const QString& texto) {
    return static_cast<int>(texto.count(QStringLiteral("<<< Mensaje de ")));
}

// Prepares the chat list and the screen, and lets a test act inside the window's modal loop.
// AbreMensaRed does not return until the window closes, so a test registers its action with
// AlAbrirse first.
class VentanaChat : public RedTest {
  protected:
    void SetUp() override {
        RedTest::SetUp();
        Servicios = &servicios;
        AnchoPantalla = 800;
        AltoPantalla = 600;
        // The first record goes to slot 1, not 0. The list is global, so it is emptied before and
        // after a test.
        MensajesRed.assign(CrecimientoMensajesRed + 1, "");
        // Envia writes over the name of seat 4; TearDown puts this copy back.
        nombre_ = NombreJugador[4];
    }
    void TearDown() override {
        CierraAyudas();
        MensajesRed.assign(CrecimientoMensajesRed + 1, "");
        NombreJugador[4] = nombre_;
        AnchoPantalla = AltoPantalla = 0;
        // InstalaMensaRed fills Laterales.AbreMensaRed for a net object of this fixture; emptying
        // it leaves no such opener behind for the next test.
        Laterales = {};
        RedTest::TearDown();
    }

    // Runs `accion` on each chat window that opens from now on, once its modal loop runs; a
    // window still open three seconds after it opened is closed with a failure, so a wrong
    // way out cannot block the run.
    void AlAbrirse(std::function<void(VentanaMensaRed&)> accion) {
        accion_ = std::move(accion);
        // A new call replaces the timer and so ends the watch of the earlier call, while abiertas
        // goes on counting.
        vigia_ = std::make_unique<QTimer>();
        vigia_->setInterval(5);
        QObject::connect(vigia_.get(), &QTimer::timeout, [this] {
            VentanaMensaRed* v = MensaRedAbierta();
            // A window that is built but not shown does not count as opened.
            if (!v || !v->isVisible()) return;
            if (!v->property("vista").toBool()) {
                // Marked before the action runs, because an action may wait in EsperaHasta and let
                // this timer fire again. That inner tick must not start the action a second time,
                // so it falls through to the time check. The mark belongs to the window, so the
                // next window starts without it.
                v->setProperty("vista", true);
                ++abiertas;
                abiertaDesde_.start();
                accion_(*v);
            } else if (abiertaDesde_.elapsed() > 3000) {
                ADD_FAILURE() << "the chat window stayed open";
                // Ends the modal loop directly, without relying on the way out that has just
                // failed.
                v->done(QDialog::Rejected);
            }
        });
        vigia_->start();
    }

    ServiciosChat servicios;
    RedReal red_;
    int abiertas = 0;

  private:
    std::string nombre_;
    std::function<void(VentanaMensaRed&)> accion_;
    std::unique_ptr<QTimer> vigia_;
    QElapsedTimer abiertaDesde_;
};

TEST_F(VentanaChat, TituloControlesYBotonesEnSuSitio) {
    VentanaMensaRed v(red_);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Mensajes en red"));
    // (800 - 422) / 2 = 189 and (600 - 460) / 2 = 70.
    EXPECT_EQ(v.geometry(), QRect(189, 70, 422, 460)) << "centred on the screen";
    EXPECT_EQ(v.Tex_Titulo->text(), QStringLiteral("Mensajes en red"));
    struct Caso {
        QWidget* control;
        QRect sitio;
    };
    const Caso controles[] = {
        {v.Tex_Titulo, {130, 14, 164, 21}}, {v.Txt_Recibidos, {19, 66, 384, 201}},
        {v.Txt_Enviar, {25, 306, 368, 71}}, {v.Pic_BotAyuda, {15, 396, 48, 48}},
        {v.Pic_Enviar, {184, 396, 48, 48}}, {v.Pic_BotSalir, {358, 396, 48, 48}},
    };
    for (const Caso& c : controles)
        EXPECT_EQ(c.control->geometry(), c.sitio) << c.control->metaObject()->className();
    EXPECT_TRUE(v.Txt_Recibidos->isReadOnly());

    struct Boton {
        AreaDibujo* boton;
        // Left edge of the button's picture in the sheet; the three pictures compared here start
        // at row 49.
        int xHoja;
        const char* consejo;
    };
    const Boton botones[] = {
        {v.Pic_BotAyuda, 294, "Ayuda sobre Mensajes en red"},
        {v.Pic_Enviar, 0, "Enviar mensaje"},
        {v.Pic_BotSalir, 343, "Salir de Mensajes en red"},
    };
    for (const Boton& b : botones) {
        EXPECT_EQ(b.boton->toolTip(), QString::fromUtf8(b.consejo));
        // Nine samples of the 48 by 48 button, near its edges and in the middle. For the help
        // button, point (3, 3) is compared with (297, 52) of the sheet.
        for (int x : {3, 24, 45})
            for (int y : {3, 24, 45})
                EXPECT_EQ(b.boton->Lienzo().Punto(x, y), HojaBotones().Punto(b.xHoja + x, 49 + y))
                    << b.consejo << " at " << x << "," << y;
    }
    for (const char* etiqueta : {"Mensajes enviados y recibidos:", "Texto a enviar:"}) {
        bool hallada = false;
        // The labels are found by their text, wherever they stand in the window.
        for (QLabel* l : v.findChildren<QLabel*>())
            hallada |= l->text() == QString::fromUtf8(etiqueta);
        EXPECT_TRUE(hallada) << etiqueta;
    }
}

TEST_F(VentanaChat, ElBotonEnviarSoloSeVeConTextoQueNoEstaEnBlanco) {
    VentanaMensaRed v(red_);
    // The window is not shown, so isVisible would be false for its children. isVisibleTo asks
    // whether the button would show along with v.
    EXPECT_FALSE(v.Pic_Enviar->isVisibleTo(&v)) << "an empty box at load";
    // The order goes back and forth, so both the showing and the hiding of the button are tried
    // twice.
    const std::pair<const char*, bool> casos[] = {
        {"hola", true}, {"", false}, {"   ", false}, {"  a  ", true}, {" ", false},
    };
    for (const auto& [texto, visible] : casos) {
        v.Txt_Enviar->setPlainText(QString::fromUtf8(texto));
        EXPECT_EQ(v.Pic_Enviar->isVisibleTo(&v), visible) << "'" << texto << "'";
    }
}

TEST_F(VentanaChat, LaCajaDeEnvioNoPasaDe200Caracteres) {
    VentanaMensaRed v(red_);
    v.Txt_Enviar->setPlainText(QString(250, QLatin1Char('x')));
    EXPECT_EQ(v.Txt_Enviar->toPlainText(), QString(200, QLatin1Char('x')));
    // A line break takes two characters of the record, as it does in the peers' text.
    v.Txt_Enviar->setPlainText(QStringLiteral("a\n") + QString(250, QLatin1Char('b')));
    // 1 for the a, 2 for the line break and 197 for the b's make 200, though Qt's text holds 199
    // characters.
    EXPECT_EQ(v.Txt_Enviar->toPlainText(), QStringLiteral("a\n") + QString(197, QLatin1Char('b')));
}

TEST_F(VentanaChat, CadaSalidaTomaElCaminoDelBotonSalir) {
    const std::pair<const char*, std::function<void(VentanaMensaRed&)>> salidas[] = {
        {"exit button", [](VentanaMensaRed& v) { emit v.Pic_BotSalir->RatonPulsado(1, 0, 5, 5); }},
        {"Esc",
         [](VentanaMensaRed& v) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // Sent to the text box, where the key arrives while someone is typing, and not to the
             // window itself.
             QApplication::sendEvent(v.Txt_Enviar, &esc);
         }},
        {"close box", [](VentanaMensaRed& v) { v.close(); }},
    };
    for (const auto& [que, salida] : salidas) {
        SCOPED_TRACE(que);
        servicios.sonidos.clear();
        bool visibleAlSalir = false;
        AlAbrirse([&](VentanaMensaRed& v) {
            visibleAlSalir = v.isVisible();
            salida(v);
        });
        AbreMensaRed(red_);
        EXPECT_TRUE(visibleAlSalir);
        EXPECT_EQ(MensaRedAbierta(), nullptr);
        // A single sound 9 is the trace of the exit button's path: closing by another route would
        // leave the list empty, and taking the path twice would leave two.
        EXPECT_EQ(servicios.sonidos, std::vector<Entero>{9});
    }
    EXPECT_EQ(abiertas, 3);
}

TEST_F(VentanaChat, ElBotonDeAyudaAbreSuTema) {
    VentanaMensaRed v(red_);
    // Emitting the signal by hand runs the handler without showing the window or using a mouse.
    emit v.Pic_BotAyuda->RatonPulsado(1, 0, 5, 5);
    EXPECT_EQ(servicios.sonidos, std::vector<Entero>{9});
    QTextBrowser* ayuda = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible()) ayuda = b;
    ASSERT_NE(ayuda, nullptr);
    EXPECT_TRUE(ayuda->source().toString().endsWith(QStringLiteral("/ayuda/2197.html")));
}

TEST_F(VentanaChat, LaBarraYLosMensajesQueLleganAbrenEstaVentana) {
    std::vector<QString> vistos;
    AlAbrirse([&](VentanaMensaRed& v) {
        vistos.push_back(v.Txt_Recibidos->toPlainText());
        emit v.Pic_BotSalir->RatonPulsado(1, 0, 5, 5);
    });
    InstalaMensaRed(red_);
    ASSERT_TRUE(Laterales.AbreMensaRed);
    Laterales.AbreMensaRed();
    ASSERT_EQ(abiertas, 1);
    ASSERT_TRUE(red_.AlRecibirChat);
    // Stands in for an arrival from the network. The record has to be in the list when this call
    // returns; the window may open later, while EsperaHasta runs.
    red_.AlRecibirChat(RegistroChat("Ana", "10:00", "hola"));
    EXPECT_EQ(MensajesRedGuardados(), 1u) << "stored at once";
    // abiertas rises before the action runs, so the count alone would not mean that the second
    // window has closed.
    ASSERT_TRUE(EsperaHasta([&] { return abiertas == 2 && !MensaRedAbierta(); }));
    EXPECT_EQ(vistos, (std::vector<QString>{
                          QString(),
                          QStringLiteral("<<< Mensaje de Ana a las 10:00 horas. >>>\nhola\n\n")}));
}

TEST_F(VentanaChat, ElMensaje51SeMuestraTrasCrecerLaListaYLaVentanaNuevaLosCargaTodos) {
    QString textoAbierta;
    AlAbrirse([&](VentanaMensaRed& v) {
        // abiertas already counts the window being handled, so 1 means the first. That one
        // receives its records while open; the second finds them in the list.
        if (abiertas == 1) {
            for (int i = 1; i <= 51; ++i)
                AnadeMensajeRed(RegistroChat("Ana", "10:00", "mensaje " + std::to_string(i)));
            textoAbierta = v.Txt_Recibidos->toPlainText();
        } else {
            textoAbierta = v.Txt_Recibidos->toPlainText();
        }
        emit v.Pic_BotSalir->RatonPulsado(1, 0, 5, 5);
    });
    AbreMensaRed(red_);
    // Slot 0 and 100 slots for records: the first 50 were full, and message 51 made the list grow
    // by another 50.
    EXPECT_EQ(MensajesRed.size(), 101u);
    EXPECT_EQ(MensajesRedGuardados(), 51u);
    EXPECT_EQ(Cabeceras(textoAbierta), 51) << "each record shown as it was stored";
    EXPECT_TRUE(textoAbierta.endsWith(QStringLiteral("mensaje 51\n\n")));
    // The second window writes over textoAbierta, so the first window's text is kept for the
    // comparison.
    const QString primera = textoAbierta;
    AbreMensaRed(red_);
    EXPECT_EQ(abiertas, 2);
    EXPECT_EQ(textoAbierta, primera) << "a window opened anew shows the whole list";
    // The list's own text breaks lines with CR LF, while the box gives back LF alone.
    EXPECT_EQ(textoAbierta,
              QTextoDe(TextoMensajesRed()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// An administrator (element 1 carries the client, seat 1) and a client over loopback in one
// process: each side's socket events run as they would on its own machine; the chat list is
// one, so each side's storing shows as the next slot.
class ChatEntreMaquinas : public VentanaChat {
  protected:
    void SetUp() override {
        VentanaChat::SetUp();
        JugarEnRed = Verdadero;
        ASSERT_TRUE(administrador_.Conecta(cliente_.WSCliente()));
        InstalaMensaRed(cliente_);
        // Takes the place of the handler InstalaMensaRed has just set: it notes the arrival before
        // handing the record on, so llegadas keeps one order across both sides.
        cliente_.AlRecibirChat = [this](const std::string& r) {
            llegadas.push_back("cliente");
            RecibeMensajeRed(cliente_, r);
        };
        red_.AlRecibirChat = [this](const std::string& r) {
            llegadas.push_back("administrador");
            RecibeMensajeRed(red_, r);
        };
    }

    // Sends `texto` from a chat window of `red` as the machine of role `modo`, whose player is
    // `nombre`.
    void Envia(RedReal& red, Entero modo, const char* nombre, const QString& texto) {
        // Both sides share these globals, so the sender's role and name are set before its window
        // is built and used.
        ModoRed = modo;
        NombreJugador[4] = W(nombre);
        VentanaMensaRed v(red);
        v.Txt_Enviar->setPlainText(texto);
        ASSERT_TRUE(v.Pic_Enviar->isVisibleTo(&v));
        emit v.Pic_Enviar->RatonPulsado(1, 0, 5, 5);
        EXPECT_TRUE(v.Txt_Enviar->toPlainText().isEmpty());
    }

    // Uses red_, a member of the base class, which is built earlier and destroyed later.
    AdministradorEnLoopback administrador_{red_};
    RedReal cliente_;
    std::vector<std::string> llegadas;
};

TEST_F(ChatEntreMaquinas, ElMensajeDelClienteVuelveDelAdministradorYAbreLaVentanaEnAmbos) {
    std::vector<QString> vistos;
    AlAbrirse([&](VentanaMensaRed& v) {
        // Open on the administrator, which has stored the record; the echo reaches the
        // client while it is open and shows in it (the list is one in this process).
        EsperaHasta([] { return MensajesRedGuardados() == 2; });
        vistos.push_back(v.Txt_Recibidos->toPlainText());
        emit v.Pic_BotSalir->RatonPulsado(1, 0, 5, 5);
    });
    // 5 + 245 = 250 characters, 50 more than a record takes.
    const QString largo = QStringLiteral("hola ") + QString(245, QLatin1Char('z'));
    Envia(cliente_, 2, "Berta", largo);
    EXPECT_EQ(MensajesRedGuardados(), 0u) << "the client lists its message only when it comes back";
    ASSERT_TRUE(EsperaHasta([&] { return llegadas.size() == 2 && !MensaRedAbierta(); }));
    EXPECT_EQ(llegadas, (std::vector<std::string>{"administrador", "cliente"}));
    // The name padded to 9 characters, the time in 5, then 200 of text: 5 for the greeting with
    // its space and 195 z's.
    const std::string registro = "Berta    12:34hola " + std::string(195, 'z');
    EXPECT_EQ(MensajesRed[1], registro) << "cut to the record, not dropped";
    EXPECT_EQ(MensajesRed[2], registro);
    EXPECT_EQ(abiertas, 1) << "the echo came while the window was open";
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(Cabeceras(vistos[0]), 2);
    EXPECT_TRUE(vistos[0].startsWith(
        QStringLiteral("<<< Mensaje de Berta a las 12:34 horas. >>>\nhola zzz")));
}

TEST_F(ChatEntreMaquinas,
       ElMensajeDelAdministradorSeListaAlEnviarloYElClienteLoVeComoTextoLlano) {
    QString visto;
    AlAbrirse([&](VentanaMensaRed& v) {
        visto = v.Txt_Recibidos->toPlainText();
        emit v.Pic_BotSalir->RatonPulsado(1, 0, 5, 5);
    });
    // If the box read this as rich text, the tags would be lost and toPlainText would not give the
    // same string back.
    const QString marcado = QStringLiteral("<b>hola</b> &amp; <i>todos</i> <a href=\"x\">y</a>");
    Envia(red_, 1, "Ana", marcado);
    EXPECT_EQ(MensajesRedGuardados(), 1u) << "the administrator lists its own message at once";
    EXPECT_EQ(MensajesRed[1], RegistroChat("Ana", "12:34", TextoDe(marcado)));
    ASSERT_TRUE(EsperaHasta([&] { return abiertas == 1 && !MensaRedAbierta(); }));
    EXPECT_EQ(llegadas, std::vector<std::string>{"cliente"})
        << "not sent back to the administrator";
    EXPECT_EQ(MensajesRed[2], MensajesRed[1]);
    // Looks for the record anywhere in the box, which holds the sender's copy as well as the
    // client's.
    EXPECT_TRUE(visto.contains(QStringLiteral("<<< Mensaje de Ana a las 12:34 horas. >>>\n") +
                               marcado + "\n\n"))
        << visto.toStdString();
}

TEST_F(ChatEntreMaquinas, DosMensajesDeUnMismoEventoSePasanAntesDeMostrarseEnUnaVentana) {
    std::size_t guardadosAlAbrir = 0, guardadosAlCerrar = 0;
    AlAbrirse([&](VentanaMensaRed& v) {
        guardadosAlAbrir = MensajesRedGuardados();
        // Both echoes reach the client while the administrator's window is still open.
        EsperaHasta([] { return MensajesRedGuardados() == 4; });
        guardadosAlCerrar = MensajesRedGuardados();
        emit v.Pic_BotSalir->RatonPulsado(1, 0, 5, 5);
    });
    const std::string uno = RegistroChat("Berta", "12:00", "uno");
    const std::string dos = RegistroChat("Berta", "12:00", "dos");
    // Both messages go out in one write, past the chat window, so that they can be read in a
    // single socket event.
    ASSERT_TRUE(cliente_.WSCliente().SendData(MensajeChat(uno) + MensajeChat(dos)));
    ASSERT_TRUE(EsperaHasta([&] { return abiertas == 1 && !MensaRedAbierta(); }));
    // At least 2 and not exactly 2: the echoes may reach the client before the timer sees the
    // window.
    EXPECT_GE(guardadosAlAbrir, 2u) << "the window opens with both records stored";
    EXPECT_EQ(guardadosAlCerrar, 4u) << "the second record was passed on before the window closed";
    EXPECT_EQ(llegadas,
              (std::vector<std::string>{"administrador", "administrador", "cliente", "cliente"}));
    // Gives a second window, if one were coming, the time to open and be seen by the 5 ms timer.
    DejaPasar(100);
    EXPECT_EQ(abiertas, 1);
}

}  // namespace
