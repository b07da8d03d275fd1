#pragma once
// The move recorder: the list of every move of the game in words, and the panel of six
// buttons that, in the pause before a throw, steps the board back and forward through the
// game and may resume it from the position shown.
#include <QListWidget>
#include <QPointer>
#include <string>
#include <vector>

#include "base/Tipos.h"
#include "engine/Jugadas.h"
#include "platform/Superficie.h"

class VentanaMesa;

// ---- Recorder state (owner: this file; GrabadoraEncendida itself lives in engine/ModosMesa.h
// because move execution reads it) ------------------------------------------------------------
// NumJugadas when the recorder was switched on: the present, which forward steps may reach
// and switching off returns to.
extern Entero UltimaJugadaGrabada;
// Turno when the recorder was switched on; given back when it is switched off.
extern Entero TurnoGrabado;
// The automatic step back / forward is running (flags); both clear when the window loads.
extern Entero RetrocesoAuto;
extern Entero AvanceAuto;

// Buttons of the panel: 1 power, 2 back one, 3 forward one, 4 automatic back, 5 automatic
// forward, 6 restore. Top-left corners inside the panel; their "down" pictures (the power
// button's "on") lie 51 pixels further right in the sprite sheet.
inline constexpr int BotonGrabadoraX[7] = {0, 6, 4, 25, 4, 25, 14};
inline constexpr int BotonGrabadoraY[7] = {0, 6, 25, 25, 41, 41, 57};
inline constexpr Entero BotonEncender = 1, BotonRetrocede = 2, BotonAvanza = 3,
                        BotonRetrocesoAuto = 4, BotonAvanceAuto = 5, BotonRestaura = 6;

// The lines record `numero` adds to the list: a first line with the move number right-aligned
// in three places (more once it needs them), a blank and the text, and for most moves a
// second line beginning with four blanks. `numDados` chooses the words of a third double.
std::vector<std::string> LineasJugada(Entero numero, const Jugada& jugada, Entero numDados);
// Index of the first line that begins with move `numero`: a line's number is the value of its
// first three characters, four once a line numbered 999 has been met; lines without a number
// read as 0. 0 when none matches.
int IndiceJugadaEnLista(const std::vector<std::string>& lineas, Entero numero);
// The button of the panel under (x, y), edges included, 0 for none. The restore button is 4
// pixels wider for the pointer and the tooltip than for a press.
Entero BotonGrabadoraEn(float x, float y, bool paraPuntero);
// The button can be used now (the same rule for the pointer, the tooltip and the press).
bool BotonGrabadoraUsable(Entero boton);

// The panel and the list, owned by the table window (VentanaMesa::grabadora) and made with
// it: the engine's drawing hooks show, hide and fill them on every table, one that only draws
// included.
class Grabadora {
  public:
    // Makes the panel (50 by 75) and the list on the window, hidden, and ties their mouse to
    // the handlers below. Neither automatic loop runs.
    void Crea(VentanaMesa& ventana);
    AreaDibujo* Pic_Grabadora() const { return panel_; }
    QListWidget* Lis_Grabadora() const { return lista_; }

    // The panel drawn switched off.
    void ApagaGrabadora();
    // The list emptied and headed "Principio de la partida".
    void IniciaListaJugadas();
    // The list shown, with the panel when `conPanel`; both hidden.
    void MuestraGrabadora(bool conPanel);
    void OcultaGrabadora();

    // Adds the lines of record n to the list and, unless a state file is being loaded,
    // scrolls the list to its end.
    void DescribeJugada(Entero n);
    // IndiceJugadaEnLista over the list.
    int IndiceJugadaEnLista(Entero numero) const;
    void AbreGrabadora();
    void CierraGrabadora();
    // One move back; never past the first move of the game.
    void RetrocedeJugada();
    // The list's line of the present move selected.
    void SeleccionaJugadaActual();
    // One move forward, never past the present.
    void AvanzaJugadaGrabadora();
    void Pic_Grabadora_MouseMove(float x, float y);
    void Pic_Grabadora_MouseDown(float x, float y);
    // What the power button does with the recorder on: the board forward to the present,
    // the seat that was in turn back in turn, and the recorder off.
    void Apaga();

  private:
    std::vector<std::string> LineasDeLista() const;
    void SeleccionaLinea(int indice);
    void Deselecciona();
    void DibujaBoton(Entero boton, bool abajo);
    void BucleAutomatico(Entero& bandera, Entero boton, bool atras);
    void Enciende();
    void UnPaso(Entero boton, bool atras);
    void Restaura();

    QPointer<AreaDibujo> panel_;
    QPointer<QListWidget> lista_;
};

// The table window's recorder, for callers without the window at hand (the engine's hook,
// the exit); nothing without a window.
void DescribeJugada(Entero n);
void SeleccionaJugadaActual();
