#include "table/Botonera.h"

#include <cstdio>
#include <cstdlib>

#include "base/Archivos.h"
#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/CambioReglas.h"
#include "engine/Ejecucion.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/NuevaPartida.h"
#include "engine/Partida.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "platform/Ayuda.h"
#include "platform/Cursores.h"
#include "platform/TextoQt.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Grabadora.h"
#include "table/Laterales.h"
#include "table/Mesa.h"
#include "table/Popup.h"
#include "table/Senalar.h"

Entero NuevaPartida = Falso;
Entero RestaurarAnterior = Falso;
Entero ReiniciarRed = Falso;

namespace {

constexpr int kLadoBoton = 48;
constexpr int kAnchoBarra = 141;
constexpr Entero kEsperaTutor = 420;

const char* const kAyudas[10] = {"",
                                 "Comenzar nueva partida",
                                 "Personalizar la aplicación",
                                 "Normas de juego",
                                 "Tutor de juego",
                                 "Estadísticas",
                                 "Histórico de partidas",
                                 "Ayuda e información",
                                 "Salir del programa",
                                 "Enviar mensaje"};

void Termina() {
    std::fflush(nullptr);
    // The turn loop may be waiting several calls down: the process ends here, with the state
    // already written, rather than unwinding them.
    std::_Exit(0);
}

bool EsPersonaEnTurno() { return EsAsiento(Turno) && ControlJugador[Turno] == ControlPersona; }

// The side window behind a button, empty for the buttons that open none.
const std::function<void()>* VentanaDeBoton(Entero indice) {
    switch (indice) {
        case BotonPersonal:
            return &Laterales.AbrePersonal;
        case BotonNormas:
            return &Laterales.AbreNormas;
        case BotonEstadis:
            return &Laterales.AbreEstadis;
        case BotonHistoric:
            return &Laterales.AbreHistoric;
        case BotonMensaRed:
            return &Laterales.AbreMensaRed;
        default:
            return nullptr;
    }
}

bool ReglaDeshabilita(Entero indice) {
    switch (indice) {
        case BotonNueva:
            return GrabadoraEncendida;
        case BotonPersonal:
            // Usable while the connection phase waits: it is the way out of a wait for
            // players that never come (a phase it restarts takes the waiting one's place).
            return GrabadoraEncendida || EsperandoJugada;
        case BotonNormas:
            return GrabadoraEncendida || EsperandoConexiones;
        case BotonTutor:
            return !(EsPersonaEnTurno() && EsperandoJugada);
        case BotonEstadis:
            return NumJugadas == 0 || !EsPersonaEnTurno();
        case BotonSalir:
            return PartidaEnCurso && !EsperandoTirada && !EsperandoJugada && !EsperandoMensajeRed;
        default:
            return false;
    }
}

void Avisa(const char* titulo, const char* texto, Entero lineas, Entero tema) {
    Servicios->Mensaje(W(titulo), W(texto), lineas, 1, tema);
}

// Button 1. False when the press ends at once (a client may not start a game).
bool ComienzaPartida() {
    if (JugarEnRed && ModoRed == ClienteRed) {
        Avisa("Partida en red",
              "Cuando se juega una partida en red en modo  Cliente  no  se puede comenzar una "
              "nueva partida, ya que esta posibilidad sólo la tiene el Administrador de la misma.",
              3, TemaAvisosRed);
        return false;
    }
    bool respuesta = true;
    if (PartidaEnCurso)
        respuesta = Servicios->Mensaje(W("Abandonar la partida en curso"),
                                       W("¿Desea  abandonar   la   partida  que   está  jugando  "
                                         "para comenzar una nueva partida?"),
                                       2, 2, 0);
    if (respuesta) {
        if (JugarEnRed) Red->EnviaNuevaPartida();
        EmpiezaPartida();
    }
    return true;
}

// A new game asked for by the windows. In network play the clients start theirs on the
// administrator's 08, which must come after the settings that made it necessary, and only
// once: `avisados` when the window's own exit has sent both. A client never starts one by
// itself.
void EmpiezaPartidaPedida(bool avisados) {
    if (JugarEnRed && ModoRed == ClienteRed) return;
    if (JugarEnRed && !avisados) {
        Red->EnviaConfiguracion();
        Red->EnviaNuevaPartida();
    }
    EmpiezaPartida();
}

// Button 4. False when the press ends at once (no tutor in network play).
bool SenalaTutor() {
    if (JugarEnRed) {
        Avisa("Partida en red",
              "Cuando se juega una partida en red no puede utilizar el Tutor de Juego ninguno "
              "de los jugadores.",
              2, TemaAvisosRed);
        return false;
    }
    Servicios->Espera(kEsperaTutor);
    SenalaJugada(JugadaElegida.CasillaOrigen, SenalaConTutor);
    return true;
}

}  // namespace

