#pragma once
// What every side window shares: a modal dialog over the table window, drawn on its own
// picture, whose every way out (its exit button, Esc, the close box) takes the exit button's
// road, and which gives the table window back its default pointer when it closes.
#include <QDialog>
#include <string>

#include "platform/Superficie.h"

class VentanaLateral : public QDialog {
    Q_OBJECT

  public:
    // titulo: Windows-1252. conBarra: a title bar with a close box, else no frame at all.
    VentanaLateral(const std::string& titulo, bool conBarra);

    // The window's own picture, behind every control.
    AreaDibujo* Fondo;

    // Size of the inner area and its place centred on the screen (the layout's screen, 800
    // by 600 before it is known), kept on the screen when it is larger.
    void Coloca(int ancho, int alto);

  protected:
    // The exit button's handler: the window's own sound and clean-up, then Cierra.
    virtual void Salir() = 0;
    // Closes the window for good (the end of the exit road).
    void Cierra();
    // What the help and exit buttons do when pressed: the button's sound, then the help at the
    // window's topic, or the window closed.
    void PulsaAyuda(int tema);
    void PulsaSalir();

    void reject() override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    bool cerrando_ = false;
};
