#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "base/Texto.h"
#include "platform/Buleano.h"
#include "platform/Potenciometro.h"
#include "platform/Selector.h"

namespace {

// Records every Cambio with the value the handler reads at that moment.
template <class Control, class Valor>
std::vector<Valor>& Escucha(Control& c, std::vector<Valor>& vistos) {
    QObject::connect(&c, &ControlConmutador::Cambio, [&] { vistos.push_back(c.Valor()); });
    return vistos;
}

Selector& TresPosiciones(Selector& s) {
    s.PonLeyenda(1, W("Conservador"));
    s.PonLeyenda(2, W("Normal"));
    s.PonLeyenda(3, W("Agresivo"));
    s.Mueve(10, 20, 147);
    return s;
}

TEST(ControlesSelector, EscribirDesdeElCodigoNoAvisa) {
    Selector s;
    TresPosiciones(s);
    std::vector<Entero> vistos;
    Escucha(s, vistos);
    s.PonValor(3);
    s.PonValor(1);
    s.PonTitulo(W("Carácter del jugador"));
    EXPECT_EQ(s.Valor(), 1);
    EXPECT_TRUE(vistos.empty());
}

TEST(ControlesSelector, CadaClicAvisaUnaVezConElValorNuevo) {
    Selector s;
    TresPosiciones(s);
    s.PonValor(2);
    std::vector<Entero> vistos;
    Escucha(s, vistos);
    const QPoint centro(s.width() / 2, s.height() / 2);
    QTest::mouseClick(&s, Qt::LeftButton, {}, centro);
    EXPECT_EQ(vistos, std::vector<Entero>({3}));
    QTest::mouseClick(&s, Qt::LeftButton, {}, centro);  // past the last position: back to 1
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(3, centro.y()));  // left end: step back
    EXPECT_EQ(vistos, std::vector<Entero>({3, 1, 3}));
    EXPECT_EQ(s.Valor(), 3);
    // Keys with the focus are user operations too.
    QTest::keyClick(&s, Qt::Key_Left);
    EXPECT_EQ(vistos.back(), 2);
    EXPECT_EQ(vistos.size(), 4u);
}

TEST(ControlesSelector, LasPosicionesSonLasQueTienenLeyenda) {
    Selector s;
    EXPECT_EQ(s.Posiciones(), 0);
    s.PonLeyenda(1, W("Administrador"));
    std::vector<Entero> vistos;
    Escucha(s, vistos);
    // One position: nothing to change, so a click raises nothing.
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(s.width() / 2, s.height() / 2));
    EXPECT_TRUE(vistos.empty());
    s.PonLeyenda(2, W("Cliente"));
    s.PonLeyenda(11, W("fuera"));  // outside the ten positions: ignored
    EXPECT_EQ(s.Posiciones(), 2);
    EXPECT_EQ(s.Leyenda(2), W("Cliente"));
    EXPECT_EQ(s.Leyenda(11), "");
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(s.width() / 2, s.height() / 2));
    EXPECT_EQ(vistos, std::vector<Entero>({2}));
}

TEST(ControlesBuleano, CadaClicInvierteYAvisaUnaVez) {
    Buleano b;
    b.Mueve(0, 0, 148);
    std::vector<bool> vistos;
    Escucha(b, vistos);
    b.PonValor(true);
    EXPECT_TRUE(vistos.empty());
    const QPoint centro(b.width() / 2, b.height() / 2);
    QTest::mouseClick(&b, Qt::LeftButton, {}, centro);
    QTest::mouseClick(&b, Qt::LeftButton, {}, centro);
    QTest::keyClick(&b, Qt::Key_Space);
    EXPECT_EQ(vistos, std::vector<bool>({false, true, false}));
    // A refused change is written back from code, silently.
    b.PonValor(true);
    EXPECT_EQ(vistos.size(), 3u);
    EXPECT_TRUE(b.Valor());
}

TEST(ControlesBuleano, UnaPulsacionQueSeSueltaFueraNoCuenta) {
    Buleano b;
    b.Mueve(0, 0, 148);
    std::vector<bool> vistos;
    Escucha(b, vistos);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(b.width() + 20, 10));
    EXPECT_TRUE(vistos.empty());
    EXPECT_FALSE(b.Valor());
}

