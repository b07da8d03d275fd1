#pragma once
// Network chat: the 214-character chat record and the chat list every machine keeps for the
// whole run. Plain C++; the window that shows and sends them is windows/MensaRed.
//
// A record is Windows-1252 text built from blanks with each field written over its place:
// the sender (the sending machine's own player, 9), the time of sending "hh:mm" (5) and the
// text typed (200). A field longer than its place is cut, never dropped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t AnchoRemitenteChat = 9;
inline constexpr std::size_t AnchoHoraChat = 5;
inline constexpr std::size_t AnchoTextoChat = 200;
inline constexpr std::size_t LongitudRegistroChat =
    AnchoRemitenteChat + AnchoHoraChat + AnchoTextoChat;
// Slots the list grows by when a record fills its last one.
inline constexpr std::size_t CrecimientoMensajesRed = 50;

// The chat list: slot 0 is never used; a slot is free when it holds nothing but blanks, and
// the records fill the slots from 1 on in the order they were stored. Bounds 0 to 50 at
// start-up; grows by 50 when a record is stored in the last slot. Written by
// AnadeMensajeRed only; read by the chat window. Never cleared (neither a new game nor
// leaving network play empties it).
extern std::vector<std::string> MensajesRed;

// The record of `texto` sent by `remitente` at `hora` ("hh:mm"); each field cut to its place.
std::string RegistroChat(std::string_view remitente, std::string_view hora, std::string_view texto);
// "hh:mm" of a time of day given in seconds since midnight.
std::string HoraChat(double segundosDesdeMedianoche);
// The record this machine sends now: its own player's name (NombreJugador(4)), the present
// time of day from the services' clock, and `texto` (Windows-1252).
std::string RegistroChatPropio(std::string_view texto);

bool HuecoLibreChat(std::string_view registro);
// Stores `registro` in the first free slot from 1 on, growing the list by 50 when that is the
// last slot; returns the slot. The showing is the window's (AnadeMensajeRed).
std::size_t GuardaMensajeRed(const std::string& registro);
// The slots in use: 1 to this number (0 when none).
std::size_t MensajesRedGuardados();

// How the window lists one record: "<<< Mensaje de " sender " a las " time " horas. >>>", a
// line break, the text, two line breaks (fields without their surrounding blanks, line
// breaks "\r\n").
std::string TextoMensajeRed(std::string_view registro);
// The list as the window shows it: the records of slots 1 on, in order.
std::string TextoMensajesRed();
