// One machine of a network game for the end-to-end tests and the network benchmark: the
// real program's start-up, table, sockets and connection phase in a process of its own
// with its own working folder, where the user is a script:
//   - every message window is answered at once, Aceptar unless --responde "Título=0";
//   - in the players-and-settings window (its own opening and exit, without its widgets)
//     the user types the settings of --rol and the seat options below and switches network
//     play on;
//   - the person at this machine (a client's own seat) takes the suggested move;
//   - the administrator starts the game with the new-game button once connected;
//   - from move N of a game on, --cambia N:WHAT opens the rule-options window with button 3
//     and operates one control (fichas, dados, modo, barrera), then its exit button;
//   - from move N on, --chat N:K opens the chat window with button 9 and sends K messages;
//     a chat window open by itself is read and closed after a moment.
// It writes one line per event to stdout: the messages shown, every recorded move with its
// result code, the forced-move bookkeeping and the position in the administrator's numbering,
// every move sent and every move received, and the state at the end.
//
//   zuden_nodo_red --carpeta DIR --rol admin|cliente [--remotos 1:IP,2:IP] [--admin IP]
//                  [--responde "Título=0"]... [--pausa-persona MS] [--piensa-desde N]
//                  [--nivel N] [--cambia N:WHAT] [--partidas N] [--chat N:K]
//   --partidas N: done once the N-th game started here has been played and is over
//   (without it, once any game has been played and is over).
//   zuden_nodo_red --elige-puerto        prints a free TCP port of 127.0.0.1
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Campos.h"
#include "engine/EligeJugada.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/Invariantes.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "network/ChatRed.h"
#include "network/RedReal.h"
#include "network/Traduccion.h"
#include "platform/Buleano.h"
#include "platform/Recursos.h"
#include "platform/Selector.h"
#include "table/Botonera.h"
#include "table/Entrada.h"
#include "table/Inicio.h"
#include "table/Laterales.h"
#include "table/Mensajes.h"
#include "table/MesaJugable.h"
#include "windows/MensaRed.h"
#include "windows/Normas.h"
#include "windows/ReglasPersonal.h"

