/*
 * Builds the window where players and general settings are edited, and writes each accepted change
 * straight into the shared settings. The constructor copies the settings first, then creates the
 * controls hidden, then lets PreparaPanel place and fill them from the settings. A control's
 * signal runs its handler, which either stores the new value or, when the role in network play
 * forbids it, warns and puts the old one back. Changes that alter which controls are shown call
 * PreparaPanel again, so the picture follows from the settings alone. On leaving, SalidaPersonal
 * receives the copy and decides whether the window closes.
 */
#include "windows/Personal.h"

#include <QLineEdit>
#include <algorithm>

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "platform/Ayuda.h"
#include "platform/Buleano.h"
#include "platform/Cursores.h"
#include "platform/Potenciometro.h"
#include "platform/Selector.h"
#include "platform/Socket.h"
#include "platform/TextoQt.h"
#include "table/DibujoFichas.h"
#include "table/Marcos.h"
#include "table/Mesa.h"
#include "table/Paneles.h"
#include "windows/Aviso.h"
#include "windows/Ventanas.h"

namespace {

// Top-left corners of the seat panels, seat 1 at the left and on clockwise.
constexpr int kPanelX[5] = {0, 19, 245, 468, 245};
constexpr int kPanelY[5] = {0, 182, 33, 182, 331};
// With this size the four panels leave a hole in the middle: seat 1 ends at x 330 and seat 3
// starts at 468, seat 2 ends at y 176 and seat 4 starts at 331.
constexpr int kAnchoPanel = 312, kAltoPanel = 144;

constexpr ColorWin kVerdeCruz = 0x008000;
constexpr ColorWin kRojoDireccion = 0x0000FF;
constexpr ColorWin kVerdeDireccion = 0x008000;

constexpr int kLadoTablerito = 115;
// The preview goes in the hole between the panels: with its edge it covers 341 to 457 across and
// 196 to 312 down.
constexpr int kTableritoX = 341, kTableritoY = 196;
constexpr int kAnchoPulsador = 131, kAltoPulsador = 23;
constexpr int kPulsadorSueltoY = 76, kPulsadorPulsadoY = 100;
const char* const kTextoPulsador = "Girar colores del tablero";

// The colour button's press lasts this long at the middle speed, whatever the game's speed.
constexpr Entero kEsperaPulsador = 200, kVelocidadMedia = 50;

// These numbers index Buleano_ and also pick the row of `sitios` in PreparaPanel, so both must
// change together.
constexpr Entero kBuleanoSonido = 1, kBuleanoPausa = 2, kBuleanoTutor = 3, kBuleanoRed = 4;
constexpr Entero kSelectorSentido = 1, kSelectorModo = 2;

const char* const kTituloNombre = " Nombre del jugador  ";
const char* const kTituloRemota = " Dirección IP Remota  ";
const char* const kTituloAdministrador = " Dirección IP Administrador  ";

// The box starts hidden and without a position; the drawing code that needs it hands it to
// DibujaRecuadroTitulo with its corner. `largo` is the limit in characters: 15 for an address,
// enough for four groups of three digits and three dots.
QLineEdit* CreaCaja(QWidget* padre, int ancho, int largo) {
    auto* caja = new QLineEdit(padre);
    caja->setFont(QFontDe(Fuente{"MS Sans Serif", 8.25, true, false}));
    caja->setFixedSize(ancho, 19);
    caja->setMaxLength(largo);
    caja->setFrame(true);
    caja->hide();
    return caja;
}

// Starts from the box's own palette, so that only the background and text colours change.
void PonColores(QLineEdit* caja, ColorWin fondo, ColorWin texto) {
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, QColorDe(fondo));
    p.setColor(QPalette::Text, QColorDe(texto));
    caja->setPalette(p);
}

// Equal text is not set again, because setText moves the caret to the end and clears the undo
// history. The handlers hang on textEdited, which setText does not emit, so writing here does not
// call them back.
void PonTextoCaja(QLineEdit* caja, const std::string& texto) {
    const QString q = QTextoDe(texto);
    if (caja->text() != q) caja->setText(q);
}

