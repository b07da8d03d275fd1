/*
 * Runs the network chat window: it lists the stored records and sends what the user types. Records
 * go into the shared store first, and the window then prints those it has not shown yet, so
 * messages that arrive while it is closed appear when it opens. The pointer `abierta` keeps it to
 * one window at a time and tells the receiving side whether to refresh it or open it. A client's
 * own message is listed only when it comes back over the network; in the other modes it is listed
 * at once.
 */
#include "windows/MensaRed.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

#include "base/Texto.h"
#include "engine/EstadoRed.h"
#include "engine/Interfaz.h"
#include "engine/Sonidos.h"
#include "engine/TemasAyuda.h"
#include "network/ChatRed.h"
#include "network/RedReal.h"
#include "platform/Ayuda.h"
#include "platform/Cursores.h"
#include "platform/Fuentes.h"
#include "platform/Superficie.h"
#include "platform/TextoQt.h"
#include "table/Laterales.h"
#include "table/Marcos.h"
#include "table/Mesa.h"

namespace {

constexpr ColorWin kFondo = 0xC0C0C0;
constexpr ColorWin kGris = 0x808080;
constexpr ColorWin kColorTitulo = 0x800000;

// Does not own the window: it points to the local object in AbreMensaRed while that runs, and is
// null otherwise.
VentanaMensaRed* abierta = nullptr;

QLabel* Etiqueta(QWidget* padre, const char* texto, int x, int y, int ancho, int alto,
                 double puntos, bool negrita, ColorWin color) {
    auto* l = new QLabel(padre);
    // Plain text keeps QLabel from reading any markup in the string.
    l->setTextFormat(Qt::PlainText);
    l->setFont(QFontDe(Fuente{"MS Sans Serif", puntos, negrita, false}));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColorDe(color));
    l->setPalette(p);
    l->setText(QTextoDe(W(texto)));
    l->setGeometry(x, y, ancho, alto);
    return l;
}

QPlainTextEdit* Caja(QWidget* padre, int x, int y, int ancho, int alto) {
    auto* t = new QPlainTextEdit(padre);
    t->setGeometry(x, y, ancho, alto);
    t->setFont(QFontDe(Fuente{"MS Sans Serif", 8.25, false, false}));
    t->setFrameShape(QFrame::NoFrame);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control instead of typing a tab into the message.
    t->setTabChangesFocus(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// A sunken frame one pixel outside a control: grey above and to the left, white below and
// to the right.
void MarcoHundido(Superficie& s, const QWidget* w) {
    // For the received box at (19, 66), 384 by 201, this gives L = 18, T = 65, R = 403 and B =
    // 267, the first pixels outside it on each side.
    const int L = w->x() - 1, T = w->y() - 1, R = w->x() + w->width(), B = w->y() + w->height();
    s.Linea(L, T, R, T, kGris);
    s.Linea(L, T, L, B, kGris);
    s.Linea(R, B, R, T, kBlanco);
    s.Linea(R, B, L, B, kBlanco);
}

// The text of the box as the record carries it: Windows-1252 with "\r\n" line breaks.
std::string TextoRegistro(const QString& texto) {
    // Each line break grows from one character to two bytes, which is why the length limit is
    // measured on this form and not on the box's text.
    QString t = texto;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return TextoDe(t);
}

bool EnBlanco(const std::string& texto) {
    // An empty text counts as blank too, since all_of holds for an empty range.
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' '; });
}

}  // namespace

VentanaMensaRed::VentanaMensaRed(RedReal& red)
    : VentanaLateral(W("Mensajes en red"), false), red_(red) {
    if (mesa) ::PonCursor(mesa, CursorFlecha);
    Coloca(kAncho, kAlto);
    Superficie& s = Fondo->Lienzo();
    s.PonColorFondo(kFondo);
    s.Redimensiona(kAncho, kAlto);
    s.Borra();

    Tex_Titulo = Etiqueta(this, "Mensajes en red", 130, 14, 164, 21, 12, true, kColorTitulo);
    Tex_Titulo->setAlignment(Qt::AlignCenter);
    Etiqueta(this, "Mensajes enviados y recibidos:", 21, 48, 152, 18, 8.25, false, kNegro);
    Txt_Recibidos = Caja(this, 19, 66, 384, 201);
    Txt_Recibidos->setReadOnly(true);
    Etiqueta(this, "Texto a enviar:", 25, 289, 75, 15, 8.25, false, kNegro);
    Txt_Enviar = Caja(this, 25, 306, 368, 71);

    // The frames are drawn after the controls are placed, because MarcoHundido reads their
    // geometry.
    MarcoRealzado(s, kAncho, kAlto);
    MarcoHundido(s, Tex_Titulo);
    MarcoHundido(s, Txt_Recibidos);
    MarcoHundido(s, Txt_Enviar);

    Pic_BotAyuda = BotonDeHoja(this, 15, 396, kHojaAyuda, W("Ayuda sobre Mensajes en red"));
    Pic_Enviar = BotonDeHoja(this, 184, 396, kHojaSi, W("Enviar mensaje"));
    Pic_BotSalir = BotonDeHoja(this, 358, 396, kHojaSalir, W("Salir de Mensajes en red"));
    // Stays hidden until Txt_Enviar_Change finds something other than blanks in the box.
    Pic_Enviar->hide();

    connect(Pic_BotAyuda, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotAyuda_MouseDown(); });
    connect(Pic_Enviar, &AreaDibujo::RatonPulsado, this, [this] { Pic_Enviar_MouseDown(); });
    connect(Pic_BotSalir, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotSalir_MouseDown(); });
    connect(Txt_Enviar, &QPlainTextEdit::textChanged, this, [this] { Txt_Enviar_Change(); });

    MuestraMensajesRed();
}