TEST(ControlesPotenciometro, ArrastrarAvisaUnaVezAlSoltar) {
    Potenciometro p;
    p.Mueve(606, 392);
    EXPECT_EQ(p.width(), Potenciometro::kAncho);  // moved, not resized
    std::vector<Entero> vistos;
    Escucha(p, vistos);
    p.PonValor(50);
    p.PonValor(150);  // clamped, and still silent
    EXPECT_EQ(p.Valor(), 100);
    EXPECT_TRUE(vistos.empty());
    const int y = p.height() - 10;
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(2, y));
    QTest::mouseMove(&p, QPoint(40, y));
    QTest::mouseMove(&p, QPoint(60, y));
    EXPECT_TRUE(vistos.empty());  // nothing while the drag goes on
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(0, y));
    EXPECT_EQ(vistos, std::vector<Entero>({0}));
    // Back where it started: the value did not change, so no Cambio.
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(1, y));
    EXPECT_EQ(vistos.size(), 1u);
}

TEST(ControlesPotenciometro, LasTeclasMuevenYAvisanSoloSiCambia) {
    Potenciometro p;
    p.PonValor(99);
    std::vector<Entero> vistos;
    Escucha(p, vistos);
    QTest::keyClick(&p, Qt::Key_Right);
    QTest::keyClick(&p, Qt::Key_Right);  // already at 100
    QTest::keyClick(&p, Qt::Key_PageDown);
    QTest::keyClick(&p, Qt::Key_Home);
    QTest::keyClick(&p, Qt::Key_Left);  // already at 0
    EXPECT_EQ(vistos, std::vector<Entero>({100, 90, 0}));
}

// The windows place their switches by left, top and width and count on each kind's own
// height: 38 for a Selector, 27 for a Buleano. Placements taken from those windows must
// not overlap, or one control hides part of its neighbour and takes its clicks.
TEST(ControlesComunes, LaAlturaPropiaDejaSitioALosVecinos) {
    QWidget ventana;
    auto selector = [&](int x, int y, int ancho) {
        auto* s = new Selector(&ventana);
        s->Mueve(x, y, ancho);
        return s->geometry();
    };
    auto buleano = [&](int x, int y, int ancho) {
        auto* b = new Buleano(&ventana);
        b->Mueve(x, y, ancho);
        return b->geometry();
    };
    auto mando = [&](int x, int y) {
        auto* p = new Potenciometro(&ventana);
        p->Mueve(x, y);
        return p->geometry();
    };
    EXPECT_EQ(selector(0, 0, 185).height(), 38);
    EXPECT_EQ(buleano(0, 0, 325).height(), 27);

    const struct {
        const char* donde;
        QRect arriba, abajo;
    } vecinos[] = {
        {"red: Jugar en red / Modo de juego en red", buleano(611, 30, 123), selector(583, 63, 177)},
        {"Sonido / Velocidad de juego", buleano(598, 353, 148), mando(606, 392)},
        {"Pausa entre jugadas / Tutor automatico", buleano(55, 355, 148), buleano(55, 400, 148)},
        {"puesto 1: Estado / Caracter", selector(177, 189, 147), selector(177, 232, 147)},
        {"puesto 1: Control / Nivel", selector(26, 232, 147), mando(107, 275)},
        {"Salidas: Buleano 1 / 2", buleano(25, 115, 325), buleano(25, 165, 325)},
        {"Salidas: Buleano 3 / Selector 6", buleano(25, 215, 325), selector(25, 260, 325)},
        {"Salidas: Selector 6 / 7", selector(25, 260, 325), selector(25, 310, 325)},
    };
    for (const auto& v : vecinos) EXPECT_FALSE(v.arriba.intersects(v.abajo)) << v.donde;
    // The first exit switch inside its group frame when the dependent ones are hidden
    // (frame top 100, 55 high: its bottom line is row 155).
    EXPECT_LT(buleano(25, 115, 325).bottom(), 155);
}

TEST(ControlesComunes, OperacionesDelContenedor) {
    QWidget ventana;
    Selector s(&ventana);
    ventana.show();
    s.Oculta();
    EXPECT_FALSE(s.isVisible());
    s.Muestra();
    EXPECT_TRUE(s.isVisible());
    s.Mueve(583, 63, 177);
    EXPECT_EQ(s.geometry().topLeft(), QPoint(583, 63));
    EXPECT_EQ(s.width(), 177);
    s.PonConSonido(true);
    EXPECT_TRUE(s.ConSonido());
    s.DaFoco();
    ventana.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.hasFocus(); }, 1000));
}

}  // namespace
