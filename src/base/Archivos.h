#pragma once
// The program's files: every data file lives in the working folder `Carpeta`, is named
// without regard to letter case, and is replaced whole or not at all.
//
// File names handed to these routines are program text (Windows-1252, as typed or as fixed
// in the code); on disk they are UTF-8 like every Linux name. The folders are system paths
// and are taken as they are.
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

// A name that stays inside its folder: not empty, no '/' or '\', no "..", no control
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

// The whole content of a file. False, with the reason in `error`, when it cannot be read.
bool LeeFichero(const std::filesystem::path& ruta, std::string& contenido, std::error_code& error);
// Replaces the file with `contenido`: written to a new file beside it and renamed over it, so
// a write that fails leaves the old file as it was.
bool EscribeFichero(const std::filesystem::path& ruta, const std::string& contenido);
// Adds `contenido` at the end of the file, creating it when missing.
bool AnadeAFichero(const std::filesystem::path& ruta, const std::string& contenido);

// Deletes the working folder's file called exactly `nombre` (never a look-alike in other
// letter case, never a pattern). False when nothing was deleted.
bool BorraFichero(const std::string& nombre);
// Copies a file, replacing the target.
bool CopiaFichero(const std::filesystem::path& origen, const std::filesystem::path& destino);
// Creates the folder (and its parents) and makes it readable by its owner only; a folder that
// exists already is no failure.
bool CreaCarpetaPrivada(const std::filesystem::path& carpeta);
