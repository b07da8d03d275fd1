#pragma once
// A table window a person plays on, offscreen: the layout of an 800 by 600 screen, the board
// drawn, the playing controls in place and the engine's hooks on it; services whose messages
// answer from a script, whose waits cost nothing and whose event pump runs scripted steps;
// a working folder of its own; the shared state put back afterwards.
#include <gtest/gtest.h>

#include <QPoint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Tipos.h"
#include "engine/Interfaz.h"
#include "platform/Superficie.h"
#include "table/Mesa.h"
#include "table/MesaJugable.h"

namespace juego {

struct MensajeVisto {
    std::string titulo, texto;
    Entero lineas, tipo, tema;
};

class ServiciosJuegoPrueba : public ServiciosJuego {
  public:
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override;
    void Sonido(Entero modo, Entero numero) override;
    void Espera(Entero milisegundos) override;
    void PonCursor(const std::string& nombre) override;
    // Lets Qt's events run, then the first scripted step whose moment has come: a step returns
    // false while it waits for its moment and stays first; the pumps of what a step starts run
    // the next steps. While `dentro` is set it runs instead of the steps (the pumps of an
    // automatic loop of the recorder).
    void DejaCorrerEventos() override;
    std::int64_t Milisegundos() override { return reloj; }

    long Sonidos(Entero numero) const;

    std::vector<MensajeVisto> mensajes;
    std::deque<bool> respuestas;  // answers of kind-2 messages; Aceptar once they run out
    std::vector<Entero> sonidos, esperas;
    std::deque<std::function<bool()>> pasos;
    // Run on a pass of the pump once every step is done (the default ends the game).
    std::function<void()> alAcabar;
    std::function<void()> dentro;
    std::function<void(Entero)> alEsperar;
    int profundidad = 0;
    long pasadas = 0;
    std::int64_t reloj = 1;
};

class MesaDeJuego : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Seat 1 a person here, seats 2 to 4 the computer; one die, four pieces, every piece in
    // its box, move 1 about to be played by seat 1, no game in progress; this table and these
    // services installed.
    void PreparaPartida();
    // A game in progress in the pause before seat `jugador` throws move `numero`.
    static void EnPausa(Entero jugador, Entero numero);

    // Records and carries out (without drawing) a move of piece f of seat j to `destino` as
    // move NumJugadas, and moves on to the next: `inicio` it begins a throw, with the seat's
    // count of sixes or doubles `dobles`. The game's list gets its lines.
    static void Juega(Entero jugador, Entero ficha, Entero destino, Entero tipo, bool inicio,
                      Entero dobles = 0);
    // A fresh list headed "Principio de la partida" and five moves: seats 1, 4 and 3 take a
    // piece out, seat 1 counts, seat 2 takes one out with a six or double (its first). Move 6
    // is next.
    static void CincoJugadas();
    // A step for the first pause of a throw: notes the seat in turn and the move number, then
    // ends the game.
    void AnotaPrimeraPausa(Entero& turno, Entero& numero);
    // The turn loop waits in the pause of a throw it has announced (not on a flag left over).
    static bool EnPausaDeTirada();

    // The point where piece f of seat j is drawn.
    static QPoint PuntoFicha(Entero jugador, Entero ficha);
    static QPoint CentroCasilla(Entero casilla);

    // Scripted input through the window system, as a person gives it.
    void Clic(QPoint p, Qt::MouseButton boton = Qt::LeftButton);
    void Tecla(char c);
    void Arrastra(QPoint desde, QPoint hasta);
    void ClicEn(QWidget* w, QPoint p);
    void MueveSobre(QWidget* w, QPoint p);

    std::string CursorMesa() const;
    static const Superficie& Lienzo() { return mesa->Lienzo(); }

    ServiciosJuegoPrueba servicios;
    MesaJugable mesaJugable;
    std::filesystem::path carpeta;
    std::string carpetaAntes;
    std::vector<std::string> cierres;  // what TerminaPrograma saw ("fin")
};

// The recorder's list as texts.
std::vector<std::string> LineasGrabadora();
int LineaSeleccionada();

}  // namespace juego
