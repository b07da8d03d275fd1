/*
 * Lets the user save, load or delete a game by name, in the mode held by ModoCargua. Each edit of
 * the name box, typed or copied from a list click, goes through Tex_CarGua_Change, which derives
 * nombreActual_ and enables or disables the mode's button. The click handlers trust that state and
 * act on nombreActual_, not on the box. ModoCargua must be set before the window is built, because
 * the title, the texts and the visible button are chosen then.
 */
#include "windows/Cargua.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/ModosMesa.h"
#include "engine/Sonidos.h"
#include "engine/TemasAyuda.h"
#include "platform/Ayuda.h"
#include "platform/Cursores.h"
#include "platform/Fuentes.h"
#include "platform/Superficie.h"
#include "platform/TextoQt.h"
#include "table/Dimensiones.h"
#include "table/Marcos.h"
#include "table/Mesa.h"
#include "table/Popup.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAncho = 400, kAlto = 285;
constexpr size_t kLargoNombre = 64;
constexpr size_t kLargoFicheroDisco = 255;
constexpr Entero kModoCargar = 1, kModoGuardar = 2, kModoBorrar = 3;

// Places of the controls: the prompt's bottom is where the rest hang from.
constexpr int kTituloX = 20, kTituloY = 25, kTituloAncho = 365, kTituloAlto = 15;
constexpr int kMensajeX = 20, kMensajeY = 54, kMensajeAncho = 365, kMensajeAlto = 50;
// This comes to 104, which puts the name box at 120, the list at 142, the action button at 164 and
// the lower buttons at 223.
constexpr int kBajoMensaje = kMensajeY + kMensajeAlto;
constexpr int kNombreX = 127, kNombreAncho = 115, kNombreAlto = 21;
constexpr int kListaAlto = 128;
constexpr int kAccionX = 250, kAyudaX = 15, kSalirX = 337;
// Cells of the button strip's second row.
constexpr int kHojaCargar = 98, kHojaGuardar = 147, kHojaBorrar = 196;

constexpr ColorWin kFondo = 0xC0C0C0;
constexpr ColorWin kColorTitulo = 0x800000;

// Indexed by ModoCargua, with an empty entry for 0. TituloVentana drops the first character, so
// each title must keep its leading blank.
const char* const kTitulos[] = {"", " Cargar una partida archivada", " Archivar la partida actual",
                                " Borrar una partida archivada"};
const char* const kIndicaciones[] = {
    "",
    " Indique el nombre de la partida que desea cargar y que se     va a convertir en la "
    "partida actual.",
    " Indique  el  nombre  con  el  que  desea  archivar  la  partida    actual.",
    " Indique el nombre de la partida archivada que desea borrar."};
const char* const kAvisoSobreescribir =
    "  Ya  existe  un  archivo  con  ese  nombre.   Pulse  el  botón        Guardar para "
    "sobreescribirlo  o  indique otro nombre para       archivar la partida actual.";

bool ModoValido(Entero modo) { return modo >= kModoCargar && modo <= kModoBorrar; }

// The text of a table for the mode, empty for a mode the window does not know.
std::string TextoModo(const char* const (&textos)[4]) {
    // The mode is checked before it serves as an index, so a value outside 1 to 3 gives an empty
    // text instead of a read past the table.
    return ModoValido(ModoCargua) ? W(textos[ModoCargua]) : std::string();
}

bool EsControl(unsigned char b) {
    // The five bytes Windows-1252 leaves undefined stand for the C1 controls of that number.
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Alphabetical order without regard to case; names equal but for case keep a fixed order.
bool AntesEnLista(const std::string& a, const std::string& b) {
    // Names that differ only in case fall back to the plain comparison; without it the sort would
    // treat them as equal and could leave them in either order.
    const std::string pa = Minusculas(a), pb = Minusculas(b);
    return pa != pb ? pa < pb : a < b;
}

// The file of that name in the working folder, when there is one (any case) that is a plain
// file.
std::optional<fs::path> FicheroDe(const std::string& nombre) {
    const fs::path ruta = RutaFichero(nombre);
    std::error_code ec;
    // The error-code form makes a failed disk query count as no file instead of throwing.
    if (ruta.empty() || !fs::is_regular_file(ruta, ec)) return std::nullopt;
    return ruta;
}

// The button handlers call this before they check whether the button is enabled, so a disabled
// button still sounds.
void Sonido() { Servicios->Sonido(SonidoSincrono, SonidoBoton); }

QLabel* Etiqueta(QWidget* padre, const std::string& texto, bool negrita, ColorWin color) {
    auto* l = new QLabel(padre);
    // Plain text keeps Qt from reading any character of the message as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(QFontDe(Fuente{"MS Sans Serif", 9.75, negrita, false}));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColorDe(color));
    l->setPalette(p);
    l->setText(QTextoDe(texto));
    return l;
}

// The window's title: the mode's title line without its leading blank.
std::string TituloVentana() {
    std::string t = TextoModo(kTitulos);
    return t.empty() ? t : t.substr(1);
}

}  // namespace

