/*
 * Checks the conversions between UTF-8 and Windows-1252, the case changes within that single-byte
 * set, and rounding of halves to even.
 */
#include <gtest/gtest.h>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "base/Tipos.h"

TEST(Texto, CadaByteVaYVuelvePorUtf8) {
    // All 256 values are tried, including the five that Windows-1252 leaves undefined.
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(W(Utf8(one)), one) << "byte " << b;
    }
}

TEST(Texto, LetrasEspanolasYElEuro) {
    // The literal is split because \xF1 would otherwise take the following "ad" as more
    // hexadecimal digits.
    EXPECT_EQ(W("añadir"), std::string("a\xF1" "adir"));
    EXPECT_EQ(Utf8("\x80"), "€");
    EXPECT_EQ(W("€"), "\x80");
    EXPECT_EQ(W("日"), "?");
}

TEST(Texto, LasMayusculasYMinusculasNoSalenDeWindows1252) {
    EXPECT_EQ(Mayusculas(W("ñandú")), W("ÑANDÚ"));
    EXPECT_EQ(Minusculas(W("ÑANDÚ")), W("ñandú"));
    EXPECT_EQ(Mayuscula('\xDF'), '\xDF');  // ß has no capital here
    EXPECT_EQ(Mayuscula('\xB5'), '\xB5');  // µ
    EXPECT_EQ(Minuscula('\xD7'), '\xD7');  // × is not a letter
    EXPECT_EQ(Mayuscula('\xFF'), '\x9F');  // ÿ -> Ÿ
}

TEST(Redondeo, ElMedioVaAlVecinoPar) {
    // 2.5 goes down to 2 and 37.5 up to 38, both even; 12.49 and 12.51 simply go to the nearest.
    const struct { double v; long r; } casos[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {37.5, 38}, {12.49, 12}, {12.51, 13}};
    for (auto c : casos) EXPECT_EQ(RedondeaPar(c.v), c.r) << c.v;
}
