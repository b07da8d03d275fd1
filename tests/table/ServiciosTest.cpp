#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/Ajustes.h"
#include "engine/Demora.h"
#include "platform/Cursores.h"
#include "table/Servicios.h"

namespace {

// A clock that moves one millisecond per reading and as far as the pause sleeps, so a pause
// ends on the same reading a real one would, with no real time spent.
class ServiciosReloj : public ServiciosMesa {
  public:
    explicit ServiciosReloj(std::int64_t ahora) : ahora_(ahora) {}
    std::int64_t Milisegundos() override {
        ultima_ = ahora_;
        ++lecturas_;
        return ahora_++;
    }
    std::int64_t ultima_ = 0;
    int lecturas_ = 0;

  protected:
    void Reposa(int milisegundos) override { ahora_ += milisegundos; }

  private:
    std::int64_t ahora_;
};

class ServiciosEspera : public ::testing::Test {
  protected:
    void SetUp() override {
        velocidad_ = VelocidadJuego;
        InicioDemora = 0;
    }
    void TearDown() override {
        VelocidadJuego = velocidad_;
        InicioDemora = 0;
    }
    // Milliseconds from the start of a pause to the reading that ended it.
    static std::int64_t Duracion(Entero velocidad, Entero milisegundos,
                                 std::int64_t inicio = 100000) {
        VelocidadJuego = velocidad;
        ServiciosReloj s(inicio);
        s.Espera(milisegundos);
        EXPECT_EQ(InicioDemora, 0);
        return s.ultima_ - inicio;
    }

  private:
    Entero velocidad_ = 50;
};

TEST_F(ServiciosEspera, LaPausaAcabaEnLaPrimeraLecturaTrasSuDuracionEscalada) {
    // 1000 ms times the factor; the pause ends at the first whole millisecond past it.
    const struct {
        Entero velocidad;
        std::int64_t fin;
    } casos[] = {
        {0, 8000},  {10, 5833}, {25, 3375}, {40, 1728}, {49, 1062},
        {50, 1001}, {51, 971},  {75, 354},  {99, 3},    {100, 1},
    };
    for (const auto& c : casos) EXPECT_EQ(Duracion(c.velocidad, 1000), c.fin) << c.velocidad;
}

TEST_F(ServiciosEspera, FraccionesYCasosLimite) {
    EXPECT_EQ(Duracion(49, 100), 107);    // 106.11 ms
    EXPECT_EQ(Duracion(50, 1500), 1501);  // the splash: exactly its time, then one tick
    EXPECT_EQ(Duracion(0, 300), 2400);    // 2399.94 ms
    EXPECT_EQ(Duracion(50, 0), 1);        // never returns without a tick
    EXPECT_EQ(Duracion(100, 2000), 1);
}

TEST_F(ServiciosEspera, VelocidadFueraDeRangoSeAcota) {
    EXPECT_EQ(Duracion(-20, 1000), Duracion(0, 1000));
    EXPECT_EQ(Duracion(250, 1000), 1);
}

TEST_F(ServiciosEspera, ElInicioFijadoPorElLlamanteCuenta) {
    VelocidadJuego = 50;
    // Started 30 ms before the call: 40 ms of pause leave 10 to go.
    ServiciosReloj s(5000);
    InicioDemora = RelojDemora(4970);
    s.Espera(40);
    EXPECT_EQ(s.ultima_, 5011);
    EXPECT_EQ(InicioDemora, 0);
    // A frame that took longer than its pause: one reading and out.
    ServiciosReloj tarde(9000);
    InicioDemora = RelojDemora(8000);
    tarde.Espera(60);
    EXPECT_EQ(tarde.lecturas_, 1);
    EXPECT_EQ(InicioDemora, 0);
}

TEST_F(ServiciosEspera, DuermeEnVezDeLeerElRelojSinParar) {
    VelocidadJuego = 0;
    ServiciosReloj s(0);
    s.Espera(2000);  // almost 16 s
    EXPECT_EQ(s.ultima_, 16000);
    EXPECT_LE(s.lecturas_, 4);
}

TEST_F(ServiciosEspera, LaPausaQueCruzaElDesbordeDelRelojTerminaASuTiempo) {
    const std::int64_t maximo = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(Duracion(50, 100, maximo - 40), 101);
    EXPECT_EQ(Duracion(50, 100, (std::int64_t{1} << 32) - 40), 101);
}

TEST(ServiciosCursor, LosServiciosPonenElPunteroEnLaVentanaDeLaMesa) {
    ServiciosMesa servicios;
    servicios.PonCursor("DadoRojo");  // no window yet: nothing happens
    auto mesa = std::make_unique<QWidget>();
    servicios.PonVentana(mesa.get());
    servicios.PonCursor("dadorojo");
    EXPECT_EQ(CursorDe(mesa.get()), "DadoRojo");
    EXPECT_EQ(mesa->cursor().hotSpot(), QPoint(15, 15));
    mesa.reset();
    EXPECT_EQ(servicios.Ventana(), nullptr);
    servicios.PonCursor("ManoAbie");  // the window has gone
}

class ServiciosSonido : public ::testing::Test {
  protected:
    void SetUp() override { activo_ = SonidoActivo; }
    void TearDown() override { SonidoActivo = activo_; }
    static qint64 Tarda(Entero modo, Entero numero) {
        ServiciosMesa s;
        QElapsedTimer t;
        t.start();
        s.Sonido(modo, numero);
        return t.elapsed();
    }

  private:
    Entero activo_ = Verdadero;
};

// The sound option off, a number with no sound and an asynchronous sound cost no waiting;
// a synchronous sound lasts at least its length, device or not (this machine may have
// none), and returns.
TEST_F(ServiciosSonido, SoloElSonidoSincronoEspera) {
    SonidoActivo = Falso;
    EXPECT_LT(Tarda(0, 5), 500);
    SonidoActivo = Verdadero;
    EXPECT_LT(Tarda(0, 8), 500);
    EXPECT_LT(Tarda(0, 99), 500);
    EXPECT_LT(Tarda(1, 14), 500);
    EXPECT_GE(Tarda(0, 5), 920);
    EXPECT_GE(Tarda(0, 19), 240);
}

}  // namespace
