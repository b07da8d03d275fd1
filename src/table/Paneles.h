#pragma once
// The text panels of the table window: the status line in the board's bottom frame, the name
// plates beside the corner boxes, the network turn panel with its clock, the wait panel, and
// the embossed title text the side windows and the count-choice panel print with.
#include <QLabel>
#include <QPointer>
#include <string>

#include "base/Tipos.h"
#include "platform/Superficie.h"

class VentanaMesa;

// Whole seconds last shown on the wait panel; -1 asks for a redraw at the next call.
// Written by MuestraEspera and by whoever begins a wait (with InicioEspera); read only by
// MuestraEspera. -1 at start-up.
extern float SegundosEspera;

void DibujaPanelMensaje();
// Redraws the status panel and writes the text, trimmed, centred in it.
void MuestraTextoMensaje(const std::string& texto);
// Puts the status panel back from a copy of the table (a repaint that must keep the line).
void RestauraPanelMensaje(const Superficie& copia);
void DibujaNombres();

// The turn panel and the wait panel, owned by the table window (VentanaMesa::paneles) and
// made with it; the status line and the name plates are drawn on the window itself.
class Paneles {
  public:
    // Makes the turn panel inside the button bar and the wait panel with its two texts on the
    // window, all hidden; none takes the focus.
    void Crea(VentanaMesa& ventana, QWidget* barra);
    // The network turn panel, inside the bar.
    AreaDibujo* Pic_TexTurno() const { return turno_; }
    // The wait panel, its title and its text.
    AreaDibujo* Pic_Info() const { return info_; }
    QLabel* Tex_Titulo() const { return titulo_; }
    QLabel* Tex_Mensaje() const { return mensaje_; }

    void MuestraTurno();
    void OcultaPanelTurno();
    void MuestraEspera(const std::string& titulo, const std::string& texto, Entero lineas);
    void OcultaEspera();

  private:
    QPointer<AreaDibujo> turno_;
    QPointer<AreaDibujo> info_;
    QPointer<QLabel> titulo_;
    QPointer<QLabel> mensaje_;
};

// The table window's panels, for callers without the window at hand (the engine's hooks);
// nothing without a window.
void MuestraTurno();
void MuestraEspera(const std::string& titulo, const std::string& texto, Entero lineas);
// Blue text with a white edge up and to the left; `transparente` false prints the white
// layer on the target's background colour.
void EscribeTextoRelieve(Superficie& destino, int x, int y, const std::string& texto,
                         bool transparente);

// Whole seconds from `inicio` to `ahora` (both seconds since midnight); a wait that went
// past midnight keeps counting instead of going negative, and a start a little ahead of
// `ahora` counts as 0.
long SegundosTranscurridos(double inicio, double ahora);
// The turn panel's clock, "m:ss".
std::string TextoReloj(long segundos);
// The wait panel's text: the caller's text, a line break and the time waited.
std::string TextoEspera(const std::string& texto, long segundos);
