#pragma once
// The message window `mensajes`: every notice, warning and yes-or-no question of the program
// goes through Mensaje, which shows the window modally and gives back the user's answer.
#include <QDialog>
#include <string>

#include "base/Tipos.h"
#include "table/Servicios.h"

class AreaDibujo;
class QLabel;

// ---- What the window is loaded with (owner: this file; written by Mensaje before the window
// loads, read by its layout and handlers) -----------------------------------------------------
extern Entero LineasMensaje;  // text lines the caller needs
extern Entero TipoMensaje;    // 1 one button (Salir); any other value Aceptar and Cancelar
extern Entero AyudaMensaje;   // help topic, 0 for none (no help button)
// The answer of the last message: true for Aceptar and for a one-button message.
extern bool RespuestaMensaje;

// Sizes and places of the window for a number of text lines, centred on a screen.
struct DisposicionMensaje {
    int izq, arriba, ancho, alto;
    int tituloX, tituloY, tituloAncho, tituloAlto;
    int textoX, textoY, textoAncho, textoAlto;
    int botonesY;
};
// A screen of 0 by 0 (the layout not computed yet) is taken as 800 by 600.
DisposicionMensaje DisponeMensaje(Entero lineas, Entero anchoPantalla, Entero altoPantalla);

// Where the buttons stand (x), -1 for a button the message does not show.
inline constexpr int kBotonAyudaX = 15, kBotonSalirX = 337, kBotonSiX = 171, kBotonNoX = 332;

class VentanaMensajes : public QDialog {
    Q_OBJECT

  public:
    // Lays the window out from LineasMensaje, TipoMensaje and AyudaMensaje.
    VentanaMensajes(const std::string& titulo, const std::string& texto);

    bool Respuesta() const { return respuesta_; }
    // Closes a window that a later message replaces: its caller is answered as if it had
    // cancelled (a one-button message keeps its answer).
    void Sustituye();

    AreaDibujo* Pic_BotAyuda;
    AreaDibujo* Pic_BotSalir;
    AreaDibujo* Pic_Si;
    AreaDibujo* Pic_No;
    QLabel* Tex_Titulo;
    QLabel* Tex_Mensaje;
    AreaDibujo* Fondo;  // the window's own picture, with its frames

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void Contesta(bool respuesta);

    bool respuesta_ = true;
};

// The message window open now, null when there is none (tests answer it through this).
VentanaMensajes* MensajeAbierto();

// Shows the message modally and returns its answer (also left in RespuestaMensaje). A message
// shown while another is open replaces it; each call returns its own window's answer.
bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
             Entero tema = 0);

// The table window's services: the pause, sounds and pointers of ServiciosMesa, with the
// message window, the events and the clocks of the platform.
class ServiciosVentana : public ServiciosMesa {
  public:
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override;
    void DejaCorrerEventos() override;
    std::int64_t Milisegundos() override;
    double SegundosDesdeMedianoche() override;
};
