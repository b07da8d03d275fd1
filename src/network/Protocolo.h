#pragma once
// The network messages: a 7-character tag ("ZUA43" and a two-digit code) followed by a
// payload of fixed length per code, with no separator and no length field. Plain C++, so
// the framing and the checks are tested without sockets or an event loop.
//
// Every message from a peer is outside input: it is cut only at the lengths of the
// receiver's table and checked (digits where numbers go, values in range, the right
// sender) before it is queued or applied; anything else is dropped and reported.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tipos.h"
#include "engine/CargasRed.h"
#include "engine/RegistroEstado.h"
#include "network/ChatRed.h"

inline constexpr std::string_view EtiquetaRed = "ZUA43";
// Tag and code.
inline constexpr std::size_t LongitudCabeceraRed = 7;

inline constexpr int CodigoTirada = 1;          // the dice of a throw
inline constexpr int CodigoInicio = 2;          // 1 new game, 2 continue the unfinished one
inline constexpr int CodigoAsiento = 3;         // the client's seat, 0 refused
inline constexpr int CodigoIdPartida = 4;       // the client's unfinished-game id
inline constexpr int CodigoJugada = 6;          // one move
inline constexpr int CodigoNuevaPartida = 8;    // a new game starts
inline constexpr int CodigoConfiguracion = 11;  // the administrator's state record
inline constexpr int CodigoChat = 20;           // a chat record

inline constexpr std::size_t LongitudRegistroEstadoRed = LargoRegistroEstado;
inline constexpr std::size_t LongitudIdPartida = 8;
// 02's option and 03's seat: one digit each.
inline constexpr std::size_t LongitudCargaDigito = 1;

// Total length of a message of `codigo` as a receiver of role `modoRed` (1 administrator,
// 2 client) expects it; 0 for a code outside that receiver's table.
std::size_t LongitudMensaje(Entero modoRed, int codigo);

// ---- Building -----------------------------------------------------------------------------
// Each returns the whole message, or "" when a value does not fit its field (a message is
// never sent with a field wider than its place). Texts are cut or blank-filled to width.
std::string MensajeTirada(Entero dado1, Entero dado2);
std::string MensajeInicio(Entero opcion);
std::string MensajeAsiento(Entero asiento);
std::string MensajeIdPartida(std::string_view id);
std::string MensajeJugada(Entero numJugada, Entero dado1, Entero dado2, Entero pasos, Entero tipo,
                          Entero ficha, Entero indiceValor, Entero origen, Entero destino);
std::string MensajeNuevaPartida();
std::string MensajeConfiguracion(std::string_view registro);
std::string MensajeChat(std::string_view registro);

// The payloads of 01 and 06 are written and read through the engine's one table of their
// fields (engine/CargasRed.h), which the turn loop reads with too.

// ---- Framing --------------------------------------------------------------------------------
// The received text of one socket that is not yet a whole message. Holds at most the start
// of one message (fewer characters than its length), kept until the rest arrives.
class BufferRed {
  public:
    // Adds the text of one data event and returns the whole messages it completes, in
    // order. Leading blanks are skipped; text that does not begin with the tag, or a code
    // outside the receiver's table, drops the rest of what was received.
    std::vector<std::string> Corta(std::string_view recibido, Entero modoRed);
    const std::string& Pendiente() const { return pendiente_; }
    void Vacia() { pendiente_.clear(); }

  private:
    std::string pendiente_;
};

// What a data event leaves to be done once its slot has returned: anything that can open a
// window or start a game.
struct RecepcionRed {
    // A client received 08: the new game starts after everything received was taken.
    bool nuevaPartida = false;
    // Chat records received, in order (the administrator relays them, both show them).
    std::vector<std::string> chats;
    // The sender's items reached LimiteColaRedPorOrigen: the rest of the event was dropped
    // and the sender must be cut off.
    bool colaLlena = false;
};

// One data event of a socket: cuts the text with the socket's buffer and acts on every
// whole message as a receiver of role `modoRed` (1 administrator, 2 client): throws, moves
// and the connection answers are checked and queued in ColaRed with `origen` (the seat the
// socket carries on the administrator, OrigenAdministrador on a client); 04 is counted, 11
// applied and 08 empties the queue at once; the rest is returned. Stops at the first item
// that finds the sender's share of the queue full.
RecepcionRed RecibeDatos(BufferRed& buffer, std::string_view recibido, Entero modoRed,
                         Entero origen);
