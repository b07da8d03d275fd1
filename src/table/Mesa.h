#pragma once
// The table window `mesa`: one window over the whole screen whose own picture is the board,
// with its hidden pictures (the empty board, the board as it looked before a repaint, the
// sprite and button sheets) and the controls that stand on it.
//
// The drawing routines (DibujoTablero, DibujoFichas, Paneles) draw on the window's picture;
// MesaPantalla hands the engine's drawing hooks to them.
#include <QWidget>

#include "engine/Interfaz.h"
#include "platform/Superficie.h"
#include "table/Botonera.h"
#include "table/Grabadora.h"
#include "table/ListaDados.h"
#include "table/PanelContar.h"
#include "table/Paneles.h"
#include "table/Popup.h"
#include "table/Senalar.h"

class QLabel;

class VentanaMesa : public AreaDibujo {
    Q_OBJECT

  public:
    VentanaMesa();

    // Hidden pictures. Pic_TableroVacio: the empty board, the source every erase copies
    // from; Pic_TableroLleno: the table as it looked before the last repaint (the background
    // of a moving piece); Pic_BmpVario: the sprite sheet (emblem, victory sign, pip, the
    // recorder's panel); Pic_BmpBoton: the button strip (bar buttons, the message window's).
    Superficie Pic_TableroVacio;
    Superficie Pic_TableroLleno;
    Superficie Pic_BmpVario;
    Superficie Pic_BmpBoton;

    // The pass picture of a move that moves no piece, which the window's drawing hooks place.
    QLabel* Ima_Paso;

    // The components, one of each, each owning its controls. Those that every table shows
    // (the button bar, the recorder, the panels) are made with the window; those a person
    // plays with by PreparaJuegoMesa: on a table that only draws these have no controls and
    // their routines act as if nothing stood there. Free routines of the same names reach
    // them through `mesa`.
    Botonera botonera;
    Grabadora grabadora;
    Paneles paneles;
    ListaDados listaDados;
    PanelContar panelContar;
    Popup popup;
    Senalador senalador;

    // Places the window over the screen: at the top-left corner, 2 pixels wider and higher.
    void CubrePantalla(int ancho, int alto);
    // Sizes the two board copies to the screen (width + 9 by height + 2).
    void DimensionaCopias(int ancho, int alto);

  signals:
    // The window's close box takes the same road as the exit button (the button bar's).
    void CierrePedido();

  protected:
    void closeEvent(QCloseEvent* evento) override;
};

// The table window; null until start-up loads it (and in tests that draw without it), in
// which case every drawing routine does nothing. Owner: start-up (Inicio), for the whole run.
extern VentanaMesa* mesa;

// A hidden picture area of `ancho` by `alto` on `padre`, cleared to `fondo`.
AreaDibujo* AreaOculta(QWidget* padre, int ancho, int alto, ColorWin fondo = 0xC0C0C0);

// The window's picture, or null when there is no window.
Superficie* LienzoMesa();
// The button strip: the table window's, or the resources' own before the window exists (a
// message can come first).
const Superficie& HojaBotones();
// The sprite sheet, on the same terms.
const Superficie& HojaVario();
// Shows at once what was drawn on the window (inside loops that let no events run).
void RefrescaMesa();

// The engine's drawing hooks on the table window.
class MesaPantalla : public MesaJuego {
  public:
    void MuestraTextoMensaje(const std::string& texto) override;
    void MuestraTurno() override;
    void DibujaDados(Entero jugador, Entero d1, Entero d2) override;
    void BorraZonasDados() override;
    void MuestraUltimosDados(Entero jugador) override;
    void CalculaPosicionFicha(Entero c, Entero j, Entero k, Entero m, float& x, float& y) override;
    void DibujaFicha(float x, float y, Entero jugador) override;
    void DibujaFichasCasilla(Entero casilla) override;
    void DibujaFichasEspera(Entero jugador, bool despacio) override;
    void DibujaFichasCasa(Entero jugador, bool despacio) override;
    void RedibujaTablero() override;
    void DibujaTablero() override;
    void DibujaNombres() override;
    void ColocaFichas() override;
    void Refresca() override;

    void LimpiaMesa() override;
    void MuestraImagenPaso(Entero jugador, bool visible) override;
    void GuardaTableroLleno() override;
    void RestauraFondoFicha(Entero x, Entero y) override;
    void OcultaPanelTurno() override;
    void ApagaGrabadora() override;
    void IniciaListaJugadas() override;
    void MuestraGrabadora(bool conPanel) override;
    void OcultaGrabadora() override;
    void DibujaCuadroFinal(Entero jugador) override;
    void DibujaSignoVictoria(Entero jugador) override;
    void DibujaEmblema(Entero jugador) override;
};