// The cut comes before the trim, so blanks at the front use up part of the 64: a text with 64
// leading blanks gives an empty name. For "  ana  " the first letter is at 2 and the last at 4, so
// 3 characters are kept.
std::string NombreDeTexto(const std::string& texto) {
    std::string nombre = texto.substr(0, kLargoNombre);
    const size_t inicio = nombre.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return nombre.substr(inicio, nombre.find_last_not_of(' ') - inicio + 1);
}

bool EsNombrePartida(const std::string& nombre) {
    if (nombre.empty() || nombre.front() == '.') return false;
    for (char c : nombre) {
        if (EsControl(static_cast<unsigned char>(c)) || c == '/' || c == '\\' || c == '*' ||
            c == '?')
            return false;
    }
    const std::string fichero = nombre + ExtensionGuardar;
    // The limit counts the UTF-8 bytes written to disk, where an accented letter takes two, not
    // the characters typed.
    return EsNombreFicheroSimple(fichero) && Utf8(fichero).size() <= kLargoFicheroDisco;
}

std::vector<std::string> EntradasLista(const std::vector<std::string>& ficheros) {
    std::vector<std::string> entradas;
    for (const std::string& f : ficheros) {
        // A name shorter than the ending would make the subtraction below wrap round, since sizes
        // are unsigned. The ending itself is not compared here: the caller must pass only names
        // that have it.
        if (f.size() < ExtensionGuardar.size()) continue;
        std::string nombre = f.substr(0, f.size() - ExtensionGuardar.size());
        // An entry put into the name box must name its own file again, not one cut or trimmed
        // to another saved game's name.
        if (EsNombrePartida(nombre) && NombreDeTexto(nombre) == nombre)
            entradas.push_back(std::move(nombre));
    }
    std::sort(entradas.begin(), entradas.end(), AntesEnLista);
    return entradas;
}

// Both the title and Form_Load read ModoCargua, so changing the mode afterwards would leave the
// window with the wrong texts and button.
VentanaCargua::VentanaCargua() : VentanaLateral(TituloVentana(), true) { Form_Load(); }

// Builds the controls first and connects them last, so that no handler can run before the buttons
// it works on exist.
void VentanaCargua::Form_Load() {
    if (mesa) ::PonCursor(mesa, CursorFlecha);
    Coloca(kAncho, kAlto);

    avisoDado_ = false;
    nombreActual_.clear();

    Superficie& s = Fondo->Lienzo();
    s.PonColorFondo(kFondo);
    s.Redimensiona(kAncho, kAlto);
    s.Borra();
    MarcoRealzado(s, kAncho, kAlto);

    Tex_Titulo = Etiqueta(this, TextoModo(kTitulos), true, kColorTitulo);
    Tex_Titulo->setGeometry(kTituloX, kTituloY, kTituloAncho, kTituloAlto);
    Tex_Mensaje = Etiqueta(this, TextoModo(kIndicaciones), false, kNegro);
    Tex_Mensaje->setGeometry(kMensajeX, kMensajeY, kMensajeAncho, kMensajeAlto);

    Tex_CarGua = new QLineEdit(this);
    Tex_CarGua->setFont(QFontDe(Fuente{"MS Sans Serif", 9.75, false, false}));
    Tex_CarGua->setGeometry(kNombreX, kBajoMensaje + 16, kNombreAncho, kNombreAlto);
    Lis_CarGua = new QListWidget(this);
    Lis_CarGua->setFont(Tex_CarGua->font());
    Lis_CarGua->setGeometry(kNombreX, kBajoMensaje + 16 + kNombreAlto + 1, kNombreAncho,
                            kListaAlto);
    RellenaLista();

    const int accionY = kBajoMensaje + 60, botonesY = kBajoMensaje + 119;
    // The three action buttons share one place; the loop below leaves visible just the one that
    // BotonModo returns, or none for an unknown mode.
    Pic_Cargar = BotonDeHoja(this, kAccionX, accionY, kHojaCargar, "Cargar");
    Pic_Guardar = BotonDeHoja(this, kAccionX, accionY, kHojaGuardar, "Guardar");
    Pic_Borrar = BotonDeHoja(this, kAccionX, accionY, kHojaBorrar, "Borrar");
    Pic_BotAyuda = BotonDeHoja(this, kAyudaX, botonesY, kHojaAyuda, "Ayuda");
    Pic_BotSalir = BotonDeHoja(this, kSalirX, botonesY, kHojaSalir, "Salir");

    // Only the mode's action button shows; all three start disabled.
    for (AreaDibujo* boton : {Pic_Cargar, Pic_Guardar, Pic_Borrar}) {
        boton->setVisible(boton == BotonModo());
        Habilita(boton, false);
    }
    // Puts the background beneath its sibling widgets, the controls made on the window itself.
    Fondo->lower();

    connect(Tex_CarGua, &QLineEdit::textChanged, this, [this] { Tex_CarGua_Change(); });
    // Qt reports Enter as a signal without a key, so the handler gets the code 13 it checks for.
    connect(Tex_CarGua, &QLineEdit::returnPressed, this, [this] { Tex_CarGua_KeyPress(13); });
    connect(Lis_CarGua, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Lis_CarGua_Click(Lis_CarGua->row(item)); });
    connect(Lis_CarGua, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Lis_CarGua_DblClick(Lis_CarGua->row(item)); });
    connect(Pic_Cargar, &AreaDibujo::Pulsado, this, [this] { Pic_Cargar_Click(); });
    connect(Pic_Guardar, &AreaDibujo::Pulsado, this, [this] { Pic_Guardar_Click(); });
    connect(Pic_Borrar, &AreaDibujo::Pulsado, this, [this] { Pic_Borrar_Click(); });
    connect(Pic_BotAyuda, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotAyuda_MouseDown(); });
    connect(Pic_BotSalir, &AreaDibujo::RatonPulsado, this, [this] { Pic_BotSalir_MouseDown(); });
}

