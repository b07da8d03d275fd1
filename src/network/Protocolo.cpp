/*
 * Builds outgoing messages as tag, two-digit code and fixed-width payload, and turns the received
 * byte stream back into checked work. RecibeDatos passes the socket's text to BufferRed::Corta,
 * which cuts it at the lengths given by LongitudMensaje and keeps an unfinished tail for the next
 * call. ActuaSobre then queues, counts or applies each message, or leaves it in RecepcionRed for
 * the caller. The queue, the state record and the connection-phase flags are globals shared with
 * the engine. A payload width must agree between its builder and LongitudMensaje, as no message
 * carries its own length.
 */
#include "network/Protocolo.h"

#include <algorithm>

#include "base/Texto.h"
#include "engine/EstadoRed.h"
#include "engine/RegistroEstado.h"
#include "network/Traduccion.h"

namespace {

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Appends `valor` with leading zeros to `ancho` digits; false when it does not fit.
bool AnadeNumero(std::string& destino, int valor, std::size_t ancho) {
    // A minus sign would take up a digit's place, so negatives are refused before the text is
    // made.
    if (valor < 0) return false;
    std::string digitos = std::to_string(valor);
    if (digitos.size() > ancho) return false;
    // A value of 7 in a field of 2 gets one zero and becomes "07". Both refusals come before this
    // line, so on false the destination is unchanged.
    destino.append(ancho - digitos.size(), '0');
    destino += digitos;
    return true;
}

// Unlike AnadeNumero this cannot fail: a long text loses its end and a short one gains blanks, so
// the field is exactly as wide as the receiver counts on.
void AnadeTexto(std::string& destino, std::string_view texto, std::size_t ancho) {
    std::string campo(texto.substr(0, ancho));
    campo.resize(ancho, ' ');
    destino += campo;
}

std::string Cabecera(int codigo) {
    std::string m(EtiquetaRed);
    AnadeNumero(m, codigo, 2);
    return m;
}

// One digit in [minimo, maximo] at position `pos` of the payload.
bool DigitoEntre(std::string_view carga, std::size_t pos, int minimo, int maximo) {
    if (pos >= carga.size() || !EsDigito(carga[pos])) return false;
    int v = carga[pos] - '0';
    return v >= minimo && v <= maximo;
}

// Compares only as many characters as both have, so a tag cut short, such as "ZU", passes and can
// wait for its rest.
bool EsPrefijoEtiqueta(std::string_view s) {
    std::size_t n = std::min(s.size(), EtiquetaRed.size());
    for (std::size_t i = 0; i < n; ++i)
        if (Mayuscula(s[i]) != EtiquetaRed[i]) return false;
    return true;
}

bool MismoIdPartida(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Mayusculas(a) == Mayusculas(b);
}

// Administrator: a client's answer with its unfinished-game id. Counted once per seat and
// only while the connection phase runs, so a repeated or late answer cannot make the
// phase believe that a client that never answered did.
void CuentaRespuesta(std::string_view id, Entero origen) {
    if (!FaseConexionRed) {
        InformaDescarteRed("04 fuera de la fase de conexion");
        return;
    }
    // The range test must stay ahead of the lookup, since origen also takes values that are no
    // seat, such as the -1 of a socket without one.
    if (origen < 1 || origen > 3 || RespondioRed[origen]) {
        InformaDescarteRed("04 repetido o de un socket sin asiento");
        return;
    }
    RespondioRed[origen] = Verdadero;
    // One differing id settles the matter for all seats: later matching answers never set the flag
    // back. A mismatch still counts as an answer below, so the tally goes on.
    if (!MismoIdPartida(id, IdPartidaRed)) MismaPartidaRed = Falso;
    ++RespuestasRed;
}

// Queues a checked item; `valido` false drops it with `motivo`. A full queue for that origin
// is left to the caller, who cuts the peer off.
void Encola(const std::string& item, Entero origen, bool valido, const char* motivo,
            RecepcionRed& resultado) {
    if (!valido)
        InformaDescarteRed(motivo);
    else if (!ColaRed.Anade(item, origen)) {
        InformaDescarteRed("cola de recepcion llena para este origen");
        // The item that found no room is lost. This flag makes RecibeDatos stop before the next
        // message.
        resultado.colaLlena = true;
    }
}

void ActuaSobre(const std::string& mensaje, Entero modoRed, Entero origen,
                RecepcionRed& resultado) {
    // Corta hands over whole messages only, so the two code digits after the five tag characters
    // are there to read.
    int codigo = ValorDigitos(std::string_view(mensaje).substr(5, 2));
    std::string_view carga = std::string_view(mensaje).substr(LongitudCabeceraRed);
    // The queued item keeps its code in front of the payload, which tells its reader a throw from
    // a move.
    std::string item = mensaje.substr(5);
    switch (codigo) {
        case CodigoTirada: {
            // The dice read here are thrown away; only the verdict matters, and the queue gets the
            // original text.
            Entero d1, d2;
            Encola(item, origen, LeeTiradaRed(carga, d1, d2), "01 con dados fuera de rango",
                   resultado);
            break;
        }
        case CodigoJugada: {
            JugadaRed j;
            Encola(item, origen, LeeJugadaRed(carga, j), "06 con campos fuera de rango", resultado);
            break;
        }
        case CodigoInicio:
            Encola(item, origen, DigitoEntre(carga, 0, 1, 2), "02 con opcion fuera de rango",
                   resultado);
            break;
        case CodigoAsiento:
            Encola(item, origen, DigitoEntre(carga, 0, 0, 3), "03 con asiento fuera de rango",
                   resultado);
            break;
        case CodigoIdPartida:
            CuentaRespuesta(carga, origen);
            break;
        case CodigoNuevaPartida:
            // A new game that comes before the answer that ends a client's connection phase
            // (the queue is emptied of that answer here) ends the phase's wait in its place.
            if (FaseConexionRed && modoRed == ClienteRed) EsperandoConexiones = Falso;
            ColaRed.Vacia();
            RegistroEstado.clear();
            resultado.nuevaPartida = true;
            break;
        case CodigoConfiguracion:
            // SacaConfiguracionRed takes its input from this global, so the payload is placed
            // there first and cleared afterwards, accepted or not.
            RegistroEstado = std::string(carga);
            if (!SacaConfiguracionRed()) InformaDescarteRed("11 que no pasa las comprobaciones");
            RegistroEstado.clear();
            break;
        case CodigoChat:
            resultado.chats.emplace_back(carga);
            break;
        default:
            break;
    }
}

}  // namespace

