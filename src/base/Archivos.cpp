#include "base/Archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "base/Texto.h"

namespace fs = std::filesystem;

std::string Carpeta;
int (*FalloDiscoPruebas)(OperacionDisco, const fs::path&, size_t) = nullptr;

namespace {

fs::path CarpetaTrabajo() { return Carpeta.empty() ? fs::path(".") : fs::path(Carpeta); }

// The on-disk spelling of a program name.
fs::path NombreEnDisco(const std::string& nombre) { return fs::path(Utf8(nombre)); }

// A disk name as program text, folded for comparisons.
std::string Plegado(const fs::path& nombreEnDisco) {
    return Minusculas(W(nombreEnDisco.filename().string()));
}

bool EsFichero(const fs::path& ruta) {
    std::error_code ec;
    return fs::is_regular_file(ruta, ec);
}

// The name a file is written under before its rename: hidden, after the final name, with a
// marker no user file carries, so that start-up can tell a killed save's leftovers apart.
const std::string MarcaTemporal = ".tmp-zuden-";
constexpr size_t LargoAzarTemporal = 6;  // the XXXXXX of mkstemp

int Fallo(OperacionDisco operacion, const fs::path& ruta, size_t bytes) {
    return FalloDiscoPruebas ? FalloDiscoPruebas(operacion, ruta, bytes) : 0;
}

bool EscribeTodo(int fd, const std::string& contenido, const fs::path& ruta) {
    const char* p = contenido.data();
    size_t quedan = contenido.size();
    while (quedan > 0) {
        if (int e = Fallo(OperacionDisco::Escritura, ruta, quedan)) {
            errno = e;
            return false;
        }
        ssize_t n = ::write(fd, p, quedan);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        quedan -= static_cast<size_t>(n);
    }
    return true;
}

bool Sincroniza(int fd, OperacionDisco operacion, const fs::path& ruta) {
    if (int e = Fallo(operacion, ruta, 0)) {
        errno = e;
        return false;
    }
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        // A file system that cannot flush a folder (EINVAL) has nothing to flush there.
        return operacion == OperacionDisco::SincronizaCarpeta && errno == EINVAL;
    }
    return true;
}

bool SincronizaCarpeta(const fs::path& carpeta, const fs::path& ruta) {
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool bien = Sincroniza(fd, OperacionDisco::SincronizaCarpeta, ruta);
    ::close(fd);
    return bien;
}

// Mode for a file that replaces `ruta`: the old file's when it is a regular file its owner can
// read and write; else what the user's mask allows, and never less than the owner's read and
// write (a file its owner cannot read would fail every later load).
mode_t ModoFichero(const fs::path& ruta) {
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        (st.st_mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR))
        return st.st_mode & 0777;
    mode_t mascara = ::umask(0);
    ::umask(mascara);
    return (0666 & ~mascara) | S_IRUSR | S_IWUSR;
}

std::error_code ErrorDe(int numero) { return {numero, std::generic_category()}; }

// The file at `ruta` read whole, only when it is a regular file of at most `limite` bytes.
bool LeeRegular(const fs::path& ruta, std::string& contenido, std::error_code& error,
                size_t limite) {
    // Looked at before it is opened: opening a device may act on it, and opening a pipe for
    // reading waits for a writer.
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0) {
        error = ErrorDe(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = ErrorDe(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrorDe(errno);
        return false;
    }
    // Looked at again on what was opened: the name may have been given to something else.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = ErrorDe(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(fd);
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > limite) {
        error = ErrorDe(EFBIG);
        ::close(fd);
        return false;
    }
    std::string leido;
    bool bien = true;
    try {
        leido.reserve(static_cast<size_t>(st.st_size));
        char bloque[8192];
        // A file that grows while it is read is still held to the bound.
        while (bien) {
            const ssize_t n = ::read(fd, bloque, sizeof bloque);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                error = ErrorDe(errno);
                bien = false;
            } else if (leido.size() + static_cast<size_t>(n) > limite) {
                error = ErrorDe(EFBIG);
                bien = false;
            } else {
                leido.append(bloque, static_cast<size_t>(n));
            }
        }
    } catch (const std::bad_alloc&) {
        error = ErrorDe(ENOMEM);
        bien = false;
    }
    ::close(fd);
    if (bien) contenido = std::move(leido);
    return bien;
}

}  // namespace

void PonCarpeta(const std::string& carpeta) {
    Carpeta = carpeta;
    if (!Carpeta.empty() && Carpeta.back() != '/') Carpeta += '/';
}

bool EsNombreFicheroSimple(const std::string& nombre) {
    // Without a separator only "." and ".." themselves can leave the folder: "a..b" is a name.
    if (nombre.empty() || nombre == "." || nombre == "..") return false;
    for (char c : nombre) {
        unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == '*' || c == '?') return false;
    }
    return true;
}

