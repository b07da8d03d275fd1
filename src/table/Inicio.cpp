/*
 * Brings the program up and takes its table window down. Main prepares Qt, the resources and the
 * message services; ArrancaPrograma then settles the working folder, checks the screen, makes the
 * window, connects the engine's hooks to it and loads the configuration, and only then shows the
 * table and resumes an unfinished game. Later steps use what earlier ones set: files need the
 * folder, and drawing needs the window, the hooks and the final screen size. CierraMesa undoes the
 * window and its hooks.
 */
#include "table/Inicio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Azar.h"
#include "engine/FicherosEstado.h"
#include "engine/Partida.h"
#include "engine/Sonidos.h"
#include "engine/TemasAyuda.h"
#include "network/ConexionRed.h"
#include "network/RedReal.h"
#include "platform/Controles.h"
#include "platform/Cursores.h"
#include "platform/Formato.h"
#include "platform/Pantalla.h"
#include "platform/Recursos.h"
#include "table/Botonera.h"
#include "table/Careta.h"
#include "table/DibujoFichas.h"
#include "table/DibujoTablero.h"
#include "table/Dimensiones.h"
#include "table/Laterales.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/MesaJugable.h"
#include "table/Paneles.h"
#include "windows/Cargua.h"
#include "windows/Estadis.h"
#include "windows/Historic.h"
#include "windows/MensaRed.h"
#include "windows/Normas.h"
#include "windows/Personal.h"

namespace fs = std::filesystem;

const char* const TituloPrograma = "Zuden 3.3";

namespace {

const char* const kSonda = "CSCD.WRK";
const char* const kCarpetaAlternativa = "Temp/Zub/";
const char* const kHistorial = "ZUDEN33.HIS";

constexpr int kAnchoMinimo = 800;
const std::string kTituloCambio = W("Cambio de resolución de pantalla");

MesaJugable mesaPantalla;

std::string ConBarra(std::string carpeta) {
    // Names are appended to folders by plain concatenation, so one closing slash is ensured: "/a"
    // becomes "/a/" and "/a/" stays.
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

// Whether a file can be created in the folder: the probe is written and deleted again. Never
// through a link (it would empty the file linked to), never waiting on a pipe of that name.
bool CarpetaEscribible(const std::string& carpeta) {
    const fs::path sonda = fs::path(carpeta) / kSonda;
    const int fd = ::open(sonda.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat st {};
    // The open can also succeed on something other than a regular file, such as a pipe with a
    // reader. That is answered with false and left in place, not deleted.
    const bool fichero = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!fichero) return false;
    std::error_code ec;
    // A failed delete is ignored: the file could be created, which is all that was asked.
    fs::remove(sonda, ec);
    return true;
}

void CopiaSiHay(const std::string& nombre, const fs::path& origen, const fs::path& destino) {
    // A file that is not there is simply skipped, so a first run without a history copies only
    // what exists.
    if (auto fichero = BuscaFichero(nombre, origen)) CopiaFichero(*fichero, destino / nombre);
}

void AvisaCambio(const std::string& texto) { Servicios->Mensaje(kTituloCambio, texto, 2, 1, 0); }

}  // namespace

std::string CarpetaPrograma() {
    return ConBarra(QCoreApplication::applicationDirPath().toStdString());
}

std::string DirectorioWindows() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The data folder must be an absolute path; anything else is ignored, as its rules say.
    if (xdg && xdg[0] == '/') return ConBarra(xdg);
    return ConBarra(QDir::homePath().toStdString() + "/.local/share");
}

void EligeCarpetaTrabajo() {
    std::error_code ec;
    fs::current_path(Carpeta, ec);
    if (CarpetaEscribible(Carpeta)) return;

    // Kept before PonCarpeta changes Carpeta, because the files are copied from here afterwards.
    const fs::path origen = ConBarra(Carpeta);
    PonCarpeta(DirectorioWindows() + kCarpetaAlternativa);
    CreaCarpetaPrivada(Carpeta);
    fs::current_path(Carpeta, ec);
    if (auto ini = BuscaFichero(FicheroConfiguracion, Carpeta)) {
        // A readable configuration here comes from an earlier run. Copying again would replace the
        // settings and history saved since with those of the program's folder.
        if (std::ifstream(*ini)) return;
    }
    CopiaSiHay(FicheroConfiguracion, origen, Carpeta);
    CopiaSiHay(kHistorial, origen, Carpeta);
}

std::string TextoResolucion(int ancho, int alto) {
    return W("Este  programa  se  ha  diseñado  para  funcionar  con  una resolución mínima de "
             "pantalla de 800x600 con profundidad de color de 16 bits o superior.  La "
             "resolución seleccionada actualmente es de (") +
           Formato(ancho, "@@@") + "x" + Formato(alto, "@@@") +
           W(").  Pulse  Aceptar  para cambiar  la  resolución  de  la  pantalla  a  "
             "800x600  o  Cancelar  para abandonar el programa.");
}

