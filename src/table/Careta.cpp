#include "table/Careta.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Interfaz.h"
#include "platform/Recursos.h"
#include "table/Paneles.h"

namespace {

const char* const kImagenCareta = ":/imagenes/Careta.png";
constexpr int kEsperaCareta = 1500;
constexpr Entero kVelocidadMedia = 50;

}  // namespace

Careta::Careta() : AreaDibujo(nullptr) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Zuden - inicio"));
    IniciaRecursos();
    Superficie& s = Lienzo();
    if (!s.CargaImagen(QString::fromLatin1(kImagenCareta))) {
        // Without its picture the splash still names the program.
        s.PonColorFondo(0xC0C0C0);
        s.Redimensiona(360, 120);
        s.Borra();
        Fuente f = s.FuenteActual();
        f.puntos = 24;
        f.negrita = true;
        s.PonFuente(f);
        EscribeTextoRelieve(s, 120, 40, "Zuden", true);
    }
    resize(s.Ancho(), s.Alto());
}

void Careta::Carga() {
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    show();
    // The window must be mapped before the wait, which lets no events run.
    QCoreApplication::processEvents();
    Refresca();
    VelocidadJuego = kVelocidadMedia;
    Servicios->Espera(kEsperaCareta);
    cargada_ = true;
    if (isActiveWindow()) close();
}

bool Careta::event(QEvent* evento) {
    // An activation during the load's own wait does not cut the wait short.
    if (evento->type() == QEvent::WindowActivate && cargada_) close();
    return AreaDibujo::event(evento);
}
