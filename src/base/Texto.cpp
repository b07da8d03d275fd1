/*
 * Converts text between UTF-8 and Windows-1252 and changes its letter case byte by byte. Both
 * directions share one table for 0x80-0x9F: Utf8 takes each byte through UnicodeDe and then
 * encodes it, while W decodes a sequence and looks its code point up with ByteDe. Input that
 * cannot be converted yields '?' instead of an error. No state is kept between calls.
 */
#include "base/Texto.h"

#include <array>

namespace {

// 0x80-0x9F of Windows-1252; 0 marks the five undefined bytes (they map to U+0080+n).
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The lead byte tells the length and each later byte carries six bits: 0x20AC becomes E2 82 AC.
void AnadeUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char32_t UnicodeDe(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        char16_t u = kAlto[b - 0x80];
        return u ? u : b;
    }
    return b;
}

// Code points 0x80-0x9F must go through the table: U+0081 gives 0x81, but U+0080 gives -1, since
// byte 0x80 is taken by U+20AC.
int ByteDe(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        char32_t u = kAlto[i] ? kAlto[i] : static_cast<char32_t>(0x80 + i);
        if (u == cp) return 0x80 + i;
    }
    return -1;
}

std::string W(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            n = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            n = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            n = 4;
        } else {
            // A stray continuation byte, or one from 0xF8 up, costs one '?' and decoding resumes
            // at the next byte.
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut short by the end of the text turns everything left into a single '?';
        // this check also keeps s[i + k] in bounds.
        if (i + n > s.size()) {
            out += '?';
            break;
        }
        bool valido = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) valido = false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // Only the lead byte is dropped, so what follows is decoded afresh: C3 41 gives "?A".
        if (!valido) {
            out += '?';
            ++i;
            continue;
        }
        int b = ByteDe(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
        i += n;
    }
    return out;
}

std::string Utf8(std::string_view s) {
    std::string out;
    // A first guess, not a bound: a byte above 0x7F grows to two or three.
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) AnadeUtf8(out, UnicodeDe(static_cast<unsigned char>(c)));
    return out;
}

char Mayuscula(char c) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // 0xF7 is the division sign, not a letter. 0xFF stays out of the range because subtracting 32
    // would give 0xDF, the ß.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    switch (b) {
        case 0x9A: return static_cast<char>(0x8A);  // š
        case 0x9C: return static_cast<char>(0x8C);  // œ
        case 0x9E: return static_cast<char>(0x8E);  // ž
        case 0xFF: return static_cast<char>(0x9F);  // ÿ
        default: return c;
    }
}

char Minuscula(char c) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // 0xD7 is the multiplication sign; 0xDF (ß) is left out, as adding 32 would make it ÿ.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    switch (b) {
        case 0x8A: return static_cast<char>(0x9A);
        case 0x8C: return static_cast<char>(0x9C);
        case 0x8E: return static_cast<char>(0x9E);
        case 0x9F: return static_cast<char>(0xFF);
        default: return c;
    }
}

std::string Mayusculas(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Mayuscula(c);
    return out;
}

// One byte in, one byte out, so lengths and positions match the original.
std::string Minusculas(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Minuscula(c);
    return out;
}
