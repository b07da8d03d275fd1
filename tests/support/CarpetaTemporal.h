#pragma once
// Tests that touch files: a private working folder, raw reads and writes, a full disk.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/Archivos.h"

namespace apoyo_ficheros {

inline std::string LeeBytes(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EscribeBytes(const std::filesystem::path& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
}

// Runs `accion` while the process may write no file beyond `bytes` bytes: a full disk.
template <class Accion>
void ConDiscoLimitado(rlim_t bytes, Accion&& accion) {
    auto anterior = signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    rlimit poco = antes;
    poco.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &poco);
    accion();
    setrlimit(RLIMIT_FSIZE, &antes);
    signal(SIGXFSZ, anterior);
}

// A folder of its own, made the working folder while the object lives.
class CarpetaTemporal {
  public:
    CarpetaTemporal() : anterior_(Carpeta) {
        std::string plantilla = (std::filesystem::temp_directory_path() / "zuden-XXXXXX").string();
        ruta_ = mkdtemp(plantilla.data());
        PonCarpeta(ruta_.string());
    }
    ~CarpetaTemporal() {
        Carpeta = anterior_;
        std::error_code ec;
        std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(ruta_, ec);
    }
    const std::filesystem::path& Ruta() const { return ruta_; }
    std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }
    std::vector<std::string> Nombres() const {
        std::vector<std::string> n;
        for (auto& e : std::filesystem::directory_iterator(ruta_)) n.push_back(e.path().filename());
        std::sort(n.begin(), n.end());
        return n;
    }

  private:
    std::string anterior_;
    std::filesystem::path ruta_;
};

}  // namespace apoyo_ficheros
