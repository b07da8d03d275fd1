#include "base/Archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/Texto.h"

namespace fs = std::filesystem;

std::string Carpeta;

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

bool EscribeTodo(int fd, const std::string& contenido) {
    const char* p = contenido.data();
    size_t quedan = contenido.size();
    while (quedan > 0) {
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

// Mode for a file that replaces `ruta`: the old file's, else what the user's mask allows.
mode_t ModoFichero(const fs::path& ruta) {
    struct stat st {};
    if (::stat(ruta.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

}  // namespace

void PonCarpeta(const std::string& carpeta) {
    Carpeta = carpeta;
    if (!Carpeta.empty() && Carpeta.back() != '/') Carpeta += '/';
}

bool EsNombreFicheroSimple(const std::string& nombre) {
    if (nombre.empty() || nombre == "." || nombre.find("..") != std::string::npos) return false;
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

bool LeeFichero(const fs::path& ruta, std::string& contenido, std::error_code& error) {
    error.clear();
    if (ruta.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    std::string leido;
    char bloque[8192];
    size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0) leido.append(bloque, n);
    bool fallo = std::ferror(f);
    if (fallo) error = std::error_code(errno ? errno : EIO, std::generic_category());
    std::fclose(f);
    if (fallo) return false;
    contenido = std::move(leido);
    return true;
}

bool EscribeFichero(const fs::path& ruta, const std::string& contenido) {
    if (ruta.empty()) return false;
    fs::path carpeta = ruta.parent_path().empty() ? fs::path(".") : ruta.parent_path();
    std::string plantilla = (carpeta / ("." + ruta.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(plantilla.data());
    if (fd < 0) return false;
    // No fsync: the rename alone keeps a failed write from touching the old file, and the
    // computer's snapshots are written many times per move.
    bool bien = ::fchmod(fd, ModoFichero(ruta)) == 0 && EscribeTodo(fd, contenido);
    bien = (::close(fd) == 0) && bien;
    if (bien) bien = ::rename(plantilla.c_str(), ruta.c_str()) == 0;
    if (!bien) ::unlink(plantilla.c_str());
    return bien;
}

bool AnadeAFichero(const fs::path& ruta, const std::string& contenido) {
    if (ruta.empty()) return false;
    int fd = ::open(ruta.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool bien = EscribeTodo(fd, contenido);
    return (::close(fd) == 0) && bien;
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
