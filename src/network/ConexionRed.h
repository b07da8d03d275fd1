#pragma once
// The connection phase of network play (who is connected, the unfinished-game answers, the
// start of a new network game or the restore of the unfinished one), leaving network play,
// and what a lost connection or a socket error does on either side.
//
// Every handler that can open a window or start a game runs after the socket's own slot has
// returned: the sockets' close and error events reach these handlers posted, and a refused
// connection request posts its message.
#include <string>

#include "base/Tipos.h"

class RedReal;

// Port the administrator listens on and the client connects to, and the address it listens
// on ("" every IPv4 interface). Tests set ZUDEN_PUERTO_RED and ZUDEN_ESCUCHA_RED so that
// several runs share one machine; anything that is not a port or an IPv4 address is ignored.
int PuertoRedPrograma();
std::string DireccionEscuchaPrograma();

// Ties the sockets' connection-request, close and error events of `red` to the handlers
// below, and its client's new game on message 08 to EmpiezaPartida. The handlers act on
// this network from then on.
void ConectaRedPrograma(RedReal& red);

// Runs the whole phase for the role in ModoRed and returns when it is over (a restored game
// is played to its end inside it). True when a new network game is to be started by the
// caller (the administrator with its new-game road, a client on the administrator's 08).
// A game in progress ends when the phase begins: the table is cleared for the wait.
bool IniciaRed();
// Leaves network play: every socket closed, the client elements removed, JugarEnRed off.
void CierraRed();
// The wait panel of the present role.
void MuestraConexion();

// Administrator: a client asks to connect on the listening element.
void WSServidor_ConnectionRequest(int indice, long requestID);
// Administrator: the connection of element `indice` (1 to 3) has ended; also run for a seat
// the players-and-settings window stops playing remotely (DesconectarRemoto set, no question).
void WSServidor_Close(int indice);
// Client: its connection to the administrator has ended.
void WSCliente_Close();
void WSServidor_Error(int indice, int numero, const std::string& descripcion);
void WSCliente_Error(int numero, const std::string& descripcion);

// The id of the unfinished network game held by a state record: CodigoPartida followed by
// NumJugadas; `vacio` when the record is too short to hold one.
std::string IdPartidaDeRegistro(const std::string& registro, const std::string& vacio);
// The administrator's wait panel text: one line per active remote seat.
std::string TextoConexionAdministrador();