// What the box holds once every character a name or an address may not hold is dropped; the
// caret keeps its place after the characters that stay.
std::string TextoAdmisible(const QLineEdit* caja, int& cursor) {
    const QString texto = caja->text();
    // The caret is read before anything is rewritten; it counts characters of the unfiltered text.
    const int antes = caja->cursorPosition();
    std::string r;
    cursor = 0;
    for (int i = 0; i < texto.size(); ++i) {
        // A negative result means the character has no byte to stand for it, so it is dropped
        // before the cast to unsigned char could turn it into another one.
        const int b = ByteDe(texto[i].unicode());
        if (b < 0 || !CaracterAdmisible(static_cast<unsigned char>(b))) continue;
        r += static_cast<char>(b);
        // Only kept characters to the left of the old caret count. With the caret at 4 and one of
        // those four characters dropped, it ends at 3.
        if (i < antes) ++cursor;
    }
    return r;
}

// The caret is set after the text, since setText would move it. It is limited to the length
// because the text written may be shorter than the one the caret was counted in.
void PonCajaFiltrada(QLineEdit* caja, const std::string& texto, int cursor) {
    PonTextoCaja(caja, texto);
    caja->setCursorPosition(std::min<int>(cursor, static_cast<int>(texto.size())));
}

// Legends are numbered from 1 in the order of the list, so for the control switch "Manual" is 1,
// "Automático" 2 and "Remoto" 3. The handlers store Valor() without converting it, so reordering a
// list would put the texts at other positions.
Selector* CreaSelector(QWidget* padre, const char* titulo,
                       std::initializer_list<const char*> leyendas) {
    auto* s = new Selector(padre);
    s->PonTitulo(W(titulo));
    Entero k = 1;
    for (const char* l : leyendas) s->PonLeyenda(k++, W(l));
    s->hide();
    return s;
}

Buleano* CreaBuleano(QWidget* padre, const char* titulo) {
    auto* b = new Buleano(padre);
    b->PonTitulo(W(titulo));
    b->hide();
    return b;
}

Potenciometro* CreaPotenciometro(QWidget* padre, const char* titulo) {
    auto* p = new Potenciometro(padre);
    p->PonTitulo(W(titulo));
    p->hide();
    return p;
}

}  // namespace

VentanaPersonal::VentanaPersonal() : VentanaLateral(W("Jugadores y ajustes"), false) {
    Coloca(kAncho, kAlto);
    Superficie& s = Fondo->Lienzo();
    s.PonColorFondo(kFondoVentana);
    s.Redimensiona(kAncho, kAlto);
    s.Borra();
    PonFuenteVentana(s);

    Pic_TableDir.CargaImagen(QStringLiteral(":/imagenes/TableDir.png"));
    Pic_TableInv.CargaImagen(QStringLiteral(":/imagenes/TableInv.png"));

    // The copy must come before PreparaPanel, which can already write settings: DibujaZonaRed, for
    // one, stores the local address in DireccionIP[4].
    copia_ = TomaCopiaPersonal();
    // Skipped during network play, so that opening the window then does not write the network
    // situation over the one saved earlier.
    if (!JugarEnRed) GuardaFichero(FicheroAntesDeRed);

    // PreparaPanel uses the controls without checking for null, so they must all exist by now.
    CreaControles();
    PreparaPanel();

    Pic_BotAyuda = BotonDeHoja(Fondo, 15, kAlto - 63, kHojaAyuda, W("Ayuda sobre Personalizar"));
    Pic_BotSalir =
        BotonDeHoja(Fondo, kAncho - 63, kAlto - 63, kHojaSalir, W("Salir de Personalizar"));
    connect(Pic_BotAyuda, &AreaDibujo::Pulsado, this, [this] { Pic_BotAyuda_Click(); });
    connect(Pic_BotSalir, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotSalir_MouseDown(); });
    Servicios->PonCursor(CursorFlecha);
}

