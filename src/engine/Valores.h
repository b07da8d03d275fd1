#pragma once
// Rule options and the count values of a throw: which values a throw offers, which of them
// are used, and how often each value occurs over all outcomes of the dice.
#include "base/Tipos.h"
#include "engine/CambioReglas.h"
#include "engine/Tablero.h"

// ---- Rule options (owner: this file; stored by the state record, edited by the rule-options
// window, sent by the administrator). Start values are the start-up defaults. -----------------
extern Entero ModoJuego;     // 1 individual, 2 pairs
extern Entero NumDados;      // 1 or 2
extern Entero SelFichas;     // 1 four pieces, 2 eight pieces (NumFichas = 4 * SelFichas)
extern Entero ReglaSeis;     // 1 six 7 / double 14 with opposite faces; 2 twelve / twice; 3 none
extern Entero MetodoCuenta;  // 1 the sum only, 2 each die by itself or together
extern Entero MetodoSalida;  // 1 a five leaves the box, 2 a double does (two dice)
extern Entero PrimeraFicha;  // 1 general rule, 2 two pieces leave, 3 the first leaves counting
// The codes of each option, named wherever one is compared or given.
inline constexpr Entero ModoIndividual = 1, ModoParejas = 2;
inline constexpr Entero SelCuatroFichas = 1, SelOchoFichas = 2;
inline constexpr Entero ReglaSeisSiete = 1, ReglaSeisDoce = 2, ReglaSeisNinguna = 3;
inline constexpr Entero CuentaSuma = 1, CuentaPorDado = 2;
inline constexpr Entero SalidaConCinco = 1, SalidaConDobles = 2;
inline constexpr Entero PrimeraNormaGeneral = 1, PrimeraDosFichas = 2, PrimeraContando = 3;
// Flags, -1/0.
extern Entero SalidaCondicionada;  // a piece leaves only with the exit throw
extern Entero SalidaObligatoria;   // the exit throw must take a piece out when it can
extern Entero BonoComerSaliendo;   // capturing on entering the start square earns the bonus
extern Entero BarreraEnSalida;     // a same-seat pair on a start square is a barrier
extern Entero BarreraEnSeguro;     // a same-seat pair on another safe square is a barrier

// The start-up rules of play: the one place their values are written. The options above and
// SentidoJuego (engine/Tablero.h) start with them; PonNormasPorDefecto puts them back.
struct NormasJuego {
    OpcionesReglas Reglas;
    Entero SentidoJuego;
};
inline constexpr NormasJuego NormasPorDefecto = {
    .Reglas =
        {
            .ModoJuego = ModoIndividual,
            .NumDados = 1,
            .SelFichas = SelCuatroFichas,
            .ReglaSeis = ReglaSeisSiete,
            .PrimeraFicha = PrimeraDosFichas,
            .MetodoSalida = SalidaConCinco,
            .MetodoCuenta = CuentaPorDado,
            .SalidaCondicionada = Verdadero,
            .SalidaObligatoria = Verdadero,
            .BonoComerSaliendo = Verdadero,
            .BarreraEnSalida = Verdadero,
            .BarreraEnSeguro = Verdadero,
        },
    .SentidoJuego = SentidoInverso,
};
// Pieces per seat for a choice of SelFichas.
constexpr Entero FichasDeSeleccion(Entero selFichas) { return static_cast<Entero>(4 * selFichas); }
// The rule options and SentidoJuego back to NormasPorDefecto; NumFichas, Sentido and
// ValorSeis follow them. Start-up defaults, tests.
void PonNormasPorDefecto();

// ---- Values of the current throw (owner: this file; CalculaValores fills them after every
// throw; move execution marks and unmarks the used ones; the throw clears ValorUsado) -------
// [0] the undivided value, [1..NumValores] the split values, the rest 0.
extern Entero ValoresContar[6];
extern Entero NumValores;     // 1, 2 or 4
extern Entero ValorUsado[6];  // flags; [0] is never set
extern Entero ValoresUsados;  // values of this throw already counted, 0..NumValores

// ---- Frequency tables (owner: this file; filled on demand by CalculaProbabilidades; read by
// the computer's risk model and the statistics window) ----------------------------------------
extern Entero FrecValor[25];  // occurrences of value v among the countable values of all outcomes
extern float ProbValor[25];   // FrecValor as a percentage of the total of 1..24
extern Entero MaxValor;       // highest v with a non-zero frequency, 0 when none

// Fills ValoresContar, NumValores and PasosJugada from Dado1, Dado2, the options and the box
// of the seat in turn. With one die Dado2 becomes 0.
void CalculaValores();
// Fills FrecValor, ProbValor and MaxValor for `jugador` (its box decides whether sixes and
// doubles earn their extra).
void CalculaProbabilidades(Entero& jugador);
