#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "RegistroEstadoTestApoyo.h"

using namespace apoyo_estado;

namespace {

class EstadoFicheros : public PruebaEstado {};

const std::string kTituloCarga = "Error en la carga de datos iniciales";

TEST_F(EstadoFicheros, ElPrimerArranqueEscribeLosValoresPorDefectoYLoDice) {
    EstadoPartida antes = ConAjustesDePartida(EstadoInicial());
    antes.GiroColores = 3;
    antes.CodigoPartida = "1234";
    PonEstadoPartida(antes);
    CargaConfiguracion();
    EXPECT_EQ(ErrCarga, 53);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    const auto& m = servicios.mensajes[0];
    EXPECT_EQ(m.titulo, kTituloCarga);
    EXPECT_EQ(m.texto, W("No se encuentra el fichero de inicialización ZUDEN33.INI. Se ha "
                         "procedido a crearlo automáticamente con los valores establecidos por "
                         "defecto."));
    EXPECT_EQ(m.lineas, 3);
    EXPECT_EQ(m.tipo, 1);
    EXPECT_EQ(m.tema, 0);
    EXPECT_EQ(NombreJugador[1], "Alira");
    EXPECT_EQ(ControlJugador[4], 1);
    EXPECT_EQ(VelocidadJuego, 50);
    EXPECT_EQ(PartidaEnCurso, Falso);
    EXPECT_EQ(NumJugadores, 4);
    EXPECT_EQ(Sentido, -1);  // follows SentidoJuego 2
    EXPECT_EQ(ValorSeis, 7);
    // Written anew with the defaults, no game; the board kept what it had.
    std::string fichero = LeeBytes(carpeta / "ZUDEN33.INI");
    ASSERT_EQ(fichero.size(), 919u);
    EXPECT_EQ(fichero.substr(1 + 830, 30), "-1-12 -1050111121-1-1-1-1-1232");  // rotation kept
    EXPECT_EQ(fichero.substr(1 + 869, 2), "0 ");
    // The defaults leave the rest alone.
    EXPECT_EQ(GiroColores, 3);
    EXPECT_EQ(CodigoPartida, "1234");
}

// Ends the process with 0 when the values it started with are those the defaults set and those
// of the default settings file; otherwise prints the records and ends with 1.
[[noreturn]] void ComparaArranqueConDefectos() {
    const std::string arranque = CodificaRegistroEstado(TomaEstadoPartida());
    const Entero sentido = Sentido, valorSeis = ValorSeis, enRed = JugarEnRed;
    PonValoresPorDefecto();
    const std::string defecto = CodificaRegistroEstado(TomaEstadoPartida());
    std::string fichero;
    size_t pos = 0;
    LeeLineaFichero(Fixture("estado_defecto.ini"), pos, fichero);
    const bool iguales = arranque == defecto && arranque == fichero && Sentido == sentido &&
                         ValorSeis == valorSeis && JugarEnRed == enRed;
    if (!iguales)
        std::fprintf(stderr, "arranque %s\ndefecto  %s\nfichero  %s\n", arranque.c_str(),
                     defecto.c_str(), fichero.c_str());
    std::exit(iguales ? 0 : 1);
}

// Runs in a process of its own (the threadsafe style starts the test binary anew), so it sees
// the values the program starts with, before any test has changed them.
TEST(EstadoArranque, LosValoresDeArranqueSonLosPorDefecto) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ComparaArranqueConDefectos(), ::testing::ExitedWithCode(0), "");
}

TEST_F(EstadoFicheros, UnFicheroDeAjustesMaloDaSuErrorYLosValoresPorDefecto) {
    const std::string bueno = Fixture("partida_en_curso.den");
    std::string sinLinea2 = bueno.substr(0, bueno.find('\n') + 1);
    std::string letras = bueno;
    letras.replace(1 + 228 + 6 * 20, 2, "zz");
    std::string nivelEnorme = bueno;
    nivelEnorme.replace(1 + 9, 3, "9e9");
    const struct {
        const char* que;
        std::string contenido;
        Entero error;
        std::string texto;  // empty: no message
    } casos[] = {
        {"second line missing", sinLinea2, 62, "CID ERROR 62"},
        {"letters on the board", letras, 13, "CID ERROR 13"},
        {"empty file", "", 62, "CID ERROR 62"},
        {"a number too large", nivelEnorme, 6, ""},
    };
    for (const auto& c : casos) {
        servicios.mensajes.clear();
        EscribeBytes(carpeta / "ZUDEN33.INI", c.contenido);
        PonEstadoPartida(EstadoInicial());
        VelocidadJuego = 13;
        CargaConfiguracion();
        EXPECT_EQ(ErrCarga, c.error) << c.que;
        if (c.texto.empty()) {
            EXPECT_TRUE(servicios.mensajes.empty()) << c.que;
        } else {
            ASSERT_EQ(servicios.mensajes.size(), 1u) << c.que;
            EXPECT_EQ(servicios.mensajes[0].texto, c.texto);
            EXPECT_EQ(servicios.mensajes[0].titulo, kTituloCarga);
        }
        EXPECT_EQ(VelocidadJuego, 50) << c.que;
        // The bad file is replaced by a readable one.
        servicios.mensajes.clear();
        CargaConfiguracion();
        EXPECT_EQ(ErrCarga, 0) << c.que;
        EXPECT_TRUE(servicios.mensajes.empty());
    }
}

