/*
 * Shows a modal message and returns the user's answer. Mensaje stores the line count, type and
 * help topic in globals, which the VentanaMensajes constructor reads to lay itself out, and then
 * blocks in exec until a button, a key or a newer message closes the window. The answer travels
 * through respuesta_ to the return value and to RespuestaMensaje. ServiciosVentana offers the same
 * call, together with events and clocks, to code that works through the services interface.
 */
#include "table/Mensajes.h"

#include <QKeyEvent>
#include <QLabel>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Sonidos.h"
#include "platform/Ayuda.h"
#include "platform/Cursores.h"
#include "platform/Eventos.h"
#include "platform/Fuentes.h"
#include "platform/Reloj.h"
#include "platform/TextoQt.h"
#include "table/Dimensiones.h"
#include "table/Marcos.h"
#include "table/Mesa.h"

Entero LineasMensaje = 0;
Entero TipoMensaje = 1;
Entero AyudaMensaje = 0;
bool RespuestaMensaje = true;

namespace {

constexpr int kAncho = 400;

constexpr ColorWin kFondo = 0xC0C0C0;
constexpr ColorWin kGris = 0x808080;
constexpr ColorWin kColorTitulo = 0x800000;

// Points at a local variable of Mensaje, so it is valid only while that call is inside exec.
VentanaMensajes* abierta = nullptr;

AreaDibujo* Boton(QWidget* padre, int x, int y, int xHoja, const char* consejo) {
    AreaDibujo* b = BotonDeHoja(padre, x, y, xHoja, W(consejo));
    b->hide();
    return b;
}

QLabel* Etiqueta(QWidget* padre, const std::string& texto, double puntos, bool negrita,
                 ColorWin color) {
    auto* l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(QFontDe(Fuente{"MS Sans Serif", puntos, negrita, false}));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColorDe(color));
    l->setPalette(p);
    // Callers may break lines with CR LF; the label gets plain LF.
    l->setText(QTextoDe(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return l;
}

// A 1-pixel sunken frame that starts 6 pixels left of a label.
void MarcoEtiqueta(Superficie& s, const QLabel* l) {
    // The title label at (20, 15), 365 by 22, gets a frame from x 14 to 385 and y 14 to 37.
    const int L = l->x(), T = l->y(), Wd = l->width(), Ht = l->height();
    s.Linea(L - 6, T - 1, L + Wd, T - 1, kGris);
    s.Linea(L - 6, T - 1, L - 6, T + Ht, kGris);
    s.Linea(L + Wd, T + Ht, L + Wd, T - 1, kBlanco);
    s.Linea(L + Wd, T + Ht, L - 6, T + Ht, kBlanco);
}

}  // namespace

// Three lines on an 800 by 600 screen give a window of 400 by 176 at (200, 212), a text 51 high
// and buttons at y 50 + 51 + 14 = 115. The 48-pixel buttons then end at 163, 13 above the bottom
// edge, and that margin is the same for any number of lines. A zero height is replaced only when
// the width is zero too.
DisposicionMensaje DisponeMensaje(Entero lineas, Entero anchoPantalla, Entero altoPantalla) {
    if (anchoPantalla == 0) {
        anchoPantalla = 800;
        if (altoPantalla == 0) altoPantalla = 600;
    }
    DisposicionMensaje d{};
    d.ancho = kAncho;
    d.alto = 16 * lineas + 128;
    d.izq = static_cast<int>(RedondeaPar((anchoPantalla - d.ancho) / 2.0));
    d.arriba = static_cast<int>(RedondeaPar((altoPantalla - d.alto) / 2.0));
    d.tituloX = 20, d.tituloY = 15, d.tituloAncho = 365, d.tituloAlto = 22;
    d.textoX = 20, d.textoY = 50, d.textoAncho = 365, d.textoAlto = 16 * lineas + 3;
    d.botonesY = d.textoY + d.textoAlto + 14;
    return d;
}

VentanaMensajes::VentanaMensajes(const std::string& titulo, const std::string& texto)
    : QDialog(mesa) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QTextoDe(titulo));
    setModal(true);
    if (mesa) ::PonCursor(mesa, CursorFlecha);

    const DisposicionMensaje d = DisponeMensaje(LineasMensaje, AnchoPantalla, AltoPantalla);
    setGeometry(d.izq, d.arriba, d.ancho, d.alto);
    setFixedSize(d.ancho, d.alto);

    Fondo = new AreaDibujo(this);
    Fondo->setFocusPolicy(Qt::NoFocus);
    Fondo->setGeometry(0, 0, d.ancho, d.alto);
    Superficie& s = Fondo->Lienzo();
    s.PonColorFondo(kFondo);
    s.Redimensiona(d.ancho, d.alto);
    s.Borra();

    Tex_Titulo = Etiqueta(Fondo, titulo, 12, true, kColorTitulo);
    Tex_Titulo->setGeometry(d.tituloX, d.tituloY, d.tituloAncho, d.tituloAlto);
    Tex_Mensaje = Etiqueta(Fondo, texto, 9.75, false, kNegro);
    Tex_Mensaje->setGeometry(d.textoX, d.textoY, d.textoAncho, d.textoAlto);

    MarcoRealzado(s, d.ancho, d.alto);
    // Both label frames are computed from the labels' geometry, so the labels must be placed
    // first.
    MarcoEtiqueta(s, Tex_Titulo);
    MarcoEtiqueta(s, Tex_Mensaje);

    Pic_BotAyuda = Boton(Fondo, kBotonAyudaX, d.botonesY, kHojaAyuda, "Ayuda");
    Pic_BotSalir = Boton(Fondo, kBotonSalirX, d.botonesY, kHojaSalir, "Salir");
    Pic_Si = Boton(Fondo, kBotonSiX, d.botonesY, kHojaSi, "Aceptar");
    Pic_No = Boton(Fondo, kBotonNoX, d.botonesY, kHojaNo, "Cancelar");

    // Copied because a later message overwrites the global while this window's help button can
    // still use it.
    const Entero tema = AyudaMensaje;
    if (tema != 0) Pic_BotAyuda->show();
    if (TipoMensaje == 1) {
        respuesta_ = true;
        Pic_BotSalir->show();
    } else {
        // Cancelling is the starting answer of a question, so only an explicit acceptance turns it
        // into true.
        respuesta_ = false;
        Pic_Si->show();
        Pic_No->show();
    }

    connect(Pic_Si, &AreaDibujo::RatonPulsado, this, [this] {
        Servicios->Sonido(SonidoSincrono, SonidoBoton);
        Contesta(true);
    });
    connect(Pic_No, &AreaDibujo::RatonPulsado, this, [this] {
        Servicios->Sonido(SonidoSincrono, SonidoBoton);
        Contesta(false);
    });
    const bool unBoton = TipoMensaje == 1;
    connect(Pic_BotSalir, &AreaDibujo::Pulsado, this, [this, unBoton] {
        if (!unBoton) return;
        Servicios->Sonido(SonidoSincrono, SonidoBoton);
        Contesta(true);
    });
    connect(Pic_BotAyuda, &AreaDibujo::RatonPulsado, this, [tema] {
        Servicios->Sonido(SonidoSincrono, SonidoBoton);
        AbreAyuda(tema);
    });
    // The buttons take no focus, so the dialog itself must accept it for keys to reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

