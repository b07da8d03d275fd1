#pragma once
// The button bar: the strip right of the board with its nine buttons (new game, players and
// settings, rules, tutor, statistics, results history, help, exit, chat), the recorder's panel
// and the move list below it, and what each button does.
#include <QPointer>
#include <string_view>

#include "base/Tipos.h"
#include "engine/ModosMesa.h"
#include "platform/Superficie.h"

class VentanaMesa;

// ---- Requests left by the side windows (owner: this file). Every accepted press clears them
// before its command; the windows it opens set them; the same press acts on them and
// consumes them. Flags. --------------------------------------------------------------------------
extern Entero NuevaPartida;       // start a new game
extern Entero RestaurarAnterior;  // reload the situation saved before network play
extern Entero ReiniciarRed;       // run the connection phase again

// Ends the process once the exit has saved and closed what it must. Tests put their own here.
extern void (*TerminaPrograma)();
// The exit's command itself, without the button's rule: refused only while the recorder is
// on; otherwise it asks where it must, keeps the game and ends the program. Returns only when
// the program goes on.
void Sal();

// Where the strip's parts go for a screen of `anchoPantalla` by `altoPantalla`, a board of
// side `ladoTablero` and network play on or off.
struct DisposicionBotonera {
    int barraIzq, barraArriba, barraAncho, barraAlto;
    int grabadoraIzq, grabadoraArriba;
    int listaIzq, listaArriba, listaAncho, listaAlto;
};
DisposicionBotonera CalculaBotonera(int anchoPantalla, int altoPantalla, int ladoTablero,
                                    bool enRed);
// Place of button k inside the bar.
inline constexpr int BotonX[10] = {0, 15, 15, 78, 15, 78, 15, 78, 78, 15};
inline constexpr int BotonY[10] = {0, 10, 68, 68, 126, 126, 184, 10, 184, 242};

// The bar and its buttons, owned by the table window (VentanaMesa::botonera) and made with it,
// hidden until the bar is laid out.
class Botonera {
  public:
    // Makes the bar on the window and buttons 1..9 inside it, and ties their mouse to the
    // handlers below. The bar takes no focus: the keys belong to the table window.
    void Crea(VentanaMesa& ventana);
    // The bar, 141 pixels wide; the network turn panel stands inside it.
    AreaDibujo* Pic_Botonera() const { return barra_; }
    // Button k (1..9) of the bar, 48 by 48; null before Crea or for any other k. A disabled
    // button is one that shows the no-drop pointer.
    AreaDibujo* Pic_Boton(Entero k) const;

    // Lays the strip out for the present JugarEnRed and draws the bar and the recorder's panel.
    void ColocaBotonera();
    // The mouse over button `indice`: its pointer follows its rule.
    void Pic_Boton_MouseMove(Entero indice);
    // The mouse over the bar between the buttons: the default pointer.
    void Pic_Botonera_MouseMove();
    // Runs the command of button `indice` (a press with any mouse button, or a call from the
    // new-game routine, the keyboard or the network with index 2). A button that shows the
    // no-drop pointer, or that its rule disables now, does nothing.
    void Pic_Boton_MouseDown(Entero indice);
    // Gives button `indice` a named pointer.
    void PonCursorBoton(Entero indice, std::string_view nombre);

  private:
    QPointer<AreaDibujo> barra_;
    QPointer<AreaDibujo> botones_[10];  // element 0 unused
};

// The rule that disables button `indice` in the present state (a window not built yet
// disables its button too).
bool BotonDeshabilitado(Entero indice);
// The handlers of the table window's bar, for callers without the window at hand (the
// keyboard, the engine's hooks, the network); nothing without a window.
void ColocaBotonera();
void Pic_Boton_MouseDown(Entero indice);
// What button 2 does, without its pointer test: opens the players-and-settings window and
// acts on its requests. For a lost connection, which must always be able to offer a new one.
void AbrePersonalYActua();
