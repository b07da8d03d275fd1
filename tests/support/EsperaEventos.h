#pragma once
// Tests of sockets and other event sources: a bounded wait that lets events run, a peer that
// reads slowly, and a recorder of a socket's events.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "platform/Socket.h"

// Lets events run until `hecho` holds or `ms` milliseconds have passed; true when it held.
inline bool EsperaHasta(const std::function<bool()>& hecho, int ms = 3000) {
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho()) {
        if (reloj.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Lets events run for a while: for checking that something does NOT happen.
inline void DejaPasar(int ms = 200) {
    EsperaHasta([] { return false; }, ms);
}

// A plain loopback peer on `puerto` with a tiny receive window that reads nothing unless told
// to: what is sent to it stays mostly on the sending side. -1 when it cannot connect.
inline int ParDeVentanaPequena(int puerto) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int pequeno = 4096;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &pequeno, sizeof pequeno);
    timeval limite{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
    sockaddr_in destino{};
    destino.sin_family = AF_INET;
    destino.sin_port = htons(static_cast<uint16_t>(puerto));
    destino.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&destino), sizeof destino) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Records every event a socket raises while it lives.
class EventosSocket : public QObject {
  public:
    explicit EventosSocket(SocketWS& s) {
        connect(&s, &SocketWS::CloseEvent, this, [this](int i) { cierres.push_back(i); });
        connect(&s, &SocketWS::Error, this,
                [this](int, int numero, const std::string&) { errores.push_back(numero); });
        connect(&s, &SocketWS::DataArrival, this, [this](int i, long) { llegadas.push_back(i); });
    }
    std::vector<int> cierres;   // the socket's index, once per close
    std::vector<int> errores;   // error numbers
    std::vector<int> llegadas;  // the socket's index, once per data event
};
