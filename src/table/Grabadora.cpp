/*
 * Writes each move as one or two lines of a list widget and walks the board through the stored
 * moves from a small panel of drawn buttons. A press goes from Pic_Grabadora_MouseDown through the
 * hit test and BotonGrabadoraUsable to one handler, which undoes or executes records, changes
 * NumJugadas and selects the matching list line. Switching on copies NumJugadas and Turno into
 * UltimaJugadaGrabada and TurnoGrabado, the end of any forward walk. Moves are found again by the
 * number their line begins with, so LineasJugada and IndiceJugadaEnLista must keep the same
 * format.
 */
#include "table/Grabadora.h"

#include <QEvent>
#include <QListWidget>

#include "base/Texto.h"
#include "engine/Campos.h"
#include "engine/Ejecucion.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "platform/Cursores.h"
#include "platform/Formato.h"
#include "platform/TextoQt.h"
#include "table/Arrastre.h"
#include "table/DibujoFichas.h"
#include "table/Entrada.h"
#include "table/ListaDados.h"
#include "table/Mesa.h"
#include "table/Paneles.h"
#include "table/Popup.h"

Entero UltimaJugadaGrabada = 0;
Entero TurnoGrabado = 0;
Entero RetrocesoAuto = Falso;
Entero AvanceAuto = Falso;

namespace {

constexpr int kAltoBoton = 13;
constexpr int kDesplazaAbajo = 51;
// Index 0 is a filler, since buttons count from 1. The power button is drawn 42 wide but answers
// only over 38.
constexpr int kAnchoDibujo[7] = {0, 42, 21, 21, 21, 21, 21};
constexpr int kAnchoPulsar[7] = {0, 38, 21, 21, 21, 21, 21};
constexpr int kAnchoPuntero[7] = {0, 38, 21, 21, 21, 21, 25};
const char* const kAyudas[7] = {"",
                                " Encender/Apagar mando ",
                                " Retroceder 1 jugada ",
                                " Avanzar 1 jugada ",
                                " Retroceso automático ",
                                " Avance automático ",
                                " Restaurar partida "};
constexpr Entero kPasoAuto = 5;

bool Encendida() { return GrabadoraEncendida != Falso; }
bool Automatico() { return RetrocesoAuto || AvanceAuto; }

std::string Nombre(Entero jugador) {
    // A seat out of range gives an empty name instead of reading outside NombreJugador.
    return EsAsiento(jugador) ? NombreJugador[jugador] : std::string();
}

// The second line and the text of the first for a counting move, by its result.
void LineasCuenta(const Jugada& j, const std::string& nombre, const std::string& n,
                  std::string& texto, std::string& segunda) {
    texto = nombre + " cuenta " + n;
    // The text is already "cuenta n" here, and the cases where a piece leaves the box replace it.
    // An event without a case leaves the second line empty, so the move takes a single line in the
    // list.
    switch (j.Suceso) {
        case SucesoCaptura:
            segunda = "y come ficha";
            break;
        case SucesoAbreBarrera:
            segunda = "para abrir barrera";
            break;
        case SucesoSaleASalida:
            texto = nombre + " saca ficha";
            segunda = "a casilla de salida";
            break;
        case SucesoSaleAOtra:
            texto = nombre + " saca ficha";
            segunda = "contando " + n;
            break;
        case SucesoLlegaCasa:
            segunda = "y llega a casa";
            break;
        case SucesoSalidaObligatoria:
            texto = nombre + " saca ficha";
            segunda = "obligatoriamente";
            break;
        default:
            break;
    }
}

void PunteroMesa(std::string_view nombre) { PonCursor(mesa, nombre); }
// No window counts as the plain arrow, which also makes a press return at once.
bool PunteroMesaNormal() { return !mesa || CursorDe(mesa) == CursorFlecha; }

// The pointer over the move list, which the list's own widget reports to its viewport.
class FiltroLista : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::MouseMove) Lis_Grabadora_MouseMove();
        // The base class answers false, so the list still handles the move itself after the
        // handler has seen it.
        return QObject::eventFilter(objeto, evento);
    }
};

}  // namespace

