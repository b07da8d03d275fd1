#include "network/ConexionRed.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/NuevaPartida.h"
#include "engine/Partida.h"
#include "engine/RegistroEstado.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "network/Protocolo.h"
#include "network/RedReal.h"
#include "platform/Formato.h"

namespace {

constexpr Entero UnBoton = 1;
constexpr Entero DosBotones = 2;
const char* const SaltoLinea = "\r\n";
// Between two attempts of a client to reach its administrator.
constexpr std::int64_t PausaReintentoMs = 1000;
// Between two looks at a lost client's items still waiting to be played.
constexpr int PausaCierreMs = 10;

RedReal* red = nullptr;
// Counts the phases begun. A phase started from the events a waiting one lets run (the
// settings window restarting network play) takes its place: the one below ends at its next
// look without acting, so the clients get one answer and one new game.
unsigned fasesEmpezadas = 0;
// While the listening element tries its port: its error is told by the phase itself.
bool probandoEscucha = false;
int errorEscucha = 0;
std::string descripcionEscucha;

bool Mensaje(const char* titulo, const std::string& texto, Entero lineas, Entero tipo,
             Entero tema) {
    return Servicios->Mensaje(W(titulo), texto, lineas, tipo, tema);
}

bool EsRemotoActivo(Entero s) {
    return EstadoJugador[s] == EstadoActivado && ControlJugador[s] == ControlRemoto;
}

Entero CuentaRemotos() {
    Entero n = 0;
    for (Entero s = 1; s <= 3; ++s)
        if (EsRemotoActivo(s)) ++n;
    return n;
}

Entero CuentaConectados() {
    Entero n = 0;
    for (Entero s = 1; s <= 3; ++s)
        if (Conectado[s]) ++n;
    return n;
}

Entero AsientoDeTag(const std::string& tag) {
    if (tag.size() == 1 && tag[0] >= '1' && tag[0] <= '3') return static_cast<Entero>(tag[0] - '0');
    return 0;
}

// Every seat still played from another machine is connected and has answered. Counted
// afresh at every look: a seat given to the computer meanwhile is no longer awaited, and a
// client that went away is no longer counted.
bool TodosConectados() {
    for (Entero s = 1; s <= 3; ++s)
        if (EsRemotoActivo(s) && !Conectado[s]) return false;
    return true;
}

bool TodosRespondieron() {
    for (Entero s = 1; s <= 3; ++s)
        if (EsRemotoActivo(s) && !RespondioRed[s]) return false;
    return true;
}

void Ahora() { InicioEspera = static_cast<float>(Servicios->SegundosDesdeMedianoche()); }

// The first line of the network game file, "" when it cannot be read. Held to the bound a
// restore holds it to: a game is never offered from a file that cannot be loaded.
std::string RegistroPartidaRed() {
    auto ruta = BuscaFichero(FicheroPartidaRed, Carpeta);
    if (!ruta) return {};
    std::string contenido, linea;
    std::error_code error;
    if (!LeeFichero(*ruta, contenido, error, LargoMaximoFicheroEstado)) return {};
    size_t pos = 0;
    if (!LeeLineaFichero(contenido, pos, linea)) return {};
    return linea;
}

// Runs `accion` once the socket event that asks for it has returned.
template <typename F>
void Despues(F accion) {
    if (red) QMetaObject::invokeMethod(red, accion, Qt::QueuedConnection);
}

// Loads this machine's unfinished network game; false when it cannot be loaded. The
// addresses are this run's, not the saved ones.
bool CargaPartidaRed() {
    std::string direcciones[5];
    for (int j = 1; j <= 4; ++j) direcciones[j] = DireccionIP[j];
    const bool cargada = CargaPartida(FicheroPartidaRed);
    for (int j = 1; j <= 4; ++j) DireccionIP[j] = direcciones[j];
    return cargada;
}

void AvisaPartidaRedIlegible() {
    Mensaje("Continuar partida anterior",
            W("No se ha podido restaurar la partida en red que no finalizó. Se comenzará una "
              "nueva partida."),
            2, UnBoton, TemaAvisosRed);
}

// The client's new game on message 08. One that came while the connection phase was ending
// waits until the phase has returned, so the game is not played under the wait panel.
void EmpiezaTrasFase() {
    if (FaseConexionRed) {
        Despues(EmpiezaTrasFase);
        return;
    }
    EmpiezaPartida();
}

void FinFase() {
    FaseConexionRed = Falso;
    EsperandoConexiones = Falso;
}

// A client's connection ended, perhaps right behind its last throws and moves: those are
// moves its player has made and its machine has played, so the game here plays them too
// before the seat is handed over (or network play ends); handled at once, the seat would
// pass to the computer with them unplayed and the two machines' games would part. Looked at
// again until the game has taken every item of that seat, or is over.
// A posted event of a removed element must not act on the one made in its place.
bool Vigente(const QPointer<SocketWS>& elemento, int indice) {
    return elemento && red && red->WSServidor(indice) == elemento.data();
}

void CierraTrasLoRecibido(QPointer<SocketWS> elemento, int indice) {
    if (!Vigente(elemento, indice)) return;
    const Entero s = AsientoDeTag(elemento->Tag);
    if (s != 0 && PartidaEnCurso && JugarEnRed && ColaRed.DeOrigen(s) > 0) {
        QTimer::singleShot(PausaCierreMs, red,
                           [elemento, indice] { CierraTrasLoRecibido(elemento, indice); });
        return;
    }
    WSServidor_Close(indice);
}

// Drops a head item the connection phase cannot take while it waits for `codigo`: left
// there it would hold the wait for ever.
void DescartaAjeno(const char* codigo) {
    if (ColaRed.EstaVacia() || ColaRed.CodigoCabeza() == codigo) return;
    std::string carga;
    const std::string otro = ColaRed.CodigoCabeza();
    ColaRed.Toma(otro, carga);
    InformaDescarteRed("mensaje " + otro + " durante la fase de conexion");
}

bool EscuchaAdministrador(SocketWS& escucha) {
    if (escucha.State() != SocketWS::Cerrado) escucha.Close();
    escucha.LocalPort = PuertoRedPrograma();
    escucha.DireccionEscucha = DireccionEscuchaPrograma();
    probandoEscucha = true;
    errorEscucha = 0;
    const bool bien = escucha.Listen();
    probandoEscucha = false;
    if (bien) return true;
    escucha.Close();
    Mensaje("Error en Administrador de una partida en red",
            W("Se ha producido el error ") + Formato(errorEscucha, "####0") + " = " +
                descripcionEscucha +
                W(". No se puede esperar a los jugadores en red: el juego "
                  "sigue en modo local."),
            3, UnBoton, 0);
    return false;
}

bool FaseAdministrador(unsigned fase) {
    for (int k = 1; k <= 3; ++k) {
        red->EliminaElemento(k);
        Conectado[k] = Falso;
    }
    for (int k = 1; k <= 3; ++k) red->CreaElemento(k)->LocalPort = PuertoRedPrograma();
    NumJugadoresRed = CuentaRemotos();

    MismaPartidaRed = Verdadero;
    IdPartidaRed = "99999999";
    const std::string registro = RegistroPartidaRed();
    if (!registro.empty())
        IdPartidaRed = IdPartidaDeRegistro(registro, "99999999");
    else
        MismaPartidaRed = Falso;
    RespuestasRed = 0;

    if (!EscuchaAdministrador(*red->WSServidor(0))) {
        CierraRed();
        FinFase();
        // The phase cleared the table away: the game as it was before network play goes on,
        // as the message says.
        RestauraAntesDeRed();
        return false;
    }

    while (JugarEnRed && !(TodosConectados() && TodosRespondieron())) {
        if (TodosConectados()) EsperandoConexiones = Falso;
        MuestraConexion();
        Servicios->DejaCorrerEventos();
        if (fase != fasesEmpezadas) return false;
    }
    EsperandoConexiones = Falso;
    Servicios->Espera(2000);
    FaseConexionRed = Falso;
    if (!JugarEnRed || !TodosConectados() || !TodosRespondieron()) {
        // Network play was left while the phase waited.
        if (JugarEnRed) CierraRed();
        JugarEnRed = Falso;
        return false;
    }
    GanchosMesa->OcultaEspera();
    GanchosMesa->ColocaBotonera();

    if (MismaPartidaRed &&
        Mensaje("Continuar partida anterior",
                W("Si lo desea, puede restaurar la situación de la última partida en red que no "
                  "finalizó. Pulse el botón Aceptar para continuar la partida inacabada. Si pulsa "
                  "el botón Cancelar comenzará una nueva partida en red."),
                4, DosBotones, TemaAvisosRed)) {
        if (CargaPartidaRed()) {
            // The saved game has every seat as it was; one given to the computer while the
            // phase waited has no player to wait for.
            for (Entero s = 1; s <= 3; ++s)
                if (EsRemotoActivo(s) && !Conectado[s]) ControlJugador[s] = ControlOrdenador;
            NumJugadoresRed = CuentaRemotos();
            red->EnviaATodos(MensajeInicio(2));
            SigueCargada();
            return false;
        }
        AvisaPartidaRedIlegible();
    }
    red->EnviaConfiguracion();
    red->EnviaATodos(MensajeInicio(1));
    return true;
}

bool FaseCliente(unsigned fase) {
    ConexionAceptada = Falso;
    SocketWS& cliente = red->WSCliente();
    cliente.RemoteHost = DireccionIP[4];
    cliente.RemotePort = PuertoRedPrograma();
    cliente.LocalPort = 0;
    cliente.Close();
    cliente.Connect();
    std::int64_t intento = Servicios->Milisegundos();
    while (JugarEnRed && cliente.State() != SocketWS::ConectadoWS) {
        // A refused or failed attempt, or one the other side closed at once, is tried again
        // after a pause, so a missing administrator does not get a flood of attempts.
        const int estado = cliente.State();
        const bool fallido = estado == SocketWS::ConError || estado == SocketWS::CerradoPorElOtro ||
                             estado == SocketWS::Cerrado;
        if (fallido && Servicios->Milisegundos() - intento >= PausaReintentoMs) {
            cliente.Close();
            cliente.Connect();
            intento = Servicios->Milisegundos();
        }
        MuestraConexion();
        Servicios->DejaCorrerEventos();
        if (fase != fasesEmpezadas) return false;
    }
    if (!JugarEnRed) {
        FinFase();
        return false;
    }
    Servicios->Espera(700);
    GanchosMesa->OcultaEspera();

    while (!ConexionAceptada) {
        std::string carga;
        if (ColaRed.Toma("03", carga)) {
            GiroRed = static_cast<Entero>(carga[0] - '0');
            if (GiroRed == 0) {
                FinFase();
                return false;
            }
            ConexionAceptada = Verdadero;
            break;
        }
        DescartaAjeno("03");
        if (!JugarEnRed) {
            FinFase();
            return false;
        }
        Servicios->DejaCorrerEventos();
        if (fase != fasesEmpezadas) return false;
    }

    IdPartidaRed = "00000000";
    const std::string registro = RegistroPartidaRed();
    if (!registro.empty()) IdPartidaRed = IdPartidaDeRegistro(registro, "00000000");
    // A game saved while this machine had another seat is not this seat's game.
    if (CampoGiroRed(registro) != std::string(1, static_cast<char>('0' + GiroRed)))
        IdPartidaRed = "00000000";
    cliente.SendData(MensajeIdPartida(IdPartidaRed));

    GanchosMesa->ReiniciaEspera();
    Ahora();
    bool nueva = false, contestada = false;
    while (EsperandoConexiones) {
        GanchosMesa->MuestraEspera(
            W("Juego en red"),
            W("Se ha realizado con éxito su conexión con el  Administrador  de la partida. Esta "
              "pendiente la finalización del proceso de conexiones para poder comenzar al juego. "
              "Permanezca a la espera.") +
                SaltoLinea,
            6);
        std::string carga;
        if (ColaRed.Toma("02", carga)) {
            nueva = carga[0] == '1';
            contestada = true;
            EsperandoConexiones = Falso;
            break;
        }
        DescartaAjeno("02");
        Servicios->DejaCorrerEventos();
        if (fase != fasesEmpezadas) return false;
    }
    // Still in network play without the answer: the administrator's 08 took its place.
    if (!contestada) nueva = true;
    FinFase();
    if (!JugarEnRed) return false;
    Servicios->Espera(500);
    GanchosMesa->OcultaEspera();
    GanchosMesa->ColocaBotonera();
    if (nueva) return true;

    if (!CargaPartidaRed()) {
        // The administrator goes on with the game this machine cannot show: it leaves.
        AvisaPartidaRedIlegible();
        CierraRed();
        EmpiezaPartida();
        return false;
    }
    SigueCargada();
    return false;
}

}  // namespace

