#include "platform/Socket.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <map>

#include "base/Texto.h"

namespace {

// Connection requests raised by a listening socket and not yet taken; a request lives only
// while its ConnectionRequest event runs.
std::map<long, QPointer<QTcpSocket>> peticiones;
long ultimaPeticion = 0;

// Longest a closed connection is kept to deliver what was sent before the close.
constexpr int EsperaCierreMs = 5000;

struct ErrorSocket {
    int numero;
    const char* descripcion;
};

ErrorSocket TraduceError(int error) {
    switch (static_cast<QAbstractSocket::SocketError>(error)) {
        case QAbstractSocket::ConnectionRefusedError:
            return {ErrorConexionRechazada, "Conexión rechazada"};
        case QAbstractSocket::RemoteHostClosedError:
            return {ErrorConexionInterrumpida, "Conexión interrumpida"};
        case QAbstractSocket::HostNotFoundError:
            return {ErrorServidorNoEncontrado, "No se encuentra el equipo remoto"};
        case QAbstractSocket::SocketAccessError:
            return {10013, "Permiso denegado"};
        case QAbstractSocket::SocketResourceError:
            return {10055, "No hay recursos suficientes para el socket"};
        case QAbstractSocket::SocketTimeoutError:
            return {ErrorTiempoAgotado, "Tiempo de espera agotado"};
        case QAbstractSocket::AddressInUseError:
            return {ErrorDireccionEnUso, "La dirección ya está en uso"};
        case QAbstractSocket::SocketAddressNotAvailableError:
            return {10049, "La dirección no está disponible"};
        case QAbstractSocket::UnsupportedSocketOperationError:
            return {10045, "Operación no admitida"};
        default:
            return {10050, "Error de red"};
    }
}

// The game's messages are a few bytes each, often two in a row (a throw, then its move): left
// to the system's coalescing, the second waits for the peer to acknowledge the first, which
// a peer that has nothing to answer delays by tens of milliseconds.
void SinRetardoDeEnvio(QTcpSocket* conexion) {
    conexion->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

std::string DireccionPunteada(const QHostAddress& direccion) {
    bool esIPv4 = false;
    quint32 v4 = direccion.toIPv4Address(&esIPv4);
    QString texto = esIPv4 ? QHostAddress(v4).toString() : direccion.toString();
    return texto.toStdString();
}

}  // namespace

SocketWS::SocketWS(int indice, QObject* parent) : QObject(parent), indice_(indice) {}

SocketWS::~SocketWS() { LiberaConexion(); }

template <typename F>
void SocketWS::Avisa(F evento) {
    if (enviando_)
        QTimer::singleShot(0, this, evento);
    else
        evento();
}

std::string SocketWS::RemoteHostIP() const {
    if (servidor_) return ipPeticion_;
    if (conexion_ && conexion_->state() == QAbstractSocket::ConnectedState)
        return DireccionPunteada(conexion_->peerAddress());
    return {};
}

std::string SocketWS::LocalIP() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return DireccionPunteada(a);
    return "127.0.0.1";
}

void SocketWS::LiberaConexion() {
    if (conexion_) {
        QTcpSocket* c = conexion_;
        c->disconnect(this);
        // Unread input would make the system answer the close with a reset, which can
        // destroy what was just sent.
        if (c->isOpen()) c->readAll();
        conexion_ = nullptr;
        if (c->state() == QAbstractSocket::ConnectedState && c->bytesToWrite() > 0) {
            CierraTrasEnviar(c);
        } else {
            c->disconnectFromHost();
            c->deleteLater();
        }
    }
    if (servidor_) {
        servidor_->disconnect(this);
        servidor_->close();
        servidor_->deleteLater();
        servidor_ = nullptr;
    }
    ipPeticion_.clear();
}

void SocketWS::CierraTrasEnviar(QTcpSocket* c) {
    // Owned by nobody now: this socket may take a new connection or be deleted meanwhile.
    c->setParent(nullptr);
    connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
    connect(c, &QTcpSocket::errorOccurred, c, [c] { c->deleteLater(); });
    QTimer::singleShot(EsperaCierreMs, c, [c] {
        c->abort();
        c->deleteLater();
    });
    c->disconnectFromHost();
}

void SocketWS::AdoptaConexion(QTcpSocket* conexion) {
    conexion->setParent(this);
    conexion_ = conexion;
    ++sesion_;
    connect(conexion, &QTcpSocket::readyRead, this, [this] {
        Avisa([this] {
            if (conexion_)
                emit DataArrival(indice_, static_cast<long>(conexion_->bytesAvailable()));
        });
    });
    connect(conexion, &QTcpSocket::disconnected, this, &SocketWS::TrasDesconexion);
    // A connection being made gets it once it stands: before, there is no system socket.
    if (conexion->state() == QAbstractSocket::ConnectedState)
        SinRetardoDeEnvio(conexion);
    else
        connect(conexion, &QTcpSocket::connected, conexion,
                [conexion] { SinRetardoDeEnvio(conexion); });
    connect(conexion, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError e) { TrasError(static_cast<int>(e)); });
}

void SocketWS::Connect() {
    LiberaConexion();
    auto* conexion = new QTcpSocket(this);
    AdoptaConexion(conexion);
    connect(conexion, &QTcpSocket::connected, this, [this] {
        if (estado_ == Conectando) {
            estado_ = ConectadoWS;
            ++sesion_;
        }
    });
    estado_ = Conectando;
    conexion->connectToHost(QString::fromStdString(RemoteHost), static_cast<quint16>(RemotePort));
}

