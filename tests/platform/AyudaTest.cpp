#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "platform/Ayuda.h"

namespace {

QTextBrowser* VentanaAyuda() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<QTextBrowser*>(w); v && v->isVisible()) return v;
    return nullptr;
}

}  // namespace

TEST(PlataformaAyuda, UnTemaSinPaginaMuestraLaPaginaInicial) {
    EXPECT_EQ(PaginaAyuda(1020), QStringLiteral(":/ayuda/1020.html"));
    EXPECT_EQ(PaginaAyuda(2121), QStringLiteral(":/ayuda/2121.html"));
    EXPECT_EQ(PaginaAyuda(0), QStringLiteral(":/ayuda/index.html"));
    EXPECT_EQ(PaginaAyuda(-5), QStringLiteral(":/ayuda/index.html"));
    EXPECT_EQ(PaginaAyuda(9876), QStringLiteral(":/ayuda/index.html"));
}

TEST(PlataformaAyuda, UnaVentanaMuestraCadaTemaYCierraTodoLaCierra) {
    AbreAyuda(1040);
    QTextBrowser* v = VentanaAyuda();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(AyudaAbierta());
    EXPECT_TRUE(v->source().toString().endsWith(QStringLiteral("/ayuda/1040.html")));
    EXPECT_FALSE(v->toPlainText().trimmed().isEmpty());

    AbreAyudaInicio();
    EXPECT_EQ(VentanaAyuda(), v);  // the same window, another page
    EXPECT_TRUE(v->source().toString().endsWith(QStringLiteral("/ayuda/index.html")));

    CierraAyudas();
    QApplication::processEvents();
    EXPECT_FALSE(AyudaAbierta());
    EXPECT_EQ(VentanaAyuda(), nullptr);
    CierraAyudas();  // nothing open: no harm
}

// A message with a help topic raised from inside a modal side window: when the message
// closes, the help window must pass to the side window still open, not to the desktop
// where that window's modality would freeze it.
TEST(PlataformaAyuda, LaAyudaDeUnMensajeAnidadoSigueUsableBajoLaVentanaExterior) {
    QDialog ventana;
    QDialog* mensaje = new QDialog(&ventana);
    bool visto = false;
    QWidget* padreTrasMensaje = nullptr;
    QTimer::singleShot(0, &ventana, [&] {
        QTimer::singleShot(0, mensaje, [&] {
            AbreAyuda(2123);
            mensaje->accept();
        });
        mensaje->exec();
        // Back in the side window, which is still modal.
        if (QTextBrowser* v = VentanaAyuda()) {
            visto = true;
            padreTrasMensaje = v->parentWidget();
            EXPECT_TRUE(v->isWindow());
        }
        ventana.accept();
    });
    ventana.exec();
    ASSERT_TRUE(visto) << "help closed with the message";
    EXPECT_EQ(padreTrasMensaje, &ventana);
    QTextBrowser* v = VentanaAyuda();
    ASSERT_NE(v, nullptr) << "help closed with the side window";
    EXPECT_EQ(v->parentWidget(), nullptr);
    CierraAyudas();
    QApplication::processEvents();
}

TEST(PlataformaAyuda, LaAyudaAbiertaDesdeUnMensajeModalEsUsableYLoSobrevive) {
    QDialog mensaje;
    bool hijaDelModal = false;
    QTimer::singleShot(0, &mensaje, [&] {
        AbreAyuda(1020);
        QTextBrowser* v = VentanaAyuda();
        // A window that belongs to the open modal one is not blocked by it.
        hijaDelModal = v && v->parentWidget() == &mensaje && v->isWindow();
        mensaje.accept();
    });
    mensaje.exec();
    EXPECT_TRUE(hijaDelModal);
    QTextBrowser* v = VentanaAyuda();
    ASSERT_NE(v, nullptr) << "help closed with the message";
    EXPECT_EQ(v->parentWidget(), nullptr);
    CierraAyudas();
    QApplication::processEvents();
    EXPECT_FALSE(AyudaAbierta());
}

// The window opens in the middle of the screen, and Esc closes it.
TEST(PlataformaAyuda, SeAbreCentradaEnLaPantallaYEscLaCierra) {
    AbreAyuda(1040);
    QTextBrowser* v = VentanaAyuda();
    ASSERT_NE(v, nullptr);
    const QRect pantalla = v->screen()->availableGeometry();
    EXPECT_LE(std::abs(v->frameGeometry().center().x() - pantalla.center().x()), 1);
    EXPECT_LE(std::abs(v->frameGeometry().center().y() - pantalla.center().y()), 1);
    QTest::keyClick(v, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(AyudaAbierta()) << "Esc closes it";
}

// Opened from a window, the help belongs to that window as a window it owns, so the window
// system keeps it above its caller when the caller is clicked (the table covers the screen).
// Passed to a message opened meanwhile, it comes back to the caller when the message closes.
TEST(PlataformaAyuda, LaAyudaQuedaSobreLaVentanaQueLaAbre) {
    QWidget llamante;
    llamante.setWindowTitle(QStringLiteral("Mesa de prueba"));
    llamante.resize(300, 200);
    llamante.show();
    llamante.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&llamante));
    AbreAyuda(1040);
    QTextBrowser* v = VentanaAyuda();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isWindow());
    EXPECT_EQ(v->parentWidget(), &llamante);
    ASSERT_NE(v->windowHandle(), nullptr);
    EXPECT_EQ(v->windowHandle()->transientParent(), llamante.windowHandle());

    QDialog mensaje(&llamante);
    QWidget* padreDuranteMensaje = nullptr;
    QTimer::singleShot(0, &mensaje, [&] {
        AbreAyuda(1020);
        padreDuranteMensaje = v->parentWidget();
        mensaje.accept();
    });
    mensaje.exec();
    EXPECT_EQ(padreDuranteMensaje, &mensaje);
    ASSERT_EQ(VentanaAyuda(), v) << "help closed with the message";
    EXPECT_EQ(v->parentWidget(), &llamante) << "back with the window under the message";
    CierraAyudas();
    QApplication::processEvents();
    EXPECT_FALSE(AyudaAbierta());
}
