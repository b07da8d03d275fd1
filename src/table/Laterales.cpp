/*
 * Holds the shared openers, each an empty std::function at start-up.
 */
#include "table/Laterales.h"

EntradasLaterales Laterales;