namespace {

struct Opciones {
    std::string carpeta;
    bool administrador = false;
    std::map<int, std::string> remotos;  // seat -> address (administrator)
    std::string direccionAdministrador = "127.0.0.1";
    std::map<std::string, bool> respuestas;  // message title (UTF-8) -> answer
    int pausaPersona = 0;
    int piensaDesde = 0;  // from this move on the person never chooses (0: always does)
    int nivel = 10;
    int cambiaDesde = 0;  // the move from which the rule change is made (0: none)
    std::string cambio;   // which control: fichas, dados, modo, barrera
    int partidas = 0;
    int chatDesde = 0;  // the move from which the chat messages are sent (0: none)
    int chatMensajes = 0;
};

Opciones opciones;

long long Ahora() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Escribe(const std::string& linea) {
    std::fputs(linea.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool EnRedCliente() { return JugarEnRed && ModoRed == ClienteRed && GiroRed >= 1 && GiroRed <= 3; }

Entero AsientoComun(Entero local) {
    if (!EnRedCliente()) return local;
    for (Entero p = 1; p <= 4; ++p)
        if (AsientoLocal(p) == local) return p;
    return 0;
}

Entero CasillaComun(Entero casilla) { return EnRedCliente() ? ConvierteCasilla(casilla) : casilla; }

// The position in the administrator's numbering: every machine of one game writes the same.
std::string Posicion() {
    std::string t =
        "turno=" + std::to_string(AsientoComun(Turno)) + " dobles=" + std::to_string(NumDobles);
    for (Entero p = 1; p <= 4; ++p) {
        const Entero l = EnRedCliente() ? AsientoLocal(p) : p;
        t += " j" + std::to_string(p) + "=" + std::to_string(FichasEspera[l]) + "/" +
             std::to_string(FichasCasa[l]) + ":";
        for (Entero f = 1; f <= NumFichas; ++f)
            t += std::to_string(CasillaComun(::Posicion[l][f])) + (f < NumFichas ? "," : "");
    }
    return t;
}

// What decides how the moves of a throw are recorded and what follows them: every machine
// keeps it as the machine that chose the move.
std::string Cuentas() {
    return "dosfichas=" + std::to_string(SalidaDosFichas) +
           " obligatoria=" + std::to_string(SacarObligatorio ? 1 : 0) +
           " barrera=" + std::to_string(AbrirBarrera ? 1 : 0) +
           " valores=" + std::to_string(NumValores) + "/" + std::to_string(ValoresUsados);
}

// The games started here, and the moves recorded since the latest one started.
int comienzos = 0;
int jugadasDesdeComienzo = 0;

// The options that lay out a game as this machine has them, written whenever they change.
void EscribeReglas() {
    static std::string escritas;
    const std::string r = "REGLAS fichas=" + std::to_string(NumFichas) +
                          " dados=" + std::to_string(NumDados) +
                          " modo=" + std::to_string(ModoJuego) +
                          " barrera=" + std::to_string(BarreraEnSeguro ? 1 : 0);
    if (r == escritas) return;
    escritas = r;
    Escribe(r);
}

class ServiciosGuion : public ServiciosVentana {
  public:
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override {
        (void)lineas;
        (void)tema;
        const std::string t = Utf8(titulo);
        std::string sinSaltos = Utf8(texto);
        for (char& c : sinSaltos)
            if (c == '\r' || c == '\n') c = ' ';
        Escribe("MENSAJE " + t + "|" + sinSaltos);
        if (t == "Comienza la Partida") {
            ++comienzos;
            jugadasDesdeComienzo = 0;
            EscribeReglas();
        }
        bool respuesta = true;
        if (tipo != 1) {
            auto r = opciones.respuestas.find(t);
            if (r != opciones.respuestas.end()) respuesta = r->second;
        }
        RespuestaMensaje = respuesta;
        return respuesta;
    }
};

class MesaNodo : public MesaJugable {
  public:
    void DescribeJugada(Entero n) override {
        const long long t = Ahora();
        EscribeReglas();
        // A move is never played on a board that its settings do not describe.
        if (const std::string falta = CompruebaPosicion(); PartidaEnCurso && !falta.empty())
            Escribe("INCOHERENTE " + std::to_string(n) + " " + falta);
        if (JugarEnRed && n >= 0 && n < static_cast<Entero>(Jugadas.size())) {
            const Jugada& j = Jugadas[n];
            Escribe("JUGADA " + std::to_string(n) + " t=" + std::to_string(t) +
                    " tipo=" + std::to_string(j.Tipo) + " ficha=" + std::to_string(j.Ficha) +
                    " dados=" + std::to_string(j.Dado1) + "," + std::to_string(j.Dado2) +
                    " de=" + std::to_string(CasillaComun(j.CasillaOrigen)) +
                    " a=" + std::to_string(CasillaComun(j.CasillaDestino)) +
                    " suceso=" + std::to_string(j.Suceso) + " " + Cuentas() + " " + Posicion());
        }
        jugadas_ = true;
        ++jugadasDesdeComienzo;
        MesaJugable::DescribeJugada(n);
    }
    bool HuboJugadas() const { return jugadas_; }

  private:
    bool jugadas_ = false;
};

// What the engine sends, timed, then passed on to the real network.
class RedNodo : public RedJuego {
  public:
    explicit RedNodo(RedJuego* real) : real_(real) {}
    void EnviaTirada(Entero d1, Entero d2) override { real_->EnviaTirada(d1, d2); }
    void EnviaJugada(Entero n, Entero d1, Entero d2, Entero pasos, Entero tipo, Entero ficha,
                     Entero indice, Entero origen, Entero destino) override {
        // propia=1: a move of a seat this machine plays; 0: one the administrator passes on.
        const bool propia =
            ModoRed == ClienteRed ? Turno == 4 : ControlJugador[Turno] != ControlRemoto;
        Escribe("ENVIA " + std::to_string(n) + " t=" + std::to_string(Ahora()) +
                " propia=" + (propia ? "1" : "0"));
        real_->EnviaJugada(n, d1, d2, pasos, tipo, ficha, indice, origen, destino);
    }
    void EnviaTiradaATodos(Entero d1, Entero d2) override { real_->EnviaTiradaATodos(d1, d2); }
    // SALE: the settings or a new game that this administrator sends to all.
    void EnviaATodos(const std::string& texto) override {
        const std::string codigo = texto.substr(5, 2);
        if (codigo == "11" || codigo == "08") Escribe("SALE " + codigo);
        real_->EnviaATodos(texto);
    }
    void EnviaConfiguracion() override { real_->EnviaConfiguracion(); }
    void EnviaNuevaPartida() override {
        Escribe("SALE 08");
        real_->EnviaNuevaPartida();
    }
    Entero AsientoLocal(Entero i) override { return real_->AsientoLocal(i); }
    Entero ConvierteCasilla(Entero x) override { return real_->ConvierteCasilla(x); }
    Entero DesconvierteCasilla(Entero x) override { return real_->DesconvierteCasilla(x); }
    void DescartaMensajeRed(const std::string& motivo) override {
        Escribe("DESCARTE " + motivo);
        real_->DescartaMensajeRed(motivo);
    }
    void CierraAsientoRemoto(Entero jugador) override { real_->CierraAsientoRemoto(jugador); }

  private:
    RedJuego* real_;
};

MesaNodo mesaNodo;

// Length of a receive-queue item by its code (code and payload); 0 for a code that is not queued.
size_t LargoElemento(const std::string& codigo) {
    if (codigo == "01") return 6;
    if (codigo == "02" || codigo == "03") return 3;
    if (codigo == "06") return 20;
    return 0;
}

// The moment each move message is in the receive queue, once the socket's data event has
// cut it out: the other machine has it, whatever this one still has to do before it plays it.
void AnotaRecibidas() {
    static std::set<int> anotadas;
    const std::string cola = ColaRed.Texto();
    size_t pos = 0;
    while (pos + 2 <= cola.size()) {
        const std::string codigo = cola.substr(pos, 2);
        const size_t largo = LargoElemento(codigo);
        if (largo == 0 || pos + largo > cola.size()) break;
        if (codigo == "06") {
            const int n = std::atoi(cola.substr(pos + 2, 4).c_str());
            if (anotadas.insert(n).second)
                Escribe("RECIBE " + std::to_string(n) + " t=" + std::to_string(Ahora()));
        }
        pos += largo;
    }
}

// Tied after the network's own handler of each socket, which has read and queued the data.
void AnotaLlegadas(RedReal& red) {
    QObject::connect(&red.WSCliente(), &SocketWS::DataArrival, [](int, long) { AnotaRecibidas(); });
    auto previo = red.AlCrearElemento;
    red.AlCrearElemento = [previo](SocketWS& elemento) {
        if (previo) previo(elemento);
        QObject::connect(&elemento, &SocketWS::DataArrival, [](int, long) { AnotaRecibidas(); });
    };
}

// What a user types in the players-and-settings window before switching network play on.
void PonAjustesRed() {
    VelocidadJuego = 100;
    PausaJugadas = Falso;
    SonidoActivo = Falso;
    TutorAutomatico = Falso;
    if (opciones.administrador) {
        ModoRed = AdministradorRed;
        const char* nombres[5] = {"", "Ana", "Berta", "Carlos", "Admin"};
        for (Entero s = 1; s <= 4; ++s) {
            NombreJugador[s] = nombres[s];
            NivelJugador[s] = static_cast<Entero>(opciones.nivel);
            CaracterJugador[s] = CaracterNormal;
            const bool remoto = opciones.remotos.count(s) > 0;
            EstadoJugador[s] = remoto || s == 4 ? EstadoActivado : EstadoDesactivado;
            ControlJugador[s] = remoto ? ControlRemoto : ControlOrdenador;
            DireccionIP[s] = remoto ? opciones.remotos[s] : "";
        }
    } else {
        ModoRed = ClienteRed;
        DireccionIP[4] = opciones.direccionAdministrador;
    }
    NumJugadores = 0;
    for (Entero s = 1; s <= 4; ++s)
        if (EstadoJugador[s] == EstadoActivado) ++NumJugadores;
}

void Termina() {
    Escribe("FIN red=" + std::to_string(JugarEnRed ? 1 : 0) + " modo=" + std::to_string(ModoRed) +
            " partida=" + std::to_string(PartidaEnCurso ? 1 : 0) + " nombre1=" +
            Utf8(NombreJugador[1]) + " control1=" + std::to_string(ControlJugador[1]) +
            " control2=" + std::to_string(ControlJugador[2]) +
            " control3=" + std::to_string(ControlJugador[3]));
    // The chat list, slot by slot: the sender and the text of each record.
    Escribe("CHAT guardados=" + std::to_string(MensajesRedGuardados()) +
            " huecos=" + std::to_string(MensajesRed.size() - 1));
    for (std::size_t i = 1; i <= MensajesRedGuardados(); ++i)
        Escribe("CHATMSG " + std::to_string(i) + " " +
                Utf8(Recorta(MensajesRed[i].substr(0, AnchoRemitenteChat))) + "|" +
                Utf8(Recorta(MensajesRed[i].substr(AnchoRemitenteChat + AnchoHoraChat))));
    // The exit button's own road: the sockets closed, the situation before network play
    // deleted, the process ended.
    SalidaPorCierre();
}

// The person at this machine takes the suggested move, after a pause when asked for one.
// A client tells its seat once the administrator has accepted it.
void Aceptado() {
    static bool dicho = false;
    if (dicho || !ConexionAceptada || ModoRed != ClienteRed) return;
    dicho = true;
    Escribe("ACEPTADO " + std::to_string(GiroRed));
}

void Persona() {
    Aceptado();
    static long long desde = 0;
    static Entero vista = -1;
    const bool persona = EsAsiento(Turno) && ControlJugador[Turno] == ControlPersona;
    if (!PartidaEnCurso || !persona || !(EsperandoJugada || EsperandoTirada)) {
        desde = 0;
        return;
    }
    if (EsperandoJugada && vista != NumJugadas) {
        vista = NumJugadas;
        Escribe("ELIGE " + std::to_string(NumJugadas));
    }
    if (opciones.piensaDesde > 0 && NumJugadas >= opciones.piensaDesde) return;
    if (desde == 0) desde = Ahora();
    if (Ahora() - desde < static_cast<long long>(opciones.pausaPersona) * 1000000) return;
    desde = 0;
    Form_KeyPress('x');
}

// A user's click on a control, or a key pressed on it.
void Pulsa(QWidget* w) {
    const QPointF centro(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(centro);
    QMouseEvent pulsado(QEvent::MouseButtonPress, centro, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &pulsado);
    QMouseEvent soltado(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &soltado);
}

void Teclea(QWidget* w, int tecla) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, " ");
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, " ");
    QApplication::sendEvent(w, &soltada);
}

template <typename Ventana>
Ventana* VentanaAbierta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<Ventana*>(w); v && v->isVisible()) return v;
    return nullptr;
}

