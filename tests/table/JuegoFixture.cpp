/*
 * Drives the real table window through scripted games without a person at it. The game loop calls
 * the test services to let events run, and each such call processes Qt's events and then offers
 * the turn to the first scripted step, which can click, check or end the game. Messages, sounds
 * and waits are recorded instead of shown, played or slept. The fixture builds the window on a
 * temporary folder, and its helpers either set the engine's globals directly or send mouse and key
 * events. As that state is global, TearDown puts it back for the next test.
 */
#include "JuegoFixture.h"

#include <stdlib.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "base/Archivos.h"
#include "engine/Ajustes.h"
#include "engine/Azar.h"
#include "engine/Ejecucion.h"
#include "engine/EligeJugada.h"
#include "engine/EscenarioTablero.h"
#include "engine/EstadoRed.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "platform/Cursores.h"
#include "platform/TextoQt.h"
#include "table/Botonera.h"
#include "table/DibujoFichas.h"
#include "table/DibujoTablero.h"
#include "table/Dimensiones.h"
#include "table/Entrada.h"
#include "table/Grabadora.h"
#include "table/Laterales.h"
#include "table/Mesa.h"
#include "table/Paneles.h"
#include "table/Popup.h"

namespace juego {

namespace {
constexpr long kPasadasMaximas = 20000;
// TerminaPrograma is a plain function pointer and cannot carry the fixture, so the running test's
// list is reached through this pointer. It is null between tests.
std::vector<std::string>* cierresActivos = nullptr;
void (*terminaOriginal)() = nullptr;
// Records the request to end and returns, so the test process lives on. Code after a close
// therefore still runs, and a test must clear PartidaEnCurso itself to stop the game.
void RegistraCierre() {
    if (cierresActivos) cierresActivos->push_back("fin");
}
}  // namespace

// A message of type 1 is accepted without using up a scripted answer, so tests list answers for
// the real questions only.
bool ServiciosJuegoPrueba::Mensaje(const std::string& titulo, const std::string& texto,
                                   Entero lineas, Entero tipo, Entero tema) {
    mensajes.push_back({titulo, texto, lineas, tipo, tema});
    if (tipo == 1 || respuestas.empty()) return true;
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
}

void ServiciosJuegoPrueba::Sonido(Entero, Entero numero) { sonidos.push_back(numero); }

// No time passes: the wait is added to a simulated clock, and alEsperar lets a test act in the
// middle of it.
void ServiciosJuegoPrueba::Espera(Entero milisegundos) {
    esperas.push_back(milisegundos);
    reloj += milisegundos;
    if (alEsperar) alEsperar(milisegundos);
}

// The leading :: calls the free function; without it the name would find this method.
void ServiciosJuegoPrueba::PonCursor(const std::string& nombre) { ::PonCursor(mesa, nombre); }

void ServiciosJuegoPrueba::DejaCorrerEventos() {
    ++pasadas;
    QCoreApplication::processEvents();
    // A script that never meets its moment ends the game instead of hanging the test.
    if (pasadas > kPasadasMaximas) {
        if (PartidaEnCurso) ADD_FAILURE() << "the scripted steps never ran: " << pasos.size();
        PartidaEnCurso = Falso;
        return;
    }
    // While dentro is set it takes the place of the script, and the steps stay queued untouched.
    if (dentro) {
        dentro();
        return;
    }
    ++profundidad;
    if (!pasos.empty()) {
        // Taken off first, so that the pumps of whatever the step starts run the next steps.
        auto paso = std::move(pasos.front());
        pasos.pop_front();
        // A step returns false when its moment has not come. It goes back to the front and is
        // tried again at the next call, so steps never overtake each other.
        if (!paso()) pasos.push_front(std::move(paso));
    } else if (alAcabar) {
        // Reached at the first call after the script has run out. SetUp makes this end the game,
        // so a test need not do so in its last step.
        alAcabar();
    }
    --profundidad;
}

long ServiciosJuegoPrueba::Sonidos(Entero numero) const {
    long n = 0;
    for (Entero s : sonidos) n += s == numero;
    return n;
}

void MesaDeJuego::SetUp() {
    char plantilla[] = "/tmp/zuden-juego-XXXXXX";
    carpeta = mkdtemp(plantilla);
    carpetaAntes = Carpeta;
    PonCarpeta(carpeta.string());

    PreparaPartida();
    Servicios = &servicios;
    servicios.alAcabar = [] { PartidaEnCurso = Falso; };
    cierresActivos = &cierres;
    // Saved once for the whole test program, so a later SetUp cannot take the recording function
    // for the original.
    if (!terminaOriginal) terminaOriginal = TerminaPrograma;
    TerminaPrograma = RegistraCierre;

    // The layout is computed before the window is made, and the window is then sized with the same
    // 800x600.
    FijaDimensiones(800, 600);
    delete mesa;
    mesa = new VentanaMesa;
    mesa->CubrePantalla(800, 600);
    mesa->DimensionaCopias(800, 600);
    PreparaJuegoMesa(mesa);
    GanchosMesa = &mesaJugable;
    DibujaTablero();
    DibujaNombres();
    ColocaBotonera();
    mesa->show();
    // Handles the events of showing the window now, so that a test starts with them out of the
    // way.
    QCoreApplication::processEvents();
}

// The window goes first, while the services it uses still exist. The flags that follow are globals
// a test may leave set in mid-move, and would otherwise reach the next test.
void MesaDeJuego::TearDown() {
    delete mesa;
    mesa = nullptr;
    InstalaInterfacesPorDefecto();
    TerminaPrograma = terminaOriginal;
    cierresActivos = nullptr;
    Laterales = {};
    PartidaEnCurso = EsperandoTirada = EsperandoJugada = EsperandoMensajeRed = Falso;
    GrabadoraEncendida = MovimientoManual = ArrastrandoFicha = SinRecorrido = Falso;
    RetrocesoAuto = AvanceAuto = Falso;
    NuevaPartida = RestaurarAnterior = ReiniciarRed = Falso;
    JugarEnRed = Falso;
    ModoRed = ClienteRed;
    OpcionSenalada = OpcionElegida = 0;
    for (Entero& o : OpcionDisponible) o = Falso;
    CursorActual = 0;
    UltimoRatonX = 0;
    MensajeTurno.clear();
    BorraTiradasProgramadas();
    escenario::ReiniciaTablero();
    Carpeta = carpetaAntes;
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}

// Seat 1 is played by a person (control 1) and the others by the computer (control 2). Tests also
// call this half-way to imitate a new start before loading a saved game, so it sets up the state
// but leaves the window alone.
void MesaDeJuego::PreparaPartida() {
    escenario::ReiniciaTablero();
    NombreJugador[1] = "Alira";
    NombreJugador[2] = "Tobal";
    NombreJugador[3] = "Nelia";
    NombreJugador[4] = "Orso";
    ControlJugador[1] = 1;
    ControlJugador[2] = ControlJugador[3] = ControlJugador[4] = 2;
    NivelJugador[1] = NivelJugador[2] = NivelJugador[3] = NivelJugador[4] = 0;
    NumJugadores = 4;
    PausaJugadas = Verdadero;
    TutorAutomatico = Falso;
    PrimeraFicha = PrimeraNormaGeneral;
    SonidoActivo = Falso;
    GiroColores = 0;
    AsignaColores();
    PartidaEnCurso = EsperandoTirada = EsperandoJugada = EsperandoMensajeRed = Falso;
    NuevaTirada = Verdadero;
    Servicios = &servicios;
    GanchosMesa = &mesaJugable;
}

// Only sets the flags of a seat about to throw; the game loop is not run.
void MesaDeJuego::EnPausa(Entero jugador, Entero numero) {
    PartidaEnCurso = Verdadero;
    EsperandoTirada = Verdadero;
    EsperandoJugada = Falso;
    NuevaTirada = Verdadero;
    Turno = jugador;
    NumJugadas = numero;
    MensajeTurno.clear();
}

void MesaDeJuego::Juega(Entero jugador, Entero ficha, Entero destino, Entero tipo, bool inicio,
                        Entero dobles) {
    Turno = jugador;
    FichaJugada = ficha;
    // Piece 0 means a move without a piece, which has no origin. Otherwise the origin is where the
    // piece stands now, so calls must be made in playing order.
    CasillaOrigen = ficha ? Posicion[jugador][ficha] : 0;
    CasillaDestino = destino;
    TipoJugada = tipo;
    NuevaTirada = Bandera(inicio);
    NumDobles = dobles;
    Dado1 = 3;
    Dado2 = 0;
    PasosJugada = 3;
    IndiceValor = 0;
    // The move is recorded before it is applied, and the counter is raised last, so NumJugadas
    // ends as the number of the next move.
    GrabaJugada();
    AplicaJugada(EjecutaAdelante);
    ++NumJugadas;
}

void MesaDeJuego::CincoJugadas() {
    mesa->grabadora.Lis_Grabadora()->clear();
    mesa->grabadora.Lis_Grabadora()->addItem(QTextoDe("Principio de la partida"));
    // Numbering starts at 1, so the five moves leave NumJugadas at 6. Seat 1 moves twice, to 56
    // and then 59, which matches the 3 that Juega always sets as the throw.
    NumJugadas = 1;
    Juega(1, 1, 56, TipoCuentaTirada, true);
    Juega(4, 1, 5, TipoCuentaTirada, true);
    Juega(3, 1, 22, TipoCuentaTirada, true);
    Juega(1, 1, 59, TipoCuentaTirada, true);
    Juega(2, 1, 39, TipoCuentaTirada, true, 1);
}

void MesaDeJuego::AnotaPrimeraPausa(Entero& turno, Entero& numero) {
    // The caller's variables are captured by reference and written later, when the game loop runs
    // the step, so they must still exist then.
    servicios.pasos.push_back([&turno, &numero] {
        if (!EnPausaDeTirada()) return false;
        turno = Turno;
        numero = NumJugadas;
        PartidaEnCurso = Falso;
        return true;
    });
}

bool MesaDeJuego::EnPausaDeTirada() {
    // The flag alone is not enough: the prompt must also be on the line. The seat is checked
    // first, so TextoLanza is asked only about a valid one.
    return EsperandoTirada && EsAsiento(Turno) && MensajeTurno == TextoLanza(Turno);
}

QPoint MesaDeJuego::PuntoFicha(Entero jugador, Entero ficha) {
    CalculaPosicionFicha(Posicion[jugador][ficha], jugador, FichasEspera[jugador],
                         FichasCasa[jugador]);
    // The calculation leaves its result in the globals CentroX and CentroY, so they are read
    // before another call can change them.
    return {CentroX, CentroY};
}

QPoint MesaDeJuego::CentroCasilla(Entero casilla) {
    CalculaPosicionFicha(casilla, 1, 0, 0);
    return {CentroX, CentroY};
}

void MesaDeJuego::Clic(QPoint p, Qt::MouseButton boton) { QTest::mouseClick(mesa, boton, {}, p); }

void MesaDeJuego::Tecla(char c) { QTest::keyClick(mesa, c); }

void MesaDeJuego::Arrastra(QPoint desde, QPoint hasta) {
    QTest::mousePress(mesa, Qt::LeftButton, {}, desde);
    QTest::mouseMove(mesa, hasta);
    QTest::mouseRelease(mesa, Qt::LeftButton, {}, hasta);
}

void MesaDeJuego::ClicEn(QWidget* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }

void MesaDeJuego::MueveSobre(QWidget* w, QPoint p) {
    // Built and sent directly, so the widget has handled it on return and the cursor can be
    // checked at once. The point is in the widget's own coordinates.
    QMouseEvent evento(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(w, &evento);
}

std::string MesaDeJuego::CursorMesa() const { return CursorDe(mesa); }

std::vector<std::string> LineasGrabadora() {
    std::vector<std::string> lineas;
    if (!mesa) return lineas;
    for (int i = 0; i < mesa->grabadora.Lis_Grabadora()->count(); ++i)
        lineas.push_back(TextoDe(mesa->grabadora.Lis_Grabadora()->item(i)->text()));
    return lineas;
}

int LineaSeleccionada() {
    // -1 stands both for no window and for no line selected.
    if (!mesa) return -1;
    const auto items = mesa->grabadora.Lis_Grabadora()->selectedItems();
    return items.isEmpty() ? -1 : mesa->grabadora.Lis_Grabadora()->row(items.first());
}

}  // namespace juego