std::optional<fs::path> BuscaFichero(const std::string& nombre, const fs::path& carpeta) {
    if (!EsNombreFicheroSimple(nombre)) return std::nullopt;
    fs::path exacta = carpeta / NombreEnDisco(nombre);
    if (EsFichero(exacta)) return exacta;

    std::string buscado = Minusculas(nombre);
    std::vector<fs::path> iguales;
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (Plegado(it->path()) == buscado && EsFichero(it->path())) iguales.push_back(it->path());
    }
    if (iguales.empty()) return std::nullopt;
    return *std::min_element(iguales.begin(), iguales.end());
}

fs::path RutaFichero(const std::string& nombre) {
    if (!EsNombreFicheroSimple(nombre)) return {};
    if (auto existente = BuscaFichero(nombre, CarpetaTrabajo())) return *existente;
    return fs::path(Carpeta) / NombreEnDisco(nombre);
}

std::vector<std::string> ListaFicheros(const std::string& terminacion) {
    std::string final = Minusculas(terminacion);
    std::vector<std::string> nombres;
    std::error_code ec;
    for (fs::directory_iterator it(CarpetaTrabajo(), ec), fin; !ec && it != fin; it.increment(ec)) {
        std::string plegado = Plegado(it->path());
        if (plegado.size() >= final.size() &&
            plegado.compare(plegado.size() - final.size(), final.size(), final) == 0 &&
            EsFichero(it->path())) {
            nombres.push_back(W(it->path().filename().string()));
        }
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

bool LeeFichero(const fs::path& ruta, std::string& contenido, std::error_code& error,
                size_t limite) {
    error.clear();
    if (ruta.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    return LeeRegular(ruta, contenido, error, limite);
}

bool EscribeFichero(const fs::path& ruta, const std::string& contenido, Durabilidad durabilidad) {
    if (ruta.empty() || !ruta.has_filename()) return false;
    const fs::path carpeta = ruta.parent_path().empty() ? fs::path(".") : ruta.parent_path();
    std::string plantilla =
        (carpeta / ("." + ruta.filename().string() + MarcaTemporal + "XXXXXX")).string();
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0) return false;
    const bool duradera = durabilidad == Durabilidad::Duradera;
    bool bien = ::fchmod(fd, ModoFichero(ruta)) == 0 && EscribeTodo(fd, contenido, ruta);
    if (bien && duradera) bien = Sincroniza(fd, OperacionDisco::SincronizaFichero, ruta);
    bien = (::close(fd) == 0) && bien;
    if (bien) bien = ::rename(plantilla.c_str(), ruta.c_str()) == 0;
    if (!bien) {
        ::unlink(plantilla.c_str());
        return false;
    }
    // The rename itself reaches the disk only with its folder.
    return !duradera || SincronizaCarpeta(carpeta, ruta);
}

bool AnadeAFichero(const fs::path& ruta, const std::string& contenido, size_t limite,
                   size_t registro) {
    if (ruta.empty()) return false;
    std::string texto;
    std::error_code error;
    if (!LeeFichero(ruta, texto, error, limite) && error != std::errc::no_such_file_or_directory)
        return false;
    try {
        if (registro > 1) texto.resize(texto.size() - texto.size() % registro);
        texto += contenido;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return EscribeFichero(ruta, texto);
}

bool BorraFichero(const std::string& nombre) {
    if (!EsNombreFicheroSimple(nombre)) return false;
    fs::path ruta = fs::path(Carpeta) / NombreEnDisco(nombre);
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(ruta, ec))) return false;
    return fs::remove(ruta, ec);
}

bool CopiaFichero(const fs::path& origen, const fs::path& destino) {
    std::string contenido;
    std::error_code ec;
    return LeeFichero(origen, contenido, ec) && EscribeFichero(destino, contenido);
}

bool CreaCarpetaPrivada(const fs::path& ruta) {
    fs::path carpeta = ruta.has_filename() ? ruta : ruta.parent_path();
    if (carpeta.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(carpeta, ec)) return true;
    // Every folder made here is private, the missing parents included.
    fs::path padre = carpeta.parent_path();
    if (padre != carpeta && !padre.empty() && !CreaCarpetaPrivada(padre)) return false;
    if (::mkdir(carpeta.c_str(), 0700) == 0) return true;
    return errno == EEXIST && fs::is_directory(carpeta, ec);
}

bool EsNombreTemporal(const std::string& nombre) {
    const size_t cola = MarcaTemporal.size() + LargoAzarTemporal;
    if (nombre.size() < 2 + cola || nombre[0] != '.' ||
        nombre.compare(nombre.size() - cola, MarcaTemporal.size(), MarcaTemporal) != 0)
        return false;
    return std::all_of(nombre.end() - LargoAzarTemporal, nombre.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

int BorraTemporales() {
    int borrados = 0;
    std::error_code ec;
    for (fs::directory_iterator it(CarpetaTrabajo(), ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code e;
        if (EsNombreTemporal(it->path().filename().string()) &&
            fs::is_regular_file(it->symlink_status(e)) && fs::remove(it->path(), e))
            ++borrados;
    }
    return borrados;
}
