#pragma once
// The chat window `mensared`: the chat list of every message sent and received in network
// play, and a box to send a new one. Opened by the button bar and, on every machine, by a
// message that arrives while it is not shown. Modal; created anew each time it is shown.
#include <string>

#include "windows/VentanaLateral.h"

class AreaDibujo;
class QLabel;
class QPlainTextEdit;
class RedReal;

class VentanaMensaRed : public VentanaLateral {
    Q_OBJECT

  public:
    // Form_Load: lays the window out over `red`'s sockets and shows the chat list.
    explicit VentanaMensaRed(RedReal& red);
    ~VentanaMensaRed() override;

    static constexpr int kAncho = 422, kAlto = 460;
    // Longest text that can be sent: the text field of the chat record.
    static constexpr int kMaximoEnviar = 200;

    QLabel* Tex_Titulo;
    QPlainTextEdit* Txt_Recibidos;
    QPlainTextEdit* Txt_Enviar;
    AreaDibujo* Pic_BotAyuda;
    AreaDibujo* Pic_Enviar;
    AreaDibujo* Pic_BotSalir;

    void Form_Activate();
    // Brings Txt_Recibidos up to the chat list: the records stored since it last looked are
    // added at its end (records are never changed once stored), and it shows its end.
    void MuestraMensajesRed();
    void Pic_Enviar_MouseDown();
    void Txt_Enviar_Change();
    void Pic_BotAyuda_MouseDown();
    void Pic_BotSalir_MouseDown();

  protected:
    void showEvent(QShowEvent* evento) override;
    void Salir() override { Pic_BotSalir_MouseDown(); }

  private:
    RedReal& red_;
    std::size_t mostrados_ = 0;  // chat-list slots already in Txt_Recibidos
};

// The chat window shown now, null when there is none.
VentanaMensaRed* MensaRedAbierta();
// Shows the window modally over `red`, unless it is shown already.
void AbreMensaRed(RedReal& red);
// Stores a chat record in the chat list and shows it in the window when the window is open.
void AnadeMensajeRed(const std::string& registro);
// What a record that arrives from a peer does (after the network layer has passed it on):
// it is stored and the window is shown if it is not.
void RecibeMensajeRed(RedReal& red, const std::string& registro);
// Start-up: the button bar's chat button and the arriving records go to this window.
void InstalaMensaRed(RedReal& red);
