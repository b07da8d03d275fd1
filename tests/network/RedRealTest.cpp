#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <string>

#include "engine/Tablero.h"
#include "network/AdministradorPrueba.h"
#include "network/RedPruebas.h"
#include "network/RedReal.h"

namespace {

const std::string Tirada65 = "ZUA43010605";

// Reads what has arrived on a socket so far, letting events run until `n` bytes are in.
std::string Lee(SocketWS& s, std::size_t n, int ms = 3000) {
    std::string todo;
    EsperaHasta(
        [&] {
            std::string trozo;
            s.GetData(trozo);
            todo += trozo;
            return todo.size() >= n;
        },
        ms);
    return todo;
}

// An administrator with two clients: the first to connect carries seat 1, the second seat 2.
class RedAdministrador : public RedTest {
  protected:
    void SetUp() override {
        RedTest::SetUp();
        turno_ = Turno;
        for (Entero j = 1; j <= 4; ++j) controles_[j] = ControlJugador[j];
        Red = &red_;
        JugarEnRed = Verdadero;
        ModoRed = AdministradorRed;
        for (auto& c : clientes_) {
            c = std::make_unique<SocketWS>(0);
            ASSERT_TRUE(administrador_.Conecta(*c));
        }
        ControlJugador[1] = ControlRemoto;
        ControlJugador[2] = ControlRemoto;
        ControlJugador[4] = ControlPersona;
    }
    void TearDown() override {
        Turno = turno_;
        for (Entero j = 1; j <= 4; ++j) ControlJugador[j] = controles_[j];
        RedTest::TearDown();
    }

    RedReal red_;
    AdministradorEnLoopback administrador_{red_};
    std::unique_ptr<SocketWS> clientes_[2];
    Entero turno_ = 0;
    Entero controles_[5] = {};
};

TEST_F(RedAdministrador, LaTiradaDeUnRemotoNoVuelveASuMaquina) {
    Turno = 2;
    red_.EnviaTirada(6, 5);
    EXPECT_EQ(Lee(*clientes_[0], Tirada65.size()), Tirada65);
    DejaPasar(150);
    EXPECT_EQ(Lee(*clientes_[1], 1, 0), "") << "seat 2 threw it itself";

    // The administrator's own seat goes to every client.
    Turno = 4;
    red_.EnviaJugada(12, 6, 5, 11, 3, 2, 1, 56, 67);
    const std::string jugada = "ZUA4306001265110321056067";
    EXPECT_EQ(Lee(*clientes_[0], jugada.size()), jugada);
    EXPECT_EQ(Lee(*clientes_[1], jugada.size()), jugada);

    // A field that does not fit sends nothing at all.
    red_.EnviaJugada(12, 6, 5, 11, 3, 2, 1, 1000, 67);
    DejaPasar(150);
    EXPECT_EQ(Lee(*clientes_[0], 1, 0), "");

    // A throw of the start draw goes to every client, the seat in turn's included.
    Turno = 2;
    red_.EnviaTiradaATodos(4, 0);
    EXPECT_EQ(Lee(*clientes_[0], 11), "ZUA43010400");
    EXPECT_EQ(Lee(*clientes_[1], 11), "ZUA43010400");

    // A new game, asked for by the table or the rules window, reaches every client.
    red_.EnviaNuevaPartida();
    EXPECT_EQ(Lee(*clientes_[0], 7), "ZUA4308");
    EXPECT_EQ(Lee(*clientes_[1], 7), "ZUA4308");
}

TEST_F(RedAdministrador, LoRecibidoSeEncolaConElAsientoDeSuSocket) {
    clientes_[1]->SendData("ZUA43010");
    DejaPasar(100);
    EXPECT_TRUE(ColaRed.EstaVacia()) << "half a message waits for the rest";
    clientes_[1]->SendData("605");
    ASSERT_TRUE(EsperaHasta([] { return !ColaRed.EstaVacia(); }));
    // It came on seat 2's socket: a wait for seat 1 drops it.
    std::string carga;
    EXPECT_FALSE(ColaRed.TomaDe("01", OrigenRemoto(1), carga));
    EXPECT_TRUE(ColaRed.EstaVacia());
    clientes_[1]->SendData(Tirada65);
    ASSERT_TRUE(EsperaHasta([] { return !ColaRed.EstaVacia(); }));
    EXPECT_TRUE(ColaRed.TomaDe("01", OrigenRemoto(2), carga));
    EXPECT_EQ(carga, "0605");
}

TEST_F(RedAdministrador, UnChatVuelveATodosLosClientesTrasElEvento) {
    std::vector<std::string> mostrados;
    red_.AlRecibirChat = [&](const std::string& registro) { mostrados.push_back(registro); };
    const std::string chat = MensajeChat("Berta    12:30hola");
    clientes_[1]->SendData(chat);
    EXPECT_EQ(Lee(*clientes_[1], chat.size()), chat) << "the sender gets it back";
    EXPECT_EQ(Lee(*clientes_[0], chat.size()), chat);
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0], chat.substr(7));
}

