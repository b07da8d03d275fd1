#include "platform/Recursos.h"

#include <QtCore/qglobal.h>

// Outside any namespace: the macro declares the resource's init function at file scope.
static void RegistraRecursos() { Q_INIT_RESOURCE(zuden); }

void IniciaRecursos() {
    static const bool registrados = (RegistraRecursos(), true);
    (void)registrados;
}
