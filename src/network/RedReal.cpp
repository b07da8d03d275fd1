#include "network/RedReal.h"

#include <QMetaObject>
#include <QtGlobal>

#include "engine/EstadoRed.h"
#include "engine/Tablero.h"
#include "network/ConexionRed.h"
#include "network/Traduccion.h"

namespace {

constexpr int BufferCliente = 4;
// Origin of a message that came on an administrator's socket with no seat in its Tag: it
// matches no seat, so nothing it sends is ever taken.
constexpr Entero SinAsiento = -1;

Entero AsientoDeTag(const std::string& tag) {
    if (tag.size() == 1 && tag[0] >= '1' && tag[0] <= '3') return static_cast<Entero>(tag[0] - '0');
    return SinAsiento;
}

}  // namespace

RedReal::RedReal(QObject* parent) : QObject(parent) {
    servidor_[0] = new SocketWS(0, this);
    servidor_[0]->LocalPort = PuertoRed;
    Conecta(servidor_[0]);
    cliente_ = new SocketWS(0, this);
    cliente_->RemotePort = PuertoRed;
    connect(cliente_, &SocketWS::DataArrival, this, &RedReal::DatosCliente);
}

RedReal::~RedReal() {
    if (Red == this) InstalaInterfacesPorDefecto();
}

SocketWS* RedReal::WSServidor(int k) { return k >= 0 && k <= 3 ? servidor_[k] : nullptr; }

SocketWS* RedReal::CreaElemento(int k) {
    if (k < 1 || k > 3) return nullptr;
    if (!servidor_[k]) {
        servidor_[k] = new SocketWS(k, this);
        servidor_[k]->LocalPort = PuertoRed;
        Conecta(servidor_[k]);
        buffers_[k].Vacia();
        if (AlCrearElemento) AlCrearElemento(*servidor_[k]);
    }
    return servidor_[k];
}

void RedReal::EliminaElemento(int k) {
    if (k < 1 || k > 3 || !servidor_[k]) return;
    SocketWS* s = servidor_[k];
    servidor_[k] = nullptr;
    s->Close();
    s->disconnect(this);
    // It may be the sender of the event that removes it.
    s->deleteLater();
    buffers_[k].Vacia();
}

void RedReal::Conecta(SocketWS* socket) {
    connect(socket, &SocketWS::DataArrival, this, &RedReal::DatosServidor);
}

void RedReal::DatosServidor(int indice, long /*bytesTotal*/) {
    SocketWS* s = WSServidor(indice);
    if (s) Recibe(*s, indice, AsientoDeTag(s->Tag));
}

void RedReal::DatosCliente(int /*indice*/, long /*bytesTotal*/) {
    Recibe(*cliente_, BufferCliente, OrigenAdministrador);
}

void RedReal::Recibe(SocketWS& socket, int buffer, Entero origen) {
    // A tail left by an earlier connection of this socket is no part of this one.
    if (socket.Sesion() != sesiones_[buffer]) {
        buffers_[buffer].Vacia();
        sesiones_[buffer] = socket.Sesion();
    }
    std::string datos;
    socket.GetData(datos);
    Entero modo = buffer == BufferCliente ? 2 : 1;
    RecepcionRed recibido = RecibeDatos(buffers_[buffer], datos, modo, origen);
    if (recibido.colaLlena) {
        // A peer that sends far more than the game takes is flooding: what it queued can
        // never all be played, and the queue must not grow without end.
        ColaRed.QuitaDe(origen);
        buffers_[buffer].Vacia();
        socket.CortaConexion();
        return;
    }
    if (!recibido.nuevaPartida && recibido.chats.empty()) return;
    for (const std::string& registro : recibido.chats) chats_.emplace_back(registro, modo);
    // A chat window or a new game must not run inside the socket's slot, which would keep
    // this socket's later data from being read until the game ended.
    QMetaObject::invokeMethod(
        this,
        [this, nueva = recibido.nuevaPartida] {
            AtiendeChats();
            if (nueva && JugarEnRed && ModoRed == ClienteRed && AlEmpezarPartidaRed)
                AlEmpezarPartidaRed();
        },
        Qt::QueuedConnection);
}

