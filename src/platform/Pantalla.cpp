/*
 * Reports the primary screen's size in real pixels and declines every request to change the
 * display mode.
 */
#include "platform/Pantalla.h"

#include <QGuiApplication>
#include <QScreen>

#include "base/Redondeo.h"
#include "base/Tipos.h"

TamanoPantalla LeeTamanoPantalla() {
    QScreen* pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return {};
    QSize tamano = pantalla->geometry().size();
    // A screen of 1280 by 720 units at a ratio of 1.5 gives 1920 by 1080.
    double proporcion = pantalla->devicePixelRatio();
    return {static_cast<int>(RedondeaPar(tamano.width() * proporcion)),
            static_cast<int>(RedondeaPar(tamano.height() * proporcion))};
}

int CambiaModoPantalla(int /*ancho*/, int /*alto*/) { return kCambioPantallaFallido; }