std::vector<std::string> LineasJugada(Entero numero, const Jugada& j, Entero numDados) {
    const std::string nombre = Nombre(j.Jugador);
    const std::string n = Formato(j.Pasos, "#0");
    std::string texto, segunda;
    switch (j.Tipo) {
        case TipoNoPuede:
            texto = nombre + " no puede";
            segunda = "contar " + n;
            break;
        case TipoNoPuedeEnEspera:
            texto = nombre + " no puede";
            segunda = "sacar ficha";
            break;
        case TipoComida:
            texto = "Ficha de " + nombre;
            segunda = "a cuadro de espera";
            break;
        case TipoManual:
            texto = "Movimiento manual";
            break;
        case TipoSaleDoblePrimera:
            texto = nombre + " sale con";
            segunda = "dos fichas (1ra)";
            break;
        case TipoSaleDobleSegunda:
            texto = nombre + " sale con";
            segunda = "dos fichas (2da)";
            break;
        case TipoSaleContando:
            texto = nombre + " sale";
            segunda = "contando " + n;
            break;
        case TipoDevuelta:
            texto = "Ficha de " + nombre;
            segunda = std::string("eliminada (3 ") + (numDados == 1 ? "seises)" : "dobles)");
            break;
        default:
            LineasCuenta(j, nombre, n, texto, segunda);
            break;
    }
    // Move 7 begins "  7 ". The four blanks of the second line make its leading characters read as
    // 0, so a search for a move number cannot stop on it.
    std::vector<std::string> lineas{Formato(numero, "@@@") + " " + texto};
    if (!segunda.empty()) lineas.push_back("    " + segunda);
    return lineas;
}

int IndiceJugadaEnLista(const std::vector<std::string>& lineas, Entero numero) {
    size_t ancho = 3;
    for (size_t i = 0; i < lineas.size(); ++i) {
        const double valor = ValorNumerico(std::string_view(lineas[i]).substr(0, ancho));
        if (valor == numero) return static_cast<int>(i);
        // Read in three characters, "1000 ..." would give 100 and move 1000 would never be found.
        // Lines are in rising order, so meeting 999 is the signal to read four from the next line
        // on.
        if (valor == 999) ancho = 4;
    }
    // Row 0 is also the heading of the list, so 0 means either "the start of the game" or "not
    // found". Code that deletes from the result must rule it out first, as Restaura does.
    return 0;
}

int Grabadora::IndiceJugadaEnLista(Entero numero) const {
    // The leading :: reaches the free function, whose name the member hides.
    return ::IndiceJugadaEnLista(LineasDeLista(), numero);
}

Entero BotonGrabadoraEn(float x, float y, bool paraPuntero) {
    for (Entero b = 1; b <= 6; ++b) {
        const int ancho = paraPuntero ? kAnchoPuntero[b] : kAnchoPulsar[b];
        const float x0 = BotonGrabadoraX[b], y0 = BotonGrabadoraY[b];
        // Both edges count and the lowest button wins where two touch: (25, 30) lies on the right
        // edge of button 2 and the left edge of button 3, and gives 2.
        if (x >= x0 && x <= x0 + ancho && y >= y0 && y <= y0 + kAltoBoton) return b;
    }
    return 0;
}

bool BotonGrabadoraUsable(Entero boton) {
    const bool encendida = Encendida();
    switch (boton) {
        case BotonEncender:
            // The power button asks nothing about the recorder being on, because the same button
            // switches it off, even during an automatic walk.
            return EsperandoTirada != Falso;
        case BotonRetrocede:
            return encendida && NumJugadas >= 2 && !Automatico();
        case BotonAvanza:
            return encendida && NumJugadas < UltimaJugadaGrabada && !Automatico();
        case BotonRetrocesoAuto:
            // An automatic button is blocked by the opposite walk but not by its own; otherwise
            // the second press that stops the walk would never reach BucleAutomatico.
            return encendida && NumJugadas >= 2 && !AvanceAuto;
        case BotonAvanceAuto:
            return encendida && NumJugadas < UltimaJugadaGrabada && !RetrocesoAuto;
        case BotonRestaura:
            return encendida && NumJugadas != UltimaJugadaGrabada && !Automatico();
        default:
            return false;
    }
}

