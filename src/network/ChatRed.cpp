#include "network/ChatRed.h"

#include <cmath>
#include <cstdio>

#include "engine/Interfaz.h"
#include "engine/Tablero.h"

std::vector<std::string> MensajesRed(CrecimientoMensajesRed + 1);

namespace {

std::string_view SinBlancos(std::string_view s) {
    const std::size_t inicio = s.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    return s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
}

// A field of the record; a record cut short (never one of ours) gives what it has.
std::string_view Campo(std::string_view registro, std::size_t desde, std::size_t ancho) {
    if (desde >= registro.size()) return {};
    return SinBlancos(registro.substr(desde, ancho));
}

// Where the search for a free slot starts: the records fill the slots from 1 on, so every
// slot before it is in use and a flood of records costs no rescan of the whole list.
std::size_t primeroPorMirar = 1;

}  // namespace

std::string RegistroChat(std::string_view remitente, std::string_view hora,
                         std::string_view texto) {
    std::string r(LongitudRegistroChat, ' ');
    r.replace(0, std::min(remitente.size(), AnchoRemitenteChat),
              remitente.substr(0, AnchoRemitenteChat));
    r.replace(AnchoRemitenteChat, std::min(hora.size(), AnchoHoraChat),
              hora.substr(0, AnchoHoraChat));
    r.replace(AnchoRemitenteChat + AnchoHoraChat, std::min(texto.size(), AnchoTextoChat),
              texto.substr(0, AnchoTextoChat));
    return r;
}

std::string HoraChat(double segundosDesdeMedianoche) {
    const long s = std::lround(std::floor(segundosDesdeMedianoche));
    char texto[8];
    std::snprintf(texto, sizeof texto, "%02ld:%02ld", (s / 3600) % 24, (s % 3600) / 60);
    return texto;
}

std::string RegistroChatPropio(std::string_view texto) {
    return RegistroChat(NombreJugador[4], HoraChat(Servicios->SegundosDesdeMedianoche()), texto);
}

bool HuecoLibreChat(std::string_view registro) { return SinBlancos(registro).empty(); }

std::size_t MensajesRedGuardados() {
    if (primeroPorMirar < 1 || primeroPorMirar > MensajesRed.size()) primeroPorMirar = 1;
    // Slots before the hint may have been emptied by a test that reset the list.
    while (primeroPorMirar > 1 && HuecoLibreChat(MensajesRed[primeroPorMirar - 1]))
        --primeroPorMirar;
    while (primeroPorMirar < MensajesRed.size() && !HuecoLibreChat(MensajesRed[primeroPorMirar]))
        ++primeroPorMirar;
    return primeroPorMirar - 1;
}

std::size_t GuardaMensajeRed(const std::string& registro) {
    if (MensajesRed.empty()) MensajesRed.resize(CrecimientoMensajesRed + 1);
    const std::size_t hueco = MensajesRedGuardados() + 1;
    if (hueco >= MensajesRed.size()) MensajesRed.resize(hueco + 1);
    MensajesRed[hueco] = registro;
    if (hueco == MensajesRed.size() - 1)
        MensajesRed.resize(MensajesRed.size() + CrecimientoMensajesRed);
    return hueco;
}

std::string TextoMensajeRed(std::string_view registro) {
    std::string t = "<<< Mensaje de ";
    t += Campo(registro, 0, AnchoRemitenteChat);
    t += " a las ";
    t += Campo(registro, AnchoRemitenteChat, AnchoHoraChat);
    t += " horas. >>>\r\n";
    t += Campo(registro, AnchoRemitenteChat + AnchoHoraChat, AnchoTextoChat);
    t += "\r\n\r\n";
    return t;
}

std::string TextoMensajesRed() {
    std::string todo;
    const std::size_t guardados = MensajesRedGuardados();
    for (std::size_t i = 1; i <= guardados; ++i) todo += TextoMensajeRed(MensajesRed[i]);
    return todo;
}