int PuertoRedPrograma() {
    const char* texto = std::getenv("ZUDEN_PUERTO_RED");
    if (!texto || !*texto) return PuertoRed;
    char* fin = nullptr;
    const long puerto = std::strtol(texto, &fin, 10);
    if (*fin != '\0' || puerto < 1 || puerto > 65535) return PuertoRed;
    return static_cast<int>(puerto);
}

std::string DireccionEscuchaPrograma() {
    const char* texto = std::getenv("ZUDEN_ESCUCHA_RED");
    if (!texto || !*texto) return {};
    QHostAddress direccion;
    if (!direccion.setAddress(QString::fromLatin1(texto)) ||
        direccion.protocol() != QAbstractSocket::IPv4Protocol)
        return {};
    return texto;
}

std::string IdPartidaDeRegistro(const std::string& registro, const std::string& vacio) {
    const std::string id = CampoIdPartida(registro);
    return id.empty() ? vacio : id;
}

std::string TextoConexionAdministrador() {
    std::string texto;
    for (Entero s = 1; s <= 3; ++s) {
        if (!EsRemotoActivo(s)) continue;
        texto += "Jugador " + NombreJugador[s] + " (" + DireccionIP[s] + ") " +
                 (Conectado[s] ? std::string(": CONECTADO") : W(": Pendiente de conexión")) +
                 SaltoLinea;
    }
    return texto;
}

