#pragma once
// The rule-options window `normas`: the twelve rule options as switches in three framed
// groups, changed at once as the user operates them; its exit button asks before a change
// that ends the game and puts back what the user refuses (windows/ReglasNormas.h).
#include <QDialog>
#include <QFont>

#include "engine/Tipos.h"
#include "windows/ReglasNormas.h"

class AreaDibujo;
class Buleano;
class Selector;

class VentanaNormas : public QDialog {
    Q_OBJECT

  public:
    // Loads the window: sized and centred, the entry values kept, everything drawn.
    explicit VentanaNormas(QWidget* padre = nullptr);

    // Draws the window and sets every control from the options.
    void MuestraNormas();

    // The change events of the two control arrays; k is the index of the control operated.
    void Selector_Cambio(Entero k);
    void Buleano_Cambio(Entero k);
    void Pic_BotAyuda_MouseDown();
    // Checks and applies the changes, then closes the window (unless it must stay open).
    void Pic_BotSalir_MouseDown();

    const FotoNormas& Foto() const { return foto_; }
    // The window's own picture: its border and the frames with their titles.
    AreaDibujo* Fondo() const { return fondo_; }

    // Indexes as in the tables of the options: Selector 1, 2, 3, 5, 6, 7, 8 (no 4), Buleano
    // 1 to 5; element 0 (and Selector 4) is null.
    Selector* Selectores[9] = {};
    Buleano* Buleanos[6] = {};
    AreaDibujo* Pic_BotAyuda = nullptr;
    AreaDibujo* Pic_BotSalir = nullptr;

  protected:
    void showEvent(QShowEvent* evento) override;
    // Esc and the frame's close box reach here: they take the exit button's road.
    void reject() override;

  private:
    void DibujaMarco(const MarcoNormas& marco);

    FotoNormas foto_{};
    QFont fuenteControles_;  // the controls' own, before a long title made it smaller
    AreaDibujo* fondo_ = nullptr;
};

// Shows the window modally (button 3 of the bar).
void AbreNormas();