TEST_F(EstadoFicheros, SinCarpetaDeTrabajoEsElError76) {
    Carpeta += "no-existe/";
    CargaConfiguracion();
    EXPECT_EQ(ErrCarga, 76);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto,
              W("CID ERROR 76: No existe el fichero de inicialización ZUDEN33.INI"));
}

TEST_F(EstadoFicheros, UnFicheroDeAjustesBuenoCargaSinAvisoYQuedaComoEstaba) {
    const std::string bueno = Fixture("partida_en_curso.den");
    EscribeBytes(carpeta / "zuden33.ini", bueno);  // another case on disk
    PonEstadoPartida(EstadoInicial());
    CargaConfiguracion();
    EXPECT_EQ(ErrCarga, 0);
    EXPECT_TRUE(servicios.mensajes.empty());
    EsperaMismoEstado(TomaEstadoPartida(), EstadoPartidaEnCurso());
    EXPECT_EQ(PartidaCargada, Falso);
    EXPECT_EQ(carpeta.Nombres(), std::vector<std::string>{"zuden33.ini"});
    EXPECT_EQ(LeeBytes(carpeta / "zuden33.ini"), bueno);
}

TEST_F(EstadoFicheros, GuardarYCargarConElNombreEnOtraCaja) {
    const EstadoPartida partida = EstadoPartidaEnCurso();
    PonEstadoPartida(partida);
    GuardaFichero("Mi partida" + ExtensionGuardar);
    EXPECT_EQ(carpeta.Nombres(), std::vector<std::string>{"Mi partida.den"});
    EXPECT_EQ(LeeBytes(carpeta / "Mi partida.den"), Fixture("partida_en_curso.den"));

    PonEstadoPartida(EstadoInicial());
    ExisteFichero = Falso;
    PartidaCargada = Falso;
    EXPECT_TRUE(CargaPartida("Mi partida" + ExtensionCargar));
    EXPECT_EQ(ExisteFichero, Verdadero);
    EXPECT_EQ(PartidaCargada, Verdadero);
    EXPECT_EQ(mesa.tablerosDibujados, 1);
    EXPECT_EQ(mesa.fichasColocadas, 1);
    EsperaMismoEstado(TomaEstadoPartida(), partida);

    // Save, load, save: the same bytes.
    GuardaFichero("otra.den");
    EXPECT_EQ(LeeBytes(carpeta / "otra.den"), LeeBytes(carpeta / "Mi partida.den"));
}

TEST_F(EstadoFicheros, UnaCargaFallidaNoCambiaNada) {
    const EstadoPartida partida = EstadoPartidaEnCurso();
    std::string danado = Fixture("partida_en_curso.den");
    danado.replace(1 + 228, 2, "??");
    EscribeBytes(carpeta / "danado.den", danado);
    for (const char* nombre : {"no-existe.DEN", "danado.DEN", "../fuera.DEN"}) {
        PonEstadoPartida(partida);
        ExisteFichero = Verdadero;
        PartidaCargada = Falso;
        EXPECT_FALSE(CargaPartida(nombre)) << nombre;
        EXPECT_EQ(ExisteFichero, Falso) << nombre;
        EXPECT_EQ(PartidaCargada, Falso) << nombre;
        EsperaMismoEstado(TomaEstadoPartida(), partida);
    }
    EXPECT_EQ(mesa.tablerosDibujados, 0);
    EXPECT_EQ(mesa.listasIniciadas, 0);
}

TEST_F(EstadoFicheros, UnaCargaSimuladaNoDibujaYConservaLasBanderas) {
    EscribeBytes(carpeta / "ZUDEN33.SIM", Fixture("partida_en_curso.den"));
    PonEstadoPartida(EstadoInicial());
    Simulando = Verdadero;
    ExisteFichero = Falso;
    PartidaCargada = Falso;
    EXPECT_TRUE(CargaPartida("ZUDEN33.SIM"));
    EXPECT_EQ(ExisteFichero, Falso);
    EXPECT_EQ(PartidaCargada, Falso);
    EXPECT_EQ(mesa.tablerosDibujados + mesa.fichasColocadas + mesa.listasIniciadas, 0);
    EXPECT_TRUE(mesa.descritas.empty());
    EsperaMismoEstado(TomaEstadoPartida(), EstadoPartidaEnCurso());
}

