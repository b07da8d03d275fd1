// Start-up: the working folder, the screen check and the order of the first messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/Tablero.h"
#include "platform/Pantalla.h"
#include "table/Botonera.h"
#include "table/Dimensiones.h"
#include "table/Inicio.h"
#include "table/Laterales.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"

namespace fs = std::filesystem;

namespace {

// One message as the program asked for it, kept by value so that a test can check it after the
// start has returned.
struct MensajeVisto {
    std::string titulo, texto;
    Entero lineas, tipo, tema;
};

// Services that answer every message from a script and keep what they were shown.
class ServiciosGuion : public ServiciosVentana {
  public:
    // The message is stored before the callback runs, and the callback runs before the answer is
    // chosen, so a test can change the program's state while the message is still "on screen".
    // Answers are taken in order whatever the type of message; with none left the reply is true,
    // as if accepted.
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override {
        vistos.push_back({titulo, texto, lineas, tipo, tema});
        if (alMostrar) alMostrar(vistos.back());
        if (respuestas.empty()) return true;
        const bool r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    // Returns at once, so the program's pauses cost the tests no time.
    void Espera(Entero) override {}
    void Sonido(Entero, Entero) override {}

    std::vector<MensajeVisto> vistos;
    std::deque<bool> respuestas;
    std::function<void(const MensajeVisto&)> alMostrar;
};

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, so a comparison
// with the expected content fails rather than throws.
std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The temporary stream is closed at the end of the statement, so the content is on file before the
// next line of the test runs. An existing file is replaced.
void Escribe(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Gives each test its own program folder and its own data folder under one temporary root, and
// puts back the process-wide state that a start changes: the environment, the current folder,
// Carpeta and the installed services.
class MesaInicio : public ::testing::Test {
  protected:
    void SetUp() override {
        char plantilla[] = "/tmp/zuden-inicio-XXXXXX";
        // mkdtemp writes the unique name into the array it is given, which is why the template is
        // a local array and not a constant.
        raiz = mkdtemp(plantilla);
        programa = raiz / "programa";
        datos = raiz / "datos";
        fs::create_directories(programa);
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg) xdgAntes = xdg;
        // The data folder is only named here, not created, so a test can tell whether the program
        // made it.
        setenv("XDG_DATA_HOME", datos.c_str(), 1);
        cwdAntes = fs::current_path();
        carpetaAntes = Carpeta;
        // Servicios now points into this fixture object, so it must not be used after the fixture
        // is gone.
        Servicios = &servicios;
    }
    void TearDown() override {
        // The table is closed first, while the services and folders it was started with are still
        // in place.
        CierraMesa();
        Laterales = {};
        InstalaInterfacesPorDefecto();
        PonValoresPorDefecto();
        // The program moves the process into its working folder, so the old current folder is
        // restored before that tree is deleted.
        fs::current_path(cwdAntes);
        Carpeta = carpetaAntes;
        if (xdgAntes.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", xdgAntes.c_str(), 1);
        std::error_code ec;
        // A test may have taken write permission from this folder, and its entries could not then
        // be deleted. The error code keeps a failure here from throwing out of the clean-up.
        fs::permissions(programa, fs::perms::owner_all, ec);
        fs::remove_all(raiz, ec);
    }

    // A program folder no file can be created in, even by root: the probe's name is taken
    // by a folder.
    void ProgramaSoloLectura() {
        fs::create_directory(programa / "CSCD.WRK");
        // Read and enter stay allowed, because the settings must still be found and copied from
        // here.
        fs::permissions(programa, fs::perms::owner_read | fs::perms::owner_exec);
    }

    fs::path raiz, programa, datos, cwdAntes;
    std::string xdgAntes, carpetaAntes;
    ServiciosGuion servicios;
};

// With a folder that can be written, Carpeta gets the program folder with a slash at the end, the
// process moves there, and the fallback under the data folder is not created.
TEST_F(MesaInicio, UnaCarpetaDelProgramaEscribibleEsLaDeTrabajo) {
    Escribe(programa / "CSCD.WRK", "left over");
    PonCarpeta(programa.string());
    EligeCarpetaTrabajo();
    EXPECT_EQ(Carpeta, programa.string() + "/");
    EXPECT_FALSE(fs::exists(programa / "CSCD.WRK")) << "the probe is deleted, an old one too";
    EXPECT_TRUE(fs::equivalent(fs::current_path(), programa));
    EXPECT_FALSE(fs::exists(datos / "Temp"));
}

TEST_F(MesaInicio, UnaCarpetaDelProgramaDeSoloLecturaCambiaYCopiaUnaVez) {
    Escribe(programa / "ZUDEN33.INI", "primera");
    // The name is in lower case while the copy is expected as ZUDEN33.HIS, so the search for the
    // source must ignore case even on a file system that does not.
    Escribe(programa / "zuden33.his", "historia");
    ProgramaSoloLectura();

    PonCarpeta(programa.string());
    EligeCarpetaTrabajo();
    const fs::path zub = datos / "Temp" / "Zub";
    EXPECT_EQ(Carpeta, zub.string() + "/");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), zub));
    // Both created levels, Temp and Zub, must be open to the owner alone, whatever the umask of
    // the process.
    EXPECT_EQ(fs::status(zub).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(datos / "Temp").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(Lee(zub / "ZUDEN33.INI"), "primera");
    EXPECT_EQ(Lee(zub / "ZUDEN33.HIS"), "historia") << "copied under its own name";

    // The next start finds the settings there and copies nothing, changed or not.
    fs::permissions(programa, fs::perms::owner_all);
    // The sources get new content, so a second copy would show as "segunda" or "otra" in the
    // working folder.
    Escribe(programa / "ZUDEN33.INI", "segunda");
    Escribe(programa / "zuden33.his", "otra");
    fs::permissions(programa, fs::perms::owner_read | fs::perms::owner_exec);
    // The first choice left Carpeta on the fallback folder; a new start begins from the program
    // folder again.
    PonCarpeta(programa.string());
    EligeCarpetaTrabajo();
    EXPECT_EQ(Lee(zub / "ZUDEN33.INI"), "primera");
    EXPECT_EQ(Lee(zub / "ZUDEN33.HIS"), "historia");
}

// With nothing to copy, the fallback folder is still made and stays empty: missing files are not
// an error and leave no empty copies.
TEST_F(MesaInicio, UnaCarpetaDelProgramaDeSoloLecturaSinFicherosSigueFuncionando) {
    ProgramaSoloLectura();
    PonCarpeta(programa.string());
    EligeCarpetaTrabajo();
    EXPECT_TRUE(fs::is_directory(datos / "Temp" / "Zub"));
    EXPECT_TRUE(fs::is_empty(datos / "Temp" / "Zub"));
}

TEST_F(MesaInicio, CarpetaDeDatosDelEntorno) {
    EXPECT_EQ(DirectorioWindows(), datos.string() + "/");
    setenv("XDG_DATA_HOME", "relativa/datos", 1);
    // getenv gives null when HOME is unset, and a string cannot be built from null.
    const std::string casa = std::getenv("HOME") ? std::getenv("HOME") : "";
    EXPECT_EQ(DirectorioWindows(), casa + "/.local/share/") << "a relative path is ignored";
}

TEST_F(MesaInicio, TextoDeLaPreguntaDeResolucion) {
    EXPECT_EQ(TextoResolucion(640, 480),
              W("Este  programa  se  ha  diseñado  para  funcionar  con  una resolución mínima "
                "de pantalla de 800x600 con profundidad de color de 16 bits o superior.  La "
                "resolución seleccionada actualmente es de (640x480).  Pulse  Aceptar  para "
                "cambiar  la  resolución  de  la  pantalla  a  800x600  o  Cancelar  para "
                "abandonar el programa."));
    // Each number is padded with spaces to three places: 99 gets one space and 5 gets two. Four
    // digits, as in 1200, are written in full.
    EXPECT_NE(TextoResolucion(99, 5).find("( 99x  5)"), std::string::npos);
}

// Only the width decides. 800x480 passes without a question although its height is below 600,
// while 799x1200 is asked about.
TEST_F(MesaInicio, ComprobacionDePantalla) {
    for (int ancho : {800, 1024}) {
        EXPECT_TRUE(CompruebaPantalla(ancho, 480));
        EXPECT_TRUE(servicios.vistos.empty()) << ancho << " pixels wide is not asked about";
    }

    servicios.respuestas = {false};
    EXPECT_FALSE(CompruebaPantalla(799, 1200)) << "refusing ends the program";
    ASSERT_EQ(servicios.vistos.size(), 1u);
    const MensajeVisto& q = servicios.vistos[0];
    EXPECT_EQ(q.titulo, W("Resolución de pantalla"));
    // Lines, type and help topic of the question. Type 2 is the one that can be refused; the
    // notice of failure further down is type 1 and has topic 0.
    EXPECT_EQ(std::make_tuple(q.lineas, q.tipo, q.tema), std::make_tuple(6, 2, 1040));
    EXPECT_NE(q.texto.find("(799x1200)"), std::string::npos);

    servicios.vistos.clear();
    // One answer is enough for two messages: the question takes it, and the notice that follows
    // finds the script empty and gets true.
    servicios.respuestas = {true};
    EXPECT_TRUE(CompruebaPantalla(640, 480)) << "a switch that fails goes on at this size";
    ASSERT_EQ(servicios.vistos.size(), 2u);
    const MensajeVisto& a = servicios.vistos[1];
    EXPECT_EQ(a.titulo, W("Cambio de resolución de pantalla"));
    EXPECT_EQ(a.texto, W("No se puede cambiar la resolución de la pantalla."));
    EXPECT_EQ(std::make_tuple(a.lineas, a.tipo, a.tema), std::make_tuple(2, 1, 0));
}

// Every piece in its box, as a new game leaves the board.
void TableroInicial() {
    for (auto& casilla : Tablero)
        for (auto& ranura : casilla) ranura = 0;
    for (Entero j = 1; j <= NumJugadoresMax; ++j) {
        // Uses the current NumFichas, so the settings must be in place before this is called; the
        // tests call PonValoresPorDefecto first.
        FichasEspera[j] = NumFichas;
        FichasCasa[j] = 0;
        PrimeraEnEspera[j] = 1;
        for (Entero f = 0; f <= NumFichasMax; ++f) Posicion[j][f] = 0;
    }
    DimensionaJugadas(PasoJugadas);
}

std::vector<std::string> Titulos(const std::vector<MensajeVisto>& vistos) {
    std::vector<std::string> t;
    for (const auto& v : vistos) t.push_back(v.titulo);
    return t;
}

TEST_F(MesaInicio, MensajeDeInicioYLuegoLaPartidaReanudada) {
    // A settings file with a game in progress, as the exit button leaves it.
    PonCarpeta(programa.string());
    PonValoresPorDefecto();
    TableroInicial();
    PartidaEnCurso = Verdadero;
    Turno = 2;
    NumJugadas = 1;
    GuardaConfiguracion();
    // Cleared after saving, so that only loading the file can bring the game back.
    PartidaEnCurso = Falso;

    // The callback runs inside the second message. Clearing the flag there lets ArrancaPrograma
    // return instead of playing the resumed game on.
    servicios.alMostrar = [](const MensajeVisto& m) {
        // Let the resumed game end at its first step.
        if (m.titulo == W("Continuar la partida anterior")) PartidaEnCurso = Falso;
    };
    ASSERT_TRUE(ArrancaPrograma(programa.string()));
    // The order matters as well as the titles: the program's own message comes first, then the one
    // about the resumed game.
    EXPECT_EQ(Titulos(servicios.vistos),
              (std::vector<std::string>{TituloPrograma, W("Continuar la partida anterior")}));
    const MensajeVisto& inicio = servicios.vistos[0];
    EXPECT_EQ(std::make_tuple(inicio.lineas, inicio.tipo, inicio.tema),
              std::make_tuple(3, 1, 1020));
    EXPECT_EQ(servicios.vistos[1].lineas, 2);
    ASSERT_NE(mesa, nullptr);
    EXPECT_TRUE(mesa->isVisible());
    EXPECT_FALSE(fs::exists(programa / "CSCD.WRK"));
}

// The saved settings hold no game in progress, so the message about resuming must not appear.
TEST_F(MesaInicio, ArrancarSinPartidaTerminaConElMensajeDeInicio) {
    PonCarpeta(programa.string());
    PonValoresPorDefecto();
    TableroInicial();
    GuardaConfiguracion();
    ASSERT_TRUE(ArrancaPrograma(programa.string()));
    EXPECT_EQ(Titulos(servicios.vistos), std::vector<std::string>{TituloPrograma});
    EXPECT_TRUE(Laterales.AbreCargua) << "the popup's saved-games rows lead to their window";
    // The window covers the screen and shows the board.
    ASSERT_NE(mesa, nullptr);
    // Compares one pixel of the window's canvas with the same pixel of the empty board's picture,
    // which shows that the board was really drawn there.
    EXPECT_EQ(mesa->Lienzo().Punto(83, 300), mesa->Pic_TableroVacio.Punto(83, 300));
    // The side windows built so far are installed: their buttons can be pressed.
    EXPECT_FALSE(BotonDeshabilitado(BotonHistoric));
    EXPECT_TRUE(Laterales.AbreEstadis) << "usable once a person is in turn";
    EXPECT_FALSE(BotonDeshabilitado(BotonMensaRed));
}

TEST_F(MesaInicio, UnPrimerArranqueAvisaDeLosAjustesQueFaltanEnLaPantallaReal) {
    // The load's notice comes before the layout; it must centre itself on the screen anyway.
    AnchoPantalla = AltoPantalla = 0;
    // -1 means no message seen yet. Only the width at the first message is kept, because by the
    // later one the layout may have set it.
    Entero anchoVisto = -1;
    servicios.alMostrar = [&anchoVisto](const MensajeVisto&) {
        if (anchoVisto < 0) anchoVisto = AnchoPantalla;
    };
    ASSERT_TRUE(ArrancaPrograma(programa.string()));
    ASSERT_EQ(servicios.vistos.size(), 2u);
    EXPECT_EQ(servicios.vistos[0].titulo, "Error en la carga de datos iniciales");
    EXPECT_EQ(servicios.vistos[1].titulo, TituloPrograma);
    EXPECT_EQ(anchoVisto, LeeTamanoPantalla().ancho);
    // Equality alone would also hold if both widths were 0, the value set at the top of the test.
    EXPECT_GT(anchoVisto, 0);
    EXPECT_TRUE(fs::exists(programa / "ZUDEN33.INI")) << "the defaults are written";
}

// A save killed at the last run left its new file under a temporary name beside the old one.
TEST_F(MesaInicio, ElArranqueBorraLosTemporalesDeUnGuardadoInterrumpido) {
    PonCarpeta(programa.string());
    PonValoresPorDefecto();
    TableroInicial();
    GuardaConfiguracion();
    const std::string guardado = Lee(programa / "ZUDEN33.INI");
    // The first 300 bytes of a good file stand for a save that was cut short. The name has a
    // leading dot and the marker ".tmp-zuden-" after the real name.
    Escribe(programa / ".ZUDEN33.INI.tmp-zuden-Q7x9Zp", guardado.substr(0, 300));
    Escribe(programa / ".ZUDEN33.HIS.tmp-zuden-0aB1cD", "2026");
    // A file that does not follow the temporary naming must survive the clean-up.
    Escribe(programa / "notas.txt", "del jugador");
    ASSERT_TRUE(ArrancaPrograma(programa.string()));
    std::vector<std::string> quedan;
    for (const auto& e : fs::directory_iterator(programa)) quedan.push_back(e.path().filename());
    // A directory is listed in no fixed order. Sorting puts "ZUDEN33.INI" before "notas.txt",
    // since capitals come first.
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, (std::vector<std::string>{"ZUDEN33.INI", "notas.txt"}));
    // The settings must be unchanged byte for byte, so the partial file was removed and not moved
    // into their place.
    EXPECT_EQ(Lee(programa / "ZUDEN33.INI"), guardado);
    EXPECT_EQ(Titulos(servicios.vistos), std::vector<std::string>{TituloPrograma});
}