// Passing a record on lets events run, and more records of the same client come in then: they
// are passed on and listed after it, so that every machine keeps the sender's order.
TEST_F(RedAdministrador, LosChatsQueLleganMientrasSeReenviaOtroVanDetras) {
    struct ServiciosQueDejanCorrer : ServiciosJuego {
        std::function<void()> alDejarCorrer;
        void DejaCorrerEventos() override {
            if (alDejarCorrer) alDejarCorrer();
        }
    } servicios;
    ServiciosJuego* serviciosAntes = Servicios;
    Servicios = &servicios;
    std::vector<std::string> mostrados;
    red_.AlRecibirChat = [&](const std::string& registro) { mostrados.push_back(registro); };
    const auto chat = [](int i) {
        return MensajeChat("Berta    12:30mensaje " + std::to_string(i));
    };
    bool llegaron = false;
    servicios.alDejarCorrer = [&] {
        if (llegaron) return;
        llegaron = true;
        clientes_[1]->SendData(chat(2) + chat(3));
        DejaPasar(200);  // their data event and what it leaves run inside this send
    };
    clientes_[1]->SendData(chat(1));
    const std::string enOrden = chat(1) + chat(2) + chat(3);
    EXPECT_EQ(Lee(*clientes_[0], enOrden.size()), enOrden);
    EXPECT_EQ(Lee(*clientes_[1], enOrden.size()), enOrden);
    ASSERT_TRUE(EsperaHasta([&] { return mostrados.size() >= 3; }));
    EXPECT_EQ(mostrados,
              (std::vector<std::string>{chat(1).substr(7), chat(2).substr(7), chat(3).substr(7)}));
    Servicios = serviciosAntes;
}

TEST_F(RedAdministrador, UnaRafagaDeMensajesValidosCortaAlClienteYLaColaQuedaAcotada) {
    EventosSocket eventos(*red_.WSServidor(2));
    ColaRed.Anade("010403", 1);  // seat 1's throw, waiting its turn
    std::string rafaga;
    for (int i = 0; i < 64; ++i) rafaga += Tirada65;
    std::size_t mayor = 0;
    int enviadas = 0;
    bool cortado = false;
    // Three times the bound, sent as the peer would: as fast as the administrator reads.
    while (!cortado && enviadas < 3 * static_cast<int>(LimiteColaRedPorOrigen)) {
        if (clientes_[1]->SendData(rafaga)) enviadas += 64;
        QCoreApplication::processEvents();
        mayor = std::max(mayor, ColaRed.DeOrigen(2));
        cortado = red_.WSServidor(2)->State() != SocketWS::ConectadoWS;
    }
    ASSERT_TRUE(EsperaHasta([&] { return !eventos.cierres.empty(); }))
        << "the flooding client was never cut off";
    DejaPasar(100);
    EXPECT_EQ(eventos.cierres, std::vector<int>{2}) << "handled once, as the peer's close";
    EXPECT_EQ(red_.WSServidor(2)->State(), SocketWS::CerradoPorElOtro);
    EXPECT_LE(mayor, LimiteColaRedPorOrigen);
    EXPECT_EQ(ColaRed.DeOrigen(2), 0u) << "the flood does not stay behind";
    EXPECT_EQ(ColaRed.Texto(), "010403") << "other seats' items stay";
    // The other client is still served.
    Turno = 4;
    red_.EnviaTirada(3, 0);
    EXPECT_EQ(Lee(*clientes_[0], 11), "ZUA43010300");
}

