#pragma once
// Network play for real: the administrator's sockets (element 0 listens, elements 1 to 3
// carry one client each and are created and removed at run time) and the client's socket,
// their data events, the relay rule for throws and moves, and the engine's RedJuego.
#include <QObject>
#include <deque>
#include <functional>
#include <string>

#include "engine/Interfaz.h"
#include "network/Protocolo.h"
#include "platform/Socket.h"

class RedReal : public QObject, public RedJuego {
    Q_OBJECT
  public:
    explicit RedReal(QObject* parent = nullptr);
    ~RedReal() override;

    // Element k (0 to 3) of the administrator's sockets; null for an element 1 to 3 that
    // does not exist. Element 0 always exists.
    SocketWS* WSServidor(int k);
    // Creates element k (1 to 3) closed, or leaves it when it exists; removes it. A removed
    // element is deleted once the event that removed it has returned.
    SocketWS* CreaElemento(int k);
    void EliminaElemento(int k);
    SocketWS& WSCliente() { return *cliente_; }

    // RedJuego.
    void EnviaTirada(Entero dado1, Entero dado2) override;
    void EnviaJugada(Entero numJugada, Entero dado1, Entero dado2, Entero pasos, Entero tipo,
                     Entero ficha, Entero indiceValor, Entero origenRed,
                     Entero destinoRed) override;
    void EnviaTiradaATodos(Entero dado1, Entero dado2) override;
    void EnviaATodos(const std::string& texto) override;
    void EnviaConfiguracion() override;
    void EnviaNuevaPartida() override;
    Entero AsientoLocal(Entero i) override;
    Entero ConvierteCasilla(Entero x) override;
    Entero DesconvierteCasilla(Entero x) override;
    void DescartaMensajeRed(const std::string& motivo) override;
    void CierraAsientoRemoto(Entero jugador) override;

    // What a data event leaves for after its slot: the client's new game on message 08 and
    // the showing of a chat record (on the administrator after it has been relayed). Filled
    // by the connection phase and the chat window; empty means nothing is done.
    std::function<void()> AlEmpezarPartidaRed;
    std::function<void(const std::string& registro)> AlRecibirChat;
    // A client element (1 to 3) has just been created: the connection phase ties its close
    // and error events to their handlers.
    std::function<void(SocketWS& elemento)> AlCrearElemento;

  private:
    void DatosServidor(int indice, long bytesTotal);
    void DatosCliente(int indice, long bytesTotal);
    // Reads every byte of the socket, cuts and checks the messages and posts what may open
    // a window or start a game.
    void Recibe(SocketWS& socket, int buffer, Entero origen);
    void Conecta(SocketWS* socket);
    // The relay rule: the seat in turn's message to the other machines.
    void EnviaSegunTurno(const std::string& mensaje);
    // Passes on (administrator) and shows the chat records received, oldest first.
    void AtiendeChats();

    SocketWS* servidor_[4] = {nullptr, nullptr, nullptr, nullptr};
    SocketWS* cliente_ = nullptr;
    // Index 0..3: elements of WSServidor; 4: WSCliente. Each with the connection it belongs to.
    BufferRed buffers_[5];
    std::uint32_t sesiones_[5] = {0, 0, 0, 0, 0};
    // Chat records received and not yet passed on and shown, with the role they came to.
    std::deque<std::pair<std::string, Entero>> chats_;
    bool atendiendoChats_ = false;
};

// Creates the program's network (once) and installs it as the engine's Red.
RedReal& InstalaRedReal();
