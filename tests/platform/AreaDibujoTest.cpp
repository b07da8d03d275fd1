/*
 * Sends synthetic mouse and key events to an AreaDibujo and checks the signals it emits, and
 * checks that its surface follows the widget's size and reaches the screen unchanged. The input
 * tests connect the signals to a log of strings, send events synchronously and compare the log
 * with the expected sequence, so both order and content count. The drawing tests work on the
 * surface directly and read it back by pixel or as a whole image.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include "platform/Superficie.h"

namespace {

struct Registro {
    std::vector<std::string> sucesos;
};

// For a press or release, boton is the button that changed and botones those still held
// afterwards. sendEvent delivers before returning, so the log is complete when this returns.
void Envia(QWidget* w, QEvent::Type tipo, QPointF p, Qt::MouseButton boton,
           Qt::MouseButtons botones, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, botones, mods);
    QApplication::sendEvent(w, &e);
}

void Conecta(AreaDibujo& a, Registro& r) {
    auto nota = [&r](const char* que) {
        return [&r, que](int b, int s, double x, double y) {
            // Coordinates are cut to whole numbers: a right press with Shift at (10.5, 20) is
            // logged as "down 2 1 10,20".
            r.sucesos.push_back(std::string(que) + " " + std::to_string(b) + " " +
                                std::to_string(s) + " " + std::to_string(static_cast<int>(x)) +
                                "," + std::to_string(static_cast<int>(y)));
        };
    };
    QObject::connect(&a, &AreaDibujo::RatonPulsado, nota("down"));
    QObject::connect(&a, &AreaDibujo::RatonMovido, nota("move"));
    QObject::connect(&a, &AreaDibujo::RatonSoltado, nota("up"));
    QObject::connect(&a, &AreaDibujo::Pulsado, [&r] { r.sucesos.push_back("click"); });
    QObject::connect(&a, &AreaDibujo::TeclaPulsada,
                     [&r](int c) { r.sucesos.push_back("key " + std::to_string(c)); });
}

}  // namespace

TEST(PlataformaAreaDibujo, LaSuperficieSigueAlTamanoAunAntesDeMostrarse) {
    AreaDibujo a;
    // Qt holds back a hidden widget's resize event until it is shown, so the surface has to get
    // this size without it.
    a.resize(120, 80);
    ASSERT_EQ(a.Lienzo().Ancho(), 120);
    ASSERT_EQ(a.Lienzo().Alto(), 80);
    a.Lienzo().CajaLlena(0, 0, 9, 9, kNegro, 0x0000FF);
    a.resize(150, 90);
    EXPECT_EQ(a.Lienzo().Ancho(), 150);
    EXPECT_EQ(a.Lienzo().Punto(5, 5), 0x0000FFu);  // what was drawn stays
}

TEST(PlataformaAreaDibujo, RefrescarPintaExactamenteLaSuperficie) {
    AreaDibujo a;
    a.resize(64, 48);
    Superficie& s = a.Lienzo();
    s.Pinta(0x4060C0);
    s.CirculoLleno(30.5, 20, 11, kNegro, 0x00FFFF);
    s.Texto(2, 30, "Hola", 0x121A77);
    a.show();
    // Lets the paints caused by show() finish first, so that the count below starts clean.
    QApplication::processEvents();
    // The repaint happens inside Refresca, with no event loop running.
    struct CuentaPintadas : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            // False lets the event go on to the widget, which still has to paint.
            return false;
        }
    } cuenta;
    a.installEventFilter(&cuenta);
    a.Refresca();
    EXPECT_EQ(cuenta.n, 1);
    a.removeEventFilter(&cuenta);
    QImage pintada = a.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(pintada.size(), s.Imagen().size());
    EXPECT_EQ(pintada, s.Imagen());
}

TEST(PlataformaAreaDibujo, PulsarYSoltarEnElAreaDaUnClicTrasSoltar) {
    AreaDibujo a;
    a.resize(100, 100);
    Registro r;
    Conecta(a, r);
    Envia(&a, QEvent::MouseButtonPress, {10.5, 20}, Qt::RightButton, Qt::RightButton,
          Qt::ShiftModifier);
    // A move has no changing button, so the logged 2 can only come from the buttons held.
    Envia(&a, QEvent::MouseMove, {12, 22}, Qt::NoButton, Qt::RightButton);
    Envia(&a, QEvent::MouseButtonRelease, {12, 22}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(r.sucesos, (std::vector<std::string>{"down 2 1 10,20", "move 2 0 12,22",
                                                   "up 2 0 12,22", "click"}));

    // Released outside: no click.
    r.sucesos.clear();
    Envia(&a, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    // x = 150 lies beyond the 100-pixel width: the release is still reported, the click is not.
    Envia(&a, QEvent::MouseButtonRelease, {150, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(r.sucesos, (std::vector<std::string>{"down 1 0 50,50", "up 1 0 150,50"}));
}

TEST(PlataformaAreaDibujo, LasTeclasDeCaracterLleganComoCodigosWindows1252) {
    AreaDibujo a;
    Registro r;
    Conecta(a, r);
    // The code follows the text, not the key: Key_D with "d" gives 100, not 68. The euro sign
    // tells Windows-1252 (0x80) from Latin-1, which lacks it.
    const struct {
        int tecla;
        const char* texto;
        int codigo;
    } casos[] = {{Qt::Key_Escape, "\x1b", 27}, {Qt::Key_Return, "\r", 13},
                 {Qt::Key_D, "d", 100},        {Qt::Key_Q, "Q", 81},
                 {Qt::Key_Ntilde, "ñ", 0xF1},  {Qt::Key_unknown, "€", 0x80}};
    for (auto c : casos) {
        QKeyEvent e(QEvent::KeyPress, c.tecla, Qt::NoModifier, QString::fromUtf8(c.texto));
        QApplication::sendEvent(&a, &e);
        ASSERT_FALSE(r.sucesos.empty());
        EXPECT_EQ(r.sucesos.back(), "key " + std::to_string(c.codigo)) << c.texto;
    }
    r.sucesos.clear();
    // An arrow key carries no text, so it has no character code to report.
    QKeyEvent flecha(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&a, &flecha);
    EXPECT_TRUE(r.sucesos.empty());
}