TEST_F(RedAdministrador, UnClienteQueNoLeeNoDetieneLosEnviosYSeCortaEnElLimite) {
    // A third client that sends chat and never reads what comes back: every record is
    // relayed to it too, and the administrator must neither wait for it nor keep its data
    // without end.
    const int fd = ParDeVentanaPequena(red_.WSServidor(0)->LocalPort);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(EsperaHasta([&] {
        return red_.WSServidor(3) && red_.WSServidor(3)->State() == SocketWS::ConectadoWS;
    }));
    EventosSocket eventos(*red_.WSServidor(3));
    long mostrados = 0;
    red_.AlRecibirChat = [&](const std::string&) { ++mostrados; };

    const std::string chat = MensajeChat("Hostil   12:00" + std::string(200, 'h'));
    std::string porEnviar;
    long long mayorPendiente = 0, pendienteVisto = 0;
    long enviados = 0;
    std::string recibidoSano;
    long chatsSanos = 0;
    while (eventos.cierres.empty() && enviados < 200000) {
        while (porEnviar.size() < 16 * chat.size()) {
            porEnviar += chat;
            ++enviados;
        }
        const long n = send(fd, porEnviar.data(), porEnviar.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) porEnviar.erase(0, static_cast<std::size_t>(n));
        QCoreApplication::processEvents();
        if (SocketWS* s = red_.WSServidor(3)) {
            mayorPendiente = std::max(mayorPendiente, s->BytesPendientes());
            if (s->BytesPendientes() > 0) pendienteVisto = s->BytesPendientes();
        }
        std::string trozo;
        clientes_[0]->GetData(trozo);
        recibidoSano += trozo;
        chatsSanos += static_cast<long>(recibidoSano.size() / chat.size());
        recibidoSano.erase(0, recibidoSano.size() / chat.size() * chat.size());
    }
    close(fd);
    ASSERT_EQ(eventos.cierres, std::vector<int>{3}) << "the client that never reads is cut off";
    EXPECT_GT(pendienteVisto, 0) << "sends to it were kept, not waited for";
    EXPECT_LE(mayorPendiente, SocketWS::LimitePendiente) << "memory kept for it beyond the bound";
    EXPECT_EQ(red_.WSServidor(3)->BytesPendientes(), 0);
    // Every record it sent before the cut was relayed to the others and shown here.
    EXPECT_TRUE(EsperaHasta([&] {
        std::string trozo;
        clientes_[0]->GetData(trozo);
        recibidoSano += trozo;
        chatsSanos += static_cast<long>(recibidoSano.size() / chat.size());
        recibidoSano.erase(0, recibidoSano.size() / chat.size() * chat.size());
        return chatsSanos == mostrados;
    }));
    EXPECT_GT(mostrados, 0);
    EXPECT_EQ(recibidoSano, "");
}

TEST_F(RedAdministrador, UnElementoEliminadoNoRecibeNiEnvia) {
    red_.EliminaElemento(2);
    EXPECT_EQ(red_.WSServidor(2), nullptr);
    EventosSocket eventos(*clientes_[1]);
    EXPECT_TRUE(EsperaHasta([&] { return eventos.cierres.size() == 1; }));
    Turno = 4;
    red_.EnviaTirada(3, 0);
    EXPECT_EQ(Lee(*clientes_[0], 11), "ZUA43010300");
    EXPECT_NE(red_.WSServidor(0), nullptr);
}

// A client connected to a plain administrator socket.
class RedCliente : public RedTest {
  protected:
    void SetUp() override {
        RedTest::SetUp();
        turno_ = Turno;
        Red = &red_;
        JugarEnRed = Verdadero;
        ModoRed = ClienteRed;
        GiroRed = 1;
        escucha_.DireccionEscucha = "127.0.0.1";
        escucha_.LocalPort = 0;
        ASSERT_TRUE(escucha_.Listen());
        QObject::connect(&escucha_, &SocketWS::ConnectionRequest,
                         [this](int, long id) { administrador_.Accept(id); });
        red_.WSCliente().RemoteHost = "127.0.0.1";
        red_.WSCliente().RemotePort = escucha_.LocalPort;
        red_.WSCliente().Connect();
        ASSERT_TRUE(EsperaHasta([&] {
            return red_.WSCliente().State() == SocketWS::ConectadoWS &&
                   administrador_.State() == SocketWS::ConectadoWS;
        }));
    }
    void TearDown() override {
        Turno = turno_;
        RedTest::TearDown();
    }

    RedReal red_;
    SocketWS escucha_{0};
    SocketWS administrador_{1};
    Entero turno_ = 0;
};

TEST_F(RedCliente, SoloEnviaLasTiradasDeSuPropioAsiento) {
    Turno = 3;
    red_.EnviaTirada(6, 5);
    DejaPasar(150);
    EXPECT_EQ(Lee(administrador_, 1, 0), "");
    Turno = 4;
    red_.EnviaTirada(6, 5);
    EXPECT_EQ(Lee(administrador_, Tirada65.size()), Tirada65);
}

TEST_F(RedCliente, LaNuevaPartidaDel08EmpiezaCuandoElEventoHaTerminado) {
    bool eventoTerminado = false;
    int partidas = 0;
    // Connected after the network's own slot: it runs when that slot has returned.
    QObject::connect(&red_.WSCliente(), &SocketWS::DataArrival,
                     [&](int, long) { eventoTerminado = true; });
    red_.AlEmpezarPartidaRed = [&] {
        EXPECT_TRUE(eventoTerminado) << "started from inside the socket's slot";
        EXPECT_TRUE(ColaRed.EstaVacia());
        ++partidas;
    };
    ColaRed.Anade("010605");
    administrador_.SendData("ZUA4308");
    ASSERT_TRUE(EsperaHasta([&] { return partidas > 0; }));
    DejaPasar(100);
    EXPECT_EQ(partidas, 1);
}

}  // namespace
