#include "engine/FicherosEstado.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/CambioReglas.h"
#include "engine/Campos.h"
#include "engine/EstadoRed.h"
#include "engine/Interfaz.h"
#include "engine/RegistroEstado.h"
#include "engine/Simulacion.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

Entero ExisteFichero = Falso;
Entero PartidaCargada = Falso;
Entero ErrCarga = 0;
Entero CargandoFichero = Falso;

namespace {

// The program's error number for a file that could not be read.
Entero NumeroError(const std::error_code& error) {
    switch (error.value()) {
        case ENOENT: {
            std::error_code ec;
            bool hayCarpeta = Carpeta.empty() ||
                              std::filesystem::is_directory(std::filesystem::path(Carpeta), ec);
            return hayCarpeta ? ErrorNoEncontrado : ErrorRuta;
        }
        case ENOTDIR:
            return ErrorRuta;
        case ENOMEM:
            return ErrorMemoria;
        case EFBIG:
            // Larger than the two records can ever be: a damaged file.
            return ErrorTipo;
        case ENOMEDIUM:
        case ENXIO:
        case ENODEV:
            return ErrorUnidad;
        case EACCES:
        case EPERM:
            return ErrorAcceso;
        case EIO:
            return ErrorEntradaSalida;
        default:
            return ErrorRutaAcceso;
    }
}

// Not an error number of a load: the settings file was missing and could not be written.
constexpr Entero ErrorNoCreado = -ErrorNoEncontrado;

// The start-up message for an error number; empty for none.
std::string TextoErrorCarga(Entero numero) {
    switch (numero) {
        case ErrorDesbordamiento:
            return {};
        case ErrorMemoria:
            return "CID ERROR 7 : Insuficiente memoria";
        case ErrorNoEncontrado:
            return W(
                "No se encuentra el fichero de inicialización ZUDEN33.INI. Se ha procedido a "
                "crearlo automáticamente con los valores establecidos por defecto.");
        case ErrorNoCreado:
            return W(
                "No se encuentra el fichero de inicialización ZUDEN33.INI y no se ha podido "
                "crear en la carpeta de trabajo. Se continúa con los valores establecidos por "
                "defecto.");
        case ErrorUnidad:
            return "CID ERROR 68: Unidad " + W(Carpeta) + ": no preparada";
        case ErrorRuta:
            return W("CID ERROR 76: No existe el fichero de inicialización ZUDEN33.INI");
        default:
            return "CID ERROR " + std::to_string(numero);
    }
}

// Overwrites the regular file at `ruta` (creating it when missing) and cuts it to the new
// length; tells whether that worked. Anything but a plain file there (a link, a pipe, a
// folder), or one that cannot be opened, is left to the atomic writer, which never writes
// through it: nothing is returned then. A write that fails part-way removes the file, so that
// no half snapshot can be loaded.
std::optional<bool> ReescribeEnSitio(const std::filesystem::path& ruta,
                                     const std::string& contenido) {
    if (ruta.empty()) return false;
    const int fd =
        ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    bool bien = true;
    for (size_t hecho = 0; bien && hecho < contenido.size();) {
        const ssize_t n = ::pwrite(fd, contenido.data() + hecho, contenido.size() - hecho,
                                   static_cast<off_t>(hecho));
        if (n > 0)
            hecho += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR)
            bien = false;
    }
    if (bien && st.st_size > static_cast<off_t>(contenido.size()))
        bien = ::ftruncate(fd, static_cast<off_t>(contenido.size())) == 0;
    bien = ::close(fd) == 0 && bien;
    if (!bien) ::unlink(ruta.c_str());
    return bien;
}

}  // namespace

std::string FormaFicheroEstado(const std::string& linea1, const std::string& linea2) {
    return '"' + linea1 + "\"\r\n\"" + linea2 + "\"\r\n";
}