// Creates each control once, as a child of Fondo, which deletes it. The lambdas capture the index
// by value, because the loop variable is gone when the signal arrives.
void VentanaPersonal::CreaControles() {
    for (Entero j = 1; j <= 4; ++j) {
        Txt_Nombre[j] = CreaCaja(Fondo, 83, 9);
        connect(Txt_Nombre[j], &QLineEdit::textEdited, this, [this, j] { Txt_Nombre_Change(j); });
        SelectorEstado[j] = CreaSelector(Fondo, "Estado del jugador", {"Activado", "Desactivado"});
        SelectorControl[j] =
            CreaSelector(Fondo, "Control del juego", {"Manual", "Automático", "Remoto"});
        SelectorCaracter[j] =
            CreaSelector(Fondo, "Carácter del jugador", {"Conservador", "Normal", "Agresivo"});
        PotenNivel[j] = CreaPotenciometro(Fondo, "Nivel de juego");
        connect(SelectorEstado[j], &Selector::Cambio, this,
                [this, j] { SelectorEstado_Cambio(j); });
        connect(SelectorControl[j], &Selector::Cambio, this,
                [this, j] { SelectorControl_Cambio(j); });
        connect(SelectorCaracter[j], &Selector::Cambio, this,
                [this, j] { SelectorCaracter_Cambio(j); });
        connect(PotenNivel[j], &Potenciometro::Cambio, this, [this, j] { PotenNivel_Cambio(j); });
        // Seat 4 gets no remote address box: DireccionIP[4] holds the administrator's address,
        // edited in Txt_IPAdmin.
        if (j <= 3) {
            Txt_IPCliente[j] = CreaCaja(Fondo, 101, 15);
            connect(Txt_IPCliente[j], &QLineEdit::textEdited, this,
                    [this, j] { Txt_IPCliente_Change(j); });
        }
    }
    Selector_[kSelectorSentido] = CreaSelector(Fondo, "Sentido del juego", {"Directo", "Inverso"});
    Selector_[kSelectorModo] =
        CreaSelector(Fondo, "Modo de juego en red", {"Administrador", "Cliente"});
    for (Entero k = 1; k <= 2; ++k)
        connect(Selector_[k], &Selector::Cambio, this, [this, k] { Selector_Cambio(k); });
    Buleano_[kBuleanoSonido] = CreaBuleano(Fondo, "Sonido");
    Buleano_[kBuleanoPausa] = CreaBuleano(Fondo, "Pausa entre jugadas");
    Buleano_[kBuleanoTutor] = CreaBuleano(Fondo, "Tutor automático");
    Buleano_[kBuleanoRed] = CreaBuleano(Fondo, "Jugar en red");
    for (Entero k = 1; k <= 4; ++k)
        connect(Buleano_[k], &Buleano::Cambio, this, [this, k] { Buleano_Cambio(k); });
    Potenciometro_[1] = CreaPotenciometro(Fondo, "Velocidad de juego");
    connect(Potenciometro_[1], &Potenciometro::Cambio, this, [this] { Potenciometro_Cambio(1); });
    Txt_IPAdmin = CreaCaja(Fondo, 101, 15);
    connect(Txt_IPAdmin, &QLineEdit::textEdited, this, [this] { Txt_IPAdmin_Change(); });

    Pic_PulGirar = new AreaDibujo(Fondo);
    Pic_PulGirar->setGeometry(62, 117, kAnchoPulsador, kAltoPulsador);
    Pic_PulGirar->setFocusPolicy(Qt::NoFocus);
    Pic_PulGirar->Lienzo().Redimensiona(kAnchoPulsador, kAltoPulsador);
    PonFuenteVentana(Pic_PulGirar->Lienzo());
    ::PonCursor(Pic_PulGirar, "ManoIndice");
    connect(Pic_PulGirar, &AreaDibujo::RatonPulsado, this, [this] { Pic_PulGirar_MouseDown(); });

    // The preview's picture is its inner area, inside a one-pixel sunken edge.
    Pic_Tablerito = new AreaDibujo(Fondo);
    Pic_Tablerito->setFocusPolicy(Qt::NoFocus);
    Pic_Tablerito->setGeometry(kTableritoX + 1, kTableritoY + 1, kLadoTablerito, kLadoTablerito);
    Pic_Tablerito->Lienzo().Redimensiona(kLadoTablerito, kLadoTablerito);
}

