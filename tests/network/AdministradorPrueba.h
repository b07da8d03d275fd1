#pragma once
// An administrator over loopback for the network tests: `red` listens on a free port of
// 127.0.0.1 and its k-th accepted client is carried by element k, tagged with seat k.
#include <gtest/gtest.h>

#include <string>

#include "network/RedPruebas.h"
#include "network/RedReal.h"

class AdministradorEnLoopback {
  public:
    explicit AdministradorEnLoopback(RedReal& red) : red_(red) {
        SocketWS* escucha = red_.WSServidor(0);
        escucha->DireccionEscucha = "127.0.0.1";
        escucha->LocalPort = 0;
        if (!escucha->Listen()) return;
        puerto = escucha->LocalPort;
        QObject::connect(escucha, &SocketWS::ConnectionRequest, [this](int, long id) {
            SocketWS* e = red_.CreaElemento(++aceptados);
            if (e->Accept(id)) e->Tag = std::to_string(aceptados);
        });
    }

    // Connects `cliente` and waits until both ends are connected: the next element carries it.
    ::testing::AssertionResult Conecta(SocketWS& cliente) {
        if (puerto == 0)
            return ::testing::AssertionFailure() << "the administrator is not listening";
        const int k = aceptados + 1;
        cliente.RemoteHost = "127.0.0.1";
        cliente.RemotePort = puerto;
        cliente.Connect();
        const bool conectado = EsperaHasta([&] {
            return cliente.State() == SocketWS::ConectadoWS && red_.WSServidor(k) &&
                   red_.WSServidor(k)->State() == SocketWS::ConectadoWS;
        });
        if (!conectado) return ::testing::AssertionFailure() << "client " << k << " not connected";
        return ::testing::AssertionSuccess();
    }

    int puerto = 0;     // 0 while not listening
    int aceptados = 0;  // requests taken so far

  private:
    RedReal& red_;
};