void VentanaCargua::Form_Activate() { Tex_CarGua->setFocus(Qt::OtherFocusReason); }

// Fil_CarGua keeps the files as found, while the visible list is filtered and sorted. A row number
// of one is therefore no index into the other.
void VentanaCargua::RellenaLista() {
    Fil_CarGua = ListaFicheros(ExtensionGuardar);
    Lis_CarGua->clear();
    for (const std::string& entrada : EntradasLista(Fil_CarGua))
        Lis_CarGua->addItem(QTextoDe(entrada));
}

// Saving needs only a valid name, whether or not the file exists, and any edit withdraws the
// overwrite warning and restores the prompt. Loading and deleting need a file that can be opened.
void VentanaCargua::Tex_CarGua_Change() {
    nombreActual_ = NombreDeTexto(TextoDe(Tex_CarGua->text()));
    if (ModoCargua == kModoGuardar) {
        avisoDado_ = false;
        Tex_Mensaje->setText(QTextoDe(TextoModo(kIndicaciones)));
        Habilita(Pic_Guardar, EsNombrePartida(nombreActual_));
    } else if (AreaDibujo* boton = BotonModo()) {
        Habilita(boton, FicheroActual().has_value());
    }
}

// In delete mode Enter reaches the save handler, whose button is not enabled in that mode, so it
// only sounds. Deleting takes a click on its own button.
void VentanaCargua::Tex_CarGua_KeyPress(int codigo) {
    if (codigo != 13) return;
    if (ModoCargua == kModoCargar)
        Pic_Cargar_Click();
    else
        Pic_Guardar_Click();
}

void VentanaCargua::Lis_CarGua_Click(int fila) {
    QListWidgetItem* item = Lis_CarGua->item(fila);
    // The same text again is no edit: it must not withdraw a warning already given.
    if (!item || item->text() == Tex_CarGua->text()) return;
    // Setting the text fires textChanged, and that updates nombreActual_ and the button; nothing
    // more is needed here.
    Tex_CarGua->setText(item->text());
}

// Selects the row, then loads or saves at once. When the warning is already up a double click does
// not save, so overwriting takes the button or Enter. In delete mode it only selects.
void VentanaCargua::Lis_CarGua_DblClick(int fila) {
    Lis_CarGua_Click(fila);
    if (ModoCargua == kModoCargar)
        Pic_Cargar_Click();
    else if (ModoCargua == kModoGuardar && !avisoDado_)
        Pic_Guardar_Click();
}