// Repaints the window and sets its controls from the settings; it can be called again at will.
// NormalizaControles goes first so that what is drawn below are the corrected values.
void VentanaPersonal::PreparaPanel() {
    NormalizaControles();
    Superficie& s = Fondo->Lienzo();
    MarcoRealzado(s, kAncho, kAlto);
    // Two filled bars form a cross behind the panels. They start three pixels before them, 16
    // against 19 and 179 against 182, so a green rim stays visible. They must be painted before
    // the preview's edge and the panels, which lie on top.
    s.CajaLlena(16, 179, 16 + 765, 179 + 149, kVerdeCruz, kVerdeCruz);
    s.CajaLlena(242, 30, 242 + 316, 30 + 447, kVerdeCruz, kVerdeCruz);
    DibujaTablerito();
    for (Entero j = 1; j <= 4; ++j) DibujaPanelAsiento(j);

    const bool sonido = SonidoActivo != Falso;
    for (Entero k = 1; k <= 2; ++k) Selector_[k]->PonConSonido(sonido);
    for (Entero k = 1; k <= 4; ++k) Buleano_[k]->PonConSonido(sonido);

    Selector_[kSelectorSentido]->Mueve(55, 43, 148);
    Selector_[kSelectorSentido]->PonValor(SentidoJuego);
    Selector_[kSelectorSentido]->Muestra();
    DibujaPulsadorGirar(false);
    Pic_PulGirar->show();
    const std::pair<Entero, Entero*> buleanos[] = {{kBuleanoPausa, &PausaJugadas},
                                                   {kBuleanoTutor, &TutorAutomatico},
                                                   {kBuleanoSonido, &SonidoActivo}};
    // One row per switch number: x, y and width. The tutor, number 3, goes to 55, 400 with width
    // 148.
    const int sitios[5][3] = {{}, {598, 353, 148}, {55, 355, 148}, {55, 400, 148}, {611, 30, 123}};
    for (const auto& [k, ajuste] : buleanos) {
        Buleano_[k]->Mueve(sitios[k][0], sitios[k][1], sitios[k][2]);
        Buleano_[k]->PonValor(*ajuste != Falso);
        Buleano_[k]->Muestra();
    }
    Potenciometro_[1]->Mueve(606, 392);
    Potenciometro_[1]->PonValor(VelocidadJuego);
    Potenciometro_[1]->Muestra();

    // Comes after the general switches because it places the network switch itself and shows the
    // rest of its area only in network play.
    DibujaZonaRed();
    Fondo->update();
}

// Paints one seat's panel and chooses its controls. An inactive seat shows just its name and
// state; an active one adds the control switch, and then either character and level or, for a
// remote seat from 1 to 3, the address.
void VentanaPersonal::DibujaPanelAsiento(Entero j) {
    Superficie& s = Fondo->Lienzo();
    const int X = kPanelX[j], Y = kPanelY[j];
    // The fill wipes the titles left by the previous layout. The far corner is included, hence the
    // -1: a panel 312 wide from x 19 ends at 330.
    s.CajaLlena(X, Y, X + kAnchoPanel - 1, Y + kAltoPanel - 1, kFondoVentana, kFondoVentana);
    s.Caja(X, Y, X + kAnchoPanel - 1, Y + kAltoPanel - 1, kGrisVentana);
    s.Caja(X + 1, Y + 1, X + kAnchoPanel - 2, Y + kAltoPanel - 2, kGrisVentana);
    // White goes over the top and left of the two grey boxes, the second pass one pixel further
    // in, which leaves grey at the right and bottom and makes the panel look raised.
    for (int i = 0; i < 2; ++i) {
        s.Linea(X + i, Y + i, X + kAnchoPanel - 1 - i, Y + i, kBlanco);
        s.Linea(X + i, Y + i, X + i, Y + kAltoPanel - 1 - i, kBlanco);
    }
    DibujaRecuadroTitulo(s, Txt_Nombre[j], X + 7, Y + 13, W(kTituloNombre));
    PonTextoCaja(Txt_Nombre[j], NombreJugador[j]);

    const bool sonido = SonidoActivo != Falso;
    for (Selector* sel : {SelectorEstado[j], SelectorControl[j], SelectorCaracter[j]})
        sel->PonConSonido(sonido);
    SelectorEstado[j]->Mueve(X + 158, Y + 7, 147);
    SelectorEstado[j]->PonValor(EstadoJugador[j]);
    SelectorEstado[j]->Muestra();
    // Hidden before the early returns below, so that a seat that is no longer remote does not keep
    // its address box.
    if (j <= 3) Txt_IPCliente[j]->hide();

    if (EstadoJugador[j] != EstadoActivado) {
        SelectorControl[j]->Oculta();
        SelectorCaracter[j]->Oculta();
        PotenNivel[j]->Oculta();
        return;
    }
    SelectorControl[j]->Mueve(X + 7, Y + 50, 147);
    SelectorControl[j]->PonValor(ControlJugador[j]);
    SelectorControl[j]->Muestra();
    // In network play seat 4 gets neither character nor level, whatever its control; it falls
    // through to the hiding below and returns there.
    if (ControlJugador[j] != ControlRemoto && !(JugarEnRed && j == 4)) {
        SelectorCaracter[j]->Mueve(X + 158, Y + 50, 147);
        SelectorCaracter[j]->PonValor(CaracterJugador[j]);
        SelectorCaracter[j]->Muestra();
        PotenNivel[j]->Mueve(X + 88, Y + 93);
        PotenNivel[j]->PonValor(NivelJugador[j]);
        PotenNivel[j]->Muestra();
        return;
    }
    SelectorCaracter[j]->Oculta();
    PotenNivel[j]->Oculta();
    if (ControlJugador[j] != ControlRemoto || j > 3) return;
    QLineEdit* caja = Txt_IPCliente[j];
    DibujaRecuadroTitulo(s, caja, X + 83, Y + 101, W(kTituloRemota));
    PonTextoCaja(caja, DireccionIP[j]);
    // A client can read the address but not edit it, and sees it in black. Otherwise the colour
    // tells the state: green when Conectado[j] is set, red when not.
    const bool cliente = EsClienteEnRed();
    caja->setReadOnly(cliente);
    PonColores(caja, kBlanco, cliente ? kNegro : (Conectado[j] ? kVerdeDireccion : kRojoDireccion));
}

