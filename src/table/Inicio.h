#pragma once
// Start-up: the splash, the working folder, the screen check, the settings, the table window
// and its first drawing, the start message and the resume of an unfinished game.
#include <string>

// Title of the start message: the program's name and version.
extern const char* const TituloPrograma;

// The whole program: the application, the start-up and then the table window's events.
int Main(int argc, char** argv);

// Start-up in its order, with the application already there and the services installed;
// `carpetaPrograma` is where the program's own files are. False when the user refused the
// screen change: the program ends at once.
bool ArrancaPrograma(const std::string& carpetaPrograma);

// Installs the program's real network, ties its sockets' events to their handlers and fills
// the connection phase's entries of the button bar.
void InstalaRedPrograma();

// Expects Carpeta to hold the program's folder. Keeps it when a file can be written there,
// else works in the fallback folder (created private to the user), into which the settings
// and history files are copied the first time. Leaves the working folder as the current one.
void EligeCarpetaTrabajo();
// The user's data folder ($XDG_DATA_HOME, else ~/.local/share), ending in '/': the stand-in
// for the folder the fallback working folder lives in.
std::string DirectorioWindows();
// The program's own folder, ending in '/'.
std::string CarpetaPrograma();

// The screen check: a screen narrower than 800 pixels asks to switch to 800 by 600 and tells
// how that went. False when the user refuses.
bool CompruebaPantalla(int ancho, int alto);
// The text of that question for a screen of ancho by alto pixels.
std::string TextoResolucion(int ancho, int alto);

// Closes and forgets the table window (tests that start up more than once).
void CierraMesa();
