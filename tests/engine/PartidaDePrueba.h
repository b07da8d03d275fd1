#pragma once
// Test fixture for the turn engine: a board from EscenarioTablero, a working folder of its own,
// recording services (messages answered from a script, sounds, waits on a fake clock, a hook
// that runs where the loop lets events run), a recording table and network, scripted dice, and
// a scripted chooser that plays given pieces and values and leaves the rest to EligeJugada.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EscenarioTablero.h"
#include "RegistroEstadoTestApoyo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Azar.h"
#include "engine/Ejecucion.h"
#include "engine/EligeJugada.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Instantaneas.h"
#include "engine/Invariantes.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/PartidaAutomatica.h"
#include "engine/Reglas.h"
#include "engine/Simulacion.h"

namespace prueba {

// Sounds ("S17"), waits ("E63") and dice drawn ("D") in the order they happened.
inline std::vector<std::string> diario;

struct MensajeVisto {
    std::string titulo, texto;
    Entero lineas, tipo, tema;
};

class ServiciosDePrueba : public ServiciosJuego {
  public:
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override {
        mensajes.push_back({titulo, texto, lineas, tipo, tema});
        if (alMensaje) alMensaje(mensajes.back());
        if (respuestas.empty()) return true;
        const bool r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    void Sonido(Entero modo, Entero numero) override {
        sonidos.push_back({modo, numero});
        diario.push_back("S" + std::to_string(numero));
    }
    void Espera(Entero ms) override {
        esperas.push_back(ms);
        diario.push_back("E" + std::to_string(ms));
        reloj += ms;
    }
    void PonCursor(const std::string& nombre) override { cursores.push_back(nombre); }
    // A wait nothing will end fails the test instead of hanging it: the game is stopped.
    void DejaCorrerEventos() override {
        if (++pasadas > limitePasadas) {
            if (pasadas == limitePasadas + 1) ADD_FAILURE() << "a wait that never ends";
            PartidaEnCurso = Falso;
            JugarEnRed = Falso;
            return;
        }
        if (alDejarCorrer) alDejarCorrer();
    }
    std::int64_t Milisegundos() override { return reloj; }

    long SonidosDe(Entero numero) const {
        long n = 0;
        for (const auto& s : sonidos) n += s.second == numero;
        return n;
    }
    long Titulados(const std::string& titulo) const {
        long n = 0;
        for (const auto& m : mensajes) n += m.titulo == titulo;
        return n;
    }

    std::vector<MensajeVisto> mensajes;
    std::deque<bool> respuestas;
    std::vector<std::pair<Entero, Entero>> sonidos;
    std::vector<Entero> esperas;
    std::vector<std::string> cursores;
    std::function<void()> alDejarCorrer;
    std::function<void(const MensajeVisto&)> alMensaje;
    long pasadas = 0;
    long limitePasadas = 200000;
    std::int64_t reloj = 1000;
};

// Checks the board before every recorded move (so after the one before it) and keeps the first
// fault found.
class MesaDePrueba : public MesaJuego {
  public:
    void DescribeJugada(Entero n) override {
        descritas.push_back(n);
        CompruebaAhora();
        if (alDescribir) alDescribir(n);
    }
    void CompruebaAhora() {
        const std::string fallo = CompruebaPosicion();
        if (!fallo.empty() && primerFallo.empty())
            primerFallo = "antes de la jugada " + std::to_string(NumJugadas) + ": " + fallo;
    }
    void DibujaDados(Entero jugador, Entero d1, Entero d2) override {
        dados.push_back({jugador, d1, d2});
        diario.push_back("D");
    }
    bool ListaDadosVisible() override { return listaDados; }
    void OcultaListaDados() override { listaDados = false; }
    void CalculaPosicionFicha(Entero c, Entero j, Entero k, Entero m, float& x, float& y) override {
        if (centro) return centro(c, j, k, m, x, y);
        x = y = 0;
    }
    void DibujaFicha(float x, float y, Entero jugador) override {
        fichas.push_back({x, y});
        (void)jugador;
    }
    void MuestraTextoMensaje(const std::string& texto) override { textos.push_back(texto); }
    void SenalaJugada(Entero casilla, Entero modo) override { senales.push_back({casilla, modo}); }
    void RedibujaTablero() override { ++redibujos; }
    void LimpiaMesa() override { ++limpiezas; }
    void MuestraImagenPaso(Entero jugador, bool visible) override {
        pasos.push_back({jugador, visible});
    }
    void DibujaFichasEspera(Entero jugador, bool despacio) override {
        espera.push_back(jugador);
        (void)despacio;
    }
    void AbreAjustes() override {
        ++ajustesAbiertos;
        if (alAbrirAjustes) alAbrirAjustes();
    }
    void DibujaCuadroFinal(Entero jugador) override { finales.push_back({1, jugador}); }
    void DibujaSignoVictoria(Entero jugador) override { finales.push_back({2, jugador}); }
    void DibujaEmblema(Entero jugador) override { finales.push_back({3, jugador}); }

