/*
 * Fixes the text that Formato must give for a number and a pattern: whole numbers first, then
 * fractions, then patterns with other characters around the digits. Each table row is a value, a
 * pattern and the exact text expected.
 */
#include <gtest/gtest.h>

#include "platform/Formato.h"

// A 0 fills with zeros, an @ fills with blanks and a # fills with nothing, so 0 with "###" gives
// an empty text. Short patterns do not cut the number: 123 with "00" stays "123". The minus sign
// comes on top of the zeros (-1 with "00" is "-01") but uses up an @ place (-3 with "@@" is "-3").
TEST(PlataformaFormato, EnterosSegunElPatron) {
    const struct {
        long valor;
        const char* patron;
        const char* texto;
    } casos[] = {
        {7, "00", "07"},
        {0, "00", "00"},
        {23, "00", "23"},
        {123, "00", "123"},
        {-1, "00", "-01"},
        {50, "000", "050"},
        {12, "0000", "0012"},
        {3, "0", "3"},
        {-1, "0", "-1"},
        {0, "@@", " 0"},
        {23, "@@", "23"},
        {5, "@@@", "  5"},
        {1000, "@@@", "1000"},
        {640, "@@@", "640"},
        {-3, "@@", "-3"},
        {7, "#0", "7"},
        {0, "#0", "0"},
        {68, "#0", "68"},
        {100, "##0", "100"},
        {0, "##0", "0"},
        {5, "##0", "5"},
        {0, "###", ""},
        {12, "###", "12"},
        {7, "####0", "7"},
        {10054, "####0", "10054"},
    };
    for (auto c : casos)
        EXPECT_EQ(Formato(c.valor, c.patron), c.texto) << c.valor << " \"" << c.patron << '"';
}

// Ties go to the even digit: 2.25 gives "2.2" and 2.75 gives "2.8", both exact in binary and so
// true ties. A negative value that rounds to zero loses its sign, as -0.04 gives "0.0".
TEST(PlataformaFormato, LasFraccionesLlevanElMedioAlVecinoPar) {
    const struct {
        double valor;
        const char* patron;
        const char* texto;
    } casos[] = {
        {2.25, "#0.0", "2.2"},     {2.75, "#0.0", "2.8"},     {0.0, "#0.0", "0.0"},
        {16.6667, "#0.0", "16.7"}, {100.0, "##0.0", "100.0"}, {12.5, "##0.0", "12.5"},
        {1.38888, "##0.0", "1.4"}, {2.5, "#0", "2"},          {3.5, "#0", "4"},
        {0.4, "#0", "0"},          {0.04, "#0.0", "0.0"},     {-0.04, "#0.0", "0.0"},
        {-2.25, "0.0", "-2.2"},    {0.5, "0.00", "0.50"},     {0.5, "0.##", "0.5"},
        {7.0, "00", "07"},
    };
    for (auto c : casos)
        EXPECT_EQ(Formato(c.valor, c.patron), c.texto) << c.valor << " \"" << c.patron << '"';
}

// The percent sign is plain text here and does not multiply by 100.
TEST(PlataformaFormato, LosLiteralesAlrededorDeLasCifrasSeQuedanDondeEstan) {
    EXPECT_EQ(Formato(42L, "#0 %"), "42 %");
    EXPECT_EQ(Formato(3L, "(00)"), "(03)");
}
