#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <ctime>

#include "platform/Eventos.h"

namespace {
using Reloj = std::chrono::steady_clock;
}

TEST(PlataformaEventos, LosEventosPendientesCorrenEnUnaLlamada) {
    int llamadas = 0;
    QTimer::singleShot(0, [&] { ++llamadas; });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { ++llamadas; }, Qt::QueuedConnection);
    DejaCorrerEventos();
    EXPECT_EQ(llamadas, 2);
}

TEST(PlataformaEventos, SinEventosDescansaEnVezDeGirarYDespiertaConUno) {
    DejaCorrerEventos();  // drain whatever start-up left
    auto inicio = Reloj::now();
    std::clock_t cpu = std::clock();
    for (int i = 0; i < 20; ++i) DejaCorrerEventos();
    auto pared = Reloj::now() - inicio;
    double cpuMs = 1000.0 * (std::clock() - cpu) / CLOCKS_PER_SEC;
    // Twenty rests of some milliseconds each, with the processor idle meanwhile.
    EXPECT_GE(pared, std::chrono::milliseconds(100));
    double paredMs = std::chrono::duration<double, std::milli>(pared).count();
    EXPECT_LT(cpuMs, paredMs / 2);

    // An event that comes during a rest is handled in that same call.
    bool hecho = false;
    QTimer::singleShot(3, [&] { hecho = true; });
    for (int i = 0; i < 50 && !hecho; ++i) DejaCorrerEventos();
    EXPECT_TRUE(hecho);
}