    struct Dados {
        Entero jugador, d1, d2;
    };
    std::vector<Entero> descritas;
    // Runs as each move is recorded, before it is carried out.
    std::function<void(Entero)> alDescribir;
    std::vector<std::string> textos;
    std::vector<std::pair<Entero, Entero>> senales;
    std::string primerFallo;
    std::vector<Dados> dados;
    bool listaDados = false;
    std::function<void(Entero, Entero, Entero, Entero, float&, float&)> centro;
    std::vector<std::pair<float, float>> fichas;
    std::vector<std::pair<Entero, bool>> pasos;
    std::vector<Entero> espera;
    int ajustesAbiertos = 0;
    std::function<void()> alAbrirAjustes;
    std::vector<std::pair<int, Entero>> finales;
    long redibujos = 0, limpiezas = 0;
};

class RedDePrueba : public RedJuego {
  public:
    void EnviaTirada(Entero d1, Entero d2) override { tiradas.push_back({d1, d2}); }
    void EnviaJugada(Entero n, Entero d1, Entero d2, Entero pasos, Entero tipo, Entero ficha,
                     Entero indice, Entero origen, Entero destino) override {
        jugadas.push_back({n, d1, d2, pasos, tipo, ficha, indice, origen, destino});
    }
    void EnviaTiradaATodos(Entero d1, Entero d2) override { tiradasATodos.push_back({d1, d2}); }
    void EnviaATodos(const std::string& texto) override { aTodos.push_back(texto); }
    void EnviaConfiguracion() override { ++configuraciones; }
    // The client's numbering turned by `giro` seats, as the network layer does it.
    Entero AsientoLocal(Entero i) override {
        const Entero l = static_cast<Entero>(i + 4 - giro);
        return l > 4 ? static_cast<Entero>(l - 4) : l;
    }
    Entero ConvierteCasilla(Entero x) override {
        return x == 0 ? 0 : static_cast<Entero>(x + desplaza);
    }
    Entero DesconvierteCasilla(Entero x) override {
        return x == 0 ? 0 : static_cast<Entero>(x - desplaza);
    }

    Entero giro = 4;
    Entero desplaza = 0;

