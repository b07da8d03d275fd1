/*
 * Maps each Windows-1252 byte to one QChar, and comes back by whole code points, so a surrogate
 * pair gives one '?' and not two.
 */
#include "platform/TextoQt.h"

#include <QList>

#include "base/Texto.h"

QString QTextoDe(std::string_view cp1252) {
    QString q;
    q.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252)
        q.append(QChar(static_cast<char16_t>(UnicodeDe(static_cast<unsigned char>(c)))));
    return q;
}

std::string TextoDe(const QString& texto) {
    std::string out;
    out.reserve(static_cast<size_t>(texto.size()));
    for (char32_t cp : texto.toUcs4()) {
        int b = ByteDe(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}
