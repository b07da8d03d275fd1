// The thirteen pointers, 32 by 32, drawn without antialiasing (a pointer shows whole pixels)
// and outlined in black so that they read on any background. The hot spots are in
// src/platform/Cursores.cpp; each drawing puts the pixel that points there.
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "Dibujo.h"
#include "Generador.h"

using namespace dibujo;

namespace {

QImage Lienzo() {
    QImage im(32, 32, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    return im;
}

// Hand pointing up with the index finger; its tip at (13, 1).
QImage ManoSenala(const QColor& color) {
    QImage im = Lienzo();
    QPainter p(&im);
    ManoSenalando(p, color);
    return im;
}

// Open hand, palm forward; the middle fingertip at (15, 1).
QImage ManoAbierta(bool pregunta) {
    QImage im = Lienzo();
    QPainter p(&im);
    QPainterPath mano;
    mano.addRoundedRect(QRectF(8, 4, 4, 15), 2, 2);
    mano.addRoundedRect(QRectF(13, 1, 5, 17), 2.5, 2.5);
    mano.addRoundedRect(QRectF(18, 3, 4, 15), 2, 2);
    mano.addRoundedRect(QRectF(22, 7, 4, 13), 2, 2);
    mano.addRoundedRect(QRectF(8, 13, 18, 14), 4, 4);
    mano.addPolygon(QPolygonF({{9, 18}, {3, 11}, {1, 13}, {7, 24}}));
    mano.closeSubpath();
    Contorno(p, mano, kPiel);
    if (pregunta) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        p.setPen(QColor(0, 150, 0));
        p.drawText(QRectF(9, 13, 17, 14), Qt::AlignCenter, QStringLiteral("?"));
    }
    Manga(p, 10, 26, 14, 5);
    return im;
}

// Closed hand in front of a disc of a seat's colour; the top of the fist at (15, 6).
QImage ManoCerrada(const QColor& disco) {
    QImage im = Lienzo();
    QPainter p(&im);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(disco);
    p.drawEllipse(QRectF(3, 5, 26, 26));
    QPainterPath puno;
    puno.addRoundedRect(QRectF(8, 6, 15, 13), 4, 4);
    puno.addRoundedRect(QRectF(5, 12, 6, 8), 3, 3);
    Contorno(p, puno, kPiel);
    p.setPen(QPen(Qt::black, 1));
    for (int x : {12, 16, 20}) p.drawLine(x, 7, x, 11);
    p.drawLine(9, 15, 17, 15);
    Manga(p, 10, 19, 11, 5);
    return im;
}

// A die showing five; its middle pip at (15, 15).
QImage DadoCinco(const QColor& color) {
    QImage im = Lienzo();
    QPainter p(&im);
    const QColor punto = color == kAmarillo ? Qt::black : Qt::white;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(2, 2, 26, 26), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(punto);
    for (auto [x, y] : {std::pair{8, 8}, {20, 8}, {14, 14}, {8, 20}, {20, 20}})
        p.drawRect(x, y, 3, 3);
    return im;
}

}  // namespace

QStringList GeneraCursores(const QString& carpeta) {
    const std::pair<const char*, QImage> cursores[] = {
        {"MANOINDICE", ManoSenala(kPiel)},
        {"MANOVERDE", ManoSenala(QColor(40, 200, 40))},
        {"MANOROJA", ManoSenala(QColor(230, 40, 40))},
        {"MANOBLAN", ManoAbierta(true)},
        {"MANOABIE", ManoAbierta(false)},
        {"MANOCEVE", ManoCerrada(kVerde)},
        {"MANOCERO", ManoCerrada(kRojo)},
        {"MANOCEAZ", ManoCerrada(kAzul)},
        {"MANOCEAM", ManoCerrada(kAmarillo)},
        {"DADOVERD", DadoCinco(kVerde)},
        {"DADOROJO", DadoCinco(kRojo)},
        {"DADOAZUL", DadoCinco(kAzul)},
        {"DADOAMAR", DadoCinco(kAmarillo)},
    };
    QDir(carpeta).mkpath(QStringLiteral("cursores"));
    QStringList escritos;
    for (const auto& [nombre, imagen] : cursores) {
        const QString ruta = QStringLiteral("cursores/%1.png").arg(QLatin1String(nombre));
        if (!imagen.save(QDir(carpeta).filePath(ruta))) qFatal("cannot write cursor");
        escritos << ruta;
    }
    return escritos;
}