VentanaMensaRed::~VentanaMensaRed() {
    // Covers an exit from AbreMensaRed that skips its own reset, such as an exception, so that the
    // pointer never outlives the window.
    if (abierta == this) abierta = nullptr;
}

void VentanaMensaRed::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Form_Activate();
}

void VentanaMensaRed::Form_Activate() {
    Txt_Enviar->setFocus();
    Txt_Recibidos->moveCursor(QTextCursor::End);
    Txt_Recibidos->ensureCursorVisible();
}

void VentanaMensaRed::MuestraMensajesRed() {
    const std::size_t guardados = MensajesRedGuardados();
    // A list reset under the window (never in the program) is shown again from its start.
    if (guardados < mostrados_) {
        Txt_Recibidos->clear();
        mostrados_ = 0;
    }
    std::string nuevos;
    // Records count from 1 and mostrados_ is how many are already printed: with 3 shown and 5
    // stored, only 4 and 5 are added.
    for (std::size_t i = mostrados_ + 1; i <= guardados; ++i)
        nuevos += TextoMensajeRed(MensajesRed[i]);
    mostrados_ = guardados;
    if (!nuevos.empty()) {
        QString texto = QTextoDe(nuevos);
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // insertPlainText writes at the cursor, which the user may have moved by clicking in the
        // box, so it goes to the end first.
        Txt_Recibidos->moveCursor(QTextCursor::End);
        Txt_Recibidos->insertPlainText(texto);
    }
    Txt_Recibidos->moveCursor(QTextCursor::End);
    Txt_Recibidos->ensureCursorVisible();
}

void VentanaMensaRed::Txt_Enviar_Change() {
    QString texto = Txt_Enviar->toPlainText();
    // The box takes no more than the record can carry; a paste past it keeps its start.
    if (TextoRegistro(texto).size() > static_cast<std::size_t>(kMaximoEnviar)) {
        // Measured again after each character dropped, because a line break takes two bytes of the
        // record and other characters one.
        while (!texto.isEmpty() &&
               TextoRegistro(texto).size() > static_cast<std::size_t>(kMaximoEnviar))
            texto.chop(1);
        // Without the blocker setPlainText would emit textChanged and enter this method again. It
        // lasts to the end of this block.
        const QSignalBlocker bloqueo(Txt_Enviar);
        Txt_Enviar->setPlainText(texto);
        // setPlainText puts the cursor back at the start, which would make the next typed
        // character land there.
        Txt_Enviar->moveCursor(QTextCursor::End);
    }
    Pic_Enviar->setVisible(!EnBlanco(TextoRegistro(texto)));
}

void VentanaMensaRed::Pic_Enviar_MouseDown() {
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    const std::string texto = TextoRegistro(Txt_Enviar->toPlainText());
    // The same test that hides the button, repeated here so that a blank message is not sent
    // however this is reached.
    if (EnBlanco(texto)) return;
    const std::string registro = RegistroChatPropio(texto);
    if (ModoRed == ClienteRed) {
        // Listed when the administrator sends it back, like everybody else's.
        if (red_.WSCliente().State() != SocketWS::Cerrado)
            red_.WSCliente().SendData(MensajeChat(registro));
    } else {
        red_.EnviaATodos(MensajeChat(registro));
        AnadeMensajeRed(registro);
    }
    // Clearing emits textChanged, which hides the send button again.
    Txt_Enviar->clear();
    Txt_Enviar->setFocus();
}

void VentanaMensaRed::Pic_BotAyuda_MouseDown() {
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    AbreAyuda(TemaMensajesRed);
}

void VentanaMensaRed::Pic_BotSalir_MouseDown() {
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    Cierra();
}

VentanaMensaRed* MensaRedAbierta() { return abierta; }

void AbreMensaRed(RedReal& red) {
    // Also absorbs the extra openings queued by RecibeMensajeRed when several records arrive
    // together.
    if (abierta) return;
    VentanaMensaRed ventana(red);
    // Set before exec, whose event loop goes on handling the network: records arriving meanwhile
    // must find this window.
    abierta = &ventana;
    ventana.exec();
    abierta = nullptr;
    if (mesa) ::PonCursor(mesa, CursorFlecha);
}

void AnadeMensajeRed(const std::string& registro) {
    // Stored before the refresh, as MuestraMensajesRed prints from the store.
    GuardaMensajeRed(registro);
    if (abierta) abierta->MuestraMensajesRed();
}

void RecibeMensajeRed(RedReal& red, const std::string& registro) {
    AnadeMensajeRed(registro);
    // Opened once the records that came together are all stored, so one window shows them.
    if (!abierta) QTimer::singleShot(0, &red, [&red] { AbreMensaRed(red); });
}

void InstalaMensaRed(RedReal& red) {
    // Both callbacks keep a reference to `red`, so it has to live as long as they can be called.
    Laterales.AbreMensaRed = [&red] { AbreMensaRed(red); };
    red.AlRecibirChat = [&red](const std::string& registro) { RecibeMensajeRed(red, registro); };
}
