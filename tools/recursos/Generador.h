#pragma once
// Our own resource generator: every sound, pointer and picture of resources/ is drawn or
// synthesised here, so what the program ships can be made again from source.
#include <QString>

// Each writes its files under the given resources folder and returns their paths relative
// to it, for the resource list.
QStringList GeneraSonidos(const QString& carpeta);
QStringList GeneraCursores(const QString& carpeta);
QStringList GeneraImagenes(const QString& carpeta);
