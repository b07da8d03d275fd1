#pragma once
// The count-choice panel "Desglosar": one switch for each split value of the throw not yet
// counted, from which a person at this machine picks the value to count. Switch i (1..4)
// stands for ValoresContar[i]; switch 0 for the undivided value, never placed or shown.
#include <QPointer>

#include "base/Tipos.h"
#include "platform/Buleano.h"
#include "platform/Superficie.h"

class VentanaMesa;

inline constexpr int AnchoPanelContar = 94;

// Height of the panel for 1, 2 or 4 values: 62, 93 or 155.
int AltoPanelContar(Entero numValores);
// Top-left corner of a panel of that height centred on the centre of the board.
void PosicionPanelContar(int alto, int& izquierda, int& arriba);
// The switch the panel turns on by itself for the present throw, 0 when the undivided value
// stays chosen: the first value not yet used when a value was counted already and several
// remain, when the seat must split, or when the suggested move's value is the only one.
Entero IndicePreseleccionado();
// The panel is shown: a person at this machine with more than one value to choose from, on a
// move that is not a bonus count.
bool PanelContarVisibleParaTurno();

// The panel and its switches, owned by the table window (VentanaMesa::panelContar). Until
// Crea has made them (a table that only draws) the routines below keep the engine's copy of
// the switches and the value choice, and show nothing.
class PanelContar {
  public:
    // Makes the panel and its switches on the window, hidden.
    void Crea(VentanaMesa& ventana);
    // The panel, 94 pixels wide, grey, hidden unless a person has a real choice.
    AreaDibujo* Pic_OpcionesContar() const { return panel_; }
    // Switch i (0..4); null before Crea or for any other i. Its value always equals
    // EstadoBuleano[i] (engine/Reglas.h), the engine's copy that SeleccionaValor reads and
    // writes; PonBuleano writes both.
    Buleano* BuleanoContar(Entero i) const;

    // Builds the panel for the present throw, makes the first choice of a value, shows or
    // hides the panel and writes the guidance line.
    void MuestraOpcionesContar();
    // A switch was clicked: the value choice follows it and the guidance line is rewritten.
    void Buleano_Cambio(Entero indice);
    void OcultaOpcionesContar();
    // Switch i on or off, in the engine's copy and on the panel (raises no change event).
    void PonBuleano(Entero indice, bool encendido);
    // The panel's switches brought back to the engine's copy (after SeleccionaValor).
    void SincronizaBuleanos();

  private:
    void PreparaSwitch(Entero i);

    QPointer<AreaDibujo> panel_;
    QPointer<Buleano> buleanos_[5];
};

// The table window's panel, for callers without the window at hand (the engine's hooks, the
// move pointer); nothing without a window.
void MuestraOpcionesContar();
void OcultaOpcionesContar();
void PonBuleano(Entero indice, bool encendido);