void ConectaRedPrograma(RedReal& r) {
    red = &r;
    SocketWS* escucha = r.WSServidor(0);
    QObject::connect(escucha, &SocketWS::ConnectionRequest, &r, &WSServidor_ConnectionRequest);
    QObject::connect(escucha, &SocketWS::Error, &r, [](int i, int numero, const std::string& d) {
        if (probandoEscucha) {
            errorEscucha = numero;
            descripcionEscucha = d;
            return;
        }
        Despues([i, numero, d] { WSServidor_Error(i, numero, d); });
    });
    r.AlCrearElemento = [](SocketWS& e) {
        QPointer<SocketWS> p(&e);
        QObject::connect(&e, &SocketWS::CloseEvent, red,
                         [p](int i) { Despues([p, i] { CierraTrasLoRecibido(p, i); }); });
        QObject::connect(&e, &SocketWS::Error, red, [p](int i, int numero, const std::string& d) {
            Despues([p, i, numero, d] {
                if (Vigente(p, i)) WSServidor_Error(i, numero, d);
            });
        });
    };
    SocketWS* cliente = &r.WSCliente();
    QObject::connect(cliente, &SocketWS::CloseEvent, &r,
                     [](int) { Despues([] { WSCliente_Close(); }); });
    QObject::connect(cliente, &SocketWS::Error, &r, [](int, int numero, const std::string& d) {
        Despues([numero, d] { WSCliente_Error(numero, d); });
    });
    r.AlEmpezarPartidaRed = [] { EmpiezaTrasFase(); };
}

