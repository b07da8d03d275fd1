#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/Socket.h"
#include "support/EsperaEventos.h"

namespace {

// An administrator's listening element 0 and one element that takes the requests, on a
// free loopback port.
class SocketBucleLocal : public ::testing::Test {
  protected:
    void SetUp() override {
        escucha_.DireccionEscucha = "127.0.0.1";
        escucha_.LocalPort = 0;
        ASSERT_TRUE(escucha_.Listen());
        ASSERT_EQ(escucha_.State(), SocketWS::Escuchando);
        ASSERT_GT(escucha_.LocalPort, 0);
        QObject::connect(&escucha_, &SocketWS::ConnectionRequest, [this](int, long id) {
            ipPeticion_ = escucha_.RemoteHostIP();
            if (aceptar_ && elemento_.Accept(id)) elemento_.Tag = "2";
        });
    }

    // Connects the client and waits until both ends are connected.
    bool Conecta() {
        cliente_.RemoteHost = "127.0.0.1";
        cliente_.RemotePort = escucha_.LocalPort;
        cliente_.Connect();
        return EsperaHasta([this] {
            return cliente_.State() == SocketWS::ConectadoWS &&
                   elemento_.State() == SocketWS::ConectadoWS;
        });
    }

    SocketWS escucha_{0};
    SocketWS elemento_{1};
    SocketWS cliente_{0};
    bool aceptar_ = true;
    std::string ipPeticion_;
};

TEST_F(SocketBucleLocal, AceptaEtiquetaYConecta) {
    ASSERT_TRUE(Conecta());
    EXPECT_EQ(ipPeticion_, "127.0.0.1");
    EXPECT_EQ(elemento_.Tag, "2");
    EXPECT_EQ(elemento_.RemoteHostIP(), "127.0.0.1");
    EXPECT_EQ(cliente_.RemoteHostIP(), "127.0.0.1");
    // The listener goes on listening.
    EXPECT_EQ(escucha_.State(), SocketWS::Escuchando);
}

// Whether the system sends a small write at once or holds it until the peer acknowledges
// what went before.
bool EnviaSinAgrupar(const SocketWS& socket) {
    const QTcpSocket* conexion = socket.findChild<QTcpSocket*>();
    if (!conexion || conexion->socketDescriptor() < 0) return false;
    int valor = 0;
    socklen_t largo = sizeof valor;
    if (getsockopt(static_cast<int>(conexion->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &valor,
                   &largo) != 0)
        return false;
    return valor != 0;
}

// A throw followed at once by its move must not wait tens of milliseconds for the peer's
// acknowledgement of the throw: both the connecting and the accepted end send at once.
TEST_F(SocketBucleLocal, AmbosExtremosEnvianCadaMensajeSinEsperarAcuse) {
    ASSERT_TRUE(Conecta());
    EXPECT_TRUE(EnviaSinAgrupar(cliente_));
    EXPECT_TRUE(EnviaSinAgrupar(elemento_));
}

TEST_F(SocketBucleLocal, SendDataSaleSinBucleDeEventosYGetDataLoLeeTodo) {
    ASSERT_TRUE(Conecta());
    EventosSocket eventos(elemento_);
    const std::string mensaje = "ZUA43010605";
    const std::string largo = "ZUA4311" + std::string(911, 'r');
    ASSERT_TRUE(cliente_.SendData(mensaje));
    ASSERT_TRUE(cliente_.SendData(largo));
    // Both are on the wire before any event has run.
    EXPECT_EQ(cliente_.State(), SocketWS::ConectadoWS);

    std::string recibido;
    ASSERT_TRUE(EsperaHasta([&] {
        std::string trozo;
        elemento_.GetData(trozo);
        recibido += trozo;
        return recibido.size() >= mensaje.size() + largo.size();
    }));
    EXPECT_EQ(recibido, mensaje + largo);
    ASSERT_FALSE(eventos.llegadas.empty());
    EXPECT_EQ(eventos.llegadas.front(), 1);
}

TEST_F(SocketBucleLocal, ElCierreDelOtroLadoDaUnSoloClose) {
    ASSERT_TRUE(Conecta());
    EventosSocket elemento(elemento_);
    EventosSocket cliente(cliente_);
    cliente_.SendData("ZUA43010605");
    cliente_.Close();
    EXPECT_EQ(cliente_.State(), SocketWS::Cerrado);
    ASSERT_TRUE(EsperaHasta([&] { return elemento.cierres.size() > 0; }));
    DejaPasar();
    EXPECT_EQ(elemento.cierres.size(), 1);
    EXPECT_EQ(cliente.cierres.size(), 0) << "a local close raises no event";
    EXPECT_EQ(elemento_.State(), SocketWS::CerradoPorElOtro);
    // What came before the close is still read.
    std::string datos;
    elemento_.GetData(datos);
    EXPECT_EQ(datos, "ZUA43010605");
    elemento_.Close();
    EXPECT_EQ(elemento_.State(), SocketWS::Cerrado);
}

TEST_F(SocketBucleLocal, UnAbortoDelOtroLadoDaUnSoloClose) {
    // Found by a send that runs into the reset, and by the reading side alone.
    for (bool enviando : {true, false}) {
        // A plain peer that resets its connection (SO_LINGER 0 makes the close an abort).
        QTcpSocket par;
        par.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(escucha_.LocalPort));
        ASSERT_TRUE(EsperaHasta([&] {
            return par.state() == QAbstractSocket::ConnectedState &&
                   elemento_.State() == SocketWS::ConectadoWS;
        })) << enviando;
        EventosSocket eventos(elemento_);
        struct linger sinEspera = {1, 0};
        ASSERT_EQ(setsockopt(static_cast<int>(par.socketDescriptor()), SOL_SOCKET, SO_LINGER,
                             &sinEspera, sizeof sinEspera),
                  0);
        par.abort();
        // The reset reaches this end before Qt has looked: the send runs into it.
        QThread::msleep(50);
        if (enviando) elemento_.SendData("ZUA43010605");
        ASSERT_TRUE(EsperaHasta([&] { return !eventos.cierres.empty(); })) << enviando;
        DejaPasar();
        ASSERT_EQ(eventos.cierres.size(), 1u) << enviando;
        EXPECT_TRUE(eventos.errores.empty()) << enviando;
        EXPECT_EQ(eventos.cierres.front(), 1);
        elemento_.Close();
    }
}

// Sends 64 KiB pieces to a peer that does not read until some of it is kept on this side
// (the system has taken all it would), staying below the bound. Returns what was sent.
std::string EnviaHastaQuedarPendiente(SocketWS& s) {
    const std::string trozo(64 * 1024, 'x');
    std::string enviado;
    while (s.BytesPendientes() == 0 && enviado.size() < 64u * 1024 * 1024) {
        if (!s.SendData(trozo)) break;
        enviado += trozo;
    }
    return enviado;
}

TEST_F(SocketBucleLocal, UnCierreConDatosAunPorEnviarAvisaFueraDelEnvio) {
    // The peer reads slowly: a big send is left mostly to the event loop, and meanwhile the
    // peer sends a message and ends its side.
    std::atomic<bool> enviado{false};
    const int puerto = escucha_.LocalPort;
    std::thread par([&] {
        int fd = ParDeVentanaPequena(puerto);
        if (fd < 0) return;
        for (int i = 0; i < 500 && !enviado; ++i) usleep(10000);
        usleep(50000);
        send(fd, "ZUA43010605", 11, 0);
        shutdown(fd, SHUT_WR);
        char trozo[4096];
        while (recv(fd, trozo, sizeof trozo, 0) > 0) {
        }
        close(fd);
    });
    ASSERT_TRUE(EsperaHasta([&] { return elemento_.State() == SocketWS::ConectadoWS; }));
    EventosSocket eventos(elemento_);
    bool dentroDelEnvio = false;
    std::vector<bool> avisosDentro;
    QObject::connect(&elemento_, &SocketWS::DataArrival,
                     [&](int, long) { avisosDentro.push_back(dentroDelEnvio); });
    QObject::connect(&elemento_, &SocketWS::CloseEvent,
                     [&](int) { avisosDentro.push_back(dentroDelEnvio); });

    dentroDelEnvio = true;
    EnviaHastaQuedarPendiente(elemento_);
    dentroDelEnvio = false;
    EXPECT_EQ(elemento_.State(), SocketWS::ConectadoWS);
    EXPECT_GT(elemento_.BytesPendientes(), 0) << "each send waited for the slow peer";
    enviado = true;
    ASSERT_TRUE(EsperaHasta([&] { return !eventos.cierres.empty(); }, 8000));
    par.join();
    DejaPasar(100);
    EXPECT_EQ(eventos.cierres.size(), 1u);
    ASSERT_FALSE(eventos.llegadas.empty());
    for (bool dentro : avisosDentro) EXPECT_FALSE(dentro) << "an event ran in the middle of a send";
    std::string datos;
    elemento_.GetData(datos);
    EXPECT_EQ(datos, "ZUA43010605") << "the message before the close is still read";
}

TEST_F(SocketBucleLocal, UnParQueNoLeeSeCortaAlPasarElLimiteYDaUnSoloClose) {
    int fd = ParDeVentanaPequena(escucha_.LocalPort);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(EsperaHasta([&] { return elemento_.State() == SocketWS::ConectadoWS; }));
    EventosSocket eventos(elemento_);
    bool dentroDelEnvio = false;
    bool cierreDentro = false;
    QObject::connect(&elemento_, &SocketWS::CloseEvent,
                     [&](int) { cierreDentro = dentroDelEnvio; });

    const std::string chat = "ZUA4320" + std::string(214, 'c');
    long long maximo = 0;
    int enviados = 0;
    bool aceptado = true;
    // Far more than the bound, in case the system takes a lot before anything is kept here.
    while (aceptado && enviados < 200000) {
        dentroDelEnvio = true;
        aceptado = elemento_.SendData(chat);
        dentroDelEnvio = false;
        maximo = std::max(maximo, elemento_.BytesPendientes());
        ++enviados;
        // Events run now and then, as they do in the game's waits.
        if (enviados % 64 == 0) QCoreApplication::processEvents();
    }
    EXPECT_FALSE(aceptado) << "the peer was never cut off";
    EXPECT_LE(maximo, SocketWS::LimitePendiente) << "kept beyond the bound";
    EXPECT_GT(maximo, SocketWS::LimitePendiente - static_cast<long long>(chat.size()))
        << "cut before the bound was reached";
    EXPECT_EQ(elemento_.State(), SocketWS::CerradoPorElOtro);
    EXPECT_EQ(elemento_.BytesPendientes(), 0);
    EXPECT_FALSE(elemento_.SendData(chat));
    EXPECT_TRUE(eventos.cierres.empty()) << "the close waits until the present event returns";
    ASSERT_TRUE(EsperaHasta([&] { return !eventos.cierres.empty(); }));
    DejaPasar(100);
    EXPECT_EQ(eventos.cierres, std::vector<int>{1});
    EXPECT_FALSE(cierreDentro);
    EXPECT_TRUE(eventos.errores.empty());
    // The peer sees its connection gone.
    char trozo[4096];
    long leido = 1;
    while (leido > 0) leido = recv(fd, trozo, sizeof trozo, 0);
    EXPECT_LE(leido, 0);
    close(fd);
    elemento_.Close();
    EXPECT_EQ(elemento_.State(), SocketWS::Cerrado);
}

TEST_F(SocketBucleLocal, LoEnviadoAntesDeUnCloseLlegaAunqueElParLeaDespacio) {
    int fd = ParDeVentanaPequena(escucha_.LocalPort);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(EsperaHasta([&] { return elemento_.State() == SocketWS::ConectadoWS; }));
    const std::string mucho = EnviaHastaQuedarPendiente(elemento_);
    ASSERT_TRUE(elemento_.SendData("fin"));
    ASSERT_GT(elemento_.BytesPendientes(), 0);
    elemento_.Close();
    EXPECT_EQ(elemento_.State(), SocketWS::Cerrado);
    // Whatever the close left to be deleted goes now, as it would in the program's loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The peer reads on its own thread while this one lets events run.
    std::string recibido;
    std::thread lector([&] {
        char trozo[4096];
        long n;
        while ((n = recv(fd, trozo, sizeof trozo, 0)) > 0)
            recibido.append(trozo, static_cast<std::size_t>(n));
    });
    std::atomic<bool> listo{false};
    std::thread aviso([&] {
        lector.join();
        listo = true;
    });
    EXPECT_TRUE(EsperaHasta([&] { return listo.load(); }, 8000));
    aviso.join();
    close(fd);
    EXPECT_EQ(recibido.size(), mucho.size() + 3);
    EXPECT_EQ(recibido.substr(recibido.size() - 3), "fin");
}

TEST_F(SocketBucleLocal, UnaPeticionNoAceptadaSeCierra) {
    aceptar_ = false;
    EventosSocket eventos(cliente_);
    cliente_.RemoteHost = "127.0.0.1";
    cliente_.RemotePort = escucha_.LocalPort;
    cliente_.Connect();
    ASSERT_TRUE(EsperaHasta([&] { return !eventos.cierres.empty(); }));
    EXPECT_EQ(elemento_.State(), SocketWS::Cerrado);
    EXPECT_FALSE(elemento_.SendData("ZUA43010605"));
}

TEST(SocketErrores, ConectarAUnPuertoCerradoDa10061YQuedaEnError) {
    // A port that was free a moment ago and is closed now.
    quint16 puerto;
    {
        QTcpServer libre;
        ASSERT_TRUE(libre.listen(QHostAddress::LocalHost, 0));
        puerto = libre.serverPort();
    }
    SocketWS cliente(0);
    EventosSocket eventos(cliente);
    cliente.RemoteHost = "127.0.0.1";
    cliente.RemotePort = puerto;
    cliente.Connect();
    EXPECT_EQ(cliente.State(), SocketWS::Conectando);
    ASSERT_TRUE(EsperaHasta([&] { return !eventos.errores.empty(); }));
    EXPECT_EQ(eventos.errores.front(), ErrorConexionRechazada);
    DejaPasar(100);
    EXPECT_EQ(cliente.State(), SocketWS::ConError) << "a failed connect stays in error";
    EXPECT_EQ(eventos.errores.size(), 1u);
    EXPECT_TRUE(eventos.cierres.empty());
    EXPECT_FALSE(cliente.SendData("ZUA43010605"));
    cliente.Close();
    EXPECT_EQ(cliente.State(), SocketWS::Cerrado);
}

TEST(SocketErrores, EscucharEnUnPuertoOcupadoDaErrorYQuedaEnError) {
    QTcpServer ocupado;
    ASSERT_TRUE(ocupado.listen(QHostAddress::LocalHost, 0));
    SocketWS escucha(0);
    EventosSocket eventos(escucha);
    escucha.DireccionEscucha = "127.0.0.1";
    escucha.LocalPort = ocupado.serverPort();
    EXPECT_FALSE(escucha.Listen());
    ASSERT_EQ(eventos.errores.size(), 1u);
    EXPECT_EQ(eventos.errores.front(), ErrorDireccionEnUso);
    EXPECT_EQ(escucha.State(), SocketWS::ConError);
}

TEST(SocketDireccion, LocalIPEsUnaDireccionIPv4Punteada) {
    QHostAddress direccion(QString::fromStdString(SocketWS::LocalIP()));
    EXPECT_EQ(direccion.protocol(), QAbstractSocket::IPv4Protocol) << SocketWS::LocalIP();
}

}  // namespace
