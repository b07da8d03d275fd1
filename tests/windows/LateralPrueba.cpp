/*
 * Gives each test a private folder, a recorder in place of the game services and an 800 by 600
 * screen, and undoes those globals when the test ends. Luego queues an action for the modal window
 * the test is about to open, so it has to be called before that window's loop starts. The drawing
 * checks read pixels: TextoEn compares a surface with a reference it draws itself, and SinColor
 * rests on TramoDeColor.
 */
#include "LateralPrueba.h"

#include <QApplication>
#include <QDialog>
#include <QTextBrowser>
#include <QTimer>
#include <fstream>

#include "base/Archivos.h"
#include "platform/Ayuda.h"
#include "table/Dimensiones.h"

void VentanaLateralPrueba::SetUp() {
    ASSERT_TRUE(carpeta_.isValid());
    PonCarpeta(carpeta_.path().toStdString());
    Servicios = &servicios;
    AnchoPantalla = 800;
    AltoPantalla = 600;
}

void VentanaLateralPrueba::TearDown() {
    CierraAyudas();
    InstalaInterfacesPorDefecto();
    AnchoPantalla = AltoPantalla = 0;
    PonCarpeta("");
}

std::string VentanaLateralPrueba::Ruta(const std::string& nombre) const {
    return carpeta_.filePath(QString::fromStdString(nombre)).toStdString();
}

void VentanaLateralPrueba::Escribe(const std::string& nombre, const std::string& contenido) const {
    std::ofstream f(Ruta(nombre), std::ios::binary | std::ios::trunc);
    f << contenido;
}

void VentanaLateralPrueba::Luego(std::function<void(QWidget*)> accion) {
    // The zero timer fires when an event loop next runs, which is the modal window's own. A failed
    // assertion leaves just this lambda, not the test.
    QTimer::singleShot(0, [accion] {
        QWidget* v = QApplication::activeModalWidget();
        ASSERT_NE(v, nullptr) << "no modal window is open";
        accion(v);
    });
    QTimer::singleShot(2000, [] {
        if (QWidget* v = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the window was still open";
            v->close();
            // The window may turn close() down; done() ends a dialog's modal loop all the same.
            if (auto* d = qobject_cast<QDialog*>(v)) d->done(0);
        }
    });
}

::testing::AssertionResult TextoEn(const Superficie& s, int x, int y, const std::string& texto,
                                   const Fuente& fuente, ColorWin color, int celda) {
    // The background differs from the text's colour, so a reference pixel of that colour can only
    // be ink.
    Superficie referencia(s.Ancho(), s.Alto(), color == kBlanco ? kNegro : kBlanco);
    referencia.PonFuente(fuente);
    int ancho;
    if (celda > 0) {
        for (size_t i = 0; i < texto.size(); ++i)
            referencia.Texto(x + celda * static_cast<int>(i), y, std::string(1, texto[i]), color);
        ancho = celda * static_cast<int>(texto.size());
    } else {
        referencia.Texto(x, y, texto, color);
        ancho = referencia.AnchoTexto(texto);
    }
    const int alto = referencia.AltoTexto(texto);
    // A margin of two pixels takes in an italic's overhang; cells hold their characters.
    const int margen = celda > 0 ? 0 : 2;
    // Both ends are included: x = 10, a width of 20 and a margin of 2 give columns 8 to 31.
    const int x1 = x - margen, x2 = x + ancho + margen - 1, y1 = y, y2 = y + alto - 1;
    // A ruling line of the text's colour may cross its cell: a whole row or column of it.
    auto fila = [&](int py) {
        for (int px = x1; px <= x2; ++px)
            if (s.Punto(px, py) != color) return false;
        return true;
    };
    auto columna = [&](int px) {
        for (int py = y1; py <= y2; ++py)
            if (s.Punto(px, py) != color) return false;
        return true;
    };
    int tinta = 0;
    for (int py = y1; py <= y2; ++py)
        for (int px = x1; px <= x2; ++px) {
            const bool esperado = referencia.Punto(px, py) == color;
            const bool visto = s.Punto(px, py) == color;
            tinta += esperado;
            // Missing ink is not excused; extra ink passes when its whole row or column of the box
            // has the colour.
            if (esperado == visto || (visto && (fila(py) || columna(px)))) continue;
            return ::testing::AssertionFailure()
                   << "\"" << texto << "\" at (" << x << ", " << y << "): pixel (" << px << ", "
                   << py << ") " << (esperado ? "lacks the text" : "has ink of another text");
        }
    // Spaces alone would match an empty background, so a text without ink is a failure.
    if (tinta == 0) return ::testing::AssertionFailure() << "\"" << texto << "\" draws nothing";
    return ::testing::AssertionSuccess();
}

bool SinColor(const Superficie& s, int x1, int y1, int x2, int y2, ColorWin color) {
    return TramoDeColor(s, x1, y1, x2, y2, color).first < 0;
}

std::pair<int, int> TramoDeColor(const Superficie& s, int x1, int y1, int x2, int y2,
                                 ColorWin color) {
    std::pair<int, int> tramo{-1, -1};
    for (int py = y1; py <= y2; ++py)
        for (int px = x1; px <= x2; ++px)
            if (s.Punto(px, py) == color) {
                // A lower row may still widen the range on either side, so both ends are tested at
                // each pixel.
                if (tramo.first < 0 || px < tramo.first) tramo.first = px;
                if (px > tramo.second) tramo.second = px;
            }
    return tramo;
}

std::string PaginaAyudaVista() {
    // allWidgets has no set order, so the answer is certain when a single page is open.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<QTextBrowser*>(w); v && v->isVisible())
            return v->source().toString().toStdString();
    return {};
}