// Hides and wipes first, then draws what the role needs: just the switch outside network play, the
// local address as administrator, and also the editable administrator's address as client.
void VentanaPersonal::DibujaZonaRed() {
    Superficie& s = Fondo->Lienzo();
    Selector_[kSelectorModo]->Oculta();
    Txt_IPAdmin->hide();
    // The area is one pixel larger than each frame drawn below, so it wipes both: the second,
    // shifted by one, ends at 578 + 186 = 764, the same as 577 + 187.
    s.CajaLlena(577, 21, 577 + 187, 21 + 148, kFondoVentana, kFondoVentana);
    Buleano_[kBuleanoRed]->Mueve(611, 30, 123);
    Buleano_[kBuleanoRed]->PonValor(JugarEnRed != Falso);
    Buleano_[kBuleanoRed]->Muestra();
    if (!JugarEnRed) return;

    s.Caja(577, 21, 577 + 186, 21 + 147, kBlanco);
    s.Caja(578, 22, 578 + 186, 22 + 147, kGrisVentana);
    Selector_[kSelectorModo]->Mueve(583, 63, 177);
    Selector_[kSelectorModo]->PonValor(ModoRed);
    Selector_[kSelectorModo]->Muestra();
    EscribeTextoRelieve(s, 582, 108, "Direccion IP Local.:", false);
    const std::string local = SocketWS::LocalIP();
    s.Texto(677, 109, local, kNegro);
    if (ModoRed == AdministradorRed) {
        // Drawing also writes a setting here: the administrator's address is this machine's own,
        // so there is no box to type it in.
        DireccionIP[4] = local;
        return;
    }
    DibujaRecuadroTitulo(s, Txt_IPAdmin, 598, 134, W(kTituloAdministrador));
    PonTextoCaja(Txt_IPAdmin, DireccionIP[4]);
    PonColores(Txt_IPAdmin, kBlanco, ConexionAceptada ? kVerdeDireccion : kRojoDireccion);
}

// Redraws the preview and recolours the name boxes. Selector_Cambio and the turning button only
// change the setting and call this, so CalculaSentido and AsignaColores must stay here.
void VentanaPersonal::DibujaTablerito() {
    Superficie& fondo = Fondo->Lienzo();
    // A white box with grey laid over its top and left gives the sunken edge. It is 117 pixels a
    // side, one more on each side than the 115 of the picture.
    fondo.Caja(kTableritoX, kTableritoY, kTableritoX + kLadoTablerito + 1,
               kTableritoY + kLadoTablerito + 1, kBlanco);
    fondo.Linea(kTableritoX, kTableritoY, kTableritoX + kLadoTablerito + 1, kTableritoY,
                kGrisVentana);
    fondo.Linea(kTableritoX, kTableritoY, kTableritoX, kTableritoY + kLadoTablerito + 1,
                kGrisVentana);
    Fondo->update();

    CalculaSentido();
    Superficie& s = Pic_Tablerito->Lienzo();
    // Each drawing starts from an unturned board, so the turns do not pile up: GiroColores = 3
    // means three quarter turns from the original.
    s.Copia(0, 0, kLadoTablerito, kLadoTablerito,
            SentidoJuego == SentidoDirecto ? Pic_TableDir : Pic_TableInv, 0, 0);
    for (Entero k = 0; k < GiroColores; ++k) s.GiraCuartoDeVuelta();
    Pic_Tablerito->Refresca();

    // Must run before the loop, which reads ColorJugador for the backgrounds.
    AsignaColores();
    // The text is yellow, except on a yellow background, where it would vanish; there it is blue.
    for (Entero j = 1; j <= 4; ++j)
        PonColores(Txt_Nombre[j], ColorJugador[j],
                   ColorJugador[j] == kAmarillo ? kAzul : kAmarillo);
}