bool IniciaRed() {
    if (!red) return false;
    // The phase clears the table: a game that was waiting under it ends quietly.
    if (PartidaEnCurso) {
        PartidaEnCurso = Falso;
        NuevaGeneracionPartida();
    }
    GanchosMesa->LimpiaMesa();
    GanchosMesa->OcultaPanelTurno();
    GanchosMesa->OcultaGrabadora();

    ReiniciaConexionRed();
    EsperandoConexiones = Verdadero;
    FaseConexionRed = Verdadero;
    ColaRed.Vacia();
    RegistroEstado.clear();
    GanchosMesa->ReiniciaEspera();
    Ahora();
    const unsigned fase = ++fasesEmpezadas;
    return ModoRed == AdministradorRed ? FaseAdministrador(fase) : FaseCliente(fase);
}

void CierraRed() {
    if (red) {
        for (int k = 0; k <= 3; ++k) {
            SocketWS* s = red->WSServidor(k);
            if (!s) continue;
            if (s->State() != SocketWS::Cerrado) s->Close();
            if (Entero asiento = AsientoDeTag(s->Tag)) Conectado[asiento] = Falso;
            if (k > 0) red->EliminaElemento(k);
        }
        if (red->WSCliente().State() != SocketWS::Cerrado) red->WSCliente().Close();
    }
    NumConectados = CuentaConectados();
    JugarEnRed = Falso;
    ConexionAceptada = Falso;
    GanchosMesa->OcultaEspera();
    EsperandoConexiones = Falso;
    GanchosMesa->ColocaBotonera();
}

