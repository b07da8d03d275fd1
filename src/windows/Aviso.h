#pragma once
// The notice a network client is given when it tries to change a setting that only the
// administrator of the game may change. Shared by every settings window.
void AvisoSoloAdministrador();
