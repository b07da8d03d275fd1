#include "engine/Tipos.h"
