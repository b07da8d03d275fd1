#pragma once
// The rule-options window without its widgets: the texts that follow the options, where each
// control and frame goes, and what the exit button checks, asks and applies. Everything here
// works on the shared options, so it runs and is tested without a display.
#include <string>

#include "base/Tipos.h"
#include "engine/CambioReglas.h"

// ---- Texts (Windows-1252) -------------------------------------------------------------------
// The throw that lets a piece leave its box, as the exit titles name it: "doble" with two dice
// leaving on a double, else "5".
std::string TextoSalida();
// The throw the six rule is about: "doble" with two dice, else "6".
std::string TextoSeis();
// Title of Selector k (1, 2, 3, 5, 6, 7, 8) and caption of its position p, "" where it has none.
std::string TituloSelectorNormas(Entero k);
std::string LeyendaSelectorNormas(Entero k, Entero posicion);
// Title of Buleano k (1..5).
std::string TituloBuleanoNormas(Entero k);

// The option each control carries; the indexes are those of the controls (Selector 4 does not
// exist).
Entero& OpcionSelector(Entero k);
Entero& OpcionBuleano(Entero k);
inline constexpr Entero SelectoresNormas[] = {1, 2, 3, 5, 6, 7, 8};
inline constexpr Entero NumBuleanosNormas = 5;

// ---- Layout (pixels of the window's inner area) -----------------------------------------------
inline constexpr int kAnchoNormas = 735;
inline constexpr int kAltoNormas = 440;

struct MarcoNormas {
    int x, y, ancho, alto;
    const char* titulo;  // UTF-8
};
struct PuestoNormas {
    bool visible;
    int x, y, ancho;
};
enum GrupoNormas { GrupoGenerales, GrupoSalidas, GrupoVarios };
struct DisposicionNormas {
    MarcoNormas marcos[3];     // by GrupoNormas
    PuestoNormas selector[9];  // [0] and [4] unused
    PuestoNormas buleano[6];   // [0] unused
    int ayudaX, ayudaY, salirX, salirY;
};
// Which controls show and where everything goes, for the exit rule on or off and one or two
// dice.
DisposicionNormas DisponeNormas(bool salidaCondicionada, bool dosDados);

// A network client: it may look at the options but not change them.
bool EsClienteDeRed();

// ---- Opening and exit
// ---------------------------------------------------------------------------- What the window
// keeps from its opening.
struct FotoNormas {
    // What it showed first: the options the next throw will see. The exit compares with these.
    OpcionesReglas entrada;
    // The options the throw in hand was made under, which it keeps.
    OpcionesReglas enJuego;
};
// Taken as the window loads. While the window is open the game below waits, so the options it
// shows are put in force for its controls to act on; the exit sorts out what the throw in hand
// keeps.
FotoNormas AbreFotoNormas();
// The exit button: the pairs check, the three questions, the settings to the clients, and the
// options put in force now or from the next throw. False when the window must stay open.
bool SalidaNormas(const FotoNormas& foto);