void VentanaPersonal::DibujaPulsadorGirar(bool pulsado) {
    Superficie& s = Pic_PulGirar->Lienzo();
    // Both looks of the button are in the same sheet, each 23 high, released at row 76 and pressed
    // at row 100. The label drops one pixel, from 4 to 5, with the pressed one.
    s.Copia(0, 0, kAnchoPulsador, kAltoPulsador, HojaVario(), 0,
            pulsado ? kPulsadorPulsadoY : kPulsadorSueltoY);
    EscribeTextoRelieve(s, 9, pulsado ? 5 : 4, kTextoPulsador, true);
    Pic_PulGirar->Refresca();
}

// ---- Change handlers ----------------------------------------------------------------------------

void VentanaPersonal::RehaceControl(Entero j) {
    // Used when a network client touches a seat. It restores all four controls of the seat, so the
    // caller need not say which one was moved; seat 0 gets the warning alone.
    AvisoSoloAdministrador();
    if (j == 0) return;
    SelectorEstado[j]->PonValor(EstadoJugador[j]);
    SelectorControl[j]->PonValor(ControlJugador[j]);
    SelectorCaracter[j]->PonValor(CaracterJugador[j]);
    PotenNivel[j]->PonValor(NivelJugador[j]);
}

// The setting is flipped, not read from the control, so the two must agree beforehand. That is why
// a refused change writes the setting back with PonValor. Sound and network play are not refused
// to a client.
void VentanaPersonal::Buleano_Cambio(Entero k) {
    Buleano* b = Buleano_[k];
    switch (k) {
        case kBuleanoSonido:
            SonidoActivo = SonidoActivo ? Falso : Verdadero;
            break;
        case kBuleanoPausa:
            if (EsClienteEnRed()) {
                AvisoSoloAdministrador();
                b->PonValor(PausaJugadas != Falso);
                break;
            }
            PausaJugadas = PausaJugadas ? Falso : Verdadero;
            break;
        case kBuleanoTutor:
            // Refused in network play to administrator and client alike, unlike the pause, which
            // only the client may not change.
            if (JugarEnRed) {
                AvisaTutorEnRed();
                b->PonValor(TutorAutomatico != Falso);
                break;
            }
            TutorAutomatico = TutorAutomatico ? Falso : Verdadero;
            break;
        case kBuleanoRed:
            JugarEnRed = JugarEnRed ? Falso : Verdadero;
            // Network play changes more than its own area: seat 4 loses or regains character and
            // level, and address colours depend on the role, so everything is rebuilt.
            PreparaPanel();
            break;
        default:
            break;
    }
}

void VentanaPersonal::Potenciometro_Cambio(Entero k) {
    // The speed has no role check: a client may change it too.
    if (k == 1) VelocidadJuego = Potenciometro_[1]->Valor();
}

void VentanaPersonal::PotenNivel_Cambio(Entero j) {
    // The seat handlers share this pattern: a client's change is undone before any setting is
    // touched.
    if (EsClienteEnRed()) return RehaceControl(j);
    NivelJugador[j] = PotenNivel[j]->Valor();
}

void VentanaPersonal::Selector_Cambio(Entero k) {
    if (k == kSelectorSentido) {
        if (EsClienteEnRed()) {
            AvisoSoloAdministrador();
            Selector_[k]->PonValor(SentidoJuego);
            return;
        }
        SentidoJuego = Selector_[k]->Valor();
        DibujaTablerito();
    } else if (k == kSelectorModo) {
        ModoRed = Selector_[k]->Valor();
        PreparaPanel();
        // The rebuild hides this switch and shows it again, and a hidden widget loses the keyboard
        // focus, so it is given back.
        Selector_[k]->DaFoco();
    }
}

