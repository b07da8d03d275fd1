/*
 * Gives each test a known starting state and records what the code under test asks of its
 * surroundings. SetUp points the engine's global hooks at spies held in the fixture and moves the
 * working folder to a temporary one; TearDown undoes both. Messages, the closing of the network
 * and the table's drawing go into the one log, registro, so a test can check their order across
 * those parts, while the details of messages, sounds, waits and cursors stay in separate lists.
 */
#include "PersonalFixture.h"

#include <stdlib.h>

#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/Tablero.h"
#include "table/Botonera.h"
#include "table/Laterales.h"

namespace personal {

bool ServiciosGuion::Mensaje(const std::string& titulo, const std::string& texto, Entero lineas,
                             Entero tipo, Entero tema) {
    mensajes.push_back({titulo, texto, lineas, tipo, tema});
    registro_.push_back("M:" + Utf8(titulo));
    // A type 1 message is a notice and uses up no scripted answer, so a list of answers holds
    // entries for questions only.
    if (tipo == 1 || respuestas.empty()) return true;
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
}

void ServiciosGuion::Sonido(Entero, Entero numero) { sonidos.push_back(numero); }

void ServiciosGuion::Espera(Entero milisegundos) {
    esperas.emplace_back(milisegundos, VelocidadJuego);
}

void RedEspia::CierraAsientoRemoto(Entero jugador) {
    // The flag is copied during the call because the exit has cleared it again by the time a test
    // can look.
    desconectandoAlCerrar.push_back(DesconectarRemoto);
    registro_.push_back("Cierra " + std::to_string(jugador));
}

void AjustesPersonal::SetUp() {
    // mkdtemp replaces the X's in place, so the template has to be a writable array.
    char plantilla[] = "/tmp/zuden-personal-XXXXXX";
    carpeta = mkdtemp(plantilla);
    carpetaAntes = Carpeta;
    PonCarpeta(carpeta.string());
    registro.clear();
    servicios.mensajes.clear();
    servicios.respuestas.clear();
    servicios.sonidos.clear();
    servicios.esperas.clear();
    servicios.cursores.clear();
    red.desconectandoAlCerrar.clear();
    PonValoresPorDefecto();
    for (Entero j = 1; j <= 4; ++j) DireccionIP[j].clear();
    GiroColores = 0;
    NumJugadas = 0;
    JugarEnRed = Falso;
    ModoRed = ClienteRed;
    ConexionAceptada = EsperandoConexiones = DesconectarRemoto = Falso;
    for (Entero& c : Conectado) c = Falso;
    NuevaPartida = ReiniciarRed = RestaurarAnterior = Falso;
    Servicios = &servicios;
    Red = &red;
    GanchosMesa = &mesaEspia;
    Laterales = {};
    Laterales.CierraRed = [this] { registro.push_back("CierraRed"); };
}

void AjustesPersonal::TearDown() {
    // The hooks point at members of this fixture, and CierraRed captures it, so both go before the
    // object is destroyed.
    InstalaInterfacesPorDefecto();
    Laterales = {};
    PonValoresPorDefecto();
    JugarEnRed = Falso;
    ModoRed = ClienteRed;
    NumJugadas = 0;
    ConexionAceptada = EsperandoConexiones = DesconectarRemoto = Falso;
    NuevaPartida = ReiniciarRed = RestaurarAnterior = Falso;
    Carpeta = carpetaAntes;
    // With an error code the removal reports a failure without throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}

void AjustesPersonal::EnRed(Entero modo) {
    JugarEnRed = Verdadero;
    ModoRed = modo;
    TutorAutomatico = Falso;
    if (modo == 1) {
        ControlJugador[1] = ControlJugador[2] = ControlRemoto;
        ControlJugador[3] = ControlOrdenador;
        ControlJugador[4] = ControlPersona;
        DireccionIP[1] = "192.168.1.21";
        DireccionIP[2] = "192.168.1.22";
    } else {
        for (Entero j = 1; j <= 3; ++j) ControlJugador[j] = ControlOrdenador;
        ControlJugador[4] = ControlPersona;
        DireccionIP[4] = "192.168.1.20";
    }
}

void AjustesPersonal::EnPartida(Entero numero) {
    PartidaEnCurso = Verdadero;
    NumJugadas = numero;
}

bool AjustesPersonal::Existe(const std::string& nombre) {
    return std::filesystem::exists(std::filesystem::path(Carpeta) / nombre);
}

std::vector<std::string> AjustesPersonal::Titulos() const {
    std::vector<std::string> t;
    for (const MensajeVisto& m : servicios.mensajes) t.push_back(Utf8(m.titulo));
    return t;
}

}  // namespace personal
