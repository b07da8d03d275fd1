#pragma once
// Tests of the file layer under faults: a disk fault installed through the layer's test seam,
// the mode of a file and the temporary files a save leaves beside its file.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Archivos.h"

namespace apoyo_ficheros {

// The permission bits of what stands at `ruta` (a link's own, not its target's).
inline mode_t Modo(const std::filesystem::path& ruta) {
    struct stat st {};
    ::lstat(ruta.c_str(), &st);
    return st.st_mode & 07777;
}

// The names in `carpeta` that are temporary files of a save.
inline std::vector<std::string> Temporales(const std::filesystem::path& carpeta) {
    std::vector<std::string> n;
    for (auto& e : std::filesystem::directory_iterator(carpeta))
        if (EsNombreTemporal(e.path().filename())) n.push_back(e.path().filename());
    return n;
}

// Installs a disk fault for the file layer while the object lives.
class FalloDisco {
  public:
    using Funcion = std::function<int(OperacionDisco, const std::filesystem::path&, size_t)>;
    explicit FalloDisco(Funcion f) {
        funcion() = std::move(f);
        FalloDiscoPruebas = [](OperacionDisco o, const std::filesystem::path& r, size_t b) {
            return funcion()(o, r, b);
        };
    }
    ~FalloDisco() {
        FalloDiscoPruebas = nullptr;
        funcion() = nullptr;
    }

  private:
    static Funcion& funcion() {
        static Funcion f;
        return f;
    }
};

}  // namespace apoyo_ficheros
