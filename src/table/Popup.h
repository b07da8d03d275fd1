#pragma once
// The options popup `Pic_SelOpciones`: a small menu the table draws itself, opened by a right
// click, to save, load and delete a game by name and to switch manual moving of pieces.
#include <QPointer>
#include <string>

#include "base/Tipos.h"
#include "platform/Superficie.h"

class VentanaMesa;

// ---- Popup state (owner: this file; live for the whole run) ---------------------------------
// Row texts of the options 1..4; 0 and 5..10 are empty and never offered.
extern std::string TextosOpciones[11];
// Option i is offered (flag). Written by the right click on the table.
extern Entero OpcionDisponible[11];
// Rows drawn by the last drawing.
extern Entero NumOpcionesSel;
// Row under the pointer, from 1 among the offered options, 0 none (one beyond the last row
// also highlights nothing). Kept while the popup is hidden; cleared by the table's pointer
// handler when the pointer leaves the open popup.
extern Entero OpcionSenalada;
// Option (1..10) chosen by the last release on the popup, 0 when none or refused.
extern Entero OpcionElegida;
// Mode handed to the saved-games window: 1 load, 2 save, 3 delete.
extern Entero ModoCargua;

inline constexpr Entero OpcionGuardar = 1, OpcionCargar = 2, OpcionBorrar = 3;
inline constexpr Entero OpcionManual = 4;
inline constexpr int AnchoPopup = 150;

// Height for n rows: 18n + 4.
int AltoPopup(Entero filas);
// Row of a pointer height inside the popup: (y + 16, rounded) integer-divided by 18.
Entero FilaPopup(float y);
// Option number of the row-th offered option, 0 when there is no such row.
Entero OpcionDeFila(Entero fila);
// Top-left corner of a popup of that size opened at the last press (RatonX, RatonY): kept on
// the board and on the screen.
void PosicionPopup(int ancho, int alto, int& izquierda, int& arriba);
// The option can be carried out now: the saved-games options need their window.
bool OpcionUsable(Entero opcion);

// The popup's area, owned by the table window (VentanaMesa::popup). Until Crea has made it (a
// table that only draws) nothing is drawn or shown.
class Popup {
  public:
    // Makes the area on the window, hidden, and ties its mouse to the handlers below.
    void Crea(VentanaMesa& ventana);
    // Null before Crea.
    AreaDibujo* Pic_SelOpciones() const { return area_; }

    // Draws the popup from the offered options, the highlighted row and manual moving,
    // places it and shows it when at least one option is offered.
    void MuestraOpcionesSelec();
    void Pic_SelOpciones_MouseMove(float y);
    // Carries out the highlighted row (the release's button and place are not used).
    void Pic_SelOpciones_MouseUp();
    void OcultaPopup();
    bool PopupVisible() const;

  private:
    QPointer<AreaDibujo> area_;
};

// The table window's popup, for callers without the window at hand (the table's mouse and
// keys, the button bar, the recorder); nothing without a window.
void MuestraOpcionesSelec();
void OcultaPopup();
bool PopupVisible();
