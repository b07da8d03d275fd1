/*
 * Esc (reject) and the close box (closeEvent) only call the derived window's Salir; the window
 * stays open unless that ends in Cierra. Cierra raises cerrando_, after which both handlers stop
 * calling Salir. Coloca sizes the dialog and its picture together.
 */
#include "windows/VentanaLateral.h"

#include <QCloseEvent>
#include <algorithm>

#include "base/Redondeo.h"
#include "base/Tipos.h"
#include "engine/Interfaz.h"
#include "engine/Sonidos.h"
#include "platform/Ayuda.h"
#include "platform/Cursores.h"
#include "platform/TextoQt.h"
#include "table/Dimensiones.h"
#include "table/Mesa.h"

VentanaLateral::VentanaLateral(const std::string& titulo, bool conBarra) : QDialog(mesa) {
    if (conBarra)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    else
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QTextoDe(titulo));
    setModal(true);
    Fondo = new AreaDibujo(this);
    Fondo->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
}

void VentanaLateral::Coloca(int ancho, int alto) {
    const int anchoPantalla = AnchoPantalla > 0 ? AnchoPantalla : 800;
    const int altoPantalla = AltoPantalla > 0 ? AltoPantalla : 600;
    // Dividing by 2.0 keeps the half for RedondeaPar: on 800, a width of 645 gives 77.5 and so 78.
    const int izq = static_cast<int>(RedondeaPar((anchoPantalla - ancho) / 2.0));
    const int arriba = static_cast<int>(RedondeaPar((altoPantalla - alto) / 2.0));
    setFixedSize(ancho, alto);
    setGeometry(std::max(izq, 0), std::max(arriba, 0), ancho, alto);
    Fondo->setGeometry(0, 0, ancho, alto);
}

void VentanaLateral::Cierra() {
    // Raised before done(), so that a close event arriving from here on is accepted instead of
    // calling Salir again.
    cerrando_ = true;
    if (mesa) ::PonCursor(mesa, CursorFlecha);
    done(Accepted);
}

void VentanaLateral::PulsaAyuda(int tema) {
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    AbreAyuda(tema);
}

void VentanaLateral::PulsaSalir() {
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    Cierra();
}

void VentanaLateral::reject() {
    if (!cerrando_) Salir();
}

void VentanaLateral::closeEvent(QCloseEvent* evento) {
    if (cerrando_) {
        evento->accept();
        return;
    }
    // Refused first, because Salir may leave the window open; when it does close, done() does it.
    evento->ignore();
    Salir();
}
