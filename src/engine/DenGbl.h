#pragma once
// Every shared datum of the engine, for the layers that read many of them. Each header below
// owns one concern; add the include line of a new engine data header here.
#include "engine/Demora.h"
#include "engine/Ejecucion.h"
#include "engine/EstadoRed.h"
#include "engine/Interfaz.h"
#include "engine/Invariantes.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Tipos.h"
#include "engine/Valores.h"