void Grabadora::Crea(VentanaMesa& ventana) {
    // These flags are globals that outlive a window, so a new one must clear what the last may
    // have left set.
    RetrocesoAuto = AvanceAuto = Falso;
    AreaDibujo* panel = AreaOculta(&ventana, 50, 75);
    panel->setFocusPolicy(Qt::NoFocus);
    panel_ = panel;
    QObject::connect(panel, &AreaDibujo::RatonMovido,
                     [this](int, int, double x, double y) { Pic_Grabadora_MouseMove(x, y); });
    QObject::connect(panel, &AreaDibujo::RatonPulsado,
                     [this](int, int, double x, double y) { Pic_Grabadora_MouseDown(x, y); });
    // Panel and list are children of the window, which deletes them. The members are QPointers and
    // turn null then, hence the null tests throughout the class.
    auto* lista = new QListWidget(&ventana);
    lista->hide();
    lista->setFocusPolicy(Qt::NoFocus);
    lista->setMouseTracking(true);
    // Without tracking, Qt reports moves only while a mouse button is held. The viewport needs its
    // own setting, as it is the widget that receives them.
    lista->viewport()->setMouseTracking(true);
    // The filter is a child of the list and is deleted with it.
    lista->viewport()->installEventFilter(new FiltroLista(lista));
    lista_ = lista;
}

void Grabadora::ApagaGrabadora() {
    if (!mesa || !panel_) return;
    // The top-left 50 by 75 of the sheet holds the whole panel with its buttons up, so one copy
    // resets the picture. GrabadoraEncendida is not touched.
    panel_->Lienzo().Copia(0, 0, 50, 75, mesa->Pic_BmpVario, 0, 0);
    panel_->Refresca();
}

void Grabadora::IniciaListaJugadas() {
    if (!lista_) return;
    lista_->clear();
    // The heading takes row 0, so every move line has an index above 0, which Restaura relies on
    // when it cuts the list.
    lista_->addItem(QTextoDe("Principio de la partida"));
}

void Grabadora::MuestraGrabadora(bool conPanel) {
    if (conPanel && panel_) panel_->show();
    if (lista_) lista_->show();
}

void Grabadora::OcultaGrabadora() {
    if (panel_) panel_->hide();
    if (lista_) lista_->hide();
}

std::vector<std::string> Grabadora::LineasDeLista() const {
    std::vector<std::string> lineas;
    if (lista_)
        for (int i = 0; i < lista_->count(); ++i)
            lineas.push_back(TextoDe(lista_->item(i)->text()));
    return lineas;
}

void Grabadora::SeleccionaLinea(int indice) {
    if (!lista_ || indice < 0 || indice >= lista_->count()) return;
    lista_->setCurrentRow(indice);
    lista_->item(indice)->setSelected(true);
    lista_->scrollToItem(lista_->item(indice));
}

void Grabadora::Deselecciona() {
    if (!lista_) return;
    lista_->clearSelection();
    lista_->setCurrentRow(-1);
}

void Grabadora::DibujaBoton(Entero boton, bool abajo) {
    if (!mesa || !panel_ || boton < 1 || boton > 6) return;
    const int x = BotonGrabadoraX[boton], y = BotonGrabadoraY[boton];
    // The place in the sheet equals the place in the panel, shifted for the down picture: button 3
    // pressed copies 21 by 13 from (76, 25) to (25, 25).
    panel_->Lienzo().Copia(x, y, kAnchoDibujo[boton], kAltoBoton, mesa->Pic_BmpVario,
                           x + (abajo ? kDesplazaAbajo : 0), y);
    panel_->Refresca();
}

// An automatic loop: steps while its flag stays set, the recorder stays on and the same game
// goes on; events run between the steps, so a second press of its button stops it.
void Grabadora::BucleAutomatico(Entero& bandera, Entero boton, bool atras) {
    // A second press arrives inside the first call, while the loop lets events run. It only clears
    // the flag and returns; the outer loop then sees it and ends.
    if (bandera) {
        bandera = Falso;
        return;
    }
    DibujaBoton(boton, true);
    Servicios->Sonido(SonidoSincrono, SonidoAbajo);
    bandera = Verdadero;
    // Events run between steps may start another game. Comparing this number keeps the loop from
    // stepping through the moves of that one.
    const unsigned long generacion = GeneracionPartida;
    while (bandera && Encendida() && GeneracionPartida == generacion &&
           (atras ? NumJugadas > 1 : NumJugadas < UltimaJugadaGrabada)) {
        if (atras)
            RetrocedeJugada();
        else
            AvanzaJugadaGrabadora();
        Servicios->Espera(kPasoAuto);
        Servicios->DejaCorrerEventos();
    }
    DibujaBoton(boton, false);
    Servicios->Sonido(SonidoSincrono, SonidoArriba);
    // A walk that ends at its limit still has the flag set. Left so, the next press would be taken
    // for a stop and the other buttons would remain blocked.
    bandera = Falso;
}

