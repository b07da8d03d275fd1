#pragma once
// The statistics window `estadis`: one page printed once, when it opens, about the game under
// way for the seat in turn. At the top either that seat with its dice while it chooses a move,
// or before the throw the values the throw can count with their frequencies; below, a row for
// every piece of every active seat, and while a move is pending what each count value still to
// be used would do with the pieces of the seat in turn.
#include <string>

#include "base/Tipos.h"
#include "windows/VentanaLateral.h"

class QScrollArea;

class VentanaEstadis : public VentanaLateral {
    Q_OBJECT

  public:
    // Form_Load: the page is printed (when a game is under way) and the window sized to it.
    VentanaEstadis();

    // The page's columns are counted in characters of this pitch (the fixed-pitch font's).
    static constexpr int kPaso = 7;

    AreaDibujo* Texto;  // the printed page
    AreaDibujo* Pic_BotAyuda;
    AreaDibujo* Pic_BotSalir;
    // The print position; after Estadisticas the page's width and printed height.
    Entero PosTextoX = 0, PosTextoY = 0;

    void Estadisticas();
    void DibujaFondo();
    void Pic_BotAyuda_MouseDown();
    void Pic_BotSalir_MouseDown();

  protected:
    void Salir() override { Pic_BotSalir_MouseDown(); }
    // Form_KeyPress: any key takes the exit button's road.
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    // Prints `texto` with its first character at (x, y), one character every kPaso pixels.
    void Imprime(int x, int y, const std::string& texto, ColorWin color);
    // Prints `texto` so that it ends at character `ultimo` (from 1) of a line printed at x.
    void ImprimeHasta(int x, int y, int ultimo, const std::string& texto, ColorWin color);

    // The top part; each returns where the piece table starts.
    int ImprimeTurno();
    int ImprimeProbabilidades();
    void ImprimeTablaFichas(int T, bool pendiente);
    void ImprimeFila(Entero jugador, Entero ficha, int y, bool opciones);

    QScrollArea* marco_;  // holds the page; it scrolls only when the page outgrows the screen
    int primerIndice_ = 0, ultimoIndice_ = 0;  // the count values shown while a move is pending
};

// Opens the window modally (the button bar's entry).
void AbreEstadis();
