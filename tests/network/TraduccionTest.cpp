#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Ajustes.h"
#include "engine/CambioReglas.h"
#include "engine/NuevaPartida.h"
#include "engine/Partida.h"
#include "engine/RegistroEstado.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "network/RedPruebas.h"
#include "network/Traduccion.h"

namespace {

using TraduccionNumeracion = RedTest;

TEST_F(TraduccionNumeracion, AsientoLocalGiraLosAsientos) {
    const Entero esperado[4][5] = {
        {},
        {0, 4, 1, 2, 3},
        {0, 3, 4, 1, 2},
        {0, 2, 3, 4, 1},
    };
    for (Entero g = 1; g <= 3; ++g) {
        GiroRed = g;
        for (Entero i = 1; i <= 4; ++i) EXPECT_EQ(AsientoLocal(i), esperado[g][i]) << g << i;
    }
}

TEST_F(TraduccionNumeracion, CasillasDelClienteEnLaNumeracionDelAdministrador) {
    GiroRed = 1;
    struct Caso {
        Entero local, administrador;
    };
    // The local seat 4's start square is seat 1's for the administrator; stretches turn by 8.
    const Caso casos[] = {{0, 0},   {5, 56},   {56, 39},  {68, 51}, {17, 68},
                          {69, 93}, {100, 92}, {76, 100}, {77, 69}};
    for (const Caso& c : casos) {
        EXPECT_EQ(ConvierteCasilla(c.local), c.administrador) << c.local;
        EXPECT_EQ(DesconvierteCasilla(c.administrador), c.local) << c.administrador;
    }
}

TEST_F(TraduccionNumeracion, LasDosConversionesSonInversasEnTodasLasCasillas) {
    for (Entero g = 1; g <= 3; ++g) {
        GiroRed = g;
        std::set<Entero> imagenes;
        for (Entero x = 0; x <= 100; ++x) {
            Entero y = ConvierteCasilla(x);
            EXPECT_EQ(DesconvierteCasilla(y), x) << "giro " << g << " casilla " << x;
            EXPECT_EQ(ConvierteCasilla(DesconvierteCasilla(x)), x);
            // A ring square stays on the ring and a stretch square in a stretch.
            EXPECT_EQ(y == 0, x == 0);
            EXPECT_EQ(y >= 69, x >= 69) << "giro " << g << " casilla " << x;
            EXPECT_LE(y, 100);
            imagenes.insert(y);
        }
        EXPECT_EQ(imagenes.size(), 101u);
    }
}

TEST_F(TraduccionNumeracion, LasCasillasDeCadaAsientoSiguenASuAsiento) {
    // Whatever the turn, a seat's start, entry and home squares in the local numbering are
    // that same seat's squares in the administrator's.
    for (Entero g = 1; g <= 3; ++g) {
        GiroRed = g;
        for (Entero i = 1; i <= 4; ++i) {
            const Entero l = AsientoLocal(i);
            EXPECT_EQ(ConvierteCasilla(CasillaSalida[l]), CasillaSalida[i]) << g << i;
            EXPECT_EQ(ConvierteCasilla(CasillaEntrada[l]), CasillaEntrada[i]) << g << i;
            EXPECT_EQ(ConvierteCasilla(CasillaCasa[l]), CasillaCasa[i]) << g << i;
            EXPECT_EQ(DesconvierteCasilla(CasillaCasa[i]), CasillaCasa[l]) << g << i;
        }
    }
}

// The administrator's settings, as its record carries them.
void PonAjustesAdministrador() {
    const char* nombres[5] = {"", "Ana", "Berta", "Carlos", "Admin"};
    for (Entero j = 1; j <= 4; ++j) {
        NombreJugador[j] = nombres[j];
        DireccionIP[j] = "10.0.0." + std::to_string(j);
        EstadoJugador[j] = j == 3 ? EstadoDesactivado : EstadoActivado;
        ControlJugador[j] = ControlOrdenador;
        CaracterJugador[j] = static_cast<Entero>(1 + j % 3);
        NivelJugador[j] = static_cast<Entero>(10 * j);
    }
    ControlJugador[2] = ControlRemoto;  // the client that will read the record
    PausaJugadas = Falso;
    SentidoJuego = SentidoDirecto;
    ModoJuego = ModoIndividual;
    NumDados = 1;
    SelFichas = SelOchoFichas;
    NumFichas = 8;
    ReglaSeis = ReglaSeisDoce;
    PrimeraFicha = PrimeraContando;
    MetodoSalida = SalidaConDobles;
    MetodoCuenta = CuentaSuma;
    SalidaCondicionada = Falso;
    SalidaObligatoria = Verdadero;
    BonoComerSaliendo = Verdadero;
    BarreraEnSalida = Falso;
    BarreraEnSeguro = Verdadero;
    NumJugadores = 3;
    CodigoPartida = "4321";
    SonidoActivo = Verdadero;
    VelocidadJuego = 50;
}

// What the client had before: all different.
void PonAjustesCliente() {
    for (Entero j = 1; j <= 4; ++j) {
        NombreJugador[j] = "Otro";
        DireccionIP[j] = "";
        EstadoJugador[j] = EstadoActivado;
        ControlJugador[j] = ControlOrdenador;
        CaracterJugador[j] = CaracterNormal;
        NivelJugador[j] = 50;
    }
    DireccionIP[4] = "192.168.1.20";  // where it reaches the administrator
    PausaJugadas = Verdadero;
    SentidoJuego = SentidoInverso;
    NumDados = 2;
    SelFichas = SelCuatroFichas;
    NumFichas = 4;
    ReglaSeis = ReglaSeisSiete;
    PrimeraFicha = PrimeraNormaGeneral;
    MetodoSalida = SalidaConCinco;
    MetodoCuenta = CuentaPorDado;
    SalidaObligatoria = Falso;
    BonoComerSaliendo = Falso;
    BarreraEnSeguro = Falso;
    NumJugadores = 4;
    CodigoPartida = std::string(4, '\0');
    SonidoActivo = Falso;
    VelocidadJuego = 90;
    CalculaSentido();
    CalculaValorSeis();
}

// The client's pieces, mode and active seats as the administrator's record has them (its own
// numbering turned by GiroRed 2).
void IgualaTableroAlAdministrador() {
    SelFichas = SelOchoFichas;
    NumFichas = 8;
    ModoJuego = ModoIndividual;
    for (Entero j = 1; j <= 4; ++j) EstadoJugador[j] = j == 1 ? EstadoDesactivado : EstadoActivado;
}

class TraduccionConfiguracion : public RedTest {
  protected:
    void SetUp() override {
        RedTest::SetUp();
        PonAjustesAdministrador();
        CodificaPartida();
        registro_ = RegistroEstado;
        PonAjustesCliente();
        ModoRed = ClienteRed;
        GiroRed = 2;
        RegistroEstado = registro_;
    }
    std::string registro_;
};

TEST_F(TraduccionConfiguracion, LosAjustesLleganGiradosAlCliente) {
    ASSERT_TRUE(SacaConfiguracionRed());
    // Administrator's seat p is local seat p + 2 (mod 4).
    EXPECT_EQ(NombreJugador[4], "Berta");
    EXPECT_EQ(NombreJugador[1], "Carlos");
    EXPECT_EQ(NombreJugador[2], "Admin");
    EXPECT_EQ(NombreJugador[3], "Ana");
    EXPECT_EQ(NivelJugador[3], 10);
    EXPECT_EQ(EstadoJugador[1], EstadoDesactivado);
    EXPECT_EQ(CaracterJugador[4], 1 + 2 % 3);
    EXPECT_EQ(DireccionIP[3], "10.0.0.1");
    // The administrator's player is remote here, this client's own is played by hand.
    EXPECT_EQ(ControlJugador[2], 3);
    EXPECT_EQ(ControlJugador[4], 1);
    EXPECT_EQ(ControlJugador[3], 2);
    // The client keeps the address it reaches its administrator at.
    EXPECT_EQ(DireccionIP[4], "192.168.1.20");

    EXPECT_EQ(PausaJugadas, Falso);
    EXPECT_EQ(SentidoJuego, 1);
    EXPECT_EQ(Sentido, 1);
    EXPECT_EQ(NumDados, 1);
    EXPECT_EQ(SelFichas, 2);
    EXPECT_EQ(NumFichas, 8);
    EXPECT_EQ(ReglaSeis, 2);
    EXPECT_EQ(ValorSeis, 12);
    EXPECT_EQ(PrimeraFicha, 3);
    EXPECT_EQ(MetodoSalida, 2);
    EXPECT_EQ(MetodoCuenta, 1);
    EXPECT_EQ(SalidaObligatoria, Verdadero);
    EXPECT_EQ(BonoComerSaliendo, Verdadero);
    EXPECT_EQ(BarreraEnSeguro, Verdadero);
    EXPECT_EQ(NumJugadores, 3);
    EXPECT_EQ(CodigoPartida, "4321");
    // What is this machine's own stays.
    EXPECT_EQ(SonidoActivo, Falso);
    EXPECT_EQ(VelocidadJuego, 90);
    EXPECT_EQ(ModoRed, 2);
    EXPECT_EQ(GiroRed, 2);
}

// The administrator keeps a rule change made during a throw for the next throw; a client
// counting that same throw must not take it any earlier.
TEST_F(TraduccionConfiguracion, DuranteUnaTiradaLasNormasEsperanALaSiguiente) {
    // The same board as the administrator's: only options that the running game takes change.
    IgualaTableroAlAdministrador();
    NumDados = 1;
    PartidaEnCurso = Verdadero;
    EsperandoMensajeRed = Verdadero;  // the administrator's seat is choosing
    ASSERT_TRUE(SacaConfiguracionRed());
    EXPECT_EQ(NombreJugador[4], "Berta") << "the seats are taken at once";
    EXPECT_EQ(SentidoJuego, 1);
    EXPECT_EQ(std::make_tuple(ReglaSeis, ValorSeis, MetodoCuenta, BarreraEnSeguro),
              std::make_tuple(1, 7, 2, Falso));
    EXPECT_EQ(PartidaEnCurso, Verdadero);
    EsperandoMensajeRed = Falso;
    AplicaReglasPendientes();  // the next throw
    EXPECT_EQ(std::make_tuple(ReglaSeis, ValorSeis, MetodoCuenta, BarreraEnSeguro),
              std::make_tuple(2, 12, 1, Verdadero));
    PartidaEnCurso = Falso;
}

// A change of the pieces, the dice, the mode or the active seats ends the administrator's game
// (a new one follows on 08): the client's game ends with it, even with a throw in hand, so that
// no move is ever played on a board laid out for other settings, and the options are taken at
// once. The new game then starts from an empty board of the new size.
TEST_F(TraduccionConfiguracion, UnCambioQueAcabaLaPartidaLaAcabaTambienEnElCliente) {
    struct Caso {
        const char* que;
        void (*antes)();  // what the client had that the record changes
        bool acaba;
    } casos[] = {
        {"four pieces a seat, the record eight", [] { SelFichas = SelCuatroFichas, NumFichas = 4; },
         true},
        {"two dice, the record one", [] { NumDados = 2; }, true},
        {"pairs, the record individual", [] { ModoJuego = ModoParejas; }, true},
        {"another seat active", [] { EstadoJugador[1] = EstadoActivado; }, true},
        {"another computer level only", [] { NivelJugador[3] = 99; }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PonAjustesCliente();
        IgualaTableroAlAdministrador();
        NumDados = 1;
        c.antes();
        // Seat 2 of eight pieces has them all on the ring.
        for (Entero f = 1; f <= NumFichasMax; ++f) Posicion[2][f] = static_cast<Entero>(10 + f);
        FichasEspera[2] = 0;
        PartidaEnCurso = Verdadero;
        EsperandoMensajeRed = Verdadero;  // a throw in hand: the rules would wait for the next
        RegistroEstado = registro_;
        ASSERT_TRUE(SacaConfiguracionRed());
        EXPECT_EQ(PartidaEnCurso, Bandera(!c.acaba));
        EXPECT_EQ(std::make_tuple(NumFichas, NumDados, ModoJuego, EstadoJugador[1]),
                  std::make_tuple(8, 1, ModoIndividual, EstadoDesactivado));
        if (c.acaba) {
            EXPECT_FALSE(ReglasPendientes.has_value()) << "no throw is in hand any more";
            EXPECT_EQ(ReglaSeis, ReglaSeisDoce);
            VaciaTablero();  // the new game of the 08 that follows
            for (Entero j = 1; j <= 4; ++j) {
                EXPECT_EQ(FichasEspera[j], 8);
                for (Entero f = 1; f <= NumFichasMax; ++f) EXPECT_EQ(Posicion[j][f], 0);
            }
        }
        EsperandoMensajeRed = Falso;
        PartidaEnCurso = Falso;
        ReglasPendientes.reset();
    }
}

TEST_F(TraduccionConfiguracion, UnRegistroConUnAjusteFueraDeRangoNoCambiaNada) {
    struct Cambio {
        int posicion;  // 1-based
        std::string texto;
    };
    const Cambio cambios[] = {
        {10, "250"},      // level of seat 1
        {57 + 13, "3"},   // state of seat 2
        {114 + 14, "4"},  // control of seat 3
        {171 + 15, "0"},  // character of seat 4
        {835, "3 "},      // direction
        {842, "4"},       // game mode
        {845, "9"},       // rule six
        {878, "9"},       // seats in play
        {878, "2"},       // seats in play that disagree with the active seats (three)
        {879, "9"},       // pieces: more than any table holds
        {879, "4"},       // pieces that disagree with the option (eight)
        {231, "ab"},      // a board slot that is no number
    };
    for (const Cambio& c : cambios) {
        PonAjustesCliente();
        RegistroEstado = registro_;
        RegistroEstado.replace(c.posicion - 1, c.texto.size(), c.texto);
        EXPECT_FALSE(SacaConfiguracionRed()) << c.posicion;
        EXPECT_EQ(NombreJugador[4], "Otro") << c.posicion;
        EXPECT_EQ(NumDados, 2) << c.posicion;
        EXPECT_EQ(NumFichas, 4) << c.posicion;
    }
    // A cut record and a client with no seat yet take nothing either.
    RegistroEstado = registro_.substr(0, 900);
    EXPECT_FALSE(SacaConfiguracionRed());
    RegistroEstado = registro_;
    GiroRed = 0;
    EXPECT_FALSE(SacaConfiguracionRed());
    EXPECT_EQ(NombreJugador[4], "Otro");
}

}  // namespace