// In the rule-options window: one step of the control the option asks for, then the exit.
void CambiaNorma() {
    auto* ventana = VentanaAbierta<VentanaNormas>();
    if (!ventana) {
        Escribe("CAMBIO sin ventana");
        return;
    }
    QWidget* control = nullptr;
    if (opciones.cambio == "modo") control = ventana->Selectores[1];
    if (opciones.cambio == "dados") control = ventana->Selectores[2];
    if (opciones.cambio == "fichas") control = ventana->Selectores[3];
    if (opciones.cambio == "barrera") control = ventana->Buleanos[5];
    if (control) Teclea(control, Qt::Key_Space);
    EscribeReglas();
    Pulsa(ventana->Pic_BotSalir);
}

// The rule change, once, from the move asked for on, while events run in a game.
void Cambio() {
    static bool hecho = false;
    if (hecho || opciones.cambiaDesde == 0 || !PartidaEnCurso ||
        NumJugadas < opciones.cambiaDesde || VentanaAbierta<QDialog>())
        return;
    hecho = true;
    Escribe("CAMBIO " + opciones.cambio + " en " + std::to_string(NumJugadas));
    QTimer::singleShot(0, &CambiaNorma);
    ::Pic_Boton_MouseDown(BotonNormas);
}

int enviados = 0;

