// The saved-games window: the name rules, the list, saving with its overwrite warning and its
// failures, loading and the resumed game, deleting, and every way out.
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "LateralPrueba.h"
#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/EscenarioTablero.h"
#include "engine/FicherosEstado.h"
#include "engine/Partida.h"
#include "engine/RegistroEstado.h"
#include "platform/Ayuda.h"
#include "platform/Cursores.h"
#include "platform/TextoQt.h"
#include "table/JuegoFixture.h"
#include "table/Laterales.h"
#include "table/Popup.h"
#include "windows/Cargua.h"

namespace {

namespace fs = std::filesystem;

// Drives the saved-games window with key and mouse events and judges it by the files left on disk,
// the globals it sets, and the sounds and messages it asks for. The fixture gives each window test
// a paused game and a working folder nested inside the table's folder. A test picks a mode with
// Abre, acts through Teclea, Enter, Pulsa and the list helpers, and reads the outcome with Arbol,
// Lee, Clics and Indicacion. The first three tests open no window and check the name functions
// alone. EstadoActual encodes the game as it stands when called, so a saved file has to be
// compared before that game changes.
constexpr Entero kCargar = 1, kGuardar = 2, kBorrar = 3;

// The runs of blanks belong to the text: the label is compared character by character.
const std::string kPromptGuardar =
    " Indique  el  nombre  con  el  que  desea  archivar  la  partida    actual.";
const std::string kAviso =
    W("  Ya  existe  un  archivo  con  ese  nombre.   Pulse  el  botón        Guardar para "
      "sobreescribirlo  o  indique otro nombre para       archivar la partida actual.");

// Binary mode keeps line ends as given, and the temporary stream closes at the end of the
// statement, so the file is complete before the next line runs.
void Escribe(const fs::path& ruta, const std::string& contenido) {
    std::ofstream(ruta, std::ios::binary) << contenido;
}

// A file that does not exist reads as an empty string, so comparing with a non-empty text also
// proves that the file is there.
std::string Lee(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every name under a folder, with its path below it, sorted.
std::vector<std::string> Arbol(const fs::path& raiz) {
    std::vector<std::string> nombres;
    for (const auto& e : fs::recursive_directory_iterator(raiz))
        nombres.push_back(fs::relative(e.path(), raiz).string());
    // Directory iteration has no fixed order. This sort goes by bytes, capitals first, so it can
    // differ from the order of the window's list.
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

// The state file that a save of the present game writes.
std::string EstadoActual() {
    // The encoding has to come first: the two records passed on the next line are globals and
    // would otherwise still hold an earlier game.
    CodificaPartida();
    return FormaFicheroEstado(RegistroEstado, RegistroJugadas);
}

// The window works in the folder "trabajo" of the table's own folder; the folder around it
// holds files that no name typed into the window may reach.
class PartidasGuardadas : public juego::MesaDeJuego {
  protected:
    void SetUp() override {
        // The base class goes first, because the working folder is created inside its folder.
        MesaDeJuego::SetUp();
        trabajo = carpeta / "trabajo";
        fs::create_directory(trabajo);
        PonCarpeta(trabajo.string());
        EnPausa(2, 5);
    }
    // The window goes before the table it was opened over, and help pages opened by a test are
    // closed before the base class cleans up.
    void TearDown() override {
        ventana.reset();
        ModoCargua = 0;
        CierraAyudas();
        MesaDeJuego::TearDown();
    }

    ::VentanaCargua& Abre(Entero modo) {
        // The constructor takes no mode, so the global has to be set before the window is built.
        ModoCargua = modo;
        // The new window is built before the assignment destroys the old one. A reference returned
        // by an earlier Abre is dead from here on.
        ventana = std::make_unique<::VentanaCargua>();
        ventana->show();
        QCoreApplication::processEvents();
        // Sounds made while opening are dropped, so Clics() counts from the moment the window is
        // ready.
        servicios.sonidos.clear();
        return *ventana;
    }
    // Typed into the name box, replacing what it held.
    void Teclea(const std::string& texto) {
        ventana->Tex_CarGua->clear();
        // Typing key by key takes the path of a real user, so the window reacts to each character
        // as an edit.
        QTest::keyClicks(ventana->Tex_CarGua, QTextoDe(texto));
    }
    void Enter() { QTest::keyClick(ventana->Tex_CarGua, Qt::Key_Return); }
    static void Pulsa(AreaDibujo* boton) {
        // (24, 24) is the middle of a 48 by 48 button.
        QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(24, 24));
    }
    QPoint PuntoEntrada(int fila) const {
        // The rectangle is in viewport coordinates, which is why the clicks are sent to the
        // viewport and not to the list itself.
        return ventana->Lis_CarGua->visualItemRect(ventana->Lis_CarGua->item(fila)).center();
    }
    void ClicEntrada(int fila) {
        QTest::mouseClick(ventana->Lis_CarGua->viewport(), Qt::LeftButton, {}, PuntoEntrada(fila));
    }
    // As the window system gives it: a click, then the second press as a double click.
    void DobleClicEntrada(int fila) {
        ClicEntrada(fila);
        QWidget* vista = ventana->Lis_CarGua->viewport();
        QTest::mouseDClick(vista, Qt::LeftButton, {}, PuntoEntrada(fila));
        QTest::mouseRelease(vista, Qt::LeftButton, {}, PuntoEntrada(fila));
    }
    std::vector<std::string> Entradas() const {
        std::vector<std::string> e;
        for (int i = 0; i < ventana->Lis_CarGua->count(); ++i)
            e.push_back(TextoDe(ventana->Lis_CarGua->item(i)->text()));
        return e;
    }
    std::string Indicacion() const { return TextoDe(ventana->Tex_Mensaje->text()); }
    bool Abierta() const { return ventana->isVisible(); }
    // Sound 9 is the click of a button; a disabled button makes it too, so the count shows that a
    // press arrived even when nothing else happened.
    long Clics() const { return servicios.Sonidos(9); }

    fs::path trabajo;
    std::unique_ptr<::VentanaCargua> ventana;
};

// n times "ñ": one byte each in the program, two on disk.
std::string Enes(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += W("ñ");
    return s;
}

TEST(NombrePartida, SeCortaASesentaYCuatroYSeRecorta) {
    // The cut at 64 comes before the trim. In the first case 60 letters, 4 blanks and 6 letters
    // are cut to the letters and the blanks, and the trim leaves 60. In the second the leading
    // blank counts towards the 64, so the final d is lost; trimming first would have kept it.
    const struct {
        std::string texto, nombre;
    } casos[] = {
        {std::string(60, 'A') + "    " + std::string(6, 'B'), std::string(60, 'A')},
        {" " + std::string(63, 'c') + "d", std::string(63, 'c')},
        {std::string(70, 'M'), std::string(64, 'M')},
        {"  ab  ", "ab"},
        {"Partida  Uno ", "Partida  Uno"},
        {"     ", ""},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(NombreDeTexto(c.texto), c.nombre) << c.texto;
}

TEST(NombrePartida, SoloNombresSencillosDeLaCarpeta) {
    // The length limit is on the bytes of the file name on disk, extension included, not on the
    // characters typed: 126 letters of two bytes fail where 251 of one byte pass. Dots are
    // accepted inside a name but not at its start.
    const struct {
        std::string nombre;
        bool valido;
    } casos[] = {
        {"a..b", true},
        {"Partida Uno", true},
        {W("Año ñandú"), true},
        {"x.y", true},
        {"..x", false},
        {"../x", false},
        {"/x/y", false},
        {"a/b", false},
        {"a\\b", false},
        {"*", false},
        {"a?", false},
        {".", false},
        {"..", false},
        {".oculta", false},
        {"", false},
        {"a\tb", false},
        {"a\nb", false},
        {std::string("a\0b", 3), false},
        {"a\x7F", false},
        {"a\x81", false},               // undefined in Windows-1252: the C1 control on disk
        {std::string(251, 'n'), true},  // 255 bytes with ".den"
        {std::string(252, 'n'), false},
        {Enes(125), true},   // 254 bytes on disk with ".den"
        {Enes(126), false},  // 256
    };
    for (const auto& c : casos) EXPECT_EQ(EsNombrePartida(c.nombre), c.valido) << c.nombre;
}

TEST(NombrePartida, ListaEnOrdenAlfabeticoSinExtension) {
    // Upper and lower case sort together, and the extension is recognised in either case. Names
    // that the window would refuse, such as a leading dot or an asterisk, are left out of the
    // list, and Ñ comes after z.
    EXPECT_EQ(EntradasLista({"b.den", "A.den"}), (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(EntradasLista({"zeta.den", W("Ñu.den"), "ABC.DEN", "abd.den", "b.den", "A.den",
                             ".oculta.den", "*.den"}),
              (std::vector<std::string>{"A", "ABC", "abd", "b", "zeta", W("Ñu")}));
    // Byte order would put "Ba" before "ab" and "Ñz" before "ña".
    EXPECT_EQ(EntradasLista({"zeta.den", W("Ñz.den"), W("ña.den"), "Ba.den", "ABC.DEN", "ab.den",
                             "A.den", ".oculta.den", "*.den"}),
              (std::vector<std::string>{"A", "ab", "ABC", "Ba", "zeta", W("ña"), W("Ñz")}));
}

TEST_F(PartidasGuardadas, AbreDispuestaParaSuModo) {
    const struct {
        Entero modo;
        const char* titulo;
        std::string indicacion;
    } modos[] = {
        {kCargar, " Cargar una partida archivada",
         " Indique el nombre de la partida que desea cargar y que se     va a convertir en la "
         "partida actual."},
        {kGuardar, " Archivar la partida actual", kPromptGuardar},
        {kBorrar, " Borrar una partida archivada",
         " Indique el nombre de la partida archivada que desea borrar."},
    };
    ::PonCursor(mesa, "ManoAbie");
    for (const auto& m : modos) {
        ::VentanaCargua& v = Abre(m.modo);
        EXPECT_EQ(CursorDe(mesa), CursorFlecha) << "the table's pointer is the default one";
        EXPECT_EQ(TextoDe(v.Tex_Titulo->text()), m.titulo);
        EXPECT_EQ(Indicacion(), m.indicacion);
        // The window title is the label's text without its leading blank.
        EXPECT_EQ(v.windowTitle().toStdString(), std::string(m.titulo).substr(1));
        EXPECT_EQ(v.geometry(), QRect(200, 158, 400, 285));
        EXPECT_EQ(v.Tex_CarGua->geometry().topLeft(), QPoint(127, 120));
        // bottom() is the last row inside the rectangle, so + 2 leaves one empty row between the
        // name box and the list.
        EXPECT_EQ(v.Lis_CarGua->geometry().top(), v.Tex_CarGua->geometry().bottom() + 2);
        EXPECT_EQ(v.Pic_BotAyuda->geometry(), QRect(15, 223, 48, 48));
        EXPECT_EQ(v.Pic_BotSalir->geometry(), QRect(337, 223, 48, 48));
        // Indexed by mode, 1 to 3, with slot 0 unused. The three buttons share one position, so
        // exactly one of them may be visible.
        AreaDibujo* accion[] = {nullptr, v.Pic_Cargar, v.Pic_Guardar, v.Pic_Borrar};
        for (Entero k = 1; k <= 3; ++k) {
            EXPECT_EQ(accion[k]->isVisible(), k == m.modo) << m.modo << " " << k;
            // The name box is empty at this point, so the action buttons start out disabled.
            EXPECT_EQ(CursorDe(accion[k]), CursorProhibido);
            EXPECT_EQ(accion[k]->geometry(), QRect(250, 164, 48, 48));
        }
        EXPECT_EQ(CursorDe(v.Pic_BotSalir), "ManoIndice");
        EXPECT_EQ(v.focusWidget(), v.Tex_CarGua) << "the name box has the focus";
        // The frame just inside the edge, and a button's picture from the strip.
        EXPECT_EQ(v.Fondo->Lienzo().Punto(0, 100), kBlanco);
        EXPECT_EQ(v.Fondo->Lienzo().Punto(399, 100), 0x808080u);
        EXPECT_EQ(v.Pic_Guardar->Lienzo().Punto(24, 24), HojaBotones().Punto(147 + 24, 49 + 24));
        v.close();
    }
}

TEST_F(PartidasGuardadas, BotonGuardarSigueAlNombreTecleado) {
    ::VentanaCargua& v = Abre(kGuardar);
    Enter();
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(Clics(), 1) << "a disabled button only clicks";
    Teclea("   ");
    EXPECT_FALSE(::VentanaCargua::Habilitado(v.Pic_Guardar)) << "blanks alone are no name";
    Teclea("Partida Uno");
    EXPECT_TRUE(::VentanaCargua::Habilitado(v.Pic_Guardar));
    EXPECT_EQ(v.NombreActual(), "Partida Uno");
    Teclea("a..b");
    EXPECT_TRUE(::VentanaCargua::Habilitado(v.Pic_Guardar));
    // No file has this name yet, so the first press saves and closes with no warning.
    Enter();
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Lee(trabajo / "a..b.den"), EstadoActual());
    EXPECT_EQ(ExisteFichero, Falso);
}

// The planted files are the ones a bad name would hit: "../x" leads to x.den in the outer folder,
// "a/b" to a file in a subfolder, and "*" taken as a pattern would match Uno and Dos.
TEST_F(PartidasGuardadas, NombresQueSalenDeLaCarpetaNoTocanNada) {
    // What a name could reach outside the working folder, or by a pattern inside it.
    Escribe(carpeta / "x.den", "fuera");
    fs::create_directories(carpeta / "x");
    Escribe(carpeta / "x" / "y.den", "fuera");
    fs::create_directories(trabajo / "a");
    Escribe(trabajo / "a" / "b.den", "dentro");
    Escribe(trabajo / "Uno.den", "uno");
    Escribe(trabajo / "Dos.den", "dos");
    const std::string control = std::string("Uno") + '\x01';
    // The listing starts at the outer folder, so it catches changes both inside and outside the
    // working one.
    const std::vector<std::string> antes = Arbol(carpeta);

    for (Entero modo : {kCargar, kGuardar, kBorrar}) {
        for (const std::string& nombre :
             {std::string("../x"), std::string("/x/y"), std::string("a/b"), std::string("*"),
              std::string("."), control}) {
            ::VentanaCargua& v = Abre(modo);
            // The text is set directly because a line edit does not accept a control character
            // from the keyboard.
            v.Tex_CarGua->setText(QTextoDe(nombre));
            AreaDibujo* accion[] = {nullptr, v.Pic_Cargar, v.Pic_Guardar, v.Pic_Borrar};
            EXPECT_FALSE(::VentanaCargua::Habilitado(accion[modo])) << modo << " " << nombre;
            Enter();
            Pulsa(accion[modo]);
            // This call goes past the disabled button, so the method has to check the name itself.
            v.GuardaPartida();  // even called directly it writes nothing
            EXPECT_TRUE(Abierta()) << modo << " " << nombre;
            EXPECT_EQ(Arbol(carpeta), antes) << modo << " " << nombre;
            v.close();
        }
    }
    EXPECT_TRUE(servicios.mensajes.empty());
    EXPECT_EQ(Lee(carpeta / "x.den"), "fuera");
    // Joining a folder with an absolute path drops the folder, so this name would have landed at
    // the root of the file system.
    EXPECT_FALSE(fs::exists("/x/y.den"));
}

TEST_F(PartidasGuardadas, NombresLargosYConBlancosSeCortanYRecortan) {
    const struct {
        std::string tecleado;
        std::string fichero;
    } casos[] = {
        {std::string(60, 'L') + "    " + "123456", std::string(60, 'L') + ".den"},
        {std::string(70, 'M'), std::string(64, 'M') + ".den"},
        {"  ab  ", "ab.den"},
    };
    for (const auto& c : casos) {
        Abre(kGuardar);
        Teclea(c.tecleado);
        Enter();
        EXPECT_FALSE(Abierta()) << c.tecleado;
        EXPECT_EQ(Lee(trabajo / c.fichero), EstadoActual()) << c.tecleado;
    }
    // Three saves leave three files, so nothing temporary stays behind.
    EXPECT_EQ(Arbol(trabajo).size(), 3u);
}

TEST_F(PartidasGuardadas, NombreExistenteAvisaYLuegoSobreescribe) {
    Escribe(trabajo / "Uno.den", "viejo");
    ::VentanaCargua& v = Abre(kGuardar);
    Teclea("uno");  // the names match without regard to case
    Pulsa(v.Pic_Guardar);
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(Indicacion(), kAviso);
    EXPECT_TRUE(v.AvisoDado());
    EXPECT_EQ(ExisteFichero, Verdadero);
    EXPECT_EQ(Lee(trabajo / "Uno.den"), "viejo");

    // An edit withdraws the warning; the next press warns again.
    QTest::keyClick(v.Tex_CarGua, 's');
    EXPECT_FALSE(v.AvisoDado());
    EXPECT_EQ(TextoDe(v.Tex_Mensaje->text()), kPromptGuardar);
    // The box holds "uno" again, but the withdrawn warning does not come back with it: the next
    // press has to warn once more instead of saving.
    QTest::keyClick(v.Tex_CarGua, Qt::Key_Backspace);
    Enter();
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(Indicacion(), kAviso);
    EXPECT_EQ(Lee(trabajo / "Uno.den"), "viejo");

    Enter();  // the second press on the same name
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Lee(trabajo / "Uno.den"), EstadoActual());
    // Typing "uno" replaced Uno.den under its own spelling; no second file in lower case appeared.
    EXPECT_EQ(Arbol(trabajo), std::vector<std::string>{"Uno.den"});
    // One press of the button and two of Enter; typing makes no click.
    EXPECT_EQ(Clics(), 3);
}

TEST_F(PartidasGuardadas, DobleClicAlGuardarNuncaSobreescribeSolo) {
    Escribe(trabajo / "Uno.den", "viejo");
    ::VentanaCargua& v = Abre(kGuardar);
    ASSERT_EQ(Entradas(), std::vector<std::string>{"Uno"});
    // The first click puts the name in the box and the double click acts like the button, which
    // for an existing name means the warning and no more.
    DobleClicEntrada(0);
    EXPECT_EQ(v.NombreActual(), "Uno");
    EXPECT_TRUE(v.AvisoDado());
    EXPECT_EQ(Clics(), 1);
    // The list setting the box to its own text is no edit, and a double click while the
    // warning is shown does nothing at all.
    ClicEntrada(0);
    DobleClicEntrada(0);
    EXPECT_TRUE(v.AvisoDado());
    EXPECT_EQ(Indicacion(), kAviso);
    EXPECT_EQ(Clics(), 1);
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(Lee(trabajo / "Uno.den"), "viejo");
}

// Makes the folder refuse new files for this process, root included: root's access checks
// are dropped with its file-system user id.
class SoloLectura {
  public:
    // The parent is opened for others to enter because a root process continues as user 65534,
    // which could otherwise fail on the way to the folder instead of at the write being tested.
    explicit SoloLectura(const fs::path& carpeta) : carpeta_(carpeta) {
        ::chmod(carpeta_.parent_path().c_str(), 0755);
        ::chmod(carpeta_.c_str(), 0555);
        if (::geteuid() == 0) ::setfsuid(65534);
    }
    ~SoloLectura() {
        // The identity returns before the mode is changed back, since changing it takes the owner
        // or root.
        if (::geteuid() == 0) ::setfsuid(0);
        ::chmod(carpeta_.c_str(), 0755);
    }
    // The results of the system calls above are not checked, so a real attempt to create a file
    // decides. If it succeeds, the probe is removed to keep the folder listing exact.
    bool Funciona() const {
        const fs::path sonda = carpeta_ / "sonda";
        const bool escrita = static_cast<bool>(std::ofstream(sonda));
        if (escrita) ::unlink(sonda.c_str());
        return !escrita;
    }

  private:
    fs::path carpeta_;
};

// Files may grow to a few bytes only: a full disk as the writer meets it.
class DiscoLleno {
  public:
    DiscoLleno() {
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        // Starting from the old limits keeps the hard limit as it was. Lowering that one could not
        // be undone without privileges, and the destructor has to raise the soft limit again.
        rlimit poco = antes_;
        // The limit works as a full disk only while the state file is longer than these 64 bytes.
        poco.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &poco);
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that the program can report.
        senal_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    ~DiscoLleno() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        ::signal(SIGXFSZ, senal_);
    }

  private:
    rlimit antes_{};
    sighandler_t senal_;
};

TEST_F(PartidasGuardadas, GuardadoFallidoLoDiceYConservaElFichero) {
    // Four rounds: each kind of failure with a name that exists and with a new one.
    for (bool soloLectura : {true, false}) {
        for (const std::string nombre : {"Uno", "Nuevo"}) {
            Escribe(trabajo / "Uno.den", "viejo");
            ::VentanaCargua& v = Abre(kGuardar);
            Teclea(nombre);
            if (nombre == "Uno") Enter();  // the warning first
            EXPECT_EQ(v.AvisoDado(), nombre == "Uno");
            // Cleared here so that the count of one below covers the failed save alone.
            servicios.mensajes.clear();
            {
                // Both obstacles act beyond the window under test, the file limit on the whole
                // process, so the inner block keeps them to the single Enter. The checks after it
                // can read and write normally.
                std::optional<SoloLectura> carpetaLectura;
                std::optional<DiscoLleno> disco;
                if (soloLectura) {
                    carpetaLectura.emplace(trabajo);
                    if (!carpetaLectura->Funciona()) {
                        // Normal access is restored before the failure is reported.
                        carpetaLectura.reset();
                        ADD_FAILURE() << "the folder could not be made read-only";
                        continue;
                    }
                } else {
                    disco.emplace();
                }
                Enter();
            }
            const std::string caso = (soloLectura ? "read-only " : "full disk ") + nombre;
            EXPECT_TRUE(Abierta()) << caso;
            // The flag is Verdadero after a failure even for "Nuevo", which has no file, so it
            // cannot be read as proof that a file is there.
            EXPECT_EQ(ExisteFichero, Verdadero) << caso;
            ASSERT_EQ(servicios.mensajes.size(), 1u) << caso;
            const juego::MensajeVisto& m = servicios.mensajes[0];
            EXPECT_EQ(m.titulo, "Error al archivar la partida");
            EXPECT_NE(m.texto.find("con el nombre " + nombre + "."), std::string::npos);
            EXPECT_EQ(std::make_tuple(m.tipo, m.tema), std::make_tuple(1, 2500));
            EXPECT_EQ(Lee(trabajo / "Uno.den"), "viejo") << caso;
            // A failed save leaves no partial or temporary file either.
            EXPECT_EQ(Arbol(trabajo), std::vector<std::string>{"Uno.den"}) << caso;

            Enter();  // the folder writable again, the same press saves
            EXPECT_FALSE(Abierta()) << caso;
            EXPECT_EQ(Lee(trabajo / (nombre + ".den")), EstadoActual()) << caso;
            // The next round expects Uno.den alone; when the name was "Uno" there is nothing to
            // remove, and the call simply returns false.
            fs::remove(trabajo / "Nuevo.den");
        }
    }
}

TEST_F(PartidasGuardadas, ListaMuestraSoloPartidasGuardadas) {
    // "dden" ends in the letters of the extension but has no dot, and the hidden file has the
    // extension but a name that is refused.
    for (const char* f : {"b.den", "A.den", "c.txt", "ABC.DEN", "dden", ".oculta.den"})
        Escribe(trabajo / f, "x");
    // A folder can carry the extension too; the list must hold files only.
    fs::create_directory(trabajo / "carpeta.den");
    Abre(kCargar);
    EXPECT_EQ(Entradas(), (std::vector<std::string>{"A", "ABC", "b"}));
}

TEST_F(PartidasGuardadas, BotonCargarPideUnFicheroCargable) {
    // The name is acceptable and the file exists, so the button is enabled, and the failure comes
    // only when the contents are decoded.
    Escribe(trabajo / "Roto.den", "\"esto no es una partida\"\r\n");
    ::VentanaCargua& v = Abre(kCargar);
    Teclea("Otra");
    EXPECT_FALSE(::VentanaCargua::Habilitado(v.Pic_Cargar));
    Enter();
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(Clics(), 1) << "a disabled button only clicks";

    // A file that cannot be decoded: the window stays open and nothing was loaded.
    Teclea("ROTO");
    EXPECT_TRUE(::VentanaCargua::Habilitado(v.Pic_Cargar));
    // Set beforehand so that a flag wrongly raised by the failed load would show.
    PartidaCargada = Falso;
    Enter();
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(ExisteFichero, Falso);
    EXPECT_EQ(PartidaCargada, Falso);
    // The loading mark has to be lowered on the failure path as well, not just after a good load.
    EXPECT_EQ(CargandoFichero, Falso);
}

// Two saved games whose names differ only in letter case are two entries of the list; the one
// chosen is the one loaded, by the button, by Enter and by a double click.
TEST_F(PartidasGuardadas, CargaLaPartidaElegidaEntreNombresQueSoloDifierenEnMayusculas) {
    // The two files hold different seats and move numbers, which is how the test tells which one
    // was loaded.
    EnPausa(3, 6);
    Escribe(trabajo / "ABC.den", EstadoActual());
    EnPausa(2, 4);
    Escribe(trabajo / "abc.den", EstadoActual());
    const std::function<void(::VentanaCargua&, int)> cargas[] = {
        [this](::VentanaCargua& v, int fila) {
            ClicEntrada(fila);
            Pulsa(v.Pic_Cargar);
        },
        [this](::VentanaCargua&, int fila) {
            ClicEntrada(fila);
            Enter();
        },
        [this](::VentanaCargua&, int fila) { DobleClicEntrada(fila); },
    };
    for (size_t k = 0; k < std::size(cargas); ++k) {
        for (const auto& [fila, turno, numero] : {std::tuple{0, 3, 6}, std::tuple{1, 2, 4}}) {
            // A third game, unlike both files, is current before each load, so a load that did
            // nothing would not pass.
            EnPausa(1, 2);
            ::VentanaCargua& v = Abre(kCargar);
            ASSERT_EQ(Entradas(), (std::vector<std::string>{"ABC", "abc"}));
            // Without regard to case either file would answer to either entry, so the exact
            // spelling has to win.
            cargas[k](v, fila);
            EXPECT_FALSE(Abierta()) << k << " " << fila;
            // The braces turn both values into plain int, giving the same pair type as the
            // expected numbers.
            EXPECT_EQ(std::make_pair(int{Turno}, int{NumJugadas}), std::make_pair(turno, numero))
                << k << " " << Entradas()[fila];
        }
    }
}

TEST_F(PartidasGuardadas, PartidaCargadaSigueDesdeElMenu) {
    // A game saved with seat 3 to throw move 6, then another game going on.
    EnPausa(3, 6);
    escenario::Coloca(3, 1, 30);
    GuardaFichero("Ab.den");
    PreparaPartida();
    EnPausa(1, 2);
    // The popup opens the window through this hook, so the test gives it the real function.
    Laterales.AbreCargua = AbreCargua;
    ASSERT_TRUE(OpcionUsable(OpcionGuardar) && OpcionUsable(OpcionCargar) &&
                OpcionUsable(OpcionBorrar));

    // The modal window is answered once it is open: the name typed, then Enter.
    bool cargando = false;
    std::string titulo;
    // The modal window runs its own event loop, so the test body stands still until it closes;
    // this function answers from a timer inside that loop. It looks for the window again every 10
    // ms, at most 200 times, about two seconds.
    std::function<void(int)> contesta = [&](int intentos) {
        auto* v = qobject_cast<::VentanaCargua*>(QApplication::activeModalWidget());
        if (!v) {
            if (intentos > 0) {
                // The count is captured by value because the parameter no longer exists when the
                // timer fires.
                QTimer::singleShot(10, [&, intentos] { contesta(intentos - 1); });
                return;
            }
            ADD_FAILURE() << "the saved-games window never came up as the modal window";
            // Closing a saved-games window that is open but not modal lets the test end with a
            // failure instead of hanging.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<::VentanaCargua*>(w)) c->close();
            return;
        }
        titulo = v->windowTitle().toStdString();
        QTest::keyClicks(v->Tex_CarGua, QStringLiteral("aB"));
        QTest::keyClick(v->Tex_CarGua, Qt::Key_Return);
        // Read right after Enter, before the call that opened the window has returned, so it shows
        // that the load itself placed the piece.
        cargando = Posicion[3][1] == 30;
    };
    Entero turno = 0, numero = 0;
    // Installed before the menu is used: it notes the seat and move of the first pause, which is
    // where the resumed game shows itself.
    AnotaPrimeraPausa(turno, numero);
    Clic({100, 100}, Qt::RightButton);
    // Rows are 18 high, so y = 28 lies in the second row, the one that loads.
    MueveSobre(mesa->popup.Pic_SelOpciones(), {40, 18 + 10});
    // The timer has to be set before the release, because the release does not return until the
    // window has closed.
    QTimer::singleShot(0, [&] { contesta(200); });
    QTest::mouseRelease(mesa->popup.Pic_SelOpciones(), Qt::LeftButton, {}, {40, 18 + 10});

    EXPECT_EQ(titulo, "Cargar una partida archivada");
    EXPECT_TRUE(cargando) << "the game is loaded while the window is open";
    EXPECT_EQ(turno, 3);
    EXPECT_EQ(numero, 6);
    EXPECT_EQ(PartidaCargada, Falso);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PartidasGuardadas, BorrarQuitaSoloElFicheroEncontrado) {
    for (const char* f : {"ABC.DEN", "abc.den", "Otro.den"}) Escribe(trabajo / f, f);
    Escribe(carpeta / "ABC.DEN", "fuera");
    ::VentanaCargua& v = Abre(kBorrar);
    EXPECT_EQ(Entradas(), (std::vector<std::string>{"ABC", "abc", "Otro"}));
    // This spelling matches two files without being either of them, which is enough to enable the
    // button.
    Teclea("Abc");
    EXPECT_TRUE(::VentanaCargua::Habilitado(v.Pic_Borrar));
    Enter();
    EXPECT_EQ(Arbol(trabajo).size(), 3u) << "Enter in delete mode only clicks";

    ClicEntrada(0);
    ASSERT_EQ(v.NombreActual(), "ABC");
    Pulsa(v.Pic_Borrar);
    EXPECT_TRUE(Abierta());
    // Capitals come first in byte order, so Otro.den precedes abc.den here, while the window's
    // list shows abc first.
    EXPECT_EQ(Arbol(trabajo), (std::vector<std::string>{"Otro.den", "abc.den"}));
    EXPECT_EQ(Lee(carpeta / "ABC.DEN"), "fuera");
    EXPECT_EQ(Entradas(), (std::vector<std::string>{"abc", "Otro"}));
    EXPECT_EQ(v.Tex_CarGua->text(), QString());
    EXPECT_FALSE(::VentanaCargua::Habilitado(v.Pic_Borrar));
    // Deleting emptied the box, so a second press finds the button disabled and must not take the
    // next file.
    Pulsa(v.Pic_Borrar);
    EXPECT_EQ(Arbol(trabajo).size(), 2u);
    // One Enter and two presses of the button; picking an entry in the list makes no click.
    EXPECT_EQ(Clics(), 3);
}

// Each entry of the list names the one file it deletes: a name the box would cut or trim
// (blanks at an end, more than 64 characters) would reach another saved game.
TEST_F(PartidasGuardadas, CadaEntradaBorraSuPropioFichero) {
    const std::vector<std::string> ficheros = {"Uno.den", " Uno.den", "Uno .den",
                                               std::string(64, 'M') + ".den",
                                               std::string(70, 'M') + ".den"};
    // Each file contains its own name, so the files can be told apart by their contents.
    for (const std::string& f : ficheros) Escribe(trabajo / f, f);
    ::VentanaCargua& v = Abre(kBorrar);
    std::vector<std::string> quedan = Arbol(trabajo);
    // The limit on rounds ends the loop if a delete fails and the entry stays in the list.
    for (int vueltas = 0; v.Lis_CarGua->count() > 0 && vueltas < 10; ++vueltas) {
        const std::string entrada = Entradas()[0];
        ClicEntrada(0);
        Pulsa(v.Pic_Borrar);
        // The expected listing loses exactly the file named by the entry. Had the box trimmed or
        // cut the name, another file would be missing and the comparison would fail.
        quedan.erase(std::remove(quedan.begin(), quedan.end(), entrada + ".den"), quedan.end());
        EXPECT_EQ(Arbol(trabajo), quedan) << "'" << entrada << "'";
    }
    EXPECT_EQ(v.Lis_CarGua->count(), 0);
    // The names no entry can reach are not listed, and stay.
    EXPECT_EQ(Arbol(trabajo), (std::vector<std::string>{" Uno.den", ficheros[4], "Uno .den"}));
}

TEST_F(PartidasGuardadas, TodaSalidaEsLaDelBotonSalir) {
    // The exit button is sent a press with no release: it acts as soon as the mouse goes down.
    const std::vector<std::function<void(::VentanaCargua&)>> salidas = {
        [](::VentanaCargua& v) { QTest::mousePress(v.Pic_BotSalir, Qt::LeftButton); },
        [](::VentanaCargua& v) { QTest::keyClick(v.Tex_CarGua, Qt::Key_Escape); },
        [](::VentanaCargua& v) { v.close(); },  // the close box
    };
    Escribe(trabajo / "Uno.den", "viejo");
    for (size_t k = 0; k < salidas.size(); ++k) {
        ::VentanaCargua& v = Abre(kBorrar);
        // A deletable name is in the box while leaving, so the check on Uno.den proves that no way
        // out carries out the pending action.
        Teclea("Uno");
        salidas[k](v);
        EXPECT_FALSE(Abierta()) << k;
        // One click sound each time, even for close(), which presses no button: the close box
        // follows the same path as the exit button.
        EXPECT_EQ(Clics(), 1) << k;
        EXPECT_TRUE(fs::exists(trabajo / "Uno.den")) << k;
    }
}

TEST_F(PartidasGuardadas, AyudaAbreEnSuTema) {
    ::VentanaCargua& v = Abre(kCargar);
    QTest::mousePress(v.Pic_BotAyuda, Qt::LeftButton);
    EXPECT_EQ(Clics(), 1);
    EXPECT_EQ(PaginaAyudaVista(), "qrc:/ayuda/2500.html");
    // Help opens beside the window and does not close it; TearDown closes the help page.
    EXPECT_TRUE(Abierta());
}

}  // namespace
