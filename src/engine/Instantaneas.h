#pragma once
// Where the computer's look-ahead keeps the positions it comes back to: the real position
// ("ZUDEN33.SIM") and the position before each step of the path being tried ("ZUD43Snn.SIM").
// The game keeps them as state files of the working folder; the benchmark installs a store
// held in memory to tell what the search costs apart from the files.
#include <map>
#include <string>

#include "engine/RegistroEstado.h"

// Everything a load of a state file replaces, copied in memory: the state with its move
// records, and the two records last encoded or read. Repone puts it all back exactly, so the
// real position survives a snapshot that could not be written or read.
struct CopiaPartida {
    EstadoPartida estado;
    std::string registroEstado, registroJugadas;

    void Toma();
    void Repone() const;
};

class AlmacenInstantaneas {
  public:
    virtual ~AlmacenInstantaneas() = default;
    // The state file `nombre` of the working folder (its name matched without regard to case,
    // as for every state file): written (rewritten in place: scratch files of one choice, the
    // real position is also kept in memory), loaded, deleted. Failures are silent, as for
    // every snapshot.
    virtual void Guarda(const std::string& nombre);
    virtual void Carga(const std::string& nombre);
    virtual void Borra(const std::string& nombre);
};

// The reference store: the same positions kept in memory.
class AlmacenEnMemoria : public AlmacenInstantaneas {
  public:
    void Guarda(const std::string& nombre) override;
    void Carga(const std::string& nombre) override;
    void Borra(const std::string& nombre) override;

  private:
    std::map<std::string, CopiaPartida> copias_;
};

// The store the look-ahead uses; never null (the state files unless a benchmark or a test
// installs another). Not owned.
extern AlmacenInstantaneas* Instantaneas;
void InstalaAlmacenPorDefecto();

inline const std::string NombreInstantaneaReal = "ZUDEN33.SIM";
// "ZUD43S" followed by the depth in two digits and ".SIM".
std::string NombreInstantaneaPaso(int profundidad);

// Snapshots written and loaded since the counters were last cleared (the benchmark's
// figures). Written by GuardaInstantanea and CargaInstantanea.
extern long InstantaneasEscritas;
extern long InstantaneasLeidas;
void GuardaInstantanea(const std::string& nombre);
void CargaInstantanea(const std::string& nombre);
