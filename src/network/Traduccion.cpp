#include "network/Traduccion.h"

#include <vector>

#include "engine/Ajustes.h"
#include "engine/CambioReglas.h"
#include "engine/EstadoRed.h"
#include "engine/Interfaz.h"
#include "engine/RegistroEstado.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "network/Protocolo.h"

namespace {

constexpr Entero CasillaPrimeraMeta = NumCasillasAnillo + 1;
constexpr Entero VueltaAnillo = NumCasillasAnillo;
constexpr Entero VueltaMetas = 32;
constexpr Entero GiroAnillo = 17;
constexpr Entero GiroMetas = 8;

// A square turned by `cuartos` quarter turns (0..4) of the board.
Entero GiraCasilla(Entero x, Entero cuartos) {
    if (x == 0) return 0;
    if (x < CasillaPrimeraMeta) {
        Entero r = static_cast<Entero>(x + GiroAnillo * cuartos);
        return r > VueltaAnillo ? static_cast<Entero>(r - VueltaAnillo) : r;
    }
    Entero r = static_cast<Entero>(x + GiroMetas * cuartos);
    return r > NumCasillas ? static_cast<Entero>(r - VueltaMetas) : r;
}

// Message 11 is outside input: taken only when every setting it carries lies in the range
// a state file accepts (a file would replace a wrong value; a peer's record is refused).
bool ConfiguracionValida(const EstadoPartida& e) {
    struct Rango {
        Entero valor, minimo, maximo;
    };
    std::vector<Rango> rangos = {
        {e.SentidoJuego, 1, 2}, {e.ModoJuego, 1, 3},    {e.NumDados, 1, 2},
        {e.SelFichas, 1, 2},    {e.ReglaSeis, 1, 3},    {e.PrimeraFicha, 1, 3},
        {e.MetodoSalida, 1, 2}, {e.MetodoCuenta, 1, 2}, {e.NumJugadores, 2, NumJugadoresMax},
    };
    for (Entero p = 1; p <= NumJugadoresMax; ++p) {
        rangos.push_back({e.NivelJugador[p], 0, 100});
        rangos.push_back({e.EstadoJugador[p], 1, 2});
        rangos.push_back({e.ControlJugador[p], 1, 3});
        rangos.push_back({e.CaracterJugador[p], 1, 3});
    }
    for (const Rango& r : rangos)
        if (r.valor < r.minimo || r.valor > r.maximo) return false;
    // As in a state file, the seat count is the number of active seats.
    Entero activos = 0;
    for (Entero p = 1; p <= NumJugadoresMax; ++p)
        if (e.EstadoJugador[p] == EstadoActivado) ++activos;
    if (e.NumJugadores != activos) return false;
    // Every per-piece table is sized for 8: a piece count other than the option's would
    // walk past them.
    return e.NumFichas == 4 * e.SelFichas;
}

// The record changes what the board of the game in progress was laid out for: its pieces, its
// dice, its mode or its active seats. The administrator ends its own game for such a change
// and starts a new one (message 08 follows).
bool CambiaLaPartida(const EstadoPartida& e) {
    if (e.NumFichas != NumFichas || e.NumDados != ReglasVigentes().NumDados ||
        e.ModoJuego != ReglasVigentes().ModoJuego)
        return true;
    for (Entero p = 1; p <= NumJugadoresMax; ++p)
        if (e.EstadoJugador[p] != EstadoJugador[AsientoLocal(p)]) return true;
    return false;
}

void AplicaConfiguracion(const EstadoPartida& e) {
    // This machine never plays on with a board its settings no longer describe: its game ends
    // here (its turn loop leaves at its next look), and the options are taken at once.
    if (PartidaEnCurso && CambiaLaPartida(e)) PartidaEnCurso = Falso;
    for (Entero p = 1; p <= NumJugadoresMax; ++p) {
        Entero l = AsientoLocal(p);
        NombreJugador[l] = e.NombreJugador[p];
        // Seat 4's address is where this client reaches its administrator: keep it.
        if (l != 4) DireccionIP[l] = e.DireccionIP[p];
        NivelJugador[l] = e.NivelJugador[p];
        EstadoJugador[l] = e.EstadoJugador[p];
        ControlJugador[l] = e.ControlJugador[p];
        CaracterJugador[l] = e.CaracterJugador[p];
        if (p == 4) ControlJugador[l] = ControlRemoto;
        if (l == 4) ControlJugador[l] = ControlPersona;
    }
    PausaJugadas = Bandera(e.PausaJugadas != 0);
    SentidoJuego = e.SentidoJuego;
    CalculaSentido();
    // The administrator keeps a change made during a throw for its next throw; this machine
    // is counting the same throw and does the same.
    CambiaReglasEnJuego({e.ModoJuego, e.NumDados, e.SelFichas, e.ReglaSeis, e.PrimeraFicha,
                         e.MetodoSalida, e.MetodoCuenta, Bandera(e.SalidaCondicionada != 0),
                         Bandera(e.SalidaObligatoria != 0), Bandera(e.BonoComerSaliendo != 0),
                         Bandera(e.BarreraEnSalida != 0), Bandera(e.BarreraEnSeguro != 0)});
    NumJugadores = e.NumJugadores;
    NumFichas = e.NumFichas;
    CodigoPartida = e.CodigoPartida;
}

}  // namespace

Entero AsientoLocal(Entero i) {
    Entero l = static_cast<Entero>(i + 4 - GiroRed);
    return l > 4 ? static_cast<Entero>(l - 4) : l;
}

Entero ConvierteCasilla(Entero x) { return GiraCasilla(x, static_cast<Entero>(4 - GiroRed)); }

Entero DesconvierteCasilla(Entero x) { return GiraCasilla(x, GiroRed); }

void EnviaATodos(const std::string& texto) { Red->EnviaATodos(texto); }

void EnviaConfiguracion() {
    CodificaPartida();
    EnviaATodos(MensajeConfiguracion(RegistroEstado));
}

bool SacaConfiguracionRed() {
    // The translation is only meaningful for an accepted client.
    if (GiroRed < 1 || GiroRed > 3) return false;
    if (RegistroEstado.size() != LargoRegistroEstado) return false;
    EstadoPartida recibido;
    if (LeeRegistroEstado(RegistroEstado, recibido) != 0 || !ConfiguracionValida(recibido))
        return false;
    AplicaConfiguracion(recibido);
    return true;
}
