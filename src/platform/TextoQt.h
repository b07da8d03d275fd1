#pragma once
// Windows-1252 text at the widgets: the program's texts are Windows-1252 bytes and Qt
// speaks Unicode, so every text crosses here, through the one table of base/Texto.h.
#include <QString>
#include <string>
#include <string_view>

// Every byte has a character (the five undefined ones the C1 control of that number), so
// any text comes back unchanged through TextoDe.
QString QTextoDe(std::string_view cp1252);
// A character with no Windows-1252 byte (typed or pasted into a widget) becomes '?'.
std::string TextoDe(const QString& texto);