// The role decides which codes exist: 04 measures 7 + 8 = 15 characters for the administrator and
// 0 for a client, while 02 measures 8 for a client and 0 for the administrator.
std::size_t LongitudMensaje(Entero modoRed, int codigo) {
    switch (codigo) {
        case CodigoTirada:
            return LongitudCabeceraRed + LargoCargaTirada;
        case CodigoJugada:
            return LongitudCabeceraRed + LargoCargaJugada;
        case CodigoChat:
            return LongitudCabeceraRed + LongitudRegistroChat;
        case CodigoIdPartida:
            return modoRed == AdministradorRed ? LongitudCabeceraRed + LongitudIdPartida : 0;
        case CodigoInicio:
        case CodigoAsiento:
            return modoRed == ClienteRed ? LongitudCabeceraRed + LongitudCargaDigito : 0;
        case CodigoNuevaPartida:
            return modoRed == ClienteRed ? LongitudCabeceraRed : 0;
        case CodigoConfiguracion:
            return modoRed == ClienteRed ? LongitudCabeceraRed + LongitudRegistroEstadoRed : 0;
        default:
            return 0;
    }
}

std::string MensajeTirada(Entero dado1, Entero dado2) {
    // An empty payload must not go out as a bare header: the receiver would take the start of the
    // next message for the missing dice.
    const std::string carga = FormaTiradaRed(dado1, dado2);
    return carga.empty() ? std::string() : Cabecera(CodigoTirada) + carga;
}