void MuestraConexion() {
    if (ModoRed == AdministradorRed) {
        GanchosMesa->MuestraEspera(W(NumJugadoresRed == 1 ? "Conectando con jugador en red"
                                                          : "Conectando con jugadores en red"),
                                   TextoConexionAdministrador(),
                                   static_cast<Entero>(NumJugadoresRed + 3));
    } else {
        GanchosMesa->MuestraEspera(
            W("Conectando con Administrador"),
            W("Se está procediendo  a  la  conexión  con  el  Administrador  de  la "
              "partida. Permanezca a la espera.") +
                SaltoLinea,
            5);
    }
}

void WSServidor_ConnectionRequest(int /*indice*/, long requestID) {
    if (!red) return;
    const std::string ip = red->WSServidor(0)->RemoteHostIP();
    Entero asiento = 0;
    for (Entero s = 1; s <= 3 && asiento == 0; ++s)
        if (EsRemotoActivo(s) && !Conectado[s] && Mayusculas(DireccionIP[s]) == Mayusculas(ip))
            asiento = s;
    if (asiento == 0) {
        // The request is closed when this event returns; the message waits until then.
        Despues([ip] {
            Mensaje("Juego en red",
                    W("Hay un jugador que ha solicitado conectarse con la partida, pero su  "
                      "Dirección  IP  (") +
                        ip +
                        W(") no coincide con la de ninguno de los jugadores de la mesa de juego. "
                          "Compruebe que la Dirección IP de ese jugador es correcta."),
                    4, UnBoton, TemaAvisosRed);
        });
        return;
    }
    SocketWS* elemento = nullptr;
    for (int k = 1; k <= 3 && !elemento; ++k) {
        SocketWS* e = red->WSServidor(k);
        if (e && e->State() == SocketWS::Cerrado) elemento = e;
    }
    if (!elemento || !elemento->Accept(requestID)) return;
    elemento->Tag = std::to_string(asiento);
    Conectado[asiento] = Verdadero;
    elemento->SendData(MensajeAsiento(asiento));
    NumConectados = CuentaConectados();
    if (NumConectados >= NumJugadoresRed) EsperandoConexiones = Falso;
}

