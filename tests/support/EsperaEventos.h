#pragma once
// Tests of sockets and other event sources: a bounded wait that lets events run, and a
// recorder of a socket's events.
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
