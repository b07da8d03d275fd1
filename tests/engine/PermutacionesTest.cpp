/*
 * Checks that GeneraPermutaciones turns a digit string into its distinct orderings, ascending,
 * with repeated digits adding no duplicates and an empty string giving an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Permutaciones.h"

namespace {

using Lista = std::vector<std::string>;

TEST(PermutacionesOrdenes, CadaOrdenDistintoUnaVezDeMenorAMayor) {
    const struct {
        std::string digitos;
        Lista ordenes;
    } casos[] = {
        {"53", {"35", "53"}},
        {"2255", {"2255", "2525", "2552", "5225", "5252", "5522"}},
        {"255", {"255", "525", "552"}},
        {"4", {"4"}},
        {"3333", {"3333"}},
        {"", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(GeneraPermutaciones(c.digitos), c.ordenes) << c.digitos;
}

TEST(PermutacionesOrdenes, CuatroDigitosDistintosDanVeinticuatro) {
    const Lista ordenes = GeneraPermutaciones("6142");
    // Must stop the test on failure, since front() and back() are undefined on an empty vector.
    ASSERT_EQ(ordenes.size(), 24u);
    EXPECT_EQ(ordenes.front(), "1246");
    EXPECT_EQ(ordenes.back(), "6421");
    // Strict ascent also rules out repeats, so the 24 entries are 4! different strings.
    for (std::size_t i = 1; i < ordenes.size(); ++i) EXPECT_LT(ordenes[i - 1], ordenes[i]);
}

}  // namespace
