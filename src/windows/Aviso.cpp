/*
 * Tells a network client that only the administrator may change the setting; it checks no mode
 * itself, so the caller decides when the notice applies.
 */
#include "windows/Aviso.h"

#include "base/Texto.h"
#include "engine/Interfaz.h"
#include "engine/TemasAyuda.h"

void AvisoSoloAdministrador() {
    Servicios->Mensaje(W("Juego en Red"),
                       W("Si va a jugar en red, este parámetro solo puede modificarlo el "
                         "Administrador  de  la partida  y  Usted tiene seleccionado el modo "
                         "Cliente."),
                       3, 1, TemaAvisosRed);
}