bool LeeLineaFichero(std::string_view texto, size_t& pos, std::string& linea) {
    if (pos >= texto.size()) return false;
    size_t inicio = texto.find_first_not_of(' ', pos);
    size_t finLinea = texto.find('\n', pos);
    if (inicio != std::string_view::npos && inicio < finLinea && texto[inicio] == '"') {
        size_t cierre = texto.find('"', inicio + 1);
        if (cierre == std::string_view::npos) cierre = texto.size();
        linea = std::string(texto.substr(inicio + 1, cierre - inicio - 1));
        finLinea = texto.find('\n', cierre);
    } else {
        size_t fin = finLinea == std::string_view::npos ? texto.size() : finLinea;
        if (fin > pos && texto[fin - 1] == '\r') --fin;
        linea = std::string(texto.substr(pos, fin - pos));
    }
    pos = finLinea == std::string_view::npos ? texto.size() : finLinea + 1;
    return true;
}

bool GuardaFichero(const std::string& nombre, Reemplazo reemplazo) {
    try {
        CodificaPartida();
        const std::filesystem::path ruta = RutaFichero(nombre);
        const std::string contenido = FormaFicheroEstado(RegistroEstado, RegistroJugadas);
        if (reemplazo == Reemplazo::EnSitio) {
            if (auto escrito = ReescribeEnSitio(ruta, contenido)) return *escrito;
            return EscribeFichero(ruta, contenido, Durabilidad::Desechable);
        }
        return EscribeFichero(ruta, contenido);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool GuardaConfiguracion() { return GuardaFichero(FicheroConfiguracion); }

bool CargaPartida(const std::string& nombre) {
    bool cargada = false;
    try {
        std::string contenido;
        std::error_code error;
        cargada = LeeFichero(RutaFichero(nombre), contenido, error, LargoMaximoFicheroEstado) &&
                  DecodificaPartida(contenido) == 0;
    } catch (const std::bad_alloc&) {
        cargada = false;
    }
    if (!cargada) {
        ExisteFichero = Falso;
        return false;
    }
    if (!Simulando) {
        // The loaded options are the game's own; a change that waited for the next throw of
        // the game it replaces is gone with that game.
        ReglasPendientes.reset();
        ExisteFichero = Verdadero;
        GanchosMesa->DibujaTablero();
        GanchosMesa->ColocaFichas();
        PartidaCargada = Verdadero;
    }
    return true;
}

void CargaConfiguracion() {
    ErrCarga = 0;
    try {
        std::string contenido;
        std::error_code error;
        if (LeeFichero(RutaFichero(FicheroConfiguracion), contenido, error,
                       LargoMaximoFicheroEstado))
            ErrCarga = DecodificaPartida(contenido);
        else
            ErrCarga = NumeroError(error);
    } catch (const std::bad_alloc&) {
        ErrCarga = ErrorMemoria;
    }
    if (ErrCarga == 0) return;

    PonValoresPorDefecto();
    // Written before the message is chosen: a missing file is only said to be created once it
    // is.
    const bool escrito = GuardaConfiguracion();
    const Entero aviso = ErrCarga == ErrorNoEncontrado && !escrito ? ErrorNoCreado : ErrCarga;
    std::string texto = TextoErrorCarga(aviso);
    if (!texto.empty()) Servicios->Mensaje("Error en la carga de datos iniciales", texto, 3, 1);
}

void PonValoresPorDefecto() {
    for (Entero j = 1; j <= NumJugadoresMax; ++j) {
        const AjustesAsiento& a = AsientosPorDefecto[j];
        NombreJugador[j] = a.Nombre;
        NivelJugador[j] = a.Nivel;
        ControlJugador[j] = a.Control;
        CaracterJugador[j] = a.Caracter;
        EstadoJugador[j] = a.Estado;
    }
    const AjustesGenerales& g = AjustesPorDefecto;
    SonidoActivo = g.SonidoActivo;
    PausaJugadas = g.PausaJugadas;
    TutorAutomatico = g.TutorAutomatico;
    JugarEnRed = g.JugarEnRed;
    ModoRed = g.ModoRed;
    VelocidadJuego = g.VelocidadJuego;
    PartidaEnCurso = g.PartidaEnCurso;
    NumJugadores = CuentaJugadoresActivos();
    PonNormasPorDefecto();
}
