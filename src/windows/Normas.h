#pragma once
// The rule-options window `normas`: the twelve rule options as switches in three framed
// groups, changed at once as the user operates them; its exit button asks before a change
// that ends the game and puts back what the user refuses (windows/ReglasNormas.h).
#include <QFont>

#include "base/Tipos.h"
#include "windows/ReglasNormas.h"
#include "windows/VentanaLateral.h"

class AreaDibujo;
class Buleano;
class Selector;

class VentanaNormas : public VentanaLateral {
    Q_OBJECT

  public:
    // Loads the window: sized and centred, the entry values kept, everything drawn.
    VentanaNormas();

    // Draws the window and sets every control from the options.
    void MuestraNormas();

    // The change events of the two control arrays; k is the index of the control operated.
    void Selector_Cambio(Entero k);
    void Buleano_Cambio(Entero k);
    void Pic_BotAyuda_MouseDown();
    // Checks and applies the changes, then closes the window (unless it must stay open).
    void Pic_BotSalir_MouseDown();

    const FotoNormas& Foto() const { return foto_; }

    // Indexes as in the tables of the options: Selector 1, 2, 3, 5, 6, 7, 8 (no 4), Buleano
    // 1 to 5; element 0 (and Selector 4) is null.
    Selector* Selectores[9] = {};
    Buleano* Buleanos[6] = {};
    AreaDibujo* Pic_BotAyuda = nullptr;
    AreaDibujo* Pic_BotSalir = nullptr;

  protected:
    void showEvent(QShowEvent* evento) override;
    // The road of every way out: the exit button, Esc and the close box.
    void Salir() override;

  private:
    void DibujaMarco(const MarcoNormas& marco);

    FotoNormas foto_{};
    QFont fuenteControles_;  // the controls' own, before a long title made it smaller
};

// Shows the window modally (button 3 of the bar).
void AbreNormas();
