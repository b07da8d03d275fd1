// Cost of one legality question on a mid-game position: the computer player asks these
// hundreds of thousands of times in one choice.
#include <benchmark/benchmark.h>

#include "engine/Invariantes.h"
#include "engine/Jugadas.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

namespace {

void Coloca(Entero j, Entero f, Entero c) {
    Posicion[j][f] = c;
    if (c == 0) return;
    --FichasEspera[j];
    if (c == CasillaCasa[j])
        ++FichasCasa[j];
    else
        PonFichaEnCasilla(c, CodigoFicha(j, f));
}

// Every seat has pieces spread over the ring, a barrier here and there, one in its home
// stretch and (with eight pieces) some still in the box; two dice counted one by one.
void PreparaMedioJuego(Entero numFichas) {
    NumFichas = numFichas;
    SelFichas = numFichas == 8 ? 2 : 1;
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    for (auto& casilla : Tablero)
        for (Entero& r : casilla) r = 0;
    for (Entero j = 1; j <= 4; ++j) {
        FichasEspera[j] = numFichas;
        FichasCasa[j] = 0;
        for (Entero f = 0; f <= 8; ++f) Posicion[j][f] = 0;
    }
    const Entero cuatro[4][4] = {
        {10, 24, 24, 95}, {45, 60, 3, 88}, {30, 30, 50, 80}, {12, 66, 66, 71}};
    const Entero ocho[4][4] = {{40, 62, 0, 0}, {8, 20, 20, 0}, {52, 64, 0, 0}, {33, 0, 0, 0}};
    for (Entero j = 1; j <= 4; ++j) {
        for (Entero f = 1; f <= 4; ++f) Coloca(j, f, cuatro[j - 1][f - 1]);
        if (numFichas == 8)
            for (Entero f = 5; f <= 8; ++f) Coloca(j, f, ocho[j - 1][f - 5]);
        PrimeraEnEspera[j] = 1;
        for (Entero f = numFichas; f >= 1; --f)
            if (Posicion[j][f] == 0) PrimeraEnEspera[j] = f;
    }
    Turno = 1;
    NumJugadas = 1;
    ValoresUsados = 0;
    TipoJugada = TipoNinguno;
    Dado1 = 3;
    Dado2 = 4;
    CalculaValores();
}

void BM_CalculaDestino(benchmark::State& state) {
    PreparaMedioJuego(static_cast<Entero>(state.range(0)));
    if (!CompruebaPosicion().empty()) state.SkipWithError(CompruebaPosicion().c_str());
    Entero f = 1;
    Entero pasos = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculaDestino(Turno, pasos, Posicion[Turno][f], f));
        f = f == NumFichas ? 1 : f + 1;
    }
}
BENCHMARK(BM_CalculaDestino)->Arg(4)->Arg(8);

void BM_CalculaFichasMovibles(benchmark::State& state) {
    PreparaMedioJuego(static_cast<Entero>(state.range(0)));
    if (!CompruebaPosicion().empty()) state.SkipWithError(CompruebaPosicion().c_str());
    Entero pasos = 7;
    for (auto _ : state) {
        CalculaFichasMovibles(pasos, 0);
        benchmark::DoNotOptimize(FichaMovible);
    }
}
BENCHMARK(BM_CalculaFichasMovibles)->Arg(4)->Arg(8);

}  // namespace