// Button 8: returns only when the program goes on.
void Sal() {
    if (GrabadoraEncendida) {
        Avisa("Salir del programa",
              "Tiene que apagar la Grabadora de jugadas antes de poder abandonar el programa.", 2,
              TemaSalirGrabadora);
        return;
    }
    CierraAyudas();
    bool respuesta = true;
    if (PartidaEnCurso) {
        if (JugarEnRed)
            respuesta = Servicios->Mensaje(W("Salir del programa"),
                                           W("¿Desea salir del programa y abandonar la partida "
                                             "en red?"),
                                           1, 2, TemaAvisosRed);
        else
            respuesta = Servicios->Mensaje(W("Posponer la partida en curso"),
                                           W("¿Desea  abandonar  el  programa  para  continuar  "
                                             "en  otro momento la partida que está jugando?"),
                                           2, 2, 0);
    }
    if (!respuesta) return;
    if (!JugarEnRed) {
        RebobinaTirada();
        SeleccionaJugadaActual();
        // The throw is made again at the next start, under the options the user left.
        AplicaReglasPendientes();
        GuardaConfiguracion();
    }
    if (Laterales.CierraRed) Laterales.CierraRed();
    BorraFichero(FicheroAntesDeRed);
    if (mesa) mesa->hide();
    TerminaPrograma();
}

namespace {

// Step 6 of a press: what the windows opened by the command asked for. Each request is taken
// and cleared before it is acted on, so a press nested in the game it starts cannot make this
// one act on it again. `clientesAvisados`: the window has told the clients of the new game.
void ActuaPeticiones(bool clientesAvisados = false) {
    const bool restaurar = RestaurarAnterior, reiniciar = ReiniciarRed, nueva = NuevaPartida;
    RestaurarAnterior = ReiniciarRed = NuevaPartida = Falso;
    if (restaurar) {
        RestauraAntesDeRed();
        return;
    }
    const bool enCurso = PartidaEnCurso;
    bool pedida = nueva;
    if (reiniciar && Laterales.IniciaRed) {
        // The connection phase decides whether a new game follows it: the request is read
        // when it has returned.
        Laterales.IniciaRed();
        pedida = NuevaPartida;
        NuevaPartida = Falso;
    }
    if (enCurso && pedida) EmpiezaPartidaPedida(clientesAvisados && !reiniciar);
}

void DibujaBarra(AreaDibujo* barra) {
    Superficie& s = barra->Lienzo();
    const int W = s.Ancho(), H = s.Alto();
    s.Borra();
    s.Caja(0, 0, W - 1, H - 1, kMarcoOscuro);
    s.Linea(0, 0, W, 0, kMarcoClaro);
    s.Linea(0, 0, 0, H, kMarcoClaro);
    barra->update();
}

int Rint(double v) { return static_cast<int>(RedondeaPar(v)); }

}  // namespace

void (*TerminaPrograma)() = Termina;

DisposicionBotonera CalculaBotonera(int anchoPantalla, int altoPantalla, int ladoTablero,
                                    bool enRed) {
    const double A = anchoPantalla, B = ladoTablero;
    DisposicionBotonera d{};
    d.barraIzq = Rint((A - B - kAnchoBarra) / 2 + B);
    d.barraArriba = 10;
    d.barraAncho = kAnchoBarra;
    d.barraAlto = enRed ? 300 : 242;
    d.grabadoraIzq = Rint((A - B - 50) / 2 + B);
    d.grabadoraArriba = d.barraAlto + d.barraArriba + 14;
    d.listaIzq = Rint((A - B - 194) / 2 + B);
    d.listaArriba = enRed ? d.grabadoraArriba : 75 + d.grabadoraArriba + 6;
    d.listaAncho = 194;
    d.listaAlto = altoPantalla - d.listaArriba - 5;
    return d;
}

void Botonera::Crea(VentanaMesa& ventana) {
    barra_ = AreaOculta(&ventana, kAnchoBarra, 242, kRellenoPlaca);
    barra_->setFocusPolicy(Qt::NoFocus);
    for (Entero k = 1; k <= 9; ++k) {
        auto* boton = new AreaDibujo(barra_);
        boton->setFocusPolicy(Qt::NoFocus);
        boton->resize(kLadoBoton, kLadoBoton);
        boton->setToolTip(QTextoDe(W(kAyudas[k])));
        PonCursor(boton, PunteroManoIndice);
        botones_[k] = boton;
        QObject::connect(boton, &AreaDibujo::RatonMovido,
                         [this, k](int, int, double, double) { Pic_Boton_MouseMove(k); });
        QObject::connect(boton, &AreaDibujo::RatonPulsado,
                         [this, k](int, int, double, double) { Pic_Boton_MouseDown(k); });
    }
    QObject::connect(barra_, &AreaDibujo::RatonMovido,
                     [this](int, int, double, double) { Pic_Botonera_MouseMove(); });
}

