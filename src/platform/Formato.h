#pragma once
// Numbers written by pattern, as the records and the panels give them. Plain C++.
//
// A pattern is made of digit places and, optionally, a point and decimal places:
//   '0'  a digit always written (leading zeros fill the width): "00" 7 -> "07";
//   '#'  a digit written only when it is significant: "#0" 7 -> "7", "###" 0 -> "";
//   '.'  the decimal point, followed by the decimal places ('0' always written, '#' only
//        when not a trailing zero): "#0.0" 2.25 -> "2.2";
//   '@'  a character place: the number's plain text right-aligned in as many places as
//        there are '@', longer texts written whole: "@@" 5 -> " 5", "@@@" 1000 -> "1000".
// A number with more whole digits than the pattern has places is written whole; a negative
// number gets its '-' in front of the digits ("00" -1 -> "-01"). Any other character of a
// pattern is copied where it stands ("hh" patterns are not numbers: see platform/Reloj.h).
// The value is first taken to the pattern's decimals with a half to the even neighbour
// (base/Redondeo.h RedondeaPar), and a value that then shows as zero is written unsigned.
#include <string>
#include <string_view>

#include "base/Redondeo.h"

std::string Formato(long valor, std::string_view patron);
std::string Formato(double valor, std::string_view patron);
inline std::string Formato(int valor, std::string_view patron) {
    return Formato(static_cast<long>(valor), patron);
}
inline std::string Formato(short valor, std::string_view patron) {
    return Formato(static_cast<long>(valor), patron);
}