void WSServidor_Close(int indice) {
    if (!red) return;
    SocketWS* elemento = red->WSServidor(indice);
    if (!elemento || indice < 1) return;
    const Entero s = AsientoDeTag(elemento->Tag);
    if (elemento->State() != SocketWS::Cerrado) elemento->Close();
    if (s == 0) return;
    Conectado[s] = Falso;
    NumConectados = CuentaConectados();

    bool reconecta = false;
    if (!DesconectarRemoto)
        reconecta = Mensaje("Jugador desconectado",
                            W("Se ha cortado la comunicación con el jugador ") + NombreJugador[s] +
                                "." + SaltoLinea +
                                W("Pulse el botón  Aceptar  para intentar conectar nuevamente. Si "
                                  "pulsa el botón  Cancelar  continuará la partida actual con ese "
                                  "jugador en modo Automático."),
                            4, DosBotones, TemaAvisosRed);
    if (reconecta) {
        CierraRed();
        GanchosMesa->AbrePersonalParaReconectar();
        return;
    }
    ControlJugador[s] = ControlOrdenador;
    NumJugadoresRed = CuentaRemotos();
    if (NumJugadoresRed > 0)
        red->EnviaConfiguracion();
    else
        CierraRed();
}

void WSCliente_Close() {
    if (ConexionAceptada) {
        CierraRed();
        const bool reconecta = Mensaje(
            "Juego en red",
            W("Se ha cortado la comunicación con el  Administrador  de la partida.   Pulse  el  "
              "botón   Aceptar   para  intentar  conectar nuevamente.  Si pulsa el  botón  "
              "Cancelar  comenzará  una nueva partida en modo local."),
            4, DosBotones, TemaAvisosRed);
        if (reconecta) {
            GanchosMesa->AbrePersonalParaReconectar();
            return;
        }
        const bool restaura = Mensaje(
            "Restaurar situación anterior",
            W("Ha terminado de jugar en red. ¿Desea restaurar la situación que había antes de "
              "entrar en red?.  Pulse  el  botón  Aceptar para volver a la situación anterior.  "
              "Pulse el  botón  Cancelar para iniciar una nueva partida con los valores "
              "actuales."),
            4, DosBotones, TemaAvisosRed);
        if (restaura)
            RestauraAntesDeRed();
        else
            EmpiezaPartida();
        return;
    }
    CierraRed();
    Mensaje("Juego en red",
            W("El Administrador de la partida ha rechazado su solicitud de conexión.   Compruebe  "
              "que  la   Dirección IP  local  que  ha comunicado al Administrador de la partida "
              "es correcta."),
            3, UnBoton, TemaAvisosRed);
    ColaRed.Anade("030");
    RestauraAntesDeRed();
}

void WSServidor_Error(int indice, int numero, const std::string& descripcion) {
    if (numero == ErrorConexionInterrumpida) {
        if (red) CierraTrasLoRecibido(red->WSServidor(indice), indice);
        return;
    }
    Mensaje("Error en Administrador de una partida en red",
            W("Se ha producido el error ") + Formato(numero, "####0") + " = " + descripcion, 3,
            UnBoton, 0);
}

void WSCliente_Error(int numero, const std::string& descripcion) {
    if (numero == ErrorConexionRechazada) return;
    if (numero == ErrorConexionInterrumpida) {
        WSCliente_Close();
        return;
    }
    Mensaje("Error en Cliente de una partida en red",
            W("Se ha producido el error ") + Formato(numero, "####0") + " = " + descripcion, 3,
            UnBoton, 0);
}
