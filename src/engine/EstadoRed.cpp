#include "engine/EstadoRed.h"

#include <string>

#include "engine/Interfaz.h"

Entero JugarEnRed = Falso;
Entero ModoRed = 2;
Entero GiroRed = 0;

ColaMensajesRed ColaRed;
long MensajesDescartados = 0;

Entero EsperandoConexiones = Falso;
Entero FaseConexionRed = Falso;
Entero ConexionAceptada = Falso;
Entero Conectado[4] = {Falso, Falso, Falso, Falso};
Entero NumConectados = 0;
Entero NumJugadoresRed = 0;
Entero RespuestasRed = 0;
Entero RespondioRed[4] = {Falso, Falso, Falso, Falso};
std::string IdPartidaRed = "00000000";
Entero MismaPartidaRed = Falso;
Entero DesconectarRemoto = Falso;

std::string ColaMensajesRed::CodigoCabeza() const {
    if (elementos_.empty()) return {};
    return elementos_.front().texto.substr(0, 2);
}

std::string ColaMensajesRed::Texto() const {
    std::string todo;
    for (const auto& e : elementos_) todo += e.texto;
    return todo;
}

void ColaMensajesRed::Anade(std::string texto, Entero origen) {
    elementos_.push_back({std::move(texto), origen});
}

bool ColaMensajesRed::Toma(std::string_view codigo, std::string& carga) {
    if (elementos_.empty() || CodigoCabeza() != codigo) return false;
    carga = elementos_.front().texto.substr(2);
    elementos_.pop_front();
    return true;
}

bool ColaMensajesRed::TomaDe(std::string_view codigo, Entero origen, std::string& carga) {
    if (elementos_.empty()) return false;
    // Whatever its code, an item from another origin can never be taken by this wait, and
    // left at the head it would hold the wait forever.
    if (elementos_.front().origen != origen) {
        InformaDescarteRed("mensaje " + CodigoCabeza() + " de un asiento que no juega ahora");
        elementos_.pop_front();
        return false;
    }
    return Toma(codigo, carga);
}

Entero OrigenRemoto(Entero turno) { return ModoRed == 1 ? turno : OrigenAdministrador; }

void InformaDescarteRed(std::string_view motivo) {
    ++MensajesDescartados;
    Red->DescartaMensajeRed(std::string(motivo));
}

void ReiniciaConexionRed() {
    for (int s = 0; s < 4; ++s) {
        Conectado[s] = Falso;
        RespondioRed[s] = Falso;
    }
    NumConectados = 0;
    RespuestasRed = 0;
    MismaPartidaRed = Falso;
    ConexionAceptada = Falso;
}
