#pragma once
// The program's files: every data file lives in the working folder `Carpeta`, is named
// without regard to letter case, and is replaced whole or not at all.
//
// File names handed to these routines are program text (Windows-1252, as typed or as fixed
// in the code); on disk they are UTF-8 like every Linux name. The folders are system paths
// and are taken as they are.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// The working folder, a system path ending in '/'; "" is the current folder. Written once by
// start-up (tests point it at a folder of their own); read by every routine that names a data
// file.
extern std::string Carpeta;

// Makes `carpeta` the working folder, adding the final '/' when it lacks one.
void PonCarpeta(const std::string& carpeta);

// A name that stays inside its folder: not empty, not "." or "..", no '/' or '\', no control
// character and no wildcard. Every routine below refuses any other name.
bool EsNombreFicheroSimple(const std::string& nombre);

// The file of `carpeta` whose name equals `nombre` ignoring case (the exact spelling first,
// then the first match in name order); none when there is no such file or the name is not
// simple.
std::optional<std::filesystem::path> BuscaFichero(const std::string& nombre,
                                                  const std::filesystem::path& carpeta);
// Where `nombre` of the working folder is read and written: the existing file that matches it
// ignoring case, else a new file of exactly that name. Empty when the name is not simple.
std::filesystem::path RutaFichero(const std::string& nombre);

// Names (Windows-1252) of the working folder's files whose names end with `terminacion`
// ignoring case, in name order.
std::vector<std::string> ListaFicheros(const std::string& terminacion);

// What a reader takes when its caller names no bound of its own: far more than any file of the
// program, far less than would exhaust memory.
inline constexpr std::size_t LimiteLecturaGeneral = 64u << 20;

// The whole content of a regular file of at most `limite` bytes. False, with the reason in
// `error`, when it cannot be read: anything but a regular file (a pipe, a device, a socket, a
// folder) fails at once without being waited on, with `std::errc::invalid_argument` (a
// folder: `is_a_directory`); a larger file fails with `std::errc::file_too_large`; memory
// running out fails with `not_enough_memory`. `contenido` is only changed on success.
bool LeeFichero(const std::filesystem::path& ruta, std::string& contenido, std::error_code& error,
                std::size_t limite = LimiteLecturaGeneral);

// How much a replaced file is worth keeping through a crash or a power cut.
enum class Durabilidad : unsigned char {
    // On the disk before the call returns: the data flushed before the rename and the folder
    // after it. Every file a player relies on.
    Duradera,
    // Scratch files rewritten many times a second (the computer's own snapshots): the rename
    // alone, which still never leaves a half file in the old one's place.
    Desechable,
};

// Replaces the file with `contenido`: written to a new file beside it and renamed over it, so
// a write that fails leaves the old file as it was, and a link in its place is replaced rather
// than written through. The new file is readable and writable by its owner: it keeps the old
// file's mode only when that was a regular file its owner could read and write.
bool EscribeFichero(const std::filesystem::path& ruta, const std::string& contenido,
                    Durabilidad durabilidad = Durabilidad::Duradera);
// Adds `contenido` at the end of the file, creating it when missing, by writing the old
// content and the new one to a new file that replaces it (as EscribeFichero, durably): the
// file is always the old one or the new one whole. The old content is kept up to its last
// whole record of `registro` bytes, so a piece torn off by an older writer does not shift every
// record after it. False, leaving the file as it was, when the old content cannot be read
// (see LeeFichero, with `limite`) or the new file cannot be written.
bool AnadeAFichero(const std::filesystem::path& ruta, const std::string& contenido,
                   std::size_t limite = LimiteLecturaGeneral, std::size_t registro = 1);

// Deletes the working folder's file called exactly `nombre` (never a look-alike in other
// letter case, never a pattern). False when nothing was deleted.
bool BorraFichero(const std::string& nombre);
// Copies a file, replacing the target.
bool CopiaFichero(const std::filesystem::path& origen, const std::filesystem::path& destino);
// Creates the folder (and its parents) and makes it readable by its owner only; a folder that
// exists already is no failure.
bool CreaCarpetaPrivada(const std::filesystem::path& carpeta);

// Whether `nombre` (a name on disk, no folder) is one of the temporary files EscribeFichero
// writes before its rename.
bool EsNombreTemporal(const std::string& nombre);
// Deletes from the working folder the temporary files a save that was killed left behind
// (regular files named as EsNombreTemporal says; never a link, never another folder).
// Returns how many it deleted. Start-up calls it before any file is read.
int BorraTemporales();

// ---- Test seam --------------------------------------------------------------------------------
// The disk operations of EscribeFichero, as a test sees them.
enum class OperacionDisco : unsigned char {
    Escritura,          // `bytes` bytes about to be written to the new file
    SincronizaFichero,  // the new file about to be flushed, before its rename
    SincronizaCarpeta,  // the folder about to be flushed, after the rename
};
// Tests only (null otherwise): called before each of those operations with the final path of
// the file being written; a non-zero result is the error number the operation then fails with,
// as a full disk (ENOSPC) or a failing device (EIO) would.
extern int (*FalloDiscoPruebas)(OperacionDisco operacion, const std::filesystem::path& ruta,
                                std::size_t bytes);
