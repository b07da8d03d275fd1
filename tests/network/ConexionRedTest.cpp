// The connection phase, leaving network play, and the close and error handlers, against
// real loopback sockets: the phase runs as the program runs it, its waits letting the test's
// peers act through the events.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/Tablero.h"
#include "network/ConexionRed.h"
#include "network/Protocolo.h"
#include "network/RedPruebas.h"
#include "network/RedReal.h"

namespace {

namespace fs = std::filesystem;

struct MensajeVisto {
    std::string titulo, texto;  // UTF-8
    Entero lineas, tipo, tema;
};

// Every field of a message window the user was shown.
void EsElMensaje(const MensajeVisto& visto, const MensajeVisto& esperado) {
    EXPECT_EQ(visto.titulo, esperado.titulo);
    EXPECT_EQ(visto.texto, esperado.texto);
    EXPECT_EQ(visto.lineas, esperado.lineas);
    EXPECT_EQ(visto.tipo, esperado.tipo);
    EXPECT_EQ(visto.tema, esperado.tema);
}

class ServiciosConexion : public ServiciosJuego {
  public:
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override {
        mensajes.push_back({Utf8(titulo), Utf8(texto), lineas, tipo, tema});
        if (alMensaje) alMensaje(mensajes.back());
        auto r = respuestas.find(Utf8(titulo));
        return tipo == 1 || r == respuestas.end() ? true : r->second;
    }
    void DejaCorrerEventos() override {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
        if (alDejarCorrer) alDejarCorrer();
    }
    std::vector<std::string> Titulos() const {
        std::vector<std::string> t;
        for (const auto& m : mensajes) t.push_back(m.titulo);
        return t;
    }

