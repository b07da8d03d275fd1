/*
 * Checks the pointer drawings against the cursor table, the lookup of cursor names, and the
 * pointer that a widget keeps. The drawings are read from embedded resource paths, so
 * IniciaRecursos has to run before the first one is opened. The control test works on a single
 * widget from start to end, and each expectation there depends on the calls made before it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/Cursores.h"
#include "platform/Recursos.h"

namespace {

TEST(CursoresRecursos, TreceDibujosDe32ConElPuntoCalienteDentroDelDibujo) {
    IniciaRecursos();
    ASSERT_EQ(TablaCursores().size(), 13u);
    for (const auto& c : TablaCursores()) {
        const QImage dibujo(QStringLiteral(":/cursores/%1.png").arg(QLatin1String(c.recurso)));
        // A null image has no pixels to read, so the test stops here instead of going on to the
        // pixel checks.
        ASSERT_FALSE(dibujo.isNull()) << c.recurso;
        EXPECT_EQ(dibujo.size(), QSize(32, 32)) << c.recurso;
        EXPECT_TRUE(dibujo.hasAlphaChannel()) << c.recurso;
        // The pixel that points is part of the drawing, and the corner is see-through.
        EXPECT_EQ(qAlpha(dibujo.pixel(c.x, c.y)), 255) << c.recurso;
        EXPECT_EQ(qAlpha(dibujo.pixel(31, 0)), 0) << c.recurso;
        const auto cursor = CursorPorNombre(c.nombre);
        ASSERT_TRUE(cursor.has_value()) << c.recurso;
        EXPECT_EQ(cursor->hotSpot(), QPoint(c.x, c.y)) << c.recurso;
        EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32)) << c.recurso;
    }
}

TEST(CursoresNombres, SeBuscanSinDistinguirMayusculas) {
    const struct {
        const char* pedido;
        const char* canonico;
    } casos[] = {
        {"ManoIndice", "ManoIndice"}, {"MANOINDICE", "ManoIndice"}, {"manoindice", "ManoIndice"},
        {"mAnOcEaM", "ManoCeAm"},     {"DADOVERD", "DadoVerd"},     {"", "Flecha"},
        {"flecha", "Flecha"},         {"RELOJARENA", "RelojArena"}, {"prohibido", "Prohibido"},
    };
    for (const auto& c : casos) {
        const auto nombre = NombreCanonicoCursor(c.pedido);
        ASSERT_TRUE(nombre.has_value()) << c.pedido;
        EXPECT_EQ(*nombre, c.canonico) << c.pedido;
    }
    // Only whole names match. "MANOINDICE " fails for its one trailing blank, and a refused name
    // gives no value rather than the Flecha that the empty name gives.
    for (const char* malo : {"Mano", "ManoIndiceX", "MANOINDICE ", "DadoNegro"})
        EXPECT_FALSE(NombreCanonicoCursor(malo).has_value()) << malo;
}

TEST(CursoresControl, ElControlGuardaSuPunteroHastaQueSeLeDaOtro) {
    QWidget boton;
    EXPECT_EQ(CursorDe(&boton), "Flecha");
    PonCursor(&boton, "manoindice");
    EXPECT_EQ(CursorDe(&boton), "ManoIndice");
    EXPECT_EQ(boton.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(boton.cursor().hotSpot(), QPoint(13, 1));
    PonCursor(&boton, "no existe");  // an unknown name changes nothing
    EXPECT_EQ(CursorDe(&boton), "ManoIndice");
    EXPECT_EQ(boton.cursor().hotSpot(), QPoint(13, 1));
    PonCursor(&boton, "Prohibido");
    // Prohibido and RelojArena show up as Qt's own shapes, not as a bitmap with a hot spot like
    // ManoIndice.
    EXPECT_EQ(boton.cursor().shape(), Qt::ForbiddenCursor);
    PonCursor(&boton, "RelojArena");
    EXPECT_EQ(boton.cursor().shape(), Qt::WaitCursor);
    // The empty name puts the arrow back, unlike an unknown name, which leaves the earlier pointer
    // in place.
    PonCursor(&boton, "");
    EXPECT_EQ(boton.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(CursorDe(&boton), "Flecha");
    PonCursor(nullptr, "ManoIndice");  // no control, nothing to do
}

}  // namespace