    std::vector<std::pair<Entero, Entero>> tiradas;
    std::vector<std::vector<Entero>> jugadas;
    std::vector<std::pair<Entero, Entero>> tiradasATodos;
    std::vector<std::string> aTodos;
    long configuraciones = 0;
};

// Moves the scripted chooser plays, in order: a piece and the index of the value it counts
// (a bonus or the second entering piece counts PasosJugada whatever the index). Piece 0 says
// that no move is possible. With the script used up, EligeJugada chooses.
struct EleccionGuion {
    Entero ficha;
    Entero indice = 0;
};
inline std::deque<EleccionGuion> guion;

inline void EligeConGuion() {
    if (guion.empty()) return EligeJugada();
    const EleccionGuion e = guion.front();
    guion.pop_front();
    if (e.ficha == 0) {
        FichasParaContar = ValoresParaContar = 0;
        return;
    }
    const bool fija = TipoJugada == TipoBono || SalidaDosFichas == FaltaLaSegunda;
    const Entero pasos = fija ? PasosJugada : ValoresContar[e.indice];
    JugadaElegida.Ficha = e.ficha;
    JugadaElegida.Pasos = pasos;
    JugadaElegida.IndiceValor = fija ? 0 : e.indice;
    JugadaElegida.CasillaOrigen = Posicion[Turno][e.ficha];
    JugadaElegida.CasillaDestino =
        CalculaDestino(Turno, pasos, JugadaElegida.CasillaOrigen, e.ficha) ? DestinoCalculado : -1;
    JugadaElegida.Tipo = TipoJugada == TipoBono ? TipoBono
                         : SalidaDosFichas == FaltaLaSegunda ? TipoSaleDobleSegunda
                         : e.indice == 0        ? TipoCuentaTirada
                                                : TipoCuentaValor;
    if (SalidaDosFichas == FaltaLaSegunda) SalidaDosFichas = SinSalidaDoble;
    FichasParaContar = ValoresParaContar = 1;
}

}  // namespace prueba

// A board, the recording interfaces installed, every seat the computer, no pause and the
// fastest speed, snapshots in memory. Tests change what they need.
class PartidaDePrueba : public EscenarioTablero {
  protected:
    void SetUp() override {
        EscenarioTablero::SetUp();
        Servicios = &servicios;
        GanchosMesa = &mesa;
        Red = &red;
        Instantaneas = &memoria;
        PonValoresPorDefecto();
        PreparaJugadoresAutomaticos();
        // The turn loop is driven without clicks: no pause before a throw, no tutor pointer.
        PausaJugadas = TutorAutomatico = Falso;
        // Left as they are by a new game, and by a test that failed half-way.
        GiroRed = 0;
        ColaRed.Vacia();
        EsperandoMensajeRed = Falso;
        ArrastrandoFicha = MovimientoManual = SinRecorrido = Falso;
        HayCaptura = Falso;
        SalidaDosFichas = SinSalidaDoble;
        Simulando = Falso;
        BorraTiradasProgramadas();
        prueba::guion.clear();
        prueba::diario.clear();
        EligeJugadaLocal = prueba::EligeConGuion;
        SiembraAzar(12345);
    }
    void TearDown() override {
        EligeJugadaLocal = EligeJugada;
        prueba::guion.clear();
        BorraTiradasProgramadas();
        InstalaAlmacenPorDefecto();
        PartidaEnCurso = Falso;
        JugarEnRed = Falso;
        ColaRed.Vacia();
        EscenarioTablero::TearDown();
    }

    // The board and the recordings afresh, for the next case of a table.
    void NuevoCaso() {
        escenario::ReiniciaTablero();
        EsperandoMensajeRed = Falso;
        mesa = prueba::MesaDePrueba{};
        servicios = prueba::ServiciosDePrueba{};
        red = prueba::RedDePrueba{};
        Servicios = &servicios;
        GanchosMesa = &mesa;
        Red = &red;
        prueba::diario.clear();
        BorraTiradasProgramadas();
        prueba::guion.clear();
    }

    // A game in progress about to begin seat `jugador`'s turn with move `numero`.
    void PreparaTurno(Entero jugador, Entero numero = 1) {
        PartidaEnCurso = Verdadero;
        Turno = jugador;
        NumJugadas = numero;
        RetrocedeTurno();
    }

    // Record `numero` or a later one has been made. The first time the loop lets events run
    // after that is the start of the next step.
    bool Grabada(Entero numero) const {
        return !mesa.descritas.empty() && mesa.descritas.back() >= numero;
    }
    // Stops the game at the start of the step that would record move `numero`.
    void ParaEnLaJugada(Entero numero) {
        servicios.alDejarCorrer = [this, numero] {
            EsperandoTirada = Falso;  // the click that ends a pause
            if (Grabada(static_cast<Entero>(numero - 1))) PartidaEnCurso = Falso;
        };
    }

    apoyo_estado::CarpetaTemporal carpeta;
    prueba::ServiciosDePrueba servicios;
    prueba::MesaDePrueba mesa;
    prueba::RedDePrueba red;
    AlmacenEnMemoria memoria;
};
