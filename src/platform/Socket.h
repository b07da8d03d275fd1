#pragma once
// The socket control of network play over Qt Network: one TCP endpoint that either listens
// (the administrator's element 0), carries one accepted client (elements 1 to 3) or
// connects to an administrator (the client's socket). Its members keep the names and the
// state numbers the network code is written against.
//
// State: 0 closed, 2 listening, 6 connecting, 7 connected, 8 closed by the peer (until
// Close), 9 error (a failed connect or listen stays 9 until Close or Connect). Anything but
// 0 is taken as usable for sending; a send on a socket that is not connected fails quietly.
//
// Events are signals raised from Qt's socket notifications. CloseEvent is raised when the
// peer ends the connection (an orderly close or an abort, which folds the "connection
// aborted" error into the close) and when this end cuts off a peer that broke a bound
// (CortaConexion), once per connection, never for Close() called here.
//
// Sending never waits for the peer: what the system does not take at once is kept per
// socket and written out while events run. A peer that leaves more than LimitePendiente
// bytes unread is cut off, so a peer that stops reading can neither hold the game nor grow
// this machine's memory.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <string>

class QTcpServer;
class QTcpSocket;

// Error numbers raised by the Error event.
inline constexpr int ErrorConexionInterrumpida = 10053;
inline constexpr int ErrorConexionRechazada = 10061;
inline constexpr int ErrorDireccionEnUso = 10048;
inline constexpr int ErrorTiempoAgotado = 10060;
inline constexpr int ErrorServidorNoEncontrado = 11001;

class SocketWS : public QObject {
    Q_OBJECT
  public:
    static constexpr int Cerrado = 0;
    static constexpr int Escuchando = 2;
    static constexpr int Conectando = 6;
    static constexpr int ConectadoWS = 7;
    static constexpr int CerradoPorElOtro = 8;
    static constexpr int ConError = 9;

    // Most bytes sent and not yet taken by the system. A game's traffic is a few kilobytes;
    // only a peer that has stopped reading gets anywhere near it.
    static constexpr long long LimitePendiente = 1 << 20;

    explicit SocketWS(int indice = 0, QObject* parent = nullptr);
    ~SocketWS() override;

    int Index() const { return indice_; }

    // Where Connect goes: a dotted IPv4 address or a host name, and its port.
    std::string RemoteHost;
    int RemotePort = 0;
    // The port Listen takes; 0 lets the system choose a free one, which LocalPort then holds.
    int LocalPort = 0;
    // The address Listen binds: every IPv4 interface unless set (tests bind 127.0.0.1).
    std::string DireccionEscucha;
    // Free text of the caller; the administrator keeps the seat (1 to 3) a socket carries.
    std::string Tag;

    int State() const { return estado_; }
    // The peer's address as dotted IPv4: the requester's during ConnectionRequest on a
    // listening socket, the connected peer's otherwise; "" when there is none.
    std::string RemoteHostIP() const;
    // This machine's first IPv4 address that is not a loopback one ("127.0.0.1" when there
    // is no other).
    static std::string LocalIP();
    // Changes each time the socket is connected or accepts a connection: a reader that keeps
    // per-connection data knows when to drop it.
    std::uint32_t Sesion() const { return sesion_; }

    void Connect();
    // False, with the Error event raised, when the port cannot be taken.
    bool Listen();
    // Takes the connection request `requestID` (only during its ConnectionRequest event) on
    // this socket, which must be closed. A request left untaken is closed when the event
    // returns.
    bool Accept(long requestID);
    // Ends the connection or stops listening; raises no event.
    void Close();
    // Sends the whole text: what the system takes now goes out at once, the rest while
    // events run. Never waits. False when the socket is not connected, the write failed, or
    // the peer's unread data passed LimitePendiente (the peer is then cut off).
    bool SendData(const std::string& texto);
    // Bytes given to SendData that the system has not taken yet.
    long long BytesPendientes() const;
    // Ends the connection with a peer that broke a bound (unread data, a flood) as if the
    // peer had closed it: the state becomes 8 and CloseEvent follows once the present event
    // has returned, so the close handler runs as for any lost peer. Unsent and unread data
    // are dropped.
    void CortaConexion();
    // Every byte received and not yet read, as one string.
    void GetData(std::string& texto);

  signals:
    void ConnectionRequest(int index, long requestID);
    void DataArrival(int index, long bytesTotal);
    void CloseEvent(int index);
    // Description: Windows-1252 text, Spanish.
    void Error(int index, int number, const std::string& description);

  private:
    void AdoptaConexion(QTcpSocket* conexion);
    void LiberaConexion();
    // The connection ends here with data still to send: it is kept until that has gone out
    // or a while has passed.
    static void CierraTrasEnviar(QTcpSocket* conexion);
    void TrasError(int numeroQt);
    void TrasDesconexion();
    void NuevasPeticiones();
    // Raises an event now, or right after SendData when it came up while sending: a handler
    // must not run in the middle of a send.
    template <typename F>
    void Avisa(F evento);

    int indice_;
    int estado_ = Cerrado;
    bool enviando_ = false;
    std::uint32_t sesion_ = 0;
    QPointer<QTcpSocket> conexion_;
    QTcpServer* servidor_ = nullptr;
    std::string ipPeticion_;
};