void VentanaPersonal::SelectorCaracter_Cambio(Entero j) {
    if (EsClienteEnRed()) return RehaceControl(j);
    CaracterJugador[j] = SelectorCaracter[j]->Valor();
}

void VentanaPersonal::SelectorControl_Cambio(Entero j) {
    if (EsClienteEnRed()) return RehaceControl(j);
    // ControlAdmitido can answer with a value other than the one chosen. The answer goes to the
    // switch and to the setting, so they stay equal.
    const Entero control = ControlAdmitido(j, SelectorControl[j]->Valor());
    SelectorControl[j]->PonValor(control);
    ControlJugador[j] = control;
    PreparaPanel();
}

void VentanaPersonal::SelectorEstado_Cambio(Entero j) {
    if (EsClienteEnRed()) return RehaceControl(j);
    const Entero estado = SelectorEstado[j]->Valor();
    // The administrator's seat 4 has to stay active during network play, so switching it off is
    // refused and the switch goes back.
    if (EsAdministradorEnRed() && j == 4 && estado != EstadoActivado) {
        AvisaAsientoAdministrador();
        SelectorEstado[j]->PonValor(EstadoActivado);
        return;
    }
    EstadoJugador[j] = estado;
    PreparaPanel();
}

void VentanaPersonal::Txt_Nombre_Change(Entero j) {
    QLineEdit* caja = Txt_Nombre[j];
    int cursor = 0;
    const std::string texto = TextoAdmisible(caja, cursor);
    // For an empty or all-blank text the search finds nothing, and min turns that result into the
    // full length.
    const size_t blancos = std::min(texto.find_first_not_of(' '), texto.size());
    // Makes up for leading blanks that the stored name does not keep, without going below 0. With
    // two blanks before "ana" and the caret at 3, it becomes 1, still after the first "a".
    cursor -= std::min<int>(cursor, static_cast<int>(blancos));
    NombreJugador[j] = CapitalizaNombre(texto);
    PonCajaFiltrada(caja, NombreJugador[j], cursor);
}

void VentanaPersonal::Txt_IPCliente_Change(Entero j) {
    int cursor = 0;
    const std::string texto = TextoAdmisible(Txt_IPCliente[j], cursor);
    // The setting is stored without blanks at the ends, while the box keeps them until the panel
    // is next drawn, so the text does not shift under the user while typing.
    DireccionIP[j] = SinBlancosExtremos(texto);
    PonCajaFiltrada(Txt_IPCliente[j], texto, cursor);
}

void VentanaPersonal::Txt_IPAdmin_Change() {
    int cursor = 0;
    const std::string texto = TextoAdmisible(Txt_IPAdmin, cursor);
    // Slot 4 is the administrator's address; slots 1 to 3 belong to the remote seats.
    DireccionIP[4] = SinBlancosExtremos(texto);
    PonCajaFiltrada(Txt_IPAdmin, texto, cursor);
}

// ---- Buttons ------------------------------------------------------------------------------------

void VentanaPersonal::Pic_PulGirar_MouseDown() {
    // Runs through 0, 1, 2, 3 and back to 0, as four quarter turns bring the board to where it
    // began.
    GiroColores = GiroColores >= 3 ? 0 : GiroColores + 1;
    DibujaPulsadorGirar(true);
    Servicios->Sonido(SonidoSincrono, SonidoAbajo);
    DibujaTablerito();
    // The shared speed is borrowed for the wait and restored right after it. Nothing may return
    // between the two assignments, or the player's speed would be lost.
    const Entero velocidad = VelocidadJuego;
    VelocidadJuego = kVelocidadMedia;
    Servicios->Espera(kEsperaPulsador);
    VelocidadJuego = velocidad;
    DibujaPulsadorGirar(false);
    Servicios->Sonido(SonidoSincrono, SonidoArriba);
}

void VentanaPersonal::Pic_BotAyuda_Click() {
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    AbreAyuda(TemaJugadores);
}

void VentanaPersonal::Pic_BotSalir_MouseDown() {
    // The changes are already in the shared settings, so a true answer leaves nothing to store
    // here.
    if (SalidaPersonal(copia_)) {
        Cierra();
        return;
    }
    // What the stopped exit put back shows at once.
    PreparaPanel();
}

// The window lives on the stack while exec() runs, so each opening takes a new copy of the
// settings and builds its controls afresh.
void AbrePersonal() {
    VentanaPersonal ventana;
    ventana.exec();
}
