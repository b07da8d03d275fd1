#pragma once
// Whole games with nobody at the table: every active seat played by the computer, each message
// answered Aceptar, nothing drawn or heard, the fastest speed. The headless runner, the game
// benchmark and the whole-game tests play through it.
#include <functional>
#include <string>

#include "engine/Interfaz.h"

// The services of a table nobody sits at. A pause before a throw ends at once, as a click
// would end it, and every message is answered Aceptar. AlFinal runs while the end-of-game
// message is shown: the final position and every record of the game still stand then.
class ServiciosAutomaticos : public ServiciosJuego {
  public:
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override;
    void DejaCorrerEventos() override;

    std::function<void()> AlFinal;
};

// Every active seat to the computer, no network play, speed 100 and no sound.
void PreparaJugadoresAutomaticos();

// The present game as the text of a state file holding every move recorded so far, the one
// being played included, and the position: what a finished game is kept as.
std::string TextoPartidaCompleta();
