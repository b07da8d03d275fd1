/*
 * Holds the one simulation flag, which starts out as false.
 */
#include "engine/Simulacion.h"

Entero Simulando = Falso;
