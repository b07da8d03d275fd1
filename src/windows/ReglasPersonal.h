#pragma once
// What the players-and-settings window decides, apart from its widgets: the copy of the
// settings it keeps while open, the normalisation of the seats' controls for the present role,
// the checks of a name or an address typed, and the exit, which asks before ending a game or
// network play and puts back what the user refuses. Everything acts on the shared settings and
// talks to the user through Servicios->Mensaje, so it runs without a display.
#include <string>
#include <string_view>

#include "base/Tipos.h"

// The settings as they stood when the window opened; only the exit reads it.
struct CopiaPersonal {
    std::string NombreJugador[5];
    Entero EstadoJugador[5] = {};
    Entero ControlJugador[5] = {};
    Entero CaracterJugador[5] = {};
    Entero NivelJugador[5] = {};
    std::string DireccionIP[5];
    Entero JugarEnRed = 0, ModoRed = 0, SentidoJuego = 0, PausaJugadas = 0, GiroColores = 0;
    // The opening normalisation may switch the tutor off; a refused network change gives it
    // back.
    Entero TutorAutomatico = 0;
};
CopiaPersonal TomaCopiaPersonal();

// Network play on in the role of a client, or of the administrator.
bool EsClienteEnRed();
bool EsAdministradorEnRed();

// Makes the seats' controls fit the role: with network play on as administrator (or as a
// client already accepted) no seat 1 to 3 is played by a person here, seat 4 is not the
// computer and the tutor is off; otherwise no seat 1 to 3 is remote.
void NormalizaControles();

// The control a seat takes when the user chooses `elegido`: remote is only offered in
// network play and never for the administrator's own seat 4 (it becomes a person here); on
// the administrator a person here becomes the computer.
Entero ControlAdmitido(Entero jugador, Entero elegido);

// A byte that a name or an address may hold: printable Windows-1252, and not the double quote
// that delimits the records of every state file.
bool CaracterAdmisible(unsigned char c);
// A name as the name box keeps it: leading blanks dropped, a letter after a blank (or first)
// in upper case, every other one in lower case (Windows-1252 letters included).
std::string CapitalizaNombre(std::string_view texto);
// Without any blank at all, and without the blanks at its ends.
std::string SinBlancos(std::string_view texto);
std::string SinBlancosExtremos(std::string_view texto);
// Exactly four dot-separated decimal numbers of 1 to 3 digits, each 0 to 255.
bool DireccionValida(std::string_view direccion);

// The exit button's checks, questions and restorations against the copy. Leaves the requests
// NuevaPartida, ReiniciarRed and RestaurarAnterior for the button bar. False when the window
// must stay open (too few seats, no remote seat for an administrator, a malformed address).
bool SalidaPersonal(const CopiaPersonal& copia);

// The notices of the tutor switch in network play and of the administrator's own seat.
void AvisaTutorEnRed();
void AvisaAsientoAdministrador();