// In the chat window opened with button 9: every message typed and sent, one after another.
void EscribeChat() {
    VentanaMensaRed* ventana = MensaRedAbierta();
    if (!ventana) {
        Escribe("CHAT sin ventana");
        return;
    }
    const std::size_t antes = MensajesRedGuardados();
    for (int i = 1; i <= opciones.chatMensajes; ++i) {
        // Markup that a peer's text must show as typed.
        char texto[64];
        std::snprintf(texto, sizeof texto, "mensaje %02d de %s <b>&amp;</b>", i,
                      Utf8(Recorta(NombreJugador[4])).c_str());
        ventana->Txt_Enviar->setPlainText(QString::fromUtf8(texto));
        if (!ventana->Pic_Enviar->isVisible()) Escribe("CHAT sin boton de enviar");
        Pulsa(ventana->Pic_Enviar);
        ++enviados;
    }
    Escribe("CHAT enviados=" + std::to_string(enviados) + " antes=" + std::to_string(antes) +
            " despues=" + std::to_string(MensajesRedGuardados()));
}

void Chat() {
    static bool hecho = false;
    if (hecho || opciones.chatDesde == 0 || !PartidaEnCurso || NumJugadas < opciones.chatDesde ||
        VentanaAbierta<QDialog>())
        return;
    hecho = true;
    QTimer::singleShot(0, &EscribeChat);
    ::Pic_Boton_MouseDown(BotonMensaRed);
}

