#pragma once
// Network-play state that the engine, the windows and the network layer share.
// Owner: network play (src/network). Plain C++: the engine reads these without Qt.
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "base/Tipos.h"

// ---------------------------------------------------------------------------------------
// Role and seat
// ---------------------------------------------------------------------------------------

// Network play is on. Written by the players-and-settings window and by leaving network
// play; read by every layer. Not in the state record: a load never switches it. Falso at
// start-up.
extern Entero JugarEnRed;
// Role of this machine: 1 administrator, 2 client. Written by the players-and-settings
// window and by every decode of the state record; read by every layer. 2 at start-up.
extern Entero ModoRed;
inline constexpr Entero AdministradorRed = 1, ClienteRed = 2;
// Client: its seat in the administrator's numbering, 1..3 (0 while refused or unknown).
// Written by the client's connection phase (message 03) and by decodes of the state
// record; read by the translations and the state record. 0 at start-up.
extern Entero GiroRed;

// Port the administrator listens on and the client connects to.
inline constexpr int PuertoRed = 13531;

// ---------------------------------------------------------------------------------------
// Receive queue
// ---------------------------------------------------------------------------------------

// Where a queued message came from: on the administrator, the seat (socket Tag, 1..3) of
// the client socket it arrived on; on a client everything comes from the administrator.
inline constexpr Entero OrigenAdministrador = 0;

// One message that waits for a consumer: its code and payload without the tag ("01" + 4,
// "02" + 1, "03" + 1, "06" + 18 characters) and its origin.
struct ElementoColaRed {
    std::string texto;
    Entero origen = OrigenAdministrador;
};

// Most items of one origin that may wait in the queue. A game's waits take each peer's
// messages almost as they come (a peer is at most a round of turns ahead), so a peer past
// this bound is flooding and is cut off instead of growing the queue without end.
inline constexpr std::size_t LimiteColaRedPorOrigen = 4096;

// The queue through which throws, moves and the connection answers reach the loops that
// wait for them. Items are taken only from the head and only by a loop waiting for their
// code.
class ColaMensajesRed {
  public:
    bool EstaVacia() const { return elementos_.empty(); }
    std::size_t Elementos() const { return elementos_.size(); }
    // Code of the head item ("" when the queue is empty).
    std::string CodigoCabeza() const;
    // The items one after the other, as one text ("0106050600126511...").
    std::string Texto() const;

    // False, and nothing added, when `origen` already has LimiteColaRedPorOrigen items.
    bool Anade(std::string texto, Entero origen = OrigenAdministrador);
    void Vacia();
    // Items waiting from `origen`.
    std::size_t DeOrigen(Entero origen) const;
    // Drops every item of `origen` (a peer that was cut off), keeping the others in order.
    void QuitaDe(Entero origen);
    // Drops every item, each reported with `motivo` after its code.
    void DescartaTodo(std::string_view motivo);

    // Takes the head item when its code is `codigo`: returns true with its payload (the
    // characters after the code) and removes it. Any other head item stays.
    bool Toma(std::string_view codigo, std::string& carga);
    // As Toma, for a wait on one peer (the turn loop, the start draw): every head item this
    // wait can never take is dropped and reported until the head is the awaited one or the
    // queue is empty. That is an item from another origin, and one of the awaited origin
    // with another code: each peer's messages are taken in the order it sends them, so an
    // item out of that order (a second throw while its move is awaited) would otherwise
    // hold the wait for ever.
    bool TomaDe(std::string_view codigo, Entero origen, std::string& carga);

  private:
    void QuitaCabeza();

    std::deque<ElementoColaRed> elementos_;
    std::map<Entero, std::size_t> porOrigen_;
};

// Written by the sockets' data events (and by the client's close handler, which queues a
// refusal "030"); read and emptied from the head by the connection phase, the start draw
// and the turn loop. Emptied at the start of every connection phase and by message 08 on a
// client; otherwise it lives for the whole run.
extern ColaMensajesRed ColaRed;

// The origin a throw or move of seat `turno` must come from: its own socket on the
// administrator, the administrator's socket on a client.
Entero OrigenRemoto(Entero turno);

// A peer's message that was dropped instead of applied: told to the network layer
// (Red->DescartaMensajeRed) and counted.
void InformaDescarteRed(std::string_view motivo);
// Dropped messages since start-up (or since the last reset by a test).
extern long MensajesDescartados;

// ---------------------------------------------------------------------------------------
// Connection phase
// ---------------------------------------------------------------------------------------
// Written by the connection phase, the connection-request check, the data events (04
// answers) and the close handlers; read by the button bar and the players-and-settings
// window. All reset by the start of each connection phase (ReiniciaConexionRed).

// The phase waits: on the administrator for connections, on a client for message 02.
extern Entero EsperandoConexiones;
// The connection phase is running (from its start until it returns); 04 answers count
// only then.
extern Entero FaseConexionRed;
// Client: the administrator accepted it (message 03 with a seat).
extern Entero ConexionAceptada;
// Administrator: the remote player of seat 1..3 is connected (element 0 unused).
extern Entero Conectado[4];
// Administrator: seats with Conectado set.
extern Entero NumConectados;
// Administrator: active Remoto seats expected.
extern Entero NumJugadoresRed;
// Administrator: 04 answers received in this phase, at most one per seat.
extern Entero RespuestasRed;
// Administrator: seat 1..3 has sent its 04 answer in this phase (element 0 unused).
extern Entero RespondioRed[4];
// This machine's unfinished network game id (8 characters): "99999999" on the
// administrator and "00000000" on a client when there is none.
extern std::string IdPartidaRed;
// Administrator: it has an unfinished network game and every client answered its id.
extern Entero MismaPartidaRed;
// Administrator: set only while the players-and-settings window closes the sockets of seats
// that stopped being remote, so that their close handler asks nothing. Falso at start-up.
extern Entero DesconectarRemoto;

// Clears what a new phase counts: no seat connected or answered, no common game, not
// accepted. EsperandoConexiones and FaseConexionRed are left to the phase itself.
void ReiniciaConexionRed();
