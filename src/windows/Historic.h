#pragma once
// The results-history window `historic`: the finished games of "ZUDEN33.HIS" as the pages of a
// ruled folder, eight games a page, newest first, turned with the page's bottom corners.
// Read-only: the file is read whole when the window opens and never written.
#include <string>
#include <vector>

#include "engine/Historial.h"
#include "windows/VentanaLateral.h"

// The winners and the losers of a record as the page shows them, names without their blanks:
// individual game, name 1 and then names 2, 3 and 4 joined "2, 3 y 4"; pairs game, "1 y 2"
// and "3 y 4". A blank name is left out together with its joiner.
std::string GanadoresHistorial(const RegistroHistorial& r);
std::string PerdedoresHistorial(const RegistroHistorial& r);

class VentanaHistoric : public VentanaLateral {
    Q_OBJECT

  public:
    // Form_Load: lays the window out, reads the history and draws the newest page.
    VentanaHistoric();

    static constexpr int kAnchoPagina = 384, kAltoPagina = 289;
    static constexpr int kRegistrosPorPagina = 8;

    AreaDibujo* Pic_Carpeta;
    AreaDibujo* Pic_BotAyuda;
    AreaDibujo* Pic_BotSalir;
    // Every record of the file in the order of its text, so oldest first.
    std::vector<RegistroHistorial> Lis_Datos;
    // List index of the record at the top of the page (the newest one it shows).
    int IndicePagina = 0;

    void DibujaPagina(int indice);
    void Pic_Carpeta_MouseDown(int boton, int shift, double x, double y);
    void Pic_Carpeta_MouseMove(int boton, int shift, double x, double y);
    void Pic_BotAyuda_Click();
    void Pic_BotSalir_Click();

  protected:
    void Salir() override { Pic_BotSalir_Click(); }

  private:
    // The page a corner under (x, y) turns to now: -8 older, +8 newer, 0 none.
    int PasoEsquina(double x, double y) const;

    Superficie dibujoCarpeta_;  // the page picture: binding rings and corner pieces
    std::string cursorPagina_;  // the pointer last given to the page
};

// Opens the window modally (the button bar's entry).
void AbreHistoric();
