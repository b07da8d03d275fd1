// The program's entry: everything from start-up on is the table's (table/Inicio).
#include "table/Inicio.h"

int main(int argc, char** argv) { return Main(argc, argv); }