// A chat window that is open is read a moment after it opened (or after the last record came)
// and closed: what its list shows is written, one text after another.
void LeeChat() {
    static VentanaMensaRed* vista = nullptr;
    static long long desde = 0;
    static std::size_t guardados = 0;
    VentanaMensaRed* ventana = MensaRedAbierta();
    if (!ventana) {
        vista = nullptr;
        return;
    }
    if (ventana != vista || guardados != MensajesRedGuardados()) {
        if (ventana != vista)
            Escribe("VENTANA abierta guardados=" + std::to_string(MensajesRedGuardados()));
        vista = ventana;
        guardados = MensajesRedGuardados();
        desde = Ahora();
        return;
    }
    if (Ahora() - desde < 300'000'000LL) return;
    const QStringList lineas = ventana->Txt_Recibidos->toPlainText().split('\n');
    int cabeceras = 0;
    std::string textos;
    for (int i = 0; i < lineas.size(); ++i) {
        if (!lineas[i].startsWith(QStringLiteral("<<< Mensaje de "))) continue;
        ++cabeceras;
        if (i + 1 < lineas.size()) textos += "|" + lineas[i + 1].toStdString();
    }
    Escribe("VENTANA mensajes=" + std::to_string(cabeceras) + " textos" + textos);
    Pulsa(ventana->Pic_BotSalir);
}

// "N:WHAT": from move N on, WHAT.
bool DesdeJugada(const std::string& opcion, int& desde, std::string& que) {
    const size_t dos = opcion.find(':');
    if (dos == std::string::npos) return false;
    desde = std::atoi(opcion.substr(0, dos).c_str());
    que = opcion.substr(dos + 1);
    return desde > 0;
}

