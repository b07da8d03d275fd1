/*
 * Keeps the rule options and derives from them what a throw is worth. CalculaValores handles the
 * actual dice of the seat in turn, while CalculaProbabilidades runs through every outcome for a
 * given seat. Both apply the extra for a six or double only when that seat's box is empty, and
 * they share CaraExtra and ConBonoDoble for split doubles, so a change to the bonus rules must
 * keep the two in agreement.
 */
#include "engine/Valores.h"

#include "engine/CambioReglas.h"
#include "engine/Jugadas.h"
#include "engine/Tablero.h"

namespace {
constexpr const OpcionesReglas& ReglasIniciales = NormasPorDefecto.Reglas;
}  // namespace

Entero ModoJuego = ReglasIniciales.ModoJuego;
Entero NumDados = ReglasIniciales.NumDados;
Entero SelFichas = ReglasIniciales.SelFichas;
Entero ReglaSeis = ReglasIniciales.ReglaSeis;
Entero MetodoCuenta = ReglasIniciales.MetodoCuenta;
Entero MetodoSalida = ReglasIniciales.MetodoSalida;
Entero PrimeraFicha = ReglasIniciales.PrimeraFicha;
Entero SalidaCondicionada = ReglasIniciales.SalidaCondicionada;
Entero SalidaObligatoria = ReglasIniciales.SalidaObligatoria;
Entero BonoComerSaliendo = ReglasIniciales.BonoComerSaliendo;
Entero BarreraEnSalida = ReglasIniciales.BarreraEnSalida;
Entero BarreraEnSeguro = ReglasIniciales.BarreraEnSeguro;

void PonNormasPorDefecto() {
    PonReglas(NormasPorDefecto.Reglas);
    // Has to follow PonReglas, because it reads the SelFichas just restored.
    NumFichas = FichasDeSeleccion(SelFichas);
    SentidoJuego = NormasPorDefecto.SentidoJuego;
    CalculaSentido();
}

Entero ValoresContar[6] = {};
Entero NumValores = 1;
Entero ValorUsado[6] = {};
Entero ValoresUsados = 0;

Entero FrecValor[25] = {};
float ProbValor[25] = {};
Entero MaxValor = 0;

namespace {

// A double of d counted with its bonus: the second pair of faces the rule adds.
inline Entero CaraExtra(Entero d) {
    return static_cast<Entero>(ReglaSeis == ReglaSeisSiete ? 7 - d : d);
}

inline bool ConBonoDoble(bool sinFichasEnEspera) {
    return sinFichasEnEspera && ReglaSeis != ReglaSeisNinguna;
}

void Anota(int valor) {
    if (valor >= 0 && valor <= 24) ++FrecValor[valor];
}

}  // namespace

void CalculaValores() {
    for (Entero& v : ValoresContar) v = 0;
    const bool sinEspera = FichasEspera[Turno] == 0;

    if (NumDados == 1) {
        Dado2 = 0;
        // With a piece still in the box a six counts as a plain 6, whatever ReglaSeis says.
        Entero valor = (Dado1 == 6 && sinEspera) ? ValorSeis : Dado1;
        PasosJugada = ValoresContar[0] = valor;
        NumValores = 1;
        return;
    }

    const Entero suma = static_cast<Entero>(Dado1 + Dado2);
    const bool doble = Dado1 == Dado2;
    if (MetodoCuenta == CuentaSuma) {
        Entero valor = suma;
        if (doble && sinEspera) {
            // A double 3 gives 14 under the first rule, 12 under the second and stays 6 under the
            // third.
            if (ReglaSeis == ReglaSeisSiete)
                valor = 14;
            else if (ReglaSeis == ReglaSeisDoce)
                valor = static_cast<Entero>(2 * suma);
        }
        PasosJugada = ValoresContar[0] = valor;
        NumValores = 1;
        return;
    }

    ValoresContar[0] = suma;
    ValoresContar[1] = Dado1;
    ValoresContar[2] = Dado2;
    NumValores = 2;
    PasosJugada = suma;
    if (doble && ConBonoDoble(sinEspera)) {
        const Entero d = Dado1;
        // A double 3 yields 3, 3, 4, 4 with total 14 when opposite faces are added, or 3, 3, 3, 3
        // with total 12 when the double counts twice.
        const Entero x = CaraExtra(d);
        NumValores = 4;
        ValoresContar[1] = d;
        ValoresContar[2] = d;
        ValoresContar[3] = x;
        ValoresContar[4] = x;
        ValoresContar[0] = static_cast<Entero>(2 * (d + x));
        PasosJugada = ValoresContar[0];
    }
}

void CalculaProbabilidades(Entero& jugador) {
    for (Entero& f : FrecValor) f = 0;
    for (float& p : ProbValor) p = 0.0f;
    const bool sinEspera = FichasEspera[jugador] == 0;

    if (NumDados == 1) {
        for (int v = 1; v <= 5; ++v) Anota(v);
        Anota(sinEspera ? ValorSeis : 6);
    } else if (NumDados == 2) {
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                if (i == j && ConBonoDoble(sinEspera)) {
                    const int x = CaraExtra(static_cast<Entero>(i));
                    if (MetodoCuenta == CuentaSuma) {
                        // Matches the sum in CalculaValores: 14 for each double with opposite
                        // faces, otherwise four times the face, up to 24 for a double 6, the last
                        // index of the table.
                        Anota(2 * (i + x));
                        continue;
                    }
                    // Every non-empty combination of the four faces x, x, i, i.
                    const int caras[4] = {x, x, i, i};
                    // The mask starts at 1 to leave out the empty choice, so each such double adds
                    // 15 entries. Equal sums from different dice are counted separately.
                    for (int mascara = 1; mascara < 16; ++mascara) {
                        int suma = 0;
                        for (int k = 0; k < 4; ++k)
                            if (mascara & (1 << k)) suma += caras[k];
                        Anota(suma);
                    }
                    continue;
                }
                Anota(i + j);
                // Counting per die, an outcome such as 3 and 5 adds three entries: 8, 3 and 5.
                if (MetodoCuenta == CuentaPorDado) {
                    Anota(i);
                    Anota(j);
                }
            }
        }
    }

    MaxValor = 0;
    long total = 0;
    for (Entero v = 1; v <= 24; ++v) {
        total += FrecValor[v];
        if (FrecValor[v] > 0) MaxValor = v;
    }
    // Reached with no entries when NumDados is neither 1 nor 2; returning leaves the percentages
    // at 0 and avoids dividing by zero.
    if (total == 0) return;
    for (Entero v = 1; v <= MaxValor; ++v)
        ProbValor[v] = static_cast<float>(FrecValor[v]) / static_cast<float>(total) * 100.0f;
}
