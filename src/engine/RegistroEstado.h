#pragma once
// The state record: the whole state of the program (seats, board, options, the game in
// progress) as one fixed-layout text of 911 characters, and the moves record of 20 characters
// per recorded move. Every state file holds the two; the settings message carries the first.
// Their bytes are an external interface: other machines and older files read them.
#include <string>
#include <string_view>
#include <vector>

#include "base/Tipos.h"
#include "engine/Jugadas.h"
#include "engine/Tablero.h"

inline constexpr int LargoRegistroEstado = 911;
inline constexpr int LargoEntradaJugada = 20;

// What was last encoded or read. Written by CodificaPartida and by every successful decode;
// the network code also keeps a received settings message and the first line of the network
// game file here, and empties it at the start of a connection phase and on message 08.
extern std::string RegistroEstado;
extern std::string RegistroJugadas;

// Everything a state record carries, as one value, with the names of the shared data it
// comes from. A decode fills one, checks it whole and only then puts it in place.
struct EstadoPartida {
    std::string NombreJugador[5];
    std::string DireccionIP[5];
    Entero NivelJugador[5] = {};
    Entero EstadoJugador[5] = {};
    Entero ControlJugador[5] = {};
    Entero CaracterJugador[5] = {};
    Entero FichasEspera[5] = {};
    Entero FichasCasa[5] = {};
    Entero PrimeraEnEspera[5] = {};
    Entero Posicion[NumJugadoresMax + 1][NumFichasMax + 1] = {};
    Entero Tablero[NumCasillas + 1][NumRanuras + 1] = {};

    Entero PausaJugadas = 0, SonidoActivo = 0, SentidoJuego = 0, TutorAutomatico = 0;
    Entero VelocidadJuego = 0, ModoJuego = 0, NumDados = 0, SelFichas = 0, ReglaSeis = 0;
    Entero PrimeraFicha = 0, MetodoSalida = 0;
    Entero SalidaCondicionada = 0, SalidaObligatoria = 0, BonoComerSaliendo = 0;
    Entero BarreraEnSalida = 0, BarreraEnSeguro = 0;
    Entero ModoRed = 0, GiroColores = 0, MetodoCuenta = 0;

    Entero Turno = 0, PartidaEnCurso = 0, NumJugadas = 0, NumJugadores = 0, NumFichas = 0;
    Entero NumDobles = 0, GiroRed = 0;
    std::string CodigoPartida;

    // Bounds 0..NumJugadas + 40 after a decode; records 1..NumJugadas - 1 are the game's.
    std::vector<Jugada> Jugadas;
};

// The shared data as a value, and back. PonEstadoPartida also sets the values derived from
// the options (Sentido, ValorSeis).
EstadoPartida TomaEstadoPartida();
void PonEstadoPartida(const EstadoPartida& estado);

// The two records of a state. No field ever holds a double quote (it would end the record's
// line in its file): one in a name or address is written as a single quote. With at most one
// recorded move the moves record is empty.
std::string CodificaRegistroEstado(const EstadoPartida& estado);
std::string CodificaRegistroJugadas(const EstadoPartida& estado);

// The fields of a state record exactly as they stand, no check applied: what the settings
// message reader takes. Returns 0 or the error number of the first field that cannot be read.
Entero LeeRegistroEstado(const std::string& registro, EstadoPartida& estado);
// A whole decode: both records read, names normalised and out-of-range settings replaced
// (neither while `simulando`), then every field the game relies on checked (seats, squares,
// piece codes, counts, move fields). `registroJugadas` is null when the file has no second
// line. Returns 0 or the error number; `estado` is only worth using when it returns 0.
Entero DecodificaRegistros(const std::string& registroEstado, const std::string* registroJugadas,
                           bool simulando, EstadoPartida& estado);

// Two fields read straight from a record's text, as written and with no check, for the
// connection phase: the id of the unfinished network game (CodigoPartida followed by
// NumJugadas, 8 characters) and GiroRed (1 character). Empty when the record is too short to
// hold them.
std::string CampoIdPartida(std::string_view registro);
std::string_view CampoGiroRed(std::string_view registro);

// Builds RegistroEstado and RegistroJugadas from the shared data.
void CodificaPartida();
// Decodes the text of a state file (its two lines) into the shared data: all of it or, when
// anything fails, none of it. Unless Simulando, the recorder's list is rebuilt from the moves.
// Returns 0 or the error number.
Entero DecodificaPartida(const std::string& contenidoFichero);
