#pragma once
// The splash window `careta`: the program's title picture, shown for a moment at start-up.
#include "platform/Superficie.h"

class Careta : public AreaDibujo {
    Q_OBJECT

  public:
    Careta();
    // Centres itself on the screen, shows and paints itself, then holds the start for 1.5
    // seconds at the middle speed.
    void Carga();

  protected:
    // Once it is shown and activated it closes itself.
    bool event(QEvent* evento) override;

  private:
    bool cargada_ = false;
};
