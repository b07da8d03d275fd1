/*
 * Defines the table-mode variables with their values at program start.
 */
#include "engine/ModosMesa.h"

Entero GrabadoraEncendida = Falso;
Entero ArrastrandoFicha = Falso;
Entero MovimientoManual = Falso;
Entero SinRecorrido = Falso;
float UltimoRatonX = 999.0f;