void VentanaCargua::Pic_Cargar_Click() {
    Sonido();
    if (!Habilitado(Pic_Cargar)) return;
    // The ".DEN" name reaches the file of any case, but where two saved games differ only in
    // case it may reach the other one: then the file the enable check found is named itself.
    std::string nombre = nombreActual_ + ExtensionCargar;
    const auto fichero = FicheroActual();
    if (fichero && RutaFichero(nombre) != RutaFichero(*fichero)) nombre = *fichero;
    // The flag is up only while CargaPartida runs, and is lowered before ExisteFichero is looked
    // at.
    CargandoFichero = Verdadero;
    CargaPartida(nombre);
    CargandoFichero = Falso;
    // The window closes only when ExisteFichero is true after the load; otherwise it stays open
    // for another name.
    if (ExisteFichero) Cierra();
}

void VentanaCargua::Pic_Guardar_Click() {
    Sonido();
    if (!Habilitado(Pic_Guardar)) return;
    GuardaPartida();
    // Here ExisteFichero has the reverse sense to the load: false means saved, so the window may
    // close.
    if (!ExisteFichero) Cierra();
}

// ExisteFichero starts true, meaning not saved, and turns false only after a successful write, so
// each early return keeps the window open.
void VentanaCargua::GuardaPartida() {
    // A name the window would never enable is never written either.
    ExisteFichero = Verdadero;
    if (!EsNombrePartida(nombreActual_)) return;
    const std::string nombre = nombreActual_ + ExtensionGuardar;
    // Overwriting takes two calls. For an existing "ana" the first shows the warning and returns;
    // the second finds avisoDado_ set and writes. Editing the name in between clears the flag and
    // the warning starts over.
    if (FicheroDe(nombre) && !avisoDado_) {
        Tex_Mensaje->setText(QTextoDe(W(kAvisoSobreescribir)));
        avisoDado_ = true;
        return;
    }
    if (GuardaFichero(nombre)) {
        ExisteFichero = Falso;
        return;
    }
    // Not saved: the window stays open (ExisteFichero stays true) and says so; the writer
    // leaves any earlier file of the name as it was.
    Servicios->Mensaje(W("Error al archivar la partida"),
                       W("No se ha podido archivar la partida actual con el nombre ") +
                           nombreActual_ +
                           W(".  Compruebe  que  la  carpeta  de  trabajo  admite  escritura  y "
                             " que  queda  espacio  en  el  disco, o indique otro nombre."),
                       5, 1, TemaPartidasGuardadas);
}

void VentanaCargua::Pic_Borrar_Click() {
    Sonido();
    if (!Habilitado(Pic_Borrar) || nombreActual_.empty()) return;
    // Exactly the file the enable check found, by its own name.
    const auto fichero = FicheroActual();
    // If the file has gone or cannot be deleted, the list and the name stay as they were.
    if (!fichero || !BorraFichero(*fichero)) return;
    RellenaLista();
    // Emptying the box runs Tex_CarGua_Change, which clears the current name and disables the
    // button again.
    Tex_CarGua->clear();
}

void VentanaCargua::Pic_BotAyuda_MouseDown() {
    Sonido();
    AbreAyuda(TemaPartidasGuardadas);
}

void VentanaCargua::Pic_BotSalir_MouseDown() {
    Sonido();
    Cierra();
}

// The cursor is the only record of the enabled state. Habilita sets it and this reads it back, so
// giving a button any other cursor disables it.
bool VentanaCargua::Habilitado(const AreaDibujo* boton) {
    return boton && CursorDe(boton) == PunteroManoIndice;
}

// Null for an unknown mode; Tex_CarGua_Change tests for that, and Form_Load then hides all three
// buttons.
AreaDibujo* VentanaCargua::BotonModo() const {
    switch (ModoCargua) {
        case kModoCargar:
            return Pic_Cargar;
        case kModoGuardar:
            return Pic_Guardar;
        case kModoBorrar:
            return Pic_Borrar;
        default:
            return nullptr;
    }
}

void VentanaCargua::Habilita(AreaDibujo* boton, bool habilitado) {
    ::PonCursor(boton, habilitado ? PunteroManoIndice : CursorProhibido);
}

// Opening the file for a moment rules out one that exists but cannot be read. The name returned
// comes from the path found, so its case may differ from what was typed.
std::optional<std::string> VentanaCargua::FicheroActual() const {
    if (!EsNombrePartida(nombreActual_)) return std::nullopt;
    const auto ruta = FicheroDe(nombreActual_ + ExtensionGuardar);
    if (!ruta || !std::ifstream(*ruta)) return std::nullopt;
    return W(ruta->filename().string());
}

void VentanaCargua::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Form_Activate();
}

void AbreCargua() {
    VentanaCargua ventana;
    ventana.exec();
}
