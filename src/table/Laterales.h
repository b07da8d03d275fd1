#pragma once
// Entry points of the side windows and of the connection phase, which the button bar and
// the options popup open. Each is filled in by the layer that builds that window; until it
// is, the button or row that opens it is shown unusable and ignores presses.
//
// Written once by each window's layer when it installs itself; read by the button bar
// (Botonera) and the options popup (Popup). Empty at start-up.
#include <functional>

struct EntradasLaterales {
    std::function<void()> AbrePersonal;  // players and settings (modal)
    std::function<void()> AbreNormas;    // rule options (modal)
    std::function<void()> AbreEstadis;   // statistics (modal)
    std::function<void()> AbreHistoric;  // results history (modal)
    std::function<void()> AbreMensaRed;  // network chat (modal)
    std::function<void()> AbreCargua;    // saved games, in the mode ModoCargua (modal)
    std::function<void()> IniciaRed;     // runs the connection phase
    std::function<void()> CierraRed;     // leaves network play
};

extern EntradasLaterales Laterales;
