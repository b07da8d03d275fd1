/*
 * Compares the clock functions with one another instead of with a fixed time. The other readings
 * are taken between two calls of SegundosDesdeMedianoche, which gives them a lower and an upper
 * limit.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/Reloj.h"

TEST(PlataformaReloj, LaHoraDelDiaCoincideConLosSegundosDesdeMedianoche) {
    double antes = SegundosDesdeMedianoche();
    std::string hora = HoraDelDia();
    std::uint32_t semilla = SemillaDelReloj();
    double despues = SegundosDesdeMedianoche();
    ASSERT_TRUE(std::regex_match(hora, std::regex("[0-2][0-9]:[0-5][0-9]"))) << hora;
    // Past midnight the count starts again from zero and the limits no longer hold.
    if (despues < antes) GTEST_SKIP() << "midnight passed during the test";
    int minutos = std::stoi(hora.substr(0, 2)) * 60 + std::stoi(hora.substr(3, 2));
    EXPECT_GE(minutos, static_cast<int>(antes) / 60);
    EXPECT_LE(minutos, static_cast<int>(despues) / 60);
    // The seed counts milliseconds since midnight, with one of leeway for rounding.
    EXPECT_GE(semilla, static_cast<std::uint32_t>(antes * 1000) - 1);
    EXPECT_LE(semilla, static_cast<std::uint32_t>(despues * 1000) + 1);
    EXPECT_GE(antes, 0.0);
    EXPECT_LT(despues, 86400.0);
}

TEST(PlataformaReloj, ElRelojDeMilisegundosNuncaRetrocede) {
    std::int64_t anterior = Milisegundos();
    for (int i = 0; i < 100000; ++i) {
        std::int64_t ahora = Milisegundos();
        // Equal readings are allowed, since many calls fall within one millisecond.
        ASSERT_GE(ahora, anterior);
        anterior = ahora;
    }
}
