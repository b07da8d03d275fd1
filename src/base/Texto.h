#pragma once
// Windows-1252 text. Every text and record of the program is Windows-1252 bytes in a
// std::string; our sources are UTF-8, so literals shown to the user go through W("...").
#include <string>
#include <string_view>

// UTF-8 to Windows-1252; a character with no Windows-1252 byte becomes '?'.
std::string W(std::string_view utf8);
// Windows-1252 to UTF-8; the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same number, so every byte round-trips.
std::string Utf8(std::string_view cp1252);
// Unicode code point of a Windows-1252 byte, and back (-1 when there is none).
char32_t UnicodeDe(unsigned char byte);
int ByteDe(char32_t codePoint);

// Case mapping inside Windows-1252 (ñ<->Ñ, š<->Š, ÿ<->Ÿ ...; ß and µ have no other case).
char Mayuscula(char c);
char Minuscula(char c);
std::string Mayusculas(std::string_view s);
std::string Minusculas(std::string_view s);