void Grabadora::Apaga() {
    PunteroMesa(CursorRelojArena);
    Servicios->Espera(10);
    // AvanzaJugadaGrabadora does nothing beyond LimiteJugadas(), so the loop tests the same limit;
    // without it the count would stand still and the loop would not end.
    while (NumJugadas < UltimaJugadaGrabada && NumJugadas <= LimiteJugadas())
        AvanzaJugadaGrabadora();
    // Each step changes Turno, so the saved seat is put back after the walk and before
    // CierraGrabadora shows the dice of that seat.
    Turno = TurnoGrabado;
    CierraGrabadora();
}

void Grabadora::Enciende() {
    if (MovimientoManual || ArrastrandoFicha) ApagaMovimientoManual();
    OcultaListaDados();
    BorraZonasDados();
    RefrescaMesa();
    // With fewer than two in NumJugadas there is nothing to step back to: the clean-up above has
    // run, but the recorder stays off.
    if (EsperandoTirada && NumJugadas > 1) AbreGrabadora();
}

void Grabadora::UnPaso(Entero boton, bool atras) {
    DibujaBoton(boton, true);
    Servicios->Sonido(SonidoSincrono, SonidoAbajo);
    if (atras) {
        // The lower bound is tested here; the upper one is inside AvanzaJugadaGrabadora.
        if (NumJugadas > 1) RetrocedeJugada();
    } else {
        AvanzaJugadaGrabadora();
    }
    DibujaBoton(boton, false);
    Servicios->Sonido(SonidoSincrono, SonidoArriba);
}

// Resumes the game from the start of the throw the shown position belongs to.
void Grabadora::Restaura() {
    DibujaBoton(BotonRestaura, true);
    PunteroMesa(CursorRelojArena);
    Servicios->Sonido(SonidoSincrono, SonidoAbajo);
    Servicios->Espera(8);
    VuelveAInicioTirada(false);
    SeleccionaJugadaActual();
    if (NumJugadas >= 1 && NumJugadas <= LimiteJugadas()) {
        // The record at NumJugadas is the first one being dropped, and it tells which seat held
        // the turn before it was played. NumJugadas may have changed in VuelveAInicioTirada, so it
        // is read only now.
        const Entero enTurno = Jugadas[NumJugadas].JugadorEnTurno;
        if (EsAsiento(enTurno)) Turno = enTurno;
    }
    const int desde = IndiceJugadaEnLista(NumJugadas);
    // Everything from the line of move NumJugadas to the end goes: with 5, moves 1 to 4 stay. An
    // index of 0 deletes nothing and so keeps the heading. takeItem hands the item over to the
    // caller, hence the delete.
    if (lista_ && desde > 0)
        while (lista_->count() > desde) delete lista_->takeItem(lista_->count() - 1);
    BorraZonasDados();
    MuestraUltimosDados(Turno);
    // Set before CierraGrabadora, which shows MensajeTurno. That method leaves NumJugadas alone,
    // so the position shown becomes the present.
    if (EsAsiento(Turno)) MensajeTurno = TextoLanza(Turno);
    DibujaBoton(BotonRestaura, false);
    Servicios->Sonido(SonidoSincrono, SonidoArriba);
    Servicios->Espera(8);
    CierraGrabadora();
}

void Grabadora::DescribeJugada(Entero n) {
    QListWidget* l = lista_;
    if (!l || n < 1 || n > LimiteJugadas()) return;
    for (const std::string& linea : LineasJugada(n, Jugadas[n], NumDados))
        l->addItem(QTextoDe(linea));
    // While a file loads, records are added in bulk and the scrolling for each one is skipped.
    if (!CargandoFichero) {
        // Selecting and then deselecting leaves no line highlighted; a highlight marks the
        // position only while the recorder is in use.
        SeleccionaLinea(l->count() - 1);
        Deselecciona();
        l->scrollToBottom();
    }
}

