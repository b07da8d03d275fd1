// Writes resources/: sounds, cursors, pictures and the resource list zuden.qrc (which also
// lists the hand-written help pages of resources/ayuda). Run from the build folder:
//   zuden_recursos <path of resources/>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTextStream>
#include <cstdio>

#include "Generador.h"

namespace {

void EscribeLista(const QString& carpeta, const QStringList& ficheros) {
    // Each file is reached under the prefix of its folder by its own name.
    QMap<QString, QStringList> porPrefijo;
    for (const QString& f : ficheros) porPrefijo[f.section('/', 0, 0)] << f;
    QFile qrc(QDir(carpeta).filePath(QStringLiteral("zuden.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write zuden.qrc");
    QTextStream s(&qrc);
    s << "<!DOCTYPE RCC>\n<!-- Written by tools/recursos; do not edit by hand. -->\n"
         "<RCC version=\"1.0\">\n";
    for (auto it = porPrefijo.cbegin(); it != porPrefijo.cend(); ++it) {
        s << "  <qresource prefix=\"/" << it.key() << "\">\n";
        for (const QString& f : it.value())
            s << "    <file alias=\"" << f.section('/', 1) << "\">" << f << "</file>\n";
        s << "  </qresource>\n";
    }
    s << "</RCC>\n";
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    QStringList ficheros;
    ficheros << GeneraSonidos(carpeta) << GeneraCursores(carpeta) << GeneraImagenes(carpeta);
    QDir ayuda(QDir(carpeta).filePath(QStringLiteral("ayuda")));
    const QStringList paginas =
        ayuda.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& p : paginas) ficheros << QStringLiteral("ayuda/") + p;
    ficheros.sort();
    EscribeLista(carpeta, ficheros);
    std::printf("%lld files listed in zuden.qrc\n", static_cast<long long>(ficheros.size()));
    return 0;
}
