#pragma once
// State files: the settings file, saved games, the situation before network play, the
// network game and the computer's snapshots. Each is a small file of the working folder
// holding the two records of the state record, each line a double quote, the record, a
// double quote and CR LF.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/Tipos.h"
#include "engine/Jugadas.h"
#include "engine/RegistroEstado.h"

// Error numbers of a file that cannot be loaded (besides those of its fields, engine/Campos.h).
inline constexpr Entero ErrorMemoria = 7;
inline constexpr Entero ErrorNoEncontrado = 53;
inline constexpr Entero ErrorEntradaSalida = 57;
inline constexpr Entero ErrorFinFichero = 62;  // a line missing
inline constexpr Entero ErrorUnidad = 68;      // drive not ready
inline constexpr Entero ErrorAcceso = 70;
inline constexpr Entero ErrorRutaAcceso = 75;
inline constexpr Entero ErrorRuta = 76;  // path not found

inline const std::string FicheroConfiguracion = "ZUDEN33.INI";  // players, options, local game
inline const std::string FicheroAntesDeRed = "ZUDEN33.ARE";     // the situation before network play
inline const std::string FicheroPartidaRed = "ZUDEN33.DRE";     // the network game
// A saved game is written under its name with this ending and loaded with the other; the
// names are matched without regard to case, so both reach the same file.
inline const std::string ExtensionGuardar = ".den";
inline const std::string ExtensionCargar = ".DEN";

// ---- Results (owner: this file) ---------------------------------------------------------------
// After CargaPartida: the file was opened and read (a successful load while Simulando leaves
// it as it was). The saved-games window also uses it for its save. Flag.
extern Entero ExisteFichero;
// Set by every successful load that is not a simulation; cleared by whoever resumes the loaded
// game. Flag.
extern Entero PartidaCargada;
// Error number of the start-up load, 0 when it succeeded.
extern Entero ErrCarga;
// A state file is being loaded (start-up and the saved-games window set it around their
// load); the recorder's list then does not scroll for every move added. Flag.
extern Entero CargandoFichero;

// The largest state file: its two records in the file form, the moves record as long as the
// move counter's four digits allow. A longer file is damaged and is not read.
inline constexpr std::size_t LargoMaximoFicheroEstado =
    (LargoRegistroEstado + 4) + (std::size_t{LargoEntradaJugada} * (MaxJugadas - 1) + 4);

// The file form of two records.
std::string FormaFicheroEstado(const std::string& linea1, const std::string& linea2);
// Reads the line that starts at `pos` and moves `pos` past it: the text between its double
// quotes (a line without them is taken whole). False when the text has no line left.
bool LeeLineaFichero(std::string_view texto, size_t& pos, std::string& linea);

// How a written state file takes the place of the one before it.
enum class Reemplazo : unsigned char {
    Atomico,  // through a new file renamed over it: a failed write leaves the old file whole
    // Rewritten where it stands: faster, for the computer's own snapshots only (scratch files
    // of one choice, the real position also kept in memory). A failed write leaves no file.
    EnSitio,
};

// Writes the whole state to the file `nombre` of the working folder and tells whether it was
// written. The player is told nothing; with the atomic replacement a failure leaves any
// earlier file of that name as it was, and a success is on the disk when it returns (the
// computer's snapshots, scratch files, are not flushed).
bool GuardaFichero(const std::string& nombre, Reemplazo reemplazo = Reemplazo::Atomico);
bool GuardaConfiguracion();
// Loads the file `nombre` of the working folder into the shared data, all of it or nothing.
// Only a regular file of at most LargoMaximoFicheroEstado bytes is read: anything else fails
// at once. Unless Simulando, a load redraws the board and its pieces. Returns whether it
// loaded.
bool CargaPartida(const std::string& nombre);
// The start-up load of the settings file. It never fails: on any failure it sets the start-up
// defaults, writes the settings file anew and reports the error (a missing file, as created
// or as one that could not be created).
void CargaConfiguracion();
// The start-up defaults of the players and the options (no game in progress). The board,
// the addresses, the colour rotation, the turn and the game code keep their values.
void PonValoresPorDefecto();
