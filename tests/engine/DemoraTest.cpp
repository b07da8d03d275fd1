/*
 * Checks the arithmetic of timed pauses with plain numbers, so no test really waits. FactorEspera
 * turns a speed into a multiplier in ten-thousandths, and EsperaCumplida scales the duration by it
 * and compares the result with the time elapsed between two readings. RelojDemora folds a 64-bit
 * millisecond count into the signed 32-bit readings that comparison takes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Demora.h"

namespace {

struct FactorCaso {
    Entero velocidad;
    // 10000 leaves a duration unchanged; 17279 stretches 100 ms to 172.79 ms.
    std::int32_t factor;  // ten-thousandths
};

TEST(DemoraFactor, FactoresPorVelocidad) {
    const FactorCaso casos[] = {
        {0, 79998}, {10, 58322}, {25, 33749}, {40, 17279}, {49, 10611}, {50, 10000},
        {51, 9702}, {60, 7155},  {75, 3536},  {90, 894},   {99, 28},    {100, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FactorEspera(c.velocidad), c.factor) << "velocidad " << c.velocidad;
}

TEST(DemoraFactor, VelocidadFueraDeRangoSeAcota) {
    EXPECT_EQ(FactorEspera(-1), FactorEspera(0));
    EXPECT_EQ(FactorEspera(-32768), FactorEspera(0));
    EXPECT_EQ(FactorEspera(101), 0);
    EXPECT_EQ(FactorEspera(32767), 0);
}

// Equal neighbours are allowed; what must not happen is a higher speed giving a longer wait.
TEST(DemoraFactor, ElFactorBajaConLaVelocidad) {
    for (Entero v = 1; v <= 100; ++v) EXPECT_LE(FactorEspera(v), FactorEspera(v - 1)) << v;
}

TEST(DemoraFin, ComparacionExactaConCuatroDecimales) {
    // 100 ms at speed 40 is 172.79 ms: 172 is not past it, 173 is.
    const std::int32_t f40 = FactorEspera(40);
    EXPECT_FALSE(EsperaCumplida(1000, 1172, 100, f40));
    EXPECT_TRUE(EsperaCumplida(1000, 1173, 100, f40));
    // A target that falls on a whole millisecond needs a reading strictly past it.
    EXPECT_FALSE(EsperaCumplida(0, 300, 300, 10000));
    EXPECT_TRUE(EsperaCumplida(0, 301, 300, 10000));
}

// Both targets are 0 ms, and since the comparison is strict, the starting reading itself does not
// end the pause.
TEST(DemoraFin, DuracionNulaOVelocidadMaximaEsperanUnaLectura) {
    EXPECT_FALSE(EsperaCumplida(500, 500, 0, 10000));
    EXPECT_TRUE(EsperaCumplida(500, 501, 0, 10000));
    EXPECT_FALSE(EsperaCumplida(500, 500, 2000, FactorEspera(100)));
    EXPECT_TRUE(EsperaCumplida(500, 501, 2000, FactorEspera(100)));
}

TEST(DemoraFin, LaPausaQueCruzaElDesbordeTerminaASuTiempo) {
    const std::int32_t maximo = std::numeric_limits<std::int32_t>::max();
    const std::int32_t inicio = maximo - 50;
    // 100 ms later the signed counter has wrapped to the most negative values.
    const std::int32_t tras99 = RelojDemora(std::int64_t{maximo} - 50 + 99);
    // Added in 64 bits, because the sum exceeds the 32-bit maximum before RelojDemora wraps it.
    const std::int32_t tras101 = RelojDemora(std::int64_t{maximo} - 50 + 101);
    EXPECT_LT(tras99, 0);
    EXPECT_FALSE(EsperaCumplida(inicio, tras99, 100, 10000));
    EXPECT_TRUE(EsperaCumplida(inicio, tras101, 100, 10000));
    // The unsigned wrap at 2^32 as well.
    EXPECT_EQ(RelojDemora(std::int64_t{1} << 32), 0);
    // The readings are -10 and 91, so 101 ms have passed.
    EXPECT_TRUE(EsperaCumplida(RelojDemora((std::int64_t{1} << 32) - 10),
                               RelojDemora((std::int64_t{1} << 32) + 91), 100, 10000));
}

}  // namespace
