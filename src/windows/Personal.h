#pragma once
// The players-and-settings window `personal`: for each seat its name, whether it takes part,
// who plays it and the computer's character and level; the direction of play with a preview
// of the board and the colour rotation, the pause, the tutor, the sound, the speed, network
// play with its role and addresses. Every change goes straight into the shared settings; the
// exit (ReglasPersonal) asks before ending a game and puts back what the user refuses.
#include "base/Tipos.h"
#include "platform/Superficie.h"
#include "windows/ReglasPersonal.h"
#include "windows/VentanaLateral.h"

class Buleano;
class Potenciometro;
class QLineEdit;
class Selector;

class VentanaPersonal : public VentanaLateral {
    Q_OBJECT

  public:
    static constexpr int kAncho = 799, kAlto = 510;

    // Opens the window: the copy of the settings, the situation before network play written
    // outside network play, the panel built.
    VentanaPersonal();

    void PreparaPanel();
    void DibujaTablerito();

    // Change handlers, by the index of the control in its set.
    void Buleano_Cambio(Entero indice);
    void Selector_Cambio(Entero indice);
    void Potenciometro_Cambio(Entero indice);
    void SelectorEstado_Cambio(Entero jugador);
    void SelectorControl_Cambio(Entero jugador);
    void SelectorCaracter_Cambio(Entero jugador);
    void PotenNivel_Cambio(Entero jugador);
    void Txt_Nombre_Change(Entero jugador);
    void Txt_IPCliente_Change(Entero jugador);
    void Txt_IPAdmin_Change();

    void Pic_PulGirar_MouseDown();
    void Pic_BotAyuda_Click();
    // Every way out of the window comes here; it closes only when the exit's checks pass.
    void Pic_BotSalir_MouseDown();

    const CopiaPersonal& Copia() const { return copia_; }

    // Controls; seat arrays are indexed 1..4 (the remote address 1..3), the general
    // switches by their numbers. Element 0 is unused.
    QLineEdit* Txt_Nombre[5] = {};
    Selector* SelectorEstado[5] = {};
    Selector* SelectorControl[5] = {};
    Selector* SelectorCaracter[5] = {};
    Potenciometro* PotenNivel[5] = {};
    QLineEdit* Txt_IPCliente[4] = {};
    Selector* Selector_[3] = {};
    Buleano* Buleano_[5] = {};
    Potenciometro* Potenciometro_[2] = {};
    QLineEdit* Txt_IPAdmin;
    AreaDibujo* Pic_PulGirar;
    AreaDibujo* Pic_Tablerito;
    AreaDibujo* Pic_BotAyuda;
    AreaDibujo* Pic_BotSalir;
    // The unturned boards of the preview, direct and inverse.
    Superficie Pic_TableDir, Pic_TableInv;

  protected:
    void Salir() override { Pic_BotSalir_MouseDown(); }

  private:
    void CreaControles();
    void DibujaPanelAsiento(Entero jugador);
    void DibujaZonaRed();
    void DibujaPulsadorGirar(bool pulsado);
    // Writes the setting back into a control whose change was refused.
    void RehaceControl(Entero jugador);

    CopiaPersonal copia_;
};

// Shows the window modally (button 2 of the bar).
void AbrePersonal();
