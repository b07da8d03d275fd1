#pragma once
// Colours are kept everywhere as Windows colour numbers, 0x00BBGGRR, the form in which the
// game's tables give them; only the drawing surface and the widgets turn them into Qt's
// 0xAARRGGBB.
#include <QColor>
#include <QRgb>
#include <cstdint>

using ColorWin = std::uint32_t;

// What a pixel read outside the picture returns (no colour number has a high byte).
inline constexpr ColorWin kColorInvalido = 0xFFFFFFFFu;
inline constexpr ColorWin kNegro = 0x000000u;
inline constexpr ColorWin kBlanco = 0xFFFFFFu;

constexpr ColorWin ColorRGB(int rojo, int verde, int azul) {
    return static_cast<ColorWin>((rojo & 0xFF) | ((verde & 0xFF) << 8) | ((azul & 0xFF) << 16));
}
constexpr int RojoDe(ColorWin c) { return static_cast<int>(c & 0xFF); }
constexpr int VerdeDe(ColorWin c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int AzulDe(ColorWin c) { return static_cast<int>((c >> 16) & 0xFF); }

// Opaque Qt pixel of a colour number; the high byte of the number is ignored.
constexpr QRgb QRgbDe(ColorWin c) {
    return 0xFF000000u | (static_cast<QRgb>(RojoDe(c)) << 16) |
           (static_cast<QRgb>(VerdeDe(c)) << 8) | static_cast<QRgb>(AzulDe(c));
}
// Colour number of a Qt pixel; its alpha is ignored.
constexpr ColorWin ColorWinDe(QRgb p) { return ColorRGB(qRed(p), qGreen(p), qBlue(p)); }

inline QColor QColorDe(ColorWin c) { return QColor::fromRgb(QRgbDe(c)); }
