#pragma once
// What the side-window tests share: services that cost no time and note what they were asked,
// a private working folder, and a check that a text was drawn where a window should draw it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "engine/Interfaz.h"
#include "platform/Superficie.h"

class ServiciosAnotados : public ServiciosJuego {
  public:
    void Sonido(Entero modo, Entero numero) override { sonidos.push_back({modo, numero}); }
    void Espera(Entero milisegundos) override { esperas.push_back(milisegundos); }
    std::vector<std::pair<Entero, Entero>> sonidos;  // mode, number
    std::vector<Entero> esperas;
};

// A fresh working folder and the services above for each test; the table window is not there.
class VentanaLateralPrueba : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The path of a file of the working folder.
    std::string Ruta(const std::string& nombre) const;
    void Escribe(const std::string& nombre, const std::string& contenido) const;

    // Runs `accion` once the modal window is running; a window still open two seconds later
    // is closed with a failure, so a wrong way out cannot block the run.
    void Luego(std::function<void(QWidget*)> accion);

    QTemporaryDir carpeta_;
    ServiciosAnotados servicios;
};

// Whether `texto`, drawn in `fuente` and `color` with its top-left at (x, y), is what `s` shows
// there: every pixel around the text's cell is of `color` exactly where the text alone would
// make it so. `celda` > 0 draws the text one character per `celda` pixels instead.
::testing::AssertionResult TextoEn(const Superficie& s, int x, int y, const std::string& texto,
                                   const Fuente& fuente, ColorWin color, int celda = 0);
// The page the help window shows ("qrc:/ayuda/2181.html"), empty when none is shown.
std::string PaginaAyudaVista();

// Whether no pixel of `color` lies in the box from (x1, y1) to (x2, y2), corners included.
bool SinColor(const Superficie& s, int x1, int y1, int x2, int y2, ColorWin color);
// The x range of the pixels of `color` in the box, {-1, -1} when there is none.
std::pair<int, int> TramoDeColor(const Superficie& s, int x1, int y1, int x2, int y2,
                                 ColorWin color);