    std::vector<MensajeVisto> mensajes;
    std::map<std::string, bool> respuestas;  // by title; Aceptar when not given
    std::function<void(const MensajeVisto&)> alMensaje;
    std::function<void()> alDejarCorrer;
};

class MesaConexion : public MesaJuego {
  public:
    void MuestraEspera(const std::string& titulo, const std::string& texto,
                       Entero lineas) override {
        espera = {Utf8(titulo), Utf8(texto), lineas, 0, 0};
    }
    void AbrePersonalParaReconectar() override { ++reconexiones; }
    MensajeVisto espera;
    int reconexiones = 0;
};

// A plain administrator peer for a client under test: it listens on `puerto` and does
// `alAceptar` with each connection it has just taken.
struct AdministradorDePrueba {
    bool Escucha(int puerto, std::function<void(SocketWS&)> alAceptar) {
        escucha.DireccionEscucha = "127.0.0.1";
        escucha.LocalPort = puerto;
        QObject::connect(&escucha, &SocketWS::ConnectionRequest, [this, alAceptar](int, long id) {
            conexion.Accept(id);
            alAceptar(conexion);
        });
        return escucha.Listen();
    }
    SocketWS escucha{0}, conexion{1};
};

int PuertoLibre() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// A machine of this program under test, with the peers a test plays against.
class ConexionRed : public RedTest {
  protected:
    void SetUp() override {
        RedTest::SetUp();
        Intercambia();
        carpetaAntes_ = Carpeta;
        carpeta_ = fs::temp_directory_path() / ("conexion_red_" + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        PonCarpeta(carpeta_.string() + "/");
        puerto_ = PuertoLibre();
        setenv("ZUDEN_PUERTO_RED", std::to_string(puerto_).c_str(), 1);
        setenv("ZUDEN_ESCUCHA_RED", "127.0.0.1", 1);
        Red = &red_;
        Servicios = &servicios_;
        GanchosMesa = &mesa_;
        ConectaRedPrograma(red_);
        // A phase that would wait for ever ends here, and the test tells it.
        reloj_.start();
        servicios_.alDejarCorrer = [this] { Vigila(); };
        for (Entero s = 1; s <= 4; ++s) {
            NombreJugador[s] = std::string(1, static_cast<char>('A' + s - 1)) + "na";
            EstadoJugador[s] = EstadoActivado;
            ControlJugador[s] = ControlOrdenador;
            DireccionIP[s] = "";
        }
        velocidad_ = VelocidadJuego;
        pausa_ = PausaJugadas;
        VelocidadJuego = 100;
        PausaJugadas = Falso;
    }
    void TearDown() override {
        Intercambia();
        VelocidadJuego = velocidad_;
        PausaJugadas = pausa_;
        PartidaEnCurso = Falso;
        DesconectarRemoto = Falso;
        PonCarpeta(carpetaAntes_);
        unsetenv("ZUDEN_PUERTO_RED");
        unsetenv("ZUDEN_ESCUCHA_RED");
        fs::remove_all(carpeta_);
        RedTest::TearDown();
    }
    // The seats' settings into the fixture's keeping, or back.
    void Intercambia() {
        for (Entero s = 0; s <= 4; ++s) {
            std::swap(nombres_[s], NombreJugador[s]);
            std::swap(estados_[s], EstadoJugador[s]);
            std::swap(controles_[s], ControlJugador[s]);
            std::swap(direcciones_[s], DireccionIP[s]);
        }
    }
    void Vigila() {
        if (alDejarCorrer_) alDejarCorrer_();
        if (reloj_.elapsed() > 8000 && JugarEnRed) {
            agotado_ = true;
            CierraRed();
        }
    }

    // Administrator with the remote seats given, each at 127.0.0.1 unless said.
    void Administrador(std::map<Entero, std::string> remotos) {
        JugarEnRed = Verdadero;
        ModoRed = AdministradorRed;
        for (auto& [s, ip] : remotos) {
            ControlJugador[s] = ControlRemoto;
            DireccionIP[s] = ip;
        }
    }
    // An administrator listening, with `n` clients connected on seats 1 to n and answered by
    // it, and "Jugador desconectado" answered Cancelar.
    void AdministradorConClientes(int n) {
        std::map<Entero, std::string> remotos;
        for (Entero k = 1; k <= n; ++k) remotos[k] = "127.0.0.1";
        Administrador(remotos);
        NumJugadoresRed = static_cast<Entero>(n);
        SocketWS* escucha = red_.WSServidor(0);
        escucha->DireccionEscucha = "127.0.0.1";
        escucha->LocalPort = puerto_;
        ASSERT_TRUE(escucha->Listen());
        for (int k = 1; k <= n; ++k) red_.CreaElemento(k);
        for (int k = 1; k <= n; ++k) {
            Cliente();
            ASSERT_TRUE(EsperaHasta([&] { return Conectado[k] != Falso; }));
            ASSERT_TRUE(EsperaHasta([&] { return Lee(*clientes_[k - 1]).size() > 0; }));
        }
        servicios_.respuestas["Jugador desconectado"] = false;
    }
    // During the phase: a client for seat 1 connects, then one for seat 2; the first answers
    // `id` and the second goes away before answering.
    void SegundoClienteSeVa(const char* id) {
        alDejarCorrer_ = [this, id, fase = 0]() mutable {
            if (fase == 0) {
                Cliente();
                fase = 1;
            } else if (fase == 1 && Conectado[1]) {
                Cliente();
                fase = 2;
            } else if (fase == 2 && Conectado[2]) {
                clientes_[0]->SendData(MensajeIdPartida(id));
                clientes_[1]->Close();
                fase = 3;
            }
        };
    }
    // A client peer that connects to the administrator under test.
    SocketWS& Cliente() {
        clientes_.push_back(std::make_unique<SocketWS>(0));
        SocketWS& c = *clientes_.back();
        c.RemoteHost = "127.0.0.1";
        c.RemotePort = puerto_;
        c.Connect();
        return c;
    }
    static std::string Lee(SocketWS& s) {
        std::string t;
        s.GetData(t);
        return t;
    }

    RedReal red_;
    ServiciosConexion servicios_;
    MesaConexion mesa_;
    std::vector<std::unique_ptr<SocketWS>> clientes_;
    std::function<void()> alDejarCorrer_;
    QElapsedTimer reloj_;
    bool agotado_ = false;
    int puerto_ = 0;
    fs::path carpeta_;
    std::string carpetaAntes_;
    std::string nombres_[5], direcciones_[5];
    Entero estados_[5] = {}, controles_[5] = {};
    Entero velocidad_ = 0, pausa_ = 0;
};

TEST_F(ConexionRed, ElPanelDeEsperaDiceQuienFaltaPorConectar) {
    ModoRed = AdministradorRed;
    ControlJugador[1] = ControlRemoto;
    DireccionIP[1] = "10.0.0.2";
    NumJugadoresRed = 1;
    MuestraConexion();
    EXPECT_EQ(mesa_.espera.titulo, "Conectando con jugador en red");
    EXPECT_EQ(mesa_.espera.texto, "Jugador Ana (10.0.0.2) : Pendiente de conexión\r\n");
    EXPECT_EQ(mesa_.espera.lineas, 4);

    ControlJugador[3] = ControlRemoto;
    DireccionIP[3] = "10.0.0.4";
    EstadoJugador[2] = EstadoDesactivado;
    ControlJugador[2] = ControlRemoto;  // not playing: not awaited
    NumJugadoresRed = 2;
    Conectado[3] = Verdadero;
    MuestraConexion();
    EXPECT_EQ(mesa_.espera.titulo, "Conectando con jugadores en red");
    EXPECT_EQ(mesa_.espera.texto,
              "Jugador Ana (10.0.0.2) : Pendiente de conexión\r\n"
              "Jugador Cna (10.0.0.4) : CONECTADO\r\n");
    EXPECT_EQ(mesa_.espera.lineas, 5);

    ModoRed = ClienteRed;
    MuestraConexion();
    EXPECT_EQ(mesa_.espera.titulo, "Conectando con Administrador");
    EXPECT_EQ(mesa_.espera.texto,
              "Se está procediendo  a  la  conexión  con  el  Administrador  de  la partida. "
              "Permanezca a la espera.\r\n");
    EXPECT_EQ(mesa_.espera.lineas, 5);
}

// Two remote seats at one address are taken in seat order; a third request from it finds no
// seat: its address is shown once the request's event is over and it is closed at once.
// Every client answers, and a new network game is left to the caller, with the settings and
// the new-game answer sent.
TEST_F(ConexionRed, ElAdministradorAsignaAsientosYEmpiezaPartidaNueva) {
    Administrador({{1, "127.0.0.1"}, {2, "127.0.0.1"}});
    std::vector<std::string> recibido(3);
    int fase = 0;
    // The request's own event, bracketed: a window opened inside it is caught.
    bool dentroDeLaPeticion = false;
    SocketWS* escucha = red_.WSServidor(0);
    QObject::disconnect(escucha, &SocketWS::ConnectionRequest, nullptr, nullptr);
    QObject::connect(escucha, &SocketWS::ConnectionRequest, [&] { dentroDeLaPeticion = true; });
    QObject::connect(escucha, &SocketWS::ConnectionRequest, &WSServidor_ConnectionRequest);
    QObject::connect(escucha, &SocketWS::ConnectionRequest, [&] { dentroDeLaPeticion = false; });
    servicios_.alMensaje = [&](const MensajeVisto&) {
        EXPECT_FALSE(dentroDeLaPeticion) << "a window opened inside the socket event";
    };
    alDejarCorrer_ = [&] {
        for (size_t k = 0; k < clientes_.size(); ++k) recibido[k] += Lee(*clientes_[k]);
        if (fase == 0) {
            Cliente();
            fase = 1;
        } else if (fase == 1 && recibido[0].size() >= 8) {
            Cliente();
            fase = 2;
        } else if (fase == 2 && recibido[1].size() >= 8) {
            Cliente();
            fase = 3;
        } else if (fase == 3 && !servicios_.mensajes.empty()) {
            clientes_[0]->SendData(MensajeIdPartida("00000000"));
            clientes_[1]->SendData(MensajeIdPartida("12340005"));
            fase = 4;
        }
    };
    const bool nueva = IniciaRed();
    ASSERT_FALSE(agotado_);
    EXPECT_TRUE(nueva);
    EXPECT_TRUE(JugarEnRed);
    EXPECT_FALSE(EsperandoConexiones);
    EXPECT_EQ(recibido[0].substr(0, 8), "ZUA43031");
    EXPECT_EQ(recibido[1].substr(0, 8), "ZUA43032");
    ASSERT_TRUE(EsperaHasta([&] {
        for (int k = 0; k < 2; ++k) recibido[k] += Lee(*clientes_[k]);
        return recibido[0].size() >= 8 + 918 + 8 && recibido[1].size() >= 8 + 918 + 8;
    }));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(recibido[k].substr(8, 7), "ZUA4311") << "the settings first";
        EXPECT_EQ(recibido[k].substr(8 + 918), "ZUA43021") << "then a new game";
    }
    EXPECT_TRUE(EsperaHasta([&] { return clientes_[2]->State() != SocketWS::ConectadoWS; }))
        << "the refused request was left open";
    ASSERT_EQ(servicios_.mensajes.size(), 1u) << "no unfinished game to offer";
    EsElMensaje(servicios_.mensajes[0],
                {"Juego en red",
                 "Hay un jugador que ha solicitado conectarse con la partida, pero su  Dirección  "
                 "IP  (127.0.0.1) no coincide con la de ninguno de los jugadores de la mesa de "
                 "juego. Compruebe que la Dirección IP de ese jugador es correcta.",
                 4, 1, 5100});
}

// A seat given to the computer while the phase waits is no longer awaited: here its client
// went away before answering, and the phase ends with the other one.
TEST_F(ConexionRed, UnAsientoEntregadoAlOrdenadorNoSeEspera) {
    Administrador({{1, "127.0.0.1"}, {2, "127.0.0.1"}});
    servicios_.respuestas["Jugador desconectado"] = false;
    SegundoClienteSeVa("00000000");
    EXPECT_TRUE(IniciaRed());
    ASSERT_FALSE(agotado_) << "the phase waited for the seat given to the computer";
    EXPECT_EQ(ControlJugador[2], ControlOrdenador);
    EXPECT_EQ(NumJugadoresRed, 1);
    EXPECT_TRUE(JugarEnRed);
    EXPECT_EQ(servicios_.Titulos(), std::vector<std::string>{"Jugador desconectado"});
}

// The unfinished game both sides hold is offered and, accepted, restored: the clients are told
// to restore theirs. Without a file of its own the administrator never asks.
TEST_F(ConexionRed, LaPartidaInacabadaComunSeOfreceSoloSiElAdministradorLaTiene) {
    for (bool conFichero : {true, false}) {
        SCOPED_TRACE(conFichero ? "with ZUDEN33.DRE" : "without ZUDEN33.DRE");
        Administrador({{1, "127.0.0.1"}});
        clientes_.clear();
        servicios_.mensajes.clear();
        fs::remove(carpeta_ / FicheroPartidaRed);
        std::string id = "00000000";
        if (conFichero) {
            CodigoPartida = "4321";
            NumJugadas = 0;
            PartidaEnCurso = Falso;
            GuardaFichero(FicheroPartidaRed);
            id = "43210000";
        }
        std::string recibido;
        alDejarCorrer_ = [&] {
            if (clientes_.empty()) Cliente();
            recibido += Lee(*clientes_[0]);
            if (recibido == "ZUA43031") {
                clientes_[0]->SendData(MensajeIdPartida(id));
                recibido += "|";
            }
        };
        const bool nueva = IniciaRed();
        ASSERT_FALSE(agotado_);
        EXPECT_TRUE(EsperaHasta([&] {
            recibido += Lee(*clientes_[0]);
            return recibido.find("ZUA4302") != std::string::npos;
        }));
        if (conFichero) {
            EXPECT_FALSE(nueva);
            EXPECT_EQ(servicios_.Titulos(), std::vector<std::string>{"Continuar partida anterior"});
            EXPECT_EQ(recibido, "ZUA43031|ZUA43022");
        } else {
            EXPECT_TRUE(nueva);
            EXPECT_TRUE(servicios_.mensajes.empty());
            EXPECT_EQ(recibido.substr(recibido.size() - 8), "ZUA43021");
        }
        CierraRed();
    }
}

// A seat given to the computer while the phase waited stays the computer's in the unfinished
// game restored after it: the saved game has it remote, and nobody would ever play it.
TEST_F(ConexionRed, LaPartidaRestauradaNoEsperaAlAsientoEntregadoAlOrdenador) {
    Administrador({{1, "127.0.0.1"}, {2, "127.0.0.1"}});
    CodigoPartida = "4321";
    NumJugadas = 0;
    PartidaEnCurso = Falso;
    ASSERT_TRUE(GuardaFichero(FicheroPartidaRed));
    servicios_.respuestas["Jugador desconectado"] = false;
    SegundoClienteSeVa("43210000");
    EXPECT_FALSE(IniciaRed()) << "the unfinished game was restored";
    ASSERT_FALSE(agotado_);
    EXPECT_EQ(servicios_.Titulos(),
              (std::vector<std::string>{"Jugador desconectado", "Continuar partida anterior"}));
    EXPECT_EQ(ControlJugador[1], ControlRemoto);
    EXPECT_EQ(ControlJugador[2], ControlOrdenador) << "the restore made the lost seat remote again";
    EXPECT_EQ(NumJugadoresRed, 1);
    EXPECT_TRUE(JugarEnRed);
}

// A phase started while another one waits (the settings window, opened from the bar or to
// reconnect, restarting network play) replaces it: the one below ends quietly when the new
// one is over, and the clients get one answer, not two.
TEST_F(ConexionRed, UnaFaseEmpezadaDuranteOtraLaSustituye) {
    Administrador({{1, "127.0.0.1"}});
    int fase = 0;
    bool nuevaDentro = false;
    std::string recibido;
    alDejarCorrer_ = [&] {
        if (fase == 0) {
            fase = 1;
            nuevaDentro = IniciaRed();
            fase = 4;
            return;
        }
        if (fase == 1) {
            Cliente();
            fase = 2;
        }
        if (!clientes_.empty()) recibido += Lee(*clientes_[0]);
        if (fase == 2 && recibido.size() >= 8) {
            clientes_[0]->SendData(MensajeIdPartida("00000000"));
            fase = 3;
        }
    };
    const bool nuevaFuera = IniciaRed();
    ASSERT_FALSE(agotado_);
    EXPECT_TRUE(nuevaDentro);
    EXPECT_FALSE(nuevaFuera) << "the phase below acted as well";
    EXPECT_TRUE(JugarEnRed);
    DejaPasar(200);
    recibido += Lee(*clientes_[0]);
    auto veces = [&](const std::string& que) {
        int n = 0;
        for (auto p = recibido.find(que); p != std::string::npos; p = recibido.find(que, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(veces("ZUA43021"), 1);
    EXPECT_EQ(veces("ZUA4311"), 1);
}

// The port in use is told, and the table is not left empty: the game from before network play,
// which the phase cleared away, comes back.
TEST_F(ConexionRed, ElPuertoOcupadoSeDiceYSeDejaLaRed) {
    QTcpServer ocupa;
    ASSERT_TRUE(ocupa.listen(QHostAddress::LocalHost, static_cast<quint16>(puerto_)));
    PartidaEnCurso = Falso;
    NombreJugador[1] = "Previa";
    ASSERT_TRUE(GuardaFichero(FicheroAntesDeRed));
    NombreJugador[1] = "Otra";
    Administrador({{1, "127.0.0.1"}});
    EXPECT_FALSE(IniciaRed());
    EXPECT_EQ(NombreJugador[1], "Previa") << "the situation before network play is not back";
    EXPECT_EQ(ControlJugador[1], ControlOrdenador);
    EXPECT_FALSE(agotado_) << "the administrator waited on a port it does not hold";
    EXPECT_FALSE(JugarEnRed);
    ASSERT_EQ(servicios_.mensajes.size(), 1u);
    EXPECT_EQ(servicios_.mensajes[0].titulo, "Error en Administrador de una partida en red");
    EXPECT_EQ(servicios_.mensajes[0].texto.rfind("Se ha producido el error 10048 = ", 0), 0u);
    DejaPasar(100);
    EXPECT_EQ(servicios_.mensajes.size(), 1u) << "told twice";
}

// A client sends the id of its unfinished game only when that game was saved for the seat it
// has now, and only from a file that a restore could load (not one longer than a state file
// can be).
TEST_F(ConexionRed, ElClienteMandaSuPartidaSoloSiEsDeSuAsiento) {
    struct Caso {
        char asiento;
        bool demasiadoLargo;
        const char* enviado;
    } casos[] = {{'1', false, "ZUA430488880012"},
                 {'2', false, "ZUA430400000000"},
                 {'1', true, "ZUA430400000000"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.asiento) + (c.demasiadoLargo ? " oversized" : ""));
        ReiniciaEstadoRed();
        Red = &red_;
        Servicios = &servicios_;
        GanchosMesa = &mesa_;
        ConectaRedPrograma(red_);
        JugarEnRed = Verdadero;
        ModoRed = ClienteRed;
        DireccionIP[4] = "127.0.0.1";
        GiroRed = 1;
        CodigoPartida = "8888";
        NumJugadas = 12;
        PartidaEnCurso = Falso;
        GuardaFichero(FicheroPartidaRed);
        if (c.demasiadoLargo)
            fs::resize_file(carpeta_ / FicheroPartidaRed, LargoMaximoFicheroEstado + 1);
        AdministradorDePrueba otro;
        SocketWS& administrador = otro.conexion;
        ASSERT_TRUE(otro.Escucha(
            puerto_, [&](SocketWS& a) { a.SendData(std::string("ZUA4303") + c.asiento); }));
        std::string respuesta;
        QObject::connect(&administrador, &SocketWS::DataArrival, [&] {
            respuesta += Lee(administrador);
            if (respuesta.size() >= 15) administrador.SendData("ZUA43021");
        });
        EXPECT_TRUE(IniciaRed());
        ASSERT_FALSE(agotado_);
        EXPECT_EQ(respuesta, c.enviado);
        // The panel of the wait for the administrator's answer.
        EXPECT_EQ(mesa_.espera.titulo, "Juego en red");
        EXPECT_EQ(mesa_.espera.texto,
                  "Se ha realizado con éxito su conexión con el  Administrador  de la partida. "
                  "Esta pendiente la finalización del proceso de conexiones para poder comenzar "
                  "al juego. Permanezca a la espera.\r\n");
        EXPECT_EQ(mesa_.espera.lineas, 6);
        EXPECT_EQ(GiroRed, c.asiento - '0');
        EXPECT_TRUE(ConexionAceptada);
        CierraRed();
    }
}

// A client closed by the administrator before it was accepted is told it was refused, its
// phase ends without a seat and it is back outside network play with the situation from
// before; without that situation a new game is started, and said so.
TEST_F(ConexionRed, ElClienteRechazadoVuelveALaSituacionAnterior) {
    for (bool conAnterior : {true, false}) {
        SCOPED_TRACE(conAnterior ? "with ZUDEN33.ARE" : "without ZUDEN33.ARE");
        servicios_.mensajes.clear();
        fs::remove(carpeta_ / FicheroAntesDeRed);
        PartidaEnCurso = Falso;
        if (conAnterior) {
            NombreJugador[1] = "Previa";
            GuardaFichero(FicheroAntesDeRed);
            NombreJugador[1] = "Otra";
        }
        for (Entero s = 1; s <= 4; ++s) ControlJugador[s] = ControlOrdenador;
        JugarEnRed = Verdadero;
        ModoRed = ClienteRed;
        DireccionIP[4] = "127.0.0.1";
        AdministradorDePrueba otro;
        ASSERT_TRUE(otro.Escucha(puerto_, [](SocketWS& a) { a.Close(); }));
        EXPECT_FALSE(IniciaRed());
        ASSERT_FALSE(agotado_);
        EXPECT_FALSE(JugarEnRed);
        EXPECT_FALSE(ConexionAceptada);
        EXPECT_EQ(GiroRed, 0);
        ASSERT_FALSE(servicios_.mensajes.empty());
        EsElMensaje(servicios_.mensajes[0],
                    {"Juego en red",
                     "El Administrador de la partida ha rechazado su solicitud de conexión.   "
                     "Compruebe  que  la   Dirección IP  local  que  ha comunicado al "
                     "Administrador de la partida es correcta.",
                     3, 1, 5100});
        if (conAnterior) {
            EXPECT_EQ(servicios_.mensajes.size(), 1u);
            EXPECT_EQ(NombreJugador[1], "Previa");
        } else {
            ASSERT_GE(servicios_.mensajes.size(), 3u);
            EXPECT_EQ(servicios_.mensajes[1].titulo, "Restaurar situación anterior");
            EXPECT_EQ(servicios_.mensajes[2].titulo, "Comienza la Partida") << "a new game";
        }
    }
}

// The administrator's close handler: asked, answered Cancelar, the seat goes to the computer
// and the other clients are told; the settings window's own closing asks nothing; the last
// remote seat lost ends network play. Aceptar leaves network play and offers a new phase.
TEST_F(ConexionRed, UnClientePerdidoPasaAlOrdenador) {
    AdministradorConClientes(3);
    if (HasFatalFailure()) return;

    clientes_[0]->Close();
    ASSERT_TRUE(EsperaHasta([&] { return !servicios_.mensajes.empty(); }));
    EsElMensaje(servicios_.mensajes[0],
                {"Jugador desconectado",
                 "Se ha cortado la comunicación con el jugador Ana.\r\nPulse el botón  Aceptar  "
                 "para intentar conectar nuevamente. Si pulsa el botón  Cancelar  continuará la "
                 "partida actual con ese jugador en modo Automático.",
                 4, 2, 5100});
    EXPECT_EQ(ControlJugador[1], ControlOrdenador);
    EXPECT_EQ(NumJugadoresRed, 2);
    std::string aDos;
    EXPECT_TRUE(EsperaHasta([&] {
        aDos += Lee(*clientes_[1]);
        return aDos.size() >= 918;
    }));
    EXPECT_EQ(aDos.substr(0, 7), "ZUA4311") << "the others see the change";

    DesconectarRemoto = Verdadero;
    ControlJugador[2] = ControlPersona;
    red_.CierraAsientoRemoto(2);
    DesconectarRemoto = Falso;
    EXPECT_EQ(servicios_.mensajes.size(), 1u) << "asked although the window closed it";
    EXPECT_EQ(ControlJugador[2], ControlOrdenador);
    EXPECT_TRUE(JugarEnRed);
    EXPECT_FALSE(Conectado[2]);

    servicios_.respuestas["Jugador desconectado"] = true;
    clientes_[2]->Close();
    ASSERT_TRUE(EsperaHasta([&] { return servicios_.mensajes.size() == 2; }));
    EXPECT_FALSE(JugarEnRed);
    EXPECT_EQ(mesa_.reconexiones, 1);
    EXPECT_EQ(ControlJugador[3], ControlRemoto) << "kept for the new connection";
    EXPECT_EQ(red_.WSServidor(3), nullptr) << "client elements removed";
}

TEST_F(ConexionRed, UnClienteQueInundaSeCortaYSeTrataComoPerdido) {
    AdministradorConClientes(2);
    if (HasFatalFailure()) return;

    // Valid throws, far more than any game leaves waiting.
    std::string rafaga;
    for (std::size_t i = 0; i < LimiteColaRedPorOrigen + 500; ++i) rafaga += "ZUA43010605";
    ASSERT_TRUE(clientes_[0]->SendData(rafaga));
    ASSERT_TRUE(EsperaHasta([&] { return !servicios_.mensajes.empty(); }));
    EXPECT_EQ(servicios_.Titulos(), std::vector<std::string>{"Jugador desconectado"});
    EXPECT_EQ(ControlJugador[1], ControlOrdenador) << "the close handler handed the seat on";
    EXPECT_LE(ColaRed.Elementos(), LimiteColaRedPorOrigen);
    EXPECT_EQ(ColaRed.DeOrigen(1), 0u);
    EXPECT_TRUE(JugarEnRed) << "the other client plays on";
    EXPECT_TRUE(Conectado[2]);
}

TEST_F(ConexionRed, ElUltimoClientePerdidoTerminaLaRed) {
    Administrador({{1, "127.0.0.1"}});
    servicios_.respuestas["Jugador desconectado"] = false;
    SocketWS* escucha = red_.WSServidor(0);
    escucha->DireccionEscucha = "127.0.0.1";
    escucha->LocalPort = puerto_;
    ASSERT_TRUE(escucha->Listen());
    red_.CreaElemento(1);
    Cliente();
    ASSERT_TRUE(EsperaHasta([&] { return Conectado[1] != Falso; }));
    clientes_[0]->Close();
    ASSERT_TRUE(EsperaHasta([&] { return !JugarEnRed; }));
    EXPECT_EQ(ControlJugador[1], ControlOrdenador);
    EXPECT_EQ(servicios_.Titulos(), std::vector<std::string>{"Jugador desconectado"});
}

// Errors: a refused connect is the client's retry, not news; a lost connection is a close;
// anything else is shown, with the role's title, and changes nothing.
TEST_F(ConexionRed, LosErroresSeMuestranSalvoLosQueSonReintentoOCierre) {
    struct Caso {
        Entero modo;
        int numero;
        const char* titulo;  // "" nothing shown
    } casos[] = {
        {2, ErrorConexionRechazada, ""},
        {2, ErrorTiempoAgotado, "Error en Cliente de una partida en red"},
        {1, ErrorConexionRechazada, "Error en Administrador de una partida en red"},
        {1, ErrorTiempoAgotado, "Error en Administrador de una partida en red"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        servicios_.mensajes.clear();
        JugarEnRed = Verdadero;
        ModoRed = c.modo;
        ConexionAceptada = Verdadero;
        if (c.modo == 2)
            WSCliente_Error(c.numero, W("Descripción"));
        else
            WSServidor_Error(1, c.numero, W("Descripción"));
        EXPECT_TRUE(JugarEnRed);
        EXPECT_TRUE(ConexionAceptada);
        if (*c.titulo == '\0') {
            EXPECT_TRUE(servicios_.mensajes.empty());
            continue;
        }
        ASSERT_EQ(servicios_.mensajes.size(), 1u);
        EXPECT_EQ(servicios_.mensajes[0].titulo, c.titulo);
        EXPECT_EQ(servicios_.mensajes[0].texto,
                  "Se ha producido el error " + std::to_string(c.numero) + " = Descripción");
        EXPECT_EQ(servicios_.mensajes[0].lineas, 3);
        EXPECT_EQ(servicios_.mensajes[0].tema, 0);
    }
    // The lost administrator, reported as an error: the client leaves network play and asks.
    servicios_.mensajes.clear();
    servicios_.respuestas["Juego en red"] = true;
    ModoRed = ClienteRed;
    WSCliente_Error(ErrorConexionInterrumpida, "");
    EXPECT_FALSE(JugarEnRed);
    ASSERT_EQ(servicios_.mensajes.size(), 1u);
    EXPECT_EQ(servicios_.mensajes[0].titulo, "Juego en red");
    EXPECT_EQ(mesa_.reconexiones, 1) << "Aceptar offers a new connection";
}

// The administrator lost by an accepted client: out of network play first, then asked; Cancelar
// and Aceptar bring back the situation from before network play, Cancelar twice a new game.
TEST_F(ConexionRed, ElAdministradorPerdidoDejaVolverALaSituacionAnteriorOEmpezarOtra) {
    for (bool restaura : {true, false}) {
        SCOPED_TRACE(restaura ? "restored" : "new game");
        servicios_.mensajes.clear();
        PartidaEnCurso = Falso;
        NombreJugador[1] = "Previa";
        ASSERT_TRUE(GuardaFichero(FicheroAntesDeRed));
        NombreJugador[1] = "Otra";
        JugarEnRed = Verdadero;
        ModoRed = ClienteRed;
        ConexionAceptada = Verdadero;
        bool fueraDeLaRedAlPreguntar = false;
        servicios_.alMensaje = [&](const MensajeVisto&) {
            if (servicios_.mensajes.size() == 1) fueraDeLaRedAlPreguntar = !JugarEnRed;
        };
        servicios_.respuestas["Juego en red"] = false;
        servicios_.respuestas["Restaurar situación anterior"] = restaura;
        WSCliente_Close();
        EXPECT_TRUE(fueraDeLaRedAlPreguntar);
        EXPECT_FALSE(ConexionAceptada);
        ASSERT_GE(servicios_.mensajes.size(), 2u);
        EsElMensaje(servicios_.mensajes[0],
                    {"Juego en red",
                     "Se ha cortado la comunicación con el  Administrador  de la partida.   Pulse  "
                     "el  botón   Aceptar   para  intentar  conectar nuevamente.  Si pulsa el  "
                     "botón  Cancelar  comenzará  una nueva partida en modo local.",
                     4, 2, 5100});
        EsElMensaje(servicios_.mensajes[1],
                    {"Restaurar situación anterior",
                     "Ha terminado de jugar en red. ¿Desea restaurar la situación que había antes "
                     "de entrar en red?.  Pulse  el  botón  Aceptar para volver a la situación "
                     "anterior.  Pulse el  botón  Cancelar para iniciar una nueva partida con los "
                     "valores actuales.",
                     4, 2, 5100});
        EXPECT_EQ(mesa_.reconexiones, 0);
        if (restaura) {
            EXPECT_EQ(servicios_.mensajes.size(), 2u);
            EXPECT_EQ(NombreJugador[1], "Previa");
        } else {
            ASSERT_GE(servicios_.mensajes.size(), 3u);
            EXPECT_EQ(servicios_.mensajes[2].titulo, "Comienza la Partida");
            EXPECT_EQ(NombreJugador[1], "Otra");
        }
        servicios_.alMensaje = nullptr;
    }
}

TEST_F(ConexionRed, ElPuertoYLaDireccionDePruebaSoloSeTomanSiSonValidos) {
    struct Caso {
        const char* puerto;
        const char* direccion;
        int puertoTomado;
        const char* direccionTomada;
    } casos[] = {
        {"20000", "127.0.0.2", 20000, "127.0.0.2"},
        {"0", "no es una direccion", PuertoRed, ""},
        {"70000", "::1", PuertoRed, ""},
        {"12ab", "", PuertoRed, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.puerto);
        setenv("ZUDEN_PUERTO_RED", c.puerto, 1);
        setenv("ZUDEN_ESCUCHA_RED", c.direccion, 1);
        EXPECT_EQ(PuertoRedPrograma(), c.puertoTomado);
        EXPECT_EQ(DireccionEscuchaPrograma(), c.direccionTomada);
    }
    unsetenv("ZUDEN_PUERTO_RED");
    unsetenv("ZUDEN_ESCUCHA_RED");
    EXPECT_EQ(PuertoRedPrograma(), PuertoRed);
    EXPECT_EQ(DireccionEscuchaPrograma(), "");
}

}  // namespace
