/*
 * Checks the embedded pictures and help pages that the program relies on by fixed coordinates or
 * by number. Imagen loads a sheet, and Iguales and Contiene then compare or search rectangles of
 * it. Sizes, cells, sprites and board colours are tested at exact pixels, so a redrawn sheet has
 * to keep its layout. The help pages are checked for being present, for valid UTF-8 and for a
 * title and a paragraph.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStringDecoder>

#include "platform/Recursos.h"

namespace {

// Starts the resources on each call, so every test that loads a picture can run alone. A name that
// cannot be loaded gives a null image, which the callers must check before reading pixels.
QImage Imagen(const char* nombre) {
    IniciaRecursos();
    return QImage(QStringLiteral(":/imagenes/%1.png").arg(QLatin1String(nombre)));
}

// Both pieces are brought to one format without alpha, so only size and colour count. Rectangles
// of different sizes would compare as different whatever they show.
bool Iguales(const QImage& a, const QRect& ra, const QImage& b, const QRect& rb) {
    return a.copy(ra).convertToFormat(QImage::Format_RGB32) ==
           b.copy(rb).convertToFormat(QImage::Format_RGB32);
}

// QRect's bottom and right are the last row and column inside it, hence the <= in both loops. The
// mask drops alpha from both colours. The rectangle must lie inside the image.
bool Contiene(const QImage& im, const QRect& r, QRgb color) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) return true;
    return false;
}

TEST(RecursosImagenes, CadaHojaTieneElTamanoDeLoQueSeCopiaDeElla) {
    const struct {
        const char* nombre;
        QSize tamano;
    } casos[] = {
        {"BmpBoton", {440, 97}},  {"BmpVario", {134, 123}}, {"TableDir", {115, 115}},
        {"TableInv", {115, 115}}, {"Carpeta", {51, 42}},    {"Mano", {32, 32}},
        {"IndiTuto", {32, 32}},   {"Paso", {32, 32}},
    };
    for (const auto& c : casos) EXPECT_EQ(Imagen(c.nombre).size(), c.tamano) << c.nombre;
    EXPECT_FALSE(Imagen("Careta").isNull());
    const QImage icono = Imagen("Icono");
    ASSERT_FALSE(icono.isNull());
    // The icon may have any size as long as it is square.
    EXPECT_EQ(icono.width(), icono.height());
}

TEST(RecursosImagenes, LosBotonesEstanEnSusCeldas) {
    const QImage tira = Imagen("BmpBoton");
    ASSERT_FALSE(tira.isNull());
    const QRect vacia(245, 49, 48, 48);  // a cell nothing copies from: a bare button face
    // Cells are 48 pixels wide and start every 49, so the ninth begins at 392 and ends at 439, the
    // last column of the 440-pixel sheet.
    for (int k = 0; k < 9; ++k)
        EXPECT_FALSE(Iguales(tira, QRect(k * 49, 0, 48, 48), tira, vacia)) << "fila 0, " << k;
    // The same 49-pixel step, leaving out 245 because that is the bare cell used for comparison.
    for (int x : {0, 49, 98, 147, 196, 294, 343})
        EXPECT_FALSE(Iguales(tira, QRect(x, 49, 48, 48), tira, vacia)) << "fila 1, " << x;
    // The side windows' help and exit show the same pictures as the bar's.
    EXPECT_TRUE(Iguales(tira, QRect(294, 49, 48, 48), tira, QRect(6 * 49, 0, 48, 48)));
    EXPECT_TRUE(Iguales(tira, QRect(343, 49, 48, 48), tira, QRect(7 * 49, 0, 48, 48)));
}

TEST(RecursosImagenes, HojaDeSpritesEnSusCoordenadas) {
    const QImage hoja = Imagen("BmpVario");
    ASSERT_FALSE(hoja.isNull());
    // The pip: a dark dot on the dice's light yellow, to its four corners.
    const QRgb amarilloDado = qRgb(255, 255, 171);
    for (QPoint p : {QPoint(102, 67), QPoint(109, 67), QPoint(102, 74), QPoint(109, 74)})
        EXPECT_EQ(hoja.pixel(p), amarilloDado) << p.x() << "," << p.y();
    // Close to the middle of the four corners above, where the dot must be dark.
    EXPECT_LT(qGray(hoja.pixel(105, 70)), 64);
    // Recorder buttons: the pressed picture 51 to the right differs from the released one.
    const QRect botones[] = {{6, 6, 42, 13},  {4, 25, 21, 13},  {25, 25, 21, 13},
                             {4, 41, 21, 13}, {25, 41, 21, 13}, {14, 57, 21, 13}};
    // For the first button, columns 6 to 47 are compared with columns 57 to 98.
    for (const QRect& r : botones)
        EXPECT_FALSE(Iguales(hoja, r, hoja, r.translated(51, 0))) << r.x() << "," << r.y();
    // The two strips take rows 76 to 98 and 100 to 122, the latter ending on the sheet's last row.
    EXPECT_FALSE(Iguales(hoja, QRect(0, 76, 131, 23), hoja, QRect(0, 100, 131, 23)));
    // The emblem holds the four seat colours; the victory sign is another picture.
    const QRect emblema(102, 1, 32, 32);
    for (QRgb c : {qRgb(0, 128, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)})
        EXPECT_TRUE(Contiene(hoja, emblema, c)) << std::hex << c;
    EXPECT_FALSE(Iguales(hoja, emblema, hoja, QRect(102, 34, 32, 32)));
}

TEST(RecursosImagenes, VistasDelTableroConSusColoresYFlechas) {
    for (bool directo : {true, false}) {
        const QImage im = Imagen(directo ? "TableDir" : "TableInv");
        ASSERT_FALSE(im.isNull());
        // The points at 12 and 102 lie equally far from opposite edges of the 115-pixel picture,
        // one in each corner.
        EXPECT_EQ(im.pixel(12, 12), qRgb(255, 0, 0));      // red top left
        EXPECT_EQ(im.pixel(102, 12), qRgb(0, 0, 255));     // blue top right
        EXPECT_EQ(im.pixel(12, 102), qRgb(0, 128, 0));     // green bottom left
        EXPECT_EQ(im.pixel(102, 102), qRgb(255, 255, 0));  // yellow bottom right
        // Both views have the same corner colours, so these two checks tell them apart: cyan
        // appears only in TableDir and magenta only in TableInv.
        EXPECT_EQ(Contiene(im, im.rect(), qRgb(0, 255, 255)), directo);
        EXPECT_EQ(Contiene(im, im.rect(), qRgb(255, 0, 255)), !directo);
    }
}

TEST(RecursosAyuda, UnaPaginaPorTemaYLaPaginaInicial) {
    IniciaRecursos();
    const int temas[] = {1020, 1040, 2121, 2123, 2124, 2127, 2128, 2132, 2133, 2134, 2141,
                         2142, 2143, 2144, 2161, 2181, 2197, 2300, 2500, 3030, 4040, 5100};
    QStringList paginas;
    for (int t : temas) paginas << QStringLiteral(":/ayuda/%1.html").arg(t);
    paginas << QStringLiteral(":/ayuda/index.html");
    for (const QString& ruta : paginas) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder works when its result is turned into a QString, so this line must come
        // before hasError is asked.
        const QString texto = utf8(f.readAll());
        EXPECT_FALSE(utf8.hasError()) << ruta.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("<title>"))) << ruta.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("<p>"))) << ruta.toStdString();
    }
}

}  // namespace