bool LeeOpciones(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hay = i + 1 < argc;
        if (a == "--carpeta" && hay) {
            // The program changes into its working folder: a relative one would move.
            opciones.carpeta = std::filesystem::absolute(argv[++i]).string();
            if (opciones.carpeta.back() != '/') opciones.carpeta += '/';
        } else if (a == "--rol" && hay) {
            opciones.administrador = std::string(argv[++i]) == "admin";
        } else if (a == "--remotos" && hay) {
            std::string lista = argv[++i];
            size_t pos = 0;
            while (pos < lista.size()) {
                size_t fin = lista.find(',', pos);
                if (fin == std::string::npos) fin = lista.size();
                const std::string par = lista.substr(pos, fin - pos);
                const size_t dos = par.find(':');
                if (dos == std::string::npos) return false;
                opciones.remotos[std::atoi(par.substr(0, dos).c_str())] = par.substr(dos + 1);
                pos = fin + 1;
            }
        } else if (a == "--admin" && hay) {
            opciones.direccionAdministrador = argv[++i];
        } else if (a == "--responde" && hay) {
            const std::string r = argv[++i];
            const size_t igual = r.rfind('=');
            if (igual == std::string::npos) return false;
            opciones.respuestas[r.substr(0, igual)] = r.substr(igual + 1) != "0";
        } else if (a == "--pausa-persona" && hay) {
            opciones.pausaPersona = std::atoi(argv[++i]);
        } else if (a == "--piensa-desde" && hay) {
            opciones.piensaDesde = std::atoi(argv[++i]);
        } else if (a == "--nivel" && hay) {
            opciones.nivel = std::atoi(argv[++i]);
        } else if (a == "--cambia" && hay) {
            if (!DesdeJugada(argv[++i], opciones.cambiaDesde, opciones.cambio)) return false;
        } else if (a == "--partidas" && hay) {
            opciones.partidas = std::atoi(argv[++i]);
        } else if (a == "--chat" && hay) {
            std::string mensajes;
            if (!DesdeJugada(argv[++i], opciones.chatDesde, mensajes)) return false;
            opciones.chatMensajes = std::atoi(mensajes.c_str());
        } else {
            return false;
        }
    }
    return !opciones.carpeta.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--elige-puerto") {
        QCoreApplication app(argc, argv);
        QTcpServer s;
        if (!s.listen(QHostAddress::LocalHost, 0)) return 1;
        std::printf("%u\n", static_cast<unsigned>(s.serverPort()));
        return 0;
    }
    if (!LeeOpciones(argc, argv)) {
        std::fprintf(stderr, "uso: zuden_nodo_red --carpeta DIR --rol admin|cliente ...\n");
        return 2;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    IniciaRecursos();
    ServiciosGuion servicios;
    Servicios = &servicios;
    if (!ArrancaPrograma(opciones.carpeta)) return 3;
    GanchosMesa = &mesaNodo;
    AnotaLlegadas(InstalaRedReal());
    static RedNodo red(Red);
    Red = &red;

    // The players-and-settings window without its widgets: its own opening (the copy of the
    // settings, the situation before network play kept), the user's changes, and its own
    // exit, which asks its questions and leaves the requests for the button bar.
    Laterales.AbrePersonal = [] {
        const CopiaPersonal copia = TomaCopiaPersonal();
        if (!JugarEnRed) {
            GuardaFichero(FicheroAntesDeRed);
            Escribe("ANTES nombre1=" + Utf8(NombreJugador[1]));
        }
        NormalizaControles();
        PonAjustesRed();
        JugarEnRed = Verdadero;
        if (!SalidaPersonal(copia)) Escribe("AJUSTES rechazados");
    };

    QTimer persona;
    QObject::connect(&persona, &QTimer::timeout, &Persona);
    persona.start(1);
    // Each on a timer of its own: a timer does not fire again while its own call runs, and
    // the rule change and the chat run games and windows inside theirs.
    QTimer cambio, chat, lector;
    QObject::connect(&cambio, &QTimer::timeout, &Cambio);
    QObject::connect(&chat, &QTimer::timeout, &Chat);
    QObject::connect(&lector, &QTimer::timeout, &LeeChat);
    cambio.start(5);
    chat.start(5);
    lector.start(5);

    QTimer::singleShot(0, [] {
        ::Pic_Boton_MouseDown(BotonPersonal);
        Escribe(std::string("FASE ") + (JugarEnRed ? "conectado" : "fuera de red"));
        if (opciones.administrador && JugarEnRed && !mesaNodo.HuboJugadas())
            ::Pic_Boton_MouseDown(BotonNueva);
        // Done once a game (or the game asked for) has been played here and is over, or
        // network play was left and nothing is in progress.
        auto* fin = new QTimer;
        QObject::connect(fin, &QTimer::timeout, [] {
            const bool jugada = opciones.partidas == 0
                                    ? mesaNodo.HuboJugadas()
                                    : comienzos >= opciones.partidas && jugadasDesdeComienzo > 0;
            if (!PartidaEnCurso && (jugada || !JugarEnRed)) Termina();
        });
        fin->start(50);
    });
    return app.exec();
}
