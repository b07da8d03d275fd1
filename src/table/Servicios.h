#pragma once
// The user-interface services of the table: the speed-scaled pause, the sounds and the
// table window's pointer. The message window (Mensaje) is added by the table window's own
// services, which derive from this class; install the most derived one as `Servicios`.
#include <QPointer>
#include <QWidget>
#include <string>

#include "engine/Interfaz.h"

class ServiciosMesa : public ServiciosJuego {
  public:
    // A busy pause of `milisegundos` scaled by VelocidadJuego (clamped to 0..100), measured
    // from InicioDemora when a caller preset it. Lets no events run; it sleeps the thread
    // for most of the pause instead of spinning, and reads the clock for the last
    // millisecond. InicioDemora is 0 afterwards.
    void Espera(Entero milisegundos) override;
    // modo 1 asynchronous, anything else synchronous; nothing while SonidoActivo is off,
    // nothing for a number with no sound.
    void Sonido(Entero modo, Entero numero) override;
    // The pointer of that name on the table window (see platform/Cursores.h).
    void PonCursor(const std::string& nombre) override;

    // The window PonCursor addresses; none until the table window installs itself.
    void PonVentana(QWidget* ventana) { ventana_ = ventana; }
    QWidget* Ventana() const { return ventana_; }

  protected:
    // Sleeps the thread; tests run the pause on a fake clock through this and Milisegundos.
    virtual void Reposa(int milisegundos);

  private:
    QPointer<QWidget> ventana_;
};