bool CompruebaPantalla(int ancho, int alto) {
    // Only the width decides; the height appears just in the text.
    if (ancho >= kAnchoMinimo) return true;
    if (!Servicios->Mensaje(W("Resolución de pantalla"), TextoResolucion(ancho, alto), 6, 2,
                            TemaResolucion))
        return false;
    // Result 0 means the mode has changed now, so the shared size follows at once. After the other
    // results the old size stays, and the start goes on in every case; only Cancel ends it.
    switch (CambiaModoPantalla(800, 600)) {
        case 0:
            AnchoPantalla = 800;
            AltoPantalla = 600;
            AvisaCambio(W("Se ha cambiado con éxito la resolución de la pantalla a 800x600."));
            break;
        case 1:
            AvisaCambio(W("Necesita reiniciar el equipo para que los cambios tengan efecto."));
            break;
        default:
            AvisaCambio(W("No se puede cambiar la resolución de la pantalla."));
            break;
    }
    return true;
}

void InstalaRedPrograma() {
    ConectaRedPrograma(InstalaRedReal());
    // The engine reads NuevaPartida as a flag, so the answer of IniciaRed is turned into Verdadero
    // or Falso.
    Laterales.IniciaRed = [] { NuevaPartida = IniciaRed() ? Verdadero : Falso; };
    Laterales.CierraRed = [] { CierraRed(); };
}

bool ArrancaPrograma(const std::string& carpetaPrograma) {
    // The screen's size is known before any message, which centres itself on it.
    TamanoPantalla pantalla = LeeTamanoPantalla();
    AnchoPantalla = static_cast<Entero>(pantalla.ancho);
    AltoPantalla = static_cast<Entero>(pantalla.alto);

    Careta careta;
    careta.Carga();

    PonCarpeta(carpetaPrograma);
    EligeCarpetaTrabajo();
    // A save killed half-way leaves its new file under a temporary name; the old file is whole.
    BorraTemporales();
    if (!CompruebaPantalla(pantalla.ancho, pantalla.alto)) return false;
    SiembraAzarArranque();

    // Removes the window of an earlier start, if there is one, before the global pointer is
    // overwritten.
    CierraMesa();
    mesa = new VentanaMesa;
    PreparaJuegoMesa(mesa);
    Laterales.AbreEstadis = AbreEstadis;
    Laterales.AbreHistoric = AbreHistoric;
    Laterales.AbreCargua = AbreCargua;
    Laterales.AbrePersonal = AbrePersonal;
    GanchosMesa = &mesaPantalla;
    InstalaMensaRed(InstalaRedReal());
    // Servicios may be another implementation; only the one that works with a table window is
    // given it.
    if (auto* s = dynamic_cast<ServiciosMesa*>(Servicios)) s->PonVentana(mesa);
    InstalaRedPrograma();
    Laterales.AbreNormas = AbreNormas;

    // While this is set, DescribeJugada adds its lines without scrolling the list for each record.
    CargandoFichero = Verdadero;
    CargaConfiguracion();
    CargandoFichero = Falso;

    // Read again because CompruebaPantalla may have changed the screen mode since the first
    // reading.
    pantalla = LeeTamanoPantalla();
    mesa->CubrePantalla(pantalla.ancho, pantalla.alto);
    CalculaDimensiones();
    mesa->DimensionaCopias(AnchoPantalla, AltoPantalla);
    DibujaTablero();
    DibujaNombres();
    GanchosMesa->ColocaBotonera();
    careta.close();
    mesa->show();
    mesa->Refresca();

    Servicios->Mensaje(TituloPrograma,
                       W("Si   desea   consultar   una   descripción   general   de   este "
                         "programa  para  conocer  rápidamente  su  funcionamiento, pulse el "
                         "botón de Ayuda."),
                       3, 1, TemaInicio);
    if (PartidaEnCurso) {
        Servicios->Mensaje(W("Continuar la partida anterior"),
                           W("Continua  el  desarrollo  de  la  partida  que  no  finalizó  en "
                             "la sesión anterior."),
                           2, 1, 0);
        GanchosMesa->ColocaFichas();
        RetrocedeTurno();
        JuegaPartida();
    }
    // CierraMesa sets mesa to null, so it is tested again after the messages and the resumed game.
    if (mesa) ::PonCursor(mesa, CursorFlecha);
    return true;
}

void CierraMesa() {
    if (!mesa) return;
    // The engine must stop calling hooks that draw on the window before it is deleted. Installing
    // the defaults would also replace the services and the network, which outlive the window, so
    // both are saved and put back. Hooks set by someone else are left alone.
    if (GanchosMesa == &mesaPantalla) {
        ServiciosJuego* servicios = Servicios;
        RedJuego* red = Red;
        InstalaInterfacesPorDefecto();
        Servicios = servicios;
        Red = red;
    }
    delete mesa;
    // The rest of the program tests mesa for null to know whether there is a window.
    mesa = nullptr;
}

int Main(int argc, char** argv) {
    // The layout counts screen pixels: no scaling between the program and the screen.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Qt reads the scaling variable while this object is built, so it has to be set beforehand.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zuden"));
    // Only the exit button ends the program; closing the splash or a message before the
    // table shows must not.
    QApplication::setQuitOnLastWindowClosed(false);
    IniciaRecursos();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/imagenes/Icono.png")));
    // Lives on the stack of Main, so Servicios stays valid until the event loop has ended.
    ServiciosVentana servicios;
    Servicios = &servicios;
    ControlConmutador::PonSonidoClic(SonidoBoton);
    // A refused start, such as Cancel at the resolution message, leaves with code 0 and never
    // enters the event loop.
    if (!ArrancaPrograma(CarpetaPrograma())) return 0;
    return app.exec();
}