void RedReal::AtiendeChats() {
    // Passing a record on lets events run, and records that come then must go after it on
    // every machine: the loop below takes them in turn.
    if (atendiendoChats_) return;
    atendiendoChats_ = true;
    while (!chats_.empty()) {
        const auto [registro, modo] = chats_.front();
        chats_.pop_front();
        if (modo == AdministradorRed && JugarEnRed) EnviaATodos(MensajeChat(registro));
        // Showing only stores it and asks for the window after this event.
        if (AlRecibirChat) AlRecibirChat(registro);
    }
    atendiendoChats_ = false;
}

void RedReal::EnviaSegunTurno(const std::string& mensaje) {
    if (!JugarEnRed) return;
    if (mensaje.empty()) {
        qWarning("Red: un campo no cabe en su sitio; el mensaje no se envia");
        return;
    }
    if (ModoRed == AdministradorRed) {
        bool remoto = EsAsiento(Turno) && ControlJugador[Turno] == ControlRemoto;
        for (int k = 1; k <= 3; ++k) {
            SocketWS* s = servidor_[k];
            if (!s || s->State() == SocketWS::Cerrado) continue;
            if (remoto && AsientoDeTag(s->Tag) == Turno) continue;
            s->SendData(mensaje);
        }
    } else if (Turno == 4 && cliente_->State() != SocketWS::Cerrado) {
        cliente_->SendData(mensaje);
    }
}

void RedReal::EnviaTirada(Entero dado1, Entero dado2) {
    EnviaSegunTurno(MensajeTirada(dado1, dado2));
}

void RedReal::EnviaJugada(Entero numJugada, Entero dado1, Entero dado2, Entero pasos, Entero tipo,
                          Entero ficha, Entero indiceValor, Entero origenRed, Entero destinoRed) {
    EnviaSegunTurno(MensajeJugada(numJugada, dado1, dado2, pasos, tipo, ficha, indiceValor,
                                  origenRed, destinoRed));
}

void RedReal::EnviaTiradaATodos(Entero dado1, Entero dado2) {
    EnviaATodos(MensajeTirada(dado1, dado2));
}

void RedReal::EnviaATodos(const std::string& texto) {
    if (texto.empty()) {
        qWarning("Red: un campo no cabe en su sitio; el mensaje no se envia");
        return;
    }
    for (int k = 1; k <= 3; ++k) {
        SocketWS* s = servidor_[k];
        if (s && s->State() != SocketWS::Cerrado) s->SendData(texto);
    }
    Servicios->DejaCorrerEventos();
}

void RedReal::EnviaConfiguracion() { ::EnviaConfiguracion(); }
void RedReal::EnviaNuevaPartida() { EnviaATodos(MensajeNuevaPartida()); }

Entero RedReal::AsientoLocal(Entero i) { return ::AsientoLocal(i); }

Entero RedReal::ConvierteCasilla(Entero x) { return ::ConvierteCasilla(x); }

Entero RedReal::DesconvierteCasilla(Entero x) { return ::DesconvierteCasilla(x); }

void RedReal::DescartaMensajeRed(const std::string& motivo) { qWarning("Red: %s", motivo.c_str()); }

void RedReal::CierraAsientoRemoto(Entero jugador) {
    for (int k = 1; k <= 3; ++k) {
        SocketWS* s = servidor_[k];
        if (s && s->State() != SocketWS::Cerrado && AsientoDeTag(s->Tag) == jugador)
            WSServidor_Close(k);
    }
}

RedReal& InstalaRedReal() {
    static RedReal* red = new RedReal();
    Red = red;
    return *red;
}
