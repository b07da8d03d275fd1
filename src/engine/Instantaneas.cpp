/*
 * Saves and restores the look-ahead's positions by name, through whichever store Instantaneas
 * points to. GuardaInstantanea and CargaInstantanea count each request and pass it on; a direct
 * call to the store is not counted.
 */
#include "engine/Instantaneas.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Archivos.h"
#include "engine/FicherosEstado.h"

namespace {
AlmacenInstantaneas almacenFicheros;
}  // namespace

AlmacenInstantaneas* Instantaneas = &almacenFicheros;
long InstantaneasEscritas = 0;
long InstantaneasLeidas = 0;

void InstalaAlmacenPorDefecto() { Instantaneas = &almacenFicheros; }

void CopiaPartida::Toma() {
    estado = TomaEstadoPartida();
    // Writing a state file encodes the game into these two records, so they are kept along with
    // the state.
    registroEstado = RegistroEstado;
    registroJugadas = RegistroJugadas;
}

void CopiaPartida::Repone() const {
    PonEstadoPartida(estado);
    RegistroEstado = registroEstado;
    RegistroJugadas = registroJugadas;
}

void AlmacenInstantaneas::Guarda(const std::string& nombre) {
    // The result is dropped: after a failed write a later load may find no file, and CargaPartida
    // then leaves the state unchanged.
    GuardaFichero(nombre, Reemplazo::EnSitio);
}
void AlmacenInstantaneas::Carga(const std::string& nombre) { CargaPartida(nombre); }
// The file the snapshot was written to: names are matched without regard to case, so that is
// the one RutaFichero finds, whatever its spelling on disk.
void AlmacenInstantaneas::Borra(const std::string& nombre) {
    const std::filesystem::path ruta = RutaFichero(nombre);
    std::error_code error;
    if (!ruta.empty()) std::filesystem::remove(ruta, error);
}

void AlmacenEnMemoria::Guarda(const std::string& nombre) { copias_[nombre].Toma(); }

void AlmacenEnMemoria::Carga(const std::string& nombre) {
    auto it = copias_.find(nombre);
    // An unknown name changes nothing. The copy stays in the map, so it can be loaded again.
    if (it != copias_.end()) it->second.Repone();
}

void AlmacenEnMemoria::Borra(const std::string& nombre) { copias_.erase(nombre); }

std::string NombreInstantaneaPaso(int profundidad) {
    char nombre[24];
    // Depth 3 gives "ZUD43S03.SIM".
    std::snprintf(nombre, sizeof nombre, "ZUD43S%02d.SIM", profundidad);
    return nombre;
}

void GuardaInstantanea(const std::string& nombre) {
    ++InstantaneasEscritas;
    Instantaneas->Guarda(nombre);
}

void CargaInstantanea(const std::string& nombre) {
    ++InstantaneasLeidas;
    Instantaneas->Carga(nombre);
}
