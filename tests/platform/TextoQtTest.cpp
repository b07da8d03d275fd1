/*
 * Checks the conversion between one-byte text and QString both ways, against UnicodeDe, against
 * fixed code points and with characters that have no byte.
 */
#include <gtest/gtest.h>

#include "base/Texto.h"
#include "platform/TextoQt.h"

TEST(PlataformaTextoQt, CadaByteVaYVuelvePorQString) {
    std::string todos;
    // Byte 0 is included, so a conversion that stopped at a terminator would lose everything.
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    QString q = QTextoDe(todos);
    ASSERT_EQ(q.size(), 256);  // one character per byte, never a pair
    EXPECT_EQ(TextoDe(q), todos);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(q.at(b).unicode(), UnicodeDe(static_cast<unsigned char>(b))) << "byte " << b;
}

TEST(PlataformaTextoQt, LosCaracteresDeLaMitadAltaCaenEnSusPuntosDeCodigo) {
    // 0x81 and 0x9D keep their own number as code point, so they too can return to their byte.
    const struct {
        unsigned char byte;
        char16_t unicode;
    } casos[] = {{0x80, 0x20AC}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0x81, 0x0081},
                 {0x9D, 0x009D}, {0xF1, 0x00F1}, {0xD1, 0x00D1}, {0xBF, 0x00BF}};
    for (auto c : casos) {
        QString q = QTextoDe(std::string(1, static_cast<char>(c.byte)));
        EXPECT_EQ(q, QString(QChar(c.unicode))) << std::hex << int(c.byte);
    }
    EXPECT_EQ(QTextoDe(W("Señal: ¿Qué?")), QStringLiteral("Señal: ¿Qué?"));
}

TEST(PlataformaTextoQt, UnTextoSinByteDaUnaInterrogacionPorCaracter) {
    EXPECT_EQ(TextoDe(QStringLiteral("a日b")), "a?b");
    EXPECT_EQ(TextoDe(QString::fromUtf8("x\xF0\x9F\x8E\xB2y")), "x?y");  // a pair is one character
    // The reverse uses the same table: the euro sign goes back to 0x80.
    EXPECT_EQ(TextoDe(QStringLiteral("€ñ")), "\x80\xF1");
    EXPECT_EQ(TextoDe(QString()), "");
}
