#pragma once
// The help topics: each number names one page of the help (":/ayuda/NNNN.html"), opened by the
// help button of a message or a window. Fixed, so nothing writes them; every layer that opens
// the help at a topic names it here.
#include "base/Tipos.h"

inline constexpr Entero TemaInicio = 1020;
inline constexpr Entero TemaResolucion = 1040;
inline constexpr Entero TemaJugadores = 2121;
inline constexpr Entero TemaNumeroJugadores = 2123;
inline constexpr Entero TemaControlAsiento = 2124;
inline constexpr Entero TemaDireccionRemota = 2127;
inline constexpr Entero TemaSentidoJuego = 2128;
inline constexpr Entero TemaPartidaCompleja = 2132;
inline constexpr Entero TemaJuegoRed = 2133;
inline constexpr Entero TemaModoRed = 2134;
inline constexpr Entero TemaNormas = 2141;
inline constexpr Entero TemaParejas = 2142;
inline constexpr Entero TemaNumeroDados = 2143;
inline constexpr Entero TemaFichasJugador = 2144;
inline constexpr Entero TemaEstadisticas = 2161;
inline constexpr Entero TemaHistorial = 2181;
inline constexpr Entero TemaMensajesRed = 2197;
inline constexpr Entero TemaSalirGrabadora = 2300;
inline constexpr Entero TemaPartidasGuardadas = 2500;
inline constexpr Entero TemaGrabadora = 3030;
inline constexpr Entero TemaComienzo = 4040;  // also the third six or double
inline constexpr Entero TemaAvisosRed = 5100;

struct TemaAyuda {
    Entero numero;
    const char* uso;
};
// Every topic, with what it is about (for the help pages and their tests).
inline constexpr TemaAyuda TemasAyuda[] = {
    {TemaInicio, "mensaje de inicio"},
    {TemaResolucion, "resolución de pantalla"},
    {TemaJugadores, "jugadores y ajustes"},
    {TemaNumeroJugadores, "número de jugadores, asiento del administrador y jugadores activos"},
    {TemaControlAsiento, "control de un asiento"},
    {TemaDireccionRemota, "dirección de un jugador remoto"},
    {TemaSentidoJuego, "sentido del juego"},
    {TemaPartidaCompleja, "partida compleja"},
    {TemaJuegoRed, "juego en red"},
    {TemaModoRed, "modo de red"},
    {TemaNormas, "normas de juego"},
    {TemaParejas, "juego por parejas"},
    {TemaNumeroDados, "número de dados"},
    {TemaFichasJugador, "fichas por jugador"},
    {TemaEstadisticas, "estadísticas"},
    {TemaHistorial, "histórico de partidas"},
    {TemaMensajesRed, "mensajes en red"},
    {TemaSalirGrabadora, "salida con la grabadora encendida"},
    {TemaPartidasGuardadas, "partidas guardadas"},
    {TemaGrabadora, "grabadora encendida"},
    {TemaComienzo, "comienzo de la partida y tercer seis o doble"},
    {TemaAvisosRed, "avisos y preguntas del juego en red"},
};