TEST_F(EstadoFicheros, DosGuardadosSonIdenticosYUnoFallidoConservaElFicheroViejo) {
    PonEstadoPartida(EstadoPartidaEnCurso());
    GuardaConfiguracion();
    const std::string primero = LeeBytes(carpeta / "ZUDEN33.INI");
    GuardaConfiguracion();
    EXPECT_EQ(LeeBytes(carpeta / "ZUDEN33.INI"), primero);

    // The disk refuses more than a few bytes: the save fails silently, the old file stays.
    NumJugadas = 1;
    ConDiscoLimitado(100, [] { GuardaConfiguracion(); });
    EXPECT_EQ(LeeBytes(carpeta / "ZUDEN33.INI"), primero);
    EXPECT_EQ(carpeta.Nombres(), std::vector<std::string>{"ZUDEN33.INI"});
}

TEST_F(EstadoFicheros, LasLineasSeLeenEntreSusComillas) {
    const struct {
        std::string texto;
        std::vector<std::string> lineas;
    } casos[] = {
        {"\"abc\"\r\n\"\"\r\n", {"abc", ""}},
        {"\"abc\"\n\"de\"", {"abc", "de"}},
        {"  \"a b\"  resto\r\nsin comillas\r\n", {"a b", "sin comillas"}},
        {"\"sin cierre\r\n", {"sin cierre\r\n"}},
        {"\"uno\"\r\n", {"uno"}},
        {"", {}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> leidas;
        size_t pos = 0;
        std::string linea;
        while (LeeLineaFichero(c.texto, pos, linea)) leidas.push_back(linea);
        EXPECT_EQ(leidas, c.lineas) << c.texto;
    }
}

// The computer's snapshots are rewritten where they stand rather than renamed into place; the
// bytes must be those of any other state file, and no half snapshot may ever be left to load.
TEST_F(EstadoFicheros, LasInstantaneasReescritasEnSuSitioGuardanLosMismosBytes) {
    PonEstadoPartida(EstadoPartidaEnCurso());
    GuardaFichero("REFERENCIA.SIM");
    const std::string esperado = LeeBytes(carpeta / "REFERENCIA.SIM");
    ASSERT_EQ(esperado, Fixture("partida_en_curso.den"));
    auto guarda = [&](const std::string& nombre) {
        GuardaFichero(nombre, Reemplazo::EnSitio);
        return LeeBytes(carpeta / nombre);
    };

    EXPECT_EQ(guarda("NUEVO.SIM"), esperado);
    EscribeBytes(carpeta / "LARGO.SIM", std::string(5000, 'x'));
    EXPECT_EQ(guarda("LARGO.SIM"), esperado);  // what was longer is cut
    EscribeBytes(carpeta / "CORTO.SIM", "xy");
    EXPECT_EQ(guarda("CORTO.SIM"), esperado);

    // The name is matched without regard to case, as for every state file.
    EscribeBytes(carpeta / "minus.sim", "viejo");
    GuardaFichero("MINUS.SIM", Reemplazo::EnSitio);
    EXPECT_EQ(LeeBytes(carpeta / "minus.sim"), esperado);

    // A link in the snapshot's place is replaced, never written through.
    EscribeBytes(carpeta / "ajeno.txt", "no tocar");
    std::filesystem::create_symlink(carpeta / "ajeno.txt", carpeta / "ENLACE.SIM");
    GuardaFichero("ENLACE.SIM", Reemplazo::EnSitio);
    EXPECT_EQ(LeeBytes(carpeta / "ajeno.txt"), "no tocar");
    EXPECT_FALSE(std::filesystem::is_symlink(carpeta / "ENLACE.SIM"));
    EXPECT_EQ(LeeBytes(carpeta / "ENLACE.SIM"), esperado);

    // Loaded back it is the position it was written from.
    PonEstadoPartida(EstadoInicial());
    Simulando = Verdadero;
    ASSERT_TRUE(CargaPartida("NUEVO.SIM"));
    EsperaMismoEstado(TomaEstadoPartida(), EstadoPartidaEnCurso());

    // The disk refuses more than a few bytes: the old snapshot is gone rather than cut short.
    ConDiscoLimitado(100, [] { GuardaFichero("NUEVO.SIM", Reemplazo::EnSitio); });
    EXPECT_FALSE(std::filesystem::exists(carpeta / "NUEVO.SIM"));
    EXPECT_FALSE(CargaPartida("NUEVO.SIM"));
    EXPECT_EQ(carpeta.Nombres(),
              (std::vector<std::string>{"CORTO.SIM", "ENLACE.SIM", "LARGO.SIM", "REFERENCIA.SIM",
                                        "ajeno.txt", "minus.sim"}));
}

}  // namespace
