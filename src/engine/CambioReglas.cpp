/*
 * Carries the twelve options between the engine's globals and a single value, and delays a change
 * that arrives in the middle of a throw. CambiaReglasEnJuego parks such a change in
 * ReglasPendientes, or else hands it to PonReglas; AplicaReglasPendientes puts the parked one in
 * force later.
 */
#include "engine/CambioReglas.h"

#include "engine/Ajustes.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

std::optional<OpcionesReglas> ReglasPendientes;

OpcionesReglas TomaReglas() {
    // Filled by position, so the order must match the members of OpcionesReglas; all are Entero,
    // and a swapped pair would still compile.
    return {ModoJuego,         NumDados,          SelFichas,       ReglaSeis,
            PrimeraFicha,      MetodoSalida,      MetodoCuenta,    SalidaCondicionada,
            SalidaObligatoria, BonoComerSaliendo, BarreraEnSalida, BarreraEnSeguro};
}

void PonReglas(const OpcionesReglas& r) {
    ModoJuego = r.ModoJuego;
    NumDados = r.NumDados;
    SelFichas = r.SelFichas;
    ReglaSeis = r.ReglaSeis;
    PrimeraFicha = r.PrimeraFicha;
    MetodoSalida = r.MetodoSalida;
    MetodoCuenta = r.MetodoCuenta;
    SalidaCondicionada = r.SalidaCondicionada;
    SalidaObligatoria = r.SalidaObligatoria;
    BonoComerSaliendo = r.BonoComerSaliendo;
    BarreraEnSalida = r.BarreraEnSalida;
    BarreraEnSeguro = r.BarreraEnSeguro;
    CalculaValorSeis();
}

bool TiradaEnMano() {
    // Between the throws of a turn NuevaTirada is set, but it stays set through the first
    // choice of the throw it announced; the choice flags cover that step.
    return PartidaEnCurso && (EsperandoJugada || EsperandoMensajeRed || !NuevaTirada);
}

OpcionesReglas ReglasVigentes() { return ReglasPendientes ? *ReglasPendientes : TomaReglas(); }

void CambiaReglasEnJuego(const OpcionesReglas& nuevas) {
    if (TiradaEnMano()) {
        // Choosing the options in force again cancels an earlier change that was still waiting.
        if (nuevas == TomaReglas())
            ReglasPendientes.reset();
        else
            ReglasPendientes = nuevas;
        return;
    }
    // An older waiting set would otherwise overwrite these options at the next
    // AplicaReglasPendientes.
    ReglasPendientes.reset();
    PonReglas(nuevas);
}

void AplicaReglasPendientes() {
    if (!ReglasPendientes) return;
    const OpcionesReglas r = *ReglasPendientes;
    ReglasPendientes.reset();
    PonReglas(r);
}
