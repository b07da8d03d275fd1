#pragma once
// A results-history record of a made-up game, for the history tests.
#include "base/Texto.h"
#include "engine/Historial.h"

// Played on day `dia` of January 2005 at 7:40; the last name is longer than its place.
inline RegistroHistorial PartidaDeHistorial(Entero dia, Entero puntos, bool parejas) {
    RegistroHistorial r;
    r.Anio = 2005;
    r.Mes = 1;
    r.Dia = dia;
    r.Hora = 7;
    r.Minuto = 40;
    r.Nombre[0] = "Alira";
    r.Nombre[1] = "Tobal";
    r.Nombre[2] = parejas ? "Nelia" : "";
    r.Nombre[3] = W("Maximiliánez");  // longer than its place
    r.Puntos = puntos;
    r.Parejas = parejas;
    return r;
}