AreaDibujo* Botonera::Pic_Boton(Entero k) const { return k >= 1 && k <= 9 ? botones_[k] : nullptr; }

void Botonera::ColocaBotonera() {
    if (!mesa || !barra_) return;
    const DisposicionBotonera d =
        CalculaBotonera(AnchoPantalla, AltoPantalla, LadoTablero, JugarEnRed != Falso);
    AreaDibujo* barra = barra_;
    barra->setGeometry(d.barraIzq, d.barraArriba, d.barraAncho, d.barraAlto);
    DibujaBarra(barra);
    for (Entero k = 1; k <= 9; ++k) {
        AreaDibujo* boton = botones_[k];
        if (!boton) continue;
        boton->setGeometry(BotonX[k], BotonY[k], kLadoBoton, kLadoBoton);
        boton->Lienzo().Copia(0, 0, kLadoBoton, kLadoBoton, mesa->Pic_BmpBoton, (k - 1) * 49, 0);
        boton->setVisible(k != BotonMensaRed || JugarEnRed);
        boton->update();
    }
    if (!JugarEnRed) mesa->paneles.OcultaPanelTurno();
    barra->show();

    AreaDibujo* panel = mesa->grabadora.Pic_Grabadora();
    panel->setGeometry(d.grabadoraIzq, d.grabadoraArriba, 50, 75);
    panel->Lienzo().Copia(0, 0, 50, 75, mesa->Pic_BmpVario, 0, 0);
    panel->update();
    mesa->grabadora.Lis_Grabadora()->setGeometry(d.listaIzq, d.listaArriba, d.listaAncho,
                                                 d.listaAlto);
}

bool BotonDeshabilitado(Entero indice) {
    const std::function<void()>* ventana = VentanaDeBoton(indice);
    if (ventana && !*ventana) return true;
    return ReglaDeshabilita(indice);
}

void Botonera::Pic_Boton_MouseMove(Entero indice) {
    UltimoRatonX = 999.0f;
    AreaDibujo* boton = Pic_Boton(indice);
    if (!boton) return;
    const bool prohibido = CursorDe(boton) == CursorProhibido;
    const bool deshabilitado = BotonDeshabilitado(indice);
    if (prohibido && !deshabilitado) PonCursor(boton, PunteroManoIndice);
    if (!prohibido && deshabilitado) PonCursor(boton, CursorProhibido);
}

void Botonera::Pic_Botonera_MouseMove() {
    UltimoRatonX = 999.0f;
    PonCursor(mesa, CursorFlecha);
}

void AbrePersonalYActua() {
    if (!Laterales.AbrePersonal) return;
    OcultaPopup();
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    NuevaPartida = RestaurarAnterior = ReiniciarRed = Falso;
    Laterales.AbrePersonal();
    ActuaPeticiones();
}

void Botonera::Pic_Boton_MouseDown(Entero indice) {
    if (indice < 1 || indice > 9) return;
    OcultaPopup();
    if (Pic_Boton(indice) && CursorDe(Pic_Boton(indice)) == CursorProhibido) return;
    // The pointer may be older than the state: the rule is asked again.
    if (BotonDeshabilitado(indice)) return;
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    NuevaPartida = RestaurarAnterior = ReiniciarRed = Falso;

    switch (indice) {
        case BotonNueva:
            if (!ComienzaPartida()) return;
            break;
        case BotonTutor:
            if (!SenalaTutor()) return;
            break;
        case BotonAyuda:
            AbreAyudaInicio();
            break;
        case BotonSalir:
            Sal();
            break;
        default:
            if (const auto* ventana = VentanaDeBoton(indice); ventana && *ventana) (*ventana)();
            break;
    }
    // The rule window's exit sends the changed settings and the new game itself.
    ActuaPeticiones(indice == BotonNormas);
}

void Botonera::PonCursorBoton(Entero indice, std::string_view nombre) {
    if (AreaDibujo* boton = Pic_Boton(indice)) PonCursor(boton, nombre);
}

void ColocaBotonera() {
    if (mesa) mesa->botonera.ColocaBotonera();
}

void Pic_Boton_MouseDown(Entero indice) {
    if (mesa) mesa->botonera.Pic_Boton_MouseDown(indice);
}
