#include "windows/Normas.h"

#include <QFontMetrics>

#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/Interfaz.h"
#include "engine/ModosMesa.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "engine/Valores.h"
#include "platform/Ayuda.h"
#include "platform/Buleano.h"
#include "platform/Selector.h"
#include "platform/Superficie.h"
#include "platform/TextoQt.h"
#include "table/Marcos.h"
#include "table/Paneles.h"
#include "windows/Aviso.h"

namespace {

constexpr ColorWin kFondo = 0xC0C0C0;
constexpr ColorWin kGris = 0x808080;
constexpr int kEsc = 27;

int Rint(double v) { return static_cast<int>(RedondeaPar(v)); }

// The longest titles do not fit a row in the controls' own bold face: such a title is printed
// plainer and then smaller until it fits, so that it is read whole.
void AjustaTitulo(ControlConmutador* c, const QFont& propia) {
    QFont f = propia;
    const QString titulo = QTextoDe(c->Titulo());
    const int cabe = c->width() - 6;
    if (QFontMetrics(f).horizontalAdvance(titulo) > cabe) f.setBold(false);
    while (QFontMetrics(f).horizontalAdvance(titulo) > cabe && f.pointSizeF() > 6.5)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    c->setFont(f);
}

}  // namespace

VentanaNormas::VentanaNormas() : VentanaLateral("Normas de juego", true) {
    Coloca(kAnchoNormas, kAltoNormas);
    Fondo->Lienzo().PonColorFondo(kFondo);

    // The controls are the window's own children, not the picture's, so that the keys they
    // leave (Esc) reach the window.
    for (Entero k : SelectoresNormas) {
        auto* s = new Selector(this);
        Selectores[k] = s;
        connect(s, &ControlConmutador::Cambio, this, [this, k] { Selector_Cambio(k); });
    }
    fuenteControles_ = Selectores[1]->font();
    for (Entero k = 1; k <= NumBuleanosNormas; ++k) {
        auto* b = new Buleano(this);
        Buleanos[k] = b;
        connect(b, &ControlConmutador::Cambio, this, [this, k] { Buleano_Cambio(k); });
    }
    Pic_BotAyuda = BotonDeHoja(this, 0, 0, kHojaAyuda, "Ayuda sobre Normas de juego");
    Pic_BotSalir = BotonDeHoja(this, 0, 0, kHojaSalir, "Salir de Normas de juego");
    Pic_BotAyuda->setFocusPolicy(Qt::StrongFocus);  // the window gives it the focus
    connect(Pic_BotAyuda, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotAyuda_MouseDown(); });
    connect(Pic_BotSalir, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotSalir_MouseDown(); });
    // A picture button keeps the keys it is given: Esc on it is still a way out.
    for (AreaDibujo* boton : {Pic_BotAyuda, Pic_BotSalir})
        connect(boton, &AreaDibujo::TeclaPulsada, this, [this](int codigo) {
            if (codigo == kEsc) Pic_BotSalir_MouseDown();
        });

    foto_ = AbreFotoNormas();
    MuestraNormas();
    Servicios->PonCursor(PunteroNormal);
}

void VentanaNormas::MuestraNormas() {
    Superficie& s = Fondo->Lienzo();
    s.Borra();
    MarcoRealzado(s, kAnchoNormas, kAltoNormas);

    const DisposicionNormas d = DisponeNormas(SalidaCondicionada != Falso, NumDados == 2);
    const bool conSonido = SonidoActivo != Falso;
    for (Entero k : SelectoresNormas) {
        Selector* c = Selectores[k];
        const PuestoNormas& p = d.selector[k];
        c->setVisible(p.visible);
        if (!p.visible) continue;
        c->PonTitulo(TituloSelectorNormas(k));
        for (Entero posicion = 1; posicion <= 3; ++posicion)
            c->PonLeyenda(posicion, LeyendaSelectorNormas(k, posicion));
        c->PonConSonido(conSonido);
        c->PonValor(OpcionSelector(k));
        c->Mueve(p.x, p.y, p.ancho);
        AjustaTitulo(c, fuenteControles_);
    }
    for (Entero k = 1; k <= NumBuleanosNormas; ++k) {
        Buleano* c = Buleanos[k];
        const PuestoNormas& p = d.buleano[k];
        c->setVisible(p.visible);
        if (!p.visible) continue;
        c->PonTitulo(TituloBuleanoNormas(k));
        c->PonConSonido(conSonido);
        c->PonValor(OpcionBuleano(k) != Falso);
        c->Mueve(p.x, p.y, p.ancho);
        AjustaTitulo(c, fuenteControles_);
    }
    for (const MarcoNormas& marco : d.marcos) DibujaMarco(marco);

    Pic_BotAyuda->move(d.ayudaX, d.ayudaY);
    Pic_BotSalir->move(d.salirX, d.salirY);
    Fondo->update();
}

void VentanaNormas::DibujaMarco(const MarcoNormas& m) {
    Superficie& s = Fondo->Lienzo();
    s.Caja(m.x, m.y, m.x + m.ancho, m.y + m.alto, kBlanco);
    s.Caja(m.x + 1, m.y + 1, m.x + m.ancho + 1, m.y + m.alto + 1, kGris);
    const std::string titulo = m.titulo;
    const int x = Rint(m.x + m.ancho / 2.0 - s.AnchoTexto(titulo) / 2.0);
    // Opaque, so that the title blanks the frame line behind it.
    EscribeTextoRelieve(s, x, m.y - 8, titulo, false);
}

void VentanaNormas::Selector_Cambio(Entero k) {
    Selector* c = Selectores[k];
    if (!c) return;
    if (EsClienteDeRed()) {
        AvisoSoloAdministrador();
        c->PonValor(OpcionSelector(k));
        return;
    }
    OpcionSelector(k) = c->Valor();
    switch (k) {
        case 1:  // the mode, the number of dice and the exit method change texts and rows
        case 2:
        case 7:
            MuestraNormas();
            break;
        case 3:
            NumFichas = static_cast<Entero>(4 * SelFichas);
            break;
        case 5:
            CalculaValorSeis();
            break;
        default:
            break;
    }
}

void VentanaNormas::Buleano_Cambio(Entero k) {
    Buleano* c = Buleanos[k];
    if (!c) return;
    if (EsClienteDeRed()) {
        AvisoSoloAdministrador();
        c->PonValor(OpcionBuleano(k) != Falso);
        return;
    }
    Entero& opcion = OpcionBuleano(k);
    opcion = Bandera(opcion == Falso);
    // The exit rule shows or hides the rows that depend on it and resizes the frames.
    if (k == 1) MuestraNormas();
}

void VentanaNormas::Pic_BotAyuda_MouseDown() {
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    AbreAyuda(TemaNormas);
}

void VentanaNormas::Pic_BotSalir_MouseDown() { Salir(); }

void VentanaNormas::Salir() {
    if (SalidaNormas(foto_)) Cierra();
}

void VentanaNormas::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Pic_BotAyuda->setFocus(Qt::ActiveWindowFocusReason);
}

void AbreNormas() {
    VentanaNormas ventana;
    ventana.exec();
}
