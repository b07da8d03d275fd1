#pragma once
// The program's own pictures, sounds, cursors and help pages are one Qt resource file
// compiled into the static platform library. A static library's resources are linked only
// when something names them, so every reader calls IniciaRecursos before its first access.
//
// Prefixes: ":/sonidos/NN.wav", ":/cursores/NOMBRE.png", ":/imagenes/...", ":/ayuda/...".
void IniciaRecursos();