void VentanaMensajes::Contesta(bool respuesta) {
    // Stored before done, which ends exec and lets Mensaje read the answer.
    respuesta_ = respuesta;
    done(respuesta ? Accepted : Rejected);
}

void VentanaMensajes::Sustituye() {
    // Tells a question by its visible button, not by TipoMensaje, which Mensaje has already set
    // for the new message.
    if (Pic_Si->isVisibleTo(this)) respuesta_ = false;
    done(Rejected);
}

// The base class is not called, so Escape has no special meaning: any fresh key press accepts a
// question or closes a one-button message with its stored answer.
void VentanaMensajes::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
    // A key held down from an earlier message must not answer this one too.
    if (evento->isAutoRepeat()) return;
    if (Pic_Si->isVisibleTo(this)) {
        Servicios->Sonido(SonidoSincrono, SonidoBoton);
        Contesta(true);
        return;
    }
    Contesta(respuesta_);
    if (mesa) ::PonCursor(mesa, CursorFlecha);
}

VentanaMensajes* MensajeAbierto() { return abierta; }

bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
             Entero tema) {
    LineasMensaje = lineas;
    TipoMensaje = tipo;
    if (abierta) abierta->Sustituye();
    AyudaMensaje = tema;
    VentanaMensajes ventana(titulo, texto);
    abierta = &ventana;
    // When a message replaces another, the older exec returns only after the newer one has
    // unwound. RespuestaMensaje is then written last by the older call, so a caller should rely on
    // the returned value.
    ventana.exec();
    // A later message that replaced this one has closed too by now.
    abierta = nullptr;
    RespuestaMensaje = ventana.Respuesta();
    return RespuestaMensaje;
}

bool ServiciosVentana::Mensaje(const std::string& titulo, const std::string& texto, Entero lineas,
                               Entero tipo, Entero tema) {
    // The leading :: selects the free function; without it the method would call itself. The same
    // holds for the three methods below.
    return ::Mensaje(titulo, texto, lineas, tipo, tema);
}

void ServiciosVentana::DejaCorrerEventos() { ::DejaCorrerEventos(); }

std::int64_t ServiciosVentana::Milisegundos() { return ::Milisegundos(); }

double ServiciosVentana::SegundosDesdeMedianoche() { return ::SegundosDesdeMedianoche(); }
