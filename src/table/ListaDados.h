#pragma once
// The dice list `Lis_Dados`: during the pause before a throw a person may pick the dice by hand
// instead of throwing them; the throw then takes the values checked here.
#include <QPointer>

#include "base/Tipos.h"

class QListWidget;
class VentanaMesa;

inline constexpr int ItemsPorDado = 6;

// The list, owned by the table window (VentanaMesa::listaDados). Until Crea has made it (a
// table that only draws) every routine does nothing.
class ListaDados {
  public:
    // Makes the list on the window, hidden, and ties its check marks to Lis_Dados_ItemCheck.
    void Crea(VentanaMesa& ventana);
    // One check box per item: "1" to "6" for die 1 (items 0 to 5), with two dice followed by
    // "1" to "6" for die 2 (items 6 to 11). At most one item per die is checked. Null before
    // Crea.
    QListWidget* Lis_Dados() const { return lista_; }

    // The key d: outside the pause before a throw of a game (or with the recorder on) nothing;
    // else the list, filled anew, is shown over the corner box of the seat in turn (its dice
    // square cleared) or hidden again (its last dice drawn back). The options popup is hidden.
    void AlternaListaDados();
    bool ListaDadosVisible() const;
    void OcultaListaDados();
    // A check box of the list changed (the user's click).
    void Lis_Dados_ItemCheck(int item);

  private:
    void LeeMarcas(bool marcados[2 * ItemsPorDado]) const;
    void EscribeMarcas(const bool marcados[2 * ItemsPorDado]);
    void LlenaLista();
    void AjustaAltoItems();

    QPointer<QListWidget> lista_;
    // Set while the list's own code changes check marks: those changes are not the user's.
    bool marcandoDesdeCodigo_ = false;
};

// Unchecks, in `marcados` (12 entries), every other item of the die `item` belongs to.
void DesmarcaMismoDado(int item, bool marcados[2 * ItemsPorDado]);
// The dice of a complete choice: true, with Dado1 and Dado2 to take, when every die in play
// has one item checked; false while a die is still open.
bool DadosDeLista(const bool marcados[2 * ItemsPorDado], Entero numDados, Entero& dado1,
                  Entero& dado2);

// The table window's list, for callers without the window at hand; nothing without a window.
void AlternaListaDados();
bool ListaDadosVisible();
void OcultaListaDados();
