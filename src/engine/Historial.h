#pragma once
// The results history "ZUDEN33.HIS": one 57-character record per finished game, written back
// to back with no separator. The end of a game appends one when the user agrees; the
// results-history window reads them all.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tipos.h"

inline const std::string FicheroHistorial = "ZUDEN33.HIS";
inline constexpr int LargoRegistroHistorial = 57;
// The largest history read or added to: a million games, far beyond any player's, far below
// what would exhaust memory. A longer file is taken as damaged and left as it is.
inline constexpr std::size_t LargoMaximoHistorial = std::size_t{LargoRegistroHistorial} * 1000000;

struct RegistroHistorial {
    // When the record was written.
    Entero Anio = 0, Mes = 0, Dia = 0, Hora = 0, Minuto = 0;
    // Names 1 to 4: individual game, the winner and then the other seats that played; pairs
    // game, the winning pair and then the other. An empty name is a place without a player.
    std::string Nombre[4];
    Entero Puntos = 0;  // 0..100
    bool Parejas = false;
};

// The record's 57 characters: date and time in digits, the names cut to 9 characters and
// filled with blanks, the points in three digits, "P" for a pairs game.
std::string CodificaHistorial(const RegistroHistorial& registro);
// Reads one record back (names without their blanks; a damaged number reads as 0).
RegistroHistorial DecodificaHistorial(std::string_view texto);
// Every whole record of a history file's text, ordered by its text, so oldest first; an
// incomplete piece at the end is left out.
std::vector<RegistroHistorial> LeeHistorial(std::string_view contenido);

// The present local date and time into the record.
void PonFechaActual(RegistroHistorial& registro);
// Appends the record to the history file of the working folder, through a new file that
// replaces it whole and durably: a failure (a full disk, an unreadable or oversized history)
// leaves the file as it was and returns false. Only whole records of the old file are kept.
bool AnadeHistorial(const RegistroHistorial& registro);
// The records of the working folder's history file, oldest first; none when it cannot be read
// (not a regular file, longer than LargoMaximoHistorial, memory exhausted).
std::vector<RegistroHistorial> CargaHistorial();