// No settings file, and none can be written (the disk is full): the player is not told that
// one was created, and the game starts with the defaults.
TEST_F(MesaInicio, SinPoderCrearLaConfiguracionNoDiceQueSeHaCreado) {
    FalloDiscoPruebas = [](OperacionDisco, const fs::path&, size_t) { return ENOSPC; };
    // The result is kept and the fault hook removed before anything is asserted: a failed ASSERT
    // leaves the test at once and would let the hook break the disk work of later tests.
    const bool arrancado = ArrancaPrograma(programa.string());
    FalloDiscoPruebas = nullptr;
    ASSERT_TRUE(arrancado);
    ASSERT_EQ(Titulos(servicios.vistos),
              (std::vector<std::string>{"Error en la carga de datos iniciales", TituloPrograma}));
    EXPECT_EQ(servicios.vistos[0].texto,
              W("No se encuentra el fichero de inicialización ZUDEN33.INI y no se ha podido "
                "crear en la carpeta de trabajo. Se continúa con los valores establecidos por "
                "defecto."));
    EXPECT_FALSE(fs::exists(programa / "ZUDEN33.INI"));
    // The default name of seat 1 shows that the defaults are in use even though they could not be
    // written.
    EXPECT_EQ(NombreJugador[1], "Alira");
    ASSERT_NE(mesa, nullptr);
    EXPECT_TRUE(mesa->isVisible());
}

}  // namespace