void Grabadora::AbreGrabadora() {
    DibujaBoton(BotonEncender, true);
    // NumJugadas is one past the last move on the board: with 8, the line of move 7 is selected.
    SeleccionaLinea(IndiceJugadaEnLista(static_cast<Entero>(NumJugadas - 1)));
    GrabadoraEncendida = Verdadero;
    UltimaJugadaGrabada = NumJugadas;
    TurnoGrabado = Turno;
    Servicios->Sonido(SonidoSincrono, SonidoAbajo);
}

void Grabadora::CierraGrabadora() {
    // Clearing this also ends an automatic walk, whose loop tests it. The board is not moved here,
    // so Apaga and Restaura settle NumJugadas and Turno beforehand.
    GrabadoraEncendida = Falso;
    Deselecciona();
    DibujaBoton(BotonEncender, false);
    Servicios->Sonido(SonidoSincrono, SonidoArriba);
    Servicios->Espera(10);
    PunteroMesa(CursorFlecha);
    MuestraTextoMensaje(MensajeTurno);
    MuestraUltimosDados(Turno);
}

void Grabadora::RetrocedeJugada() {
    // The selection moves only when a move was really undone.
    if (DeshaceJugada()) SeleccionaJugadaActual();
}

void Grabadora::SeleccionaJugadaActual() {
    SeleccionaLinea(IndiceJugadaEnLista(static_cast<Entero>(NumJugadas - 1)));
}

void Grabadora::AvanzaJugadaGrabadora() {
    if (NumJugadas >= UltimaJugadaGrabada || NumJugadas > LimiteJugadas()) return;
    EjecutaJugada(EjecutaAdelante);
    ++NumJugadas;
    // After the count goes up, the record at NumJugadas is the next move and names the seat to
    // play. At the present there is no such record: with UltimaJugadaGrabada 8, the step from 6 to
    // 7 reads record 7, the step from 7 to 8 takes TurnoGrabado.
    const Entero jugador =
        NumJugadas < UltimaJugadaGrabada ? Jugadas[NumJugadas].Jugador : TurnoGrabado;
    if (EsAsiento(jugador)) Turno = jugador;
    SeleccionaLinea(IndiceJugadaEnLista(static_cast<Entero>(NumJugadas - 1)));
}

void Grabadora::Pic_Grabadora_MouseMove(float x, float y) {
    UltimoRatonX = 999.0f;
    const Entero boton = BotonGrabadoraEn(x, y, true);
    const bool usable = boton != 0 && BotonGrabadoraUsable(boton);
    // The power button keeps its tooltip even when it cannot be used; the others show theirs only
    // when they can.
    const bool conAyuda = boton == BotonEncender || usable;
    const QString ayuda = conAyuda ? QTextoDe(W(kAyudas[boton])) : QString();
    if (usable) {
        // Only the plain arrow turns into the hand, so another pointer already set stays as it is
        // over a usable button.
        if (PunteroMesaNormal()) PunteroMesa(PunteroManoIndice);
    } else if (!PunteroMesaNormal()) {
        PunteroMesa(CursorFlecha);
    }
    if (panel_ && panel_->toolTip() != ayuda) panel_->setToolTip(ayuda);
    CursorActual = -1;
}

void Grabadora::Pic_Grabadora_MouseDown(float x, float y) {
    // An arrow means the last move found nothing usable under it, so the press is dropped before
    // the popup is touched.
    if (PunteroMesaNormal()) return;
    OcultaPopup();
    const Entero boton = BotonGrabadoraEn(x, y, false);
    // The pointer shows what was usable at the last move; the press asks again.
    if (!boton || !BotonGrabadoraUsable(boton)) return;
    switch (boton) {
        case BotonEncender:
            if (Encendida())
                Apaga();
            else
                Enciende();
            break;
        case BotonRetrocede:
            UnPaso(boton, true);
            break;
        case BotonAvanza:
            UnPaso(boton, false);
            break;
        case BotonRetrocesoAuto:
            // The flag goes by reference, so one loop serves both directions and a nested press
            // changes the same variable.
            BucleAutomatico(RetrocesoAuto, boton, true);
            break;
        case BotonAvanceAuto:
            BucleAutomatico(AvanceAuto, boton, false);
            break;
        case BotonRestaura:
            Restaura();
            break;
        default:
            break;
    }
}

void DescribeJugada(Entero n) {
    if (mesa) mesa->grabadora.DescribeJugada(n);
}

void SeleccionaJugadaActual() {
    if (mesa) mesa->grabadora.SeleccionaJugadaActual();
}