std::string MensajeInicio(Entero opcion) {
    std::string m = Cabecera(CodigoInicio);
    // Only the width is checked here: 10 gives an empty message, but 7 is built and then refused
    // by the receiver's range check.
    return AnadeNumero(m, opcion, LongitudCargaDigito) ? m : std::string();
}

std::string MensajeAsiento(Entero asiento) {
    std::string m = Cabecera(CodigoAsiento);
    return AnadeNumero(m, asiento, LongitudCargaDigito) ? m : std::string();
}

std::string MensajeIdPartida(std::string_view id) {
    std::string m = Cabecera(CodigoIdPartida);
    AnadeTexto(m, id, LongitudIdPartida);
    return m;
}

std::string MensajeJugada(Entero numJugada, Entero dado1, Entero dado2, Entero pasos, Entero tipo,
                          Entero ficha, Entero indiceValor, Entero origen, Entero destino) {
    const std::string carga =
        FormaJugadaRed({numJugada, dado1, dado2, pasos, tipo, ficha, indiceValor, origen, destino});
    return carga.empty() ? std::string() : Cabecera(CodigoJugada) + carga;
}

std::string MensajeNuevaPartida() { return Cabecera(CodigoNuevaPartida); }

std::string MensajeConfiguracion(std::string_view registro) {
    std::string m = Cabecera(CodigoConfiguracion);
    AnadeTexto(m, registro, LongitudRegistroEstadoRed);
    return m;
}

std::string MensajeChat(std::string_view registro) {
    std::string m = Cabecera(CodigoChat);
    AnadeTexto(m, registro, LongitudRegistroChat);
    return m;
}

std::vector<std::string> BufferRed::Corta(std::string_view recibido, Entero modoRed) {
    std::string texto = pendiente_;
    texto.append(recibido);
    // Cleared up front so that each early return below forgets the rest, except the two that store
    // a tail again.
    pendiente_.clear();
    // Blanks are skipped once, at the very front. A kept tail starts with the tag, so blanks
    // arriving after it stay part of its message.
    std::size_t inicio = texto.find_first_not_of(' ');
    std::string_view resto =
        inicio == std::string::npos ? std::string_view() : std::string_view(texto).substr(inicio);
    std::vector<std::string> mensajes;
    while (!resto.empty()) {
        if (!EsPrefijoEtiqueta(resto)) {
            InformaDescarteRed("texto recibido sin la etiqueta");
            return mensajes;
        }
        if (resto.size() < LongitudCabeceraRed) {
            // Only a digit may follow the tag; a cut code is kept when it still can be one.
            if (resto.size() > EtiquetaRed.size() && !EsDigito(resto[EtiquetaRed.size()])) {
                InformaDescarteRed("codigo de mensaje que no es un numero");
                return mensajes;
            }
            // For example "ZUA430" has six characters: the code may still become 01 or 06, so it
            // waits.
            pendiente_ = resto;
            return mensajes;
        }
        int codigo = ValorDigitos(resto.substr(EtiquetaRed.size(), 2));
        std::size_t longitud = codigo < 0 ? 0 : LongitudMensaje(modoRed, codigo);
        // Without a known length the start of the next message cannot be found, so the rest goes;
        // messages already cut are still returned.
        if (longitud == 0) {
            InformaDescarteRed("codigo de mensaje desconocido");
            return mensajes;
        }
        if (resto.size() < longitud) {
            pendiente_ = resto;
            return mensajes;
        }
        // If an administrator holds 20 characters starting with a 04, the first 15 leave as a
        // message and the other 5 go round the loop again.
        mensajes.emplace_back(resto.substr(0, longitud));
        resto.remove_prefix(longitud);
    }
    return mensajes;
}

RecepcionRed RecibeDatos(BufferRed& buffer, std::string_view recibido, Entero modoRed,
                         Entero origen) {
    RecepcionRed resultado;
    for (const std::string& mensaje : buffer.Corta(recibido, modoRed)) {
        ActuaSobre(mensaje, modoRed, origen, resultado);
        // Nothing more of a peer that is being cut off is acted on.
        if (resultado.colaLlena) break;
    }
    return resultado;
}