bool SocketWS::Listen() {
    LiberaConexion();
    servidor_ = new QTcpServer(this);
    connect(servidor_, &QTcpServer::newConnection, this, &SocketWS::NuevasPeticiones);
    connect(servidor_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError e) {
        ErrorSocket error = TraduceError(static_cast<int>(e));
        emit Error(indice_, error.numero, W(error.descripcion));
    });
    QHostAddress direccion = DireccionEscucha.empty()
                                 ? QHostAddress(QHostAddress::AnyIPv4)
                                 : QHostAddress(QString::fromStdString(DireccionEscucha));
    if (!servidor_->listen(direccion, static_cast<quint16>(LocalPort))) {
        ErrorSocket error = TraduceError(static_cast<int>(servidor_->serverError()));
        estado_ = ConError;
        emit Error(indice_, error.numero, W(error.descripcion));
        return false;
    }
    LocalPort = servidor_->serverPort();
    estado_ = Escuchando;
    return true;
}

void SocketWS::NuevasPeticiones() {
    while (servidor_ && servidor_->hasPendingConnections()) {
        QTcpSocket* pedida = servidor_->nextPendingConnection();
        long id = ++ultimaPeticion;
        peticiones[id] = pedida;
        ipPeticion_ = DireccionPunteada(pedida->peerAddress());
        emit ConnectionRequest(indice_, id);
        auto sinTomar = peticiones.find(id);
        if (sinTomar != peticiones.end()) {
            if (sinTomar->second) {
                sinTomar->second->abort();
                sinTomar->second->deleteLater();
            }
            peticiones.erase(sinTomar);
        }
    }
}

bool SocketWS::Accept(long requestID) {
    auto pedida = peticiones.find(requestID);
    if (pedida == peticiones.end() || !pedida->second || estado_ != Cerrado) return false;
    QTcpSocket* conexion = pedida->second;
    peticiones.erase(pedida);
    LiberaConexion();
    AdoptaConexion(conexion);
    estado_ = conexion->state() == QAbstractSocket::ConnectedState ? ConectadoWS : CerradoPorElOtro;
    return estado_ == ConectadoWS;
}

void SocketWS::Close() {
    LiberaConexion();
    estado_ = Cerrado;
}

bool SocketWS::SendData(const std::string& texto) {
    if (estado_ != ConectadoWS || !conexion_) return false;
    enviando_ = true;
    bool bien = conexion_->write(texto.data(), static_cast<qint64>(texto.size())) ==
                static_cast<qint64>(texto.size());
    // Hands the system what it takes now; Qt writes the rest when the socket can take it.
    if (bien && conexion_) conexion_->flush();
    enviando_ = false;
    if (BytesPendientes() > LimitePendiente) {
        CortaConexion();
        return false;
    }
    return bien && conexion_ && estado_ == ConectadoWS;
}

long long SocketWS::BytesPendientes() const {
    return conexion_ ? static_cast<long long>(conexion_->bytesToWrite()) : 0;
}

void SocketWS::CortaConexion() {
    if (estado_ != ConectadoWS) return;
    if (conexion_) {
        QTcpSocket* c = conexion_;
        conexion_ = nullptr;
        c->disconnect(this);
        c->abort();
        c->deleteLater();
    }
    estado_ = CerradoPorElOtro;
    // Raised later: the cut may come from inside a send or a data event, where a close
    // handler must not run.
    const std::uint32_t sesion = sesion_;
    QTimer::singleShot(0, this, [this, sesion] {
        if (sesion_ == sesion && estado_ == CerradoPorElOtro) emit CloseEvent(indice_);
    });
}

void SocketWS::GetData(std::string& texto) {
    texto.clear();
    if (!conexion_) return;
    QByteArray datos = conexion_->readAll();
    texto.assign(datos.constData(), static_cast<std::size_t>(datos.size()));
}

void SocketWS::TrasDesconexion() {
    if (estado_ != ConectadoWS) return;
    // What came before the close is told first; during a send both wait until it is over.
    if (conexion_ && conexion_->bytesAvailable() > 0) {
        Avisa([this] {
            if (conexion_ && conexion_->bytesAvailable() > 0)
                emit DataArrival(indice_, static_cast<long>(conexion_->bytesAvailable()));
        });
    }
    estado_ = CerradoPorElOtro;
    Avisa([this] { emit CloseEvent(indice_); });
}

void SocketWS::TrasError(int numeroQt) {
    bool perdida = !conexion_ || conexion_->state() == QAbstractSocket::UnconnectedState;
    if (estado_ == ConectadoWS &&
        (perdida || numeroQt == static_cast<int>(QAbstractSocket::RemoteHostClosedError))) {
        // The peer ended or aborted the connection: that is the close event, raised once
        // when the connection is gone.
        if (perdida) TrasDesconexion();
        return;
    }
    if (estado_ != ConectadoWS && estado_ != Conectando) return;
    if (estado_ == Conectando) estado_ = ConError;
    ErrorSocket error = TraduceError(numeroQt);
    int numero = error.numero;
    std::string descripcion = W(error.descripcion);
    Avisa([this, numero, descripcion] { emit Error(indice_, numero, descripcion); });
}
