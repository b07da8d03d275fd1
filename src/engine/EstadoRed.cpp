/*
 * Holds the shared network-play state and the queue where peers' messages wait for the loops that
 * consume them. Anade appends at the tail under a limit per origin, and Toma and TomaDe take from
 * the head. A count per origin is kept beside the items, so whatever adds or removes an item must
 * change both. Messages a wait gives up on go through InformaDescarteRed, while Vacia and QuitaDe
 * drop theirs unreported.
 */
#include "engine/EstadoRed.h"

#include <string>

#include "engine/Ajustes.h"
#include "engine/Interfaz.h"

Entero JugarEnRed = AjustesPorDefecto.JugarEnRed;
Entero ModoRed = AjustesPorDefecto.ModoRed;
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

bool ColaMensajesRed::Anade(std::string texto, Entero origen) {
    // A new origin gets a count of 0 here; the limit is above 0, so it is raised at once and no
    // zero entry stays.
    std::size_t& cuenta = porOrigen_[origen];
    if (cuenta >= LimiteColaRedPorOrigen) return false;
    ++cuenta;
    elementos_.push_back({std::move(texto), origen});
    return true;
}

void ColaMensajesRed::Vacia() {
    elementos_.clear();
    porOrigen_.clear();
}

std::size_t ColaMensajesRed::DeOrigen(Entero origen) const {
    auto cuenta = porOrigen_.find(origen);
    return cuenta == porOrigen_.end() ? 0 : cuenta->second;
}

void ColaMensajesRed::QuitaDe(Entero origen) {
    std::erase_if(elementos_, [origen](const ElementoColaRed& e) { return e.origen == origen; });
    porOrigen_.erase(origen);
}

void ColaMensajesRed::DescartaTodo(std::string_view motivo) {
    while (!elementos_.empty()) {
        InformaDescarteRed("mensaje " + CodigoCabeza() + " " + std::string(motivo));
        QuitaCabeza();
    }
}

void ColaMensajesRed::QuitaCabeza() {
    // The queue must not be empty. The count goes down before the pop because the origin is read
    // from the head.
    auto cuenta = porOrigen_.find(elementos_.front().origen);
    if (cuenta != porOrigen_.end() && --cuenta->second == 0) porOrigen_.erase(cuenta);
    elementos_.pop_front();
}

bool ColaMensajesRed::Toma(std::string_view codigo, std::string& carga) {
    if (elementos_.empty() || CodigoCabeza() != codigo) return false;
    // A matched two-character code means substr(2) cannot throw: "030" gives "0". On false,
    // `carga` keeps its old content.
    carga = elementos_.front().texto.substr(2);
    QuitaCabeza();
    return true;
}

bool ColaMensajesRed::TomaDe(std::string_view codigo, Entero origen, std::string& carga) {
    // Awaiting "02" from 2 with "01" from 1, "01" from 2 and "02" from 2 queued, it drops two and
    // takes the third.
    while (!elementos_.empty()) {
        if (elementos_.front().origen == origen && CodigoCabeza() == codigo)
            return Toma(codigo, carga);
        InformaDescarteRed(elementos_.front().origen == origen
                               ? "mensaje " + CodigoCabeza() + " fuera de orden; se esperaba " +
                                     std::string(codigo)
                               : "mensaje " + CodigoCabeza() + " de un asiento que no juega ahora");
        QuitaCabeza();
    }
    return false;
}

Entero OrigenRemoto(Entero turno) {
    return ModoRed == AdministradorRed ? turno : OrigenAdministrador;
}

void InformaDescarteRed(std::string_view motivo) {
    ++MensajesDescartados;
    Red->DescartaMensajeRed(std::string(motivo));
}

void ReiniciaConexionRed() {
    for (int s = 0; s < 4; ++s) {
        Conectado[s] = Falso;
        RespondioRed[s] = Falso;
    }
    // Cleared together with Conectado, so the total still matches the flags.
    NumConectados = 0;
    RespuestasRed = 0;
    MismaPartidaRed = Falso;
    ConexionAceptada = Falso;
}
