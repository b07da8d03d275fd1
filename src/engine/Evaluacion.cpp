#include "engine/Evaluacion.h"

#include <algorithm>
#include <vector>

#include "engine/EligeJugada.h"
#include "engine/Jugadas.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

float Peligro = 0.0f;
Entero CasillaAux = SinCasillaAux;
Entero RecorridoPareja[3] = {};

namespace {

// Weights by character: [1] conservative, [2] normal, [3] aggressive.
constexpr double PesoCarrera[4] = {0, 0.5, 0.55, 0.6};
constexpr double FactorProgresoDobles[4] = {0, 0, 0.01, 0.02};
constexpr double FactorProgreso = 0.02;
constexpr double PesoSeguridad[4] = {0, 6, 4, 2};
constexpr double PesoSalida[4] = {0, 6, 8, 10};
constexpr double PesoBonoPerdido[4] = {0, -3, -2, -1};
constexpr double PesoComerCompanero[4] = {0, 0.1, 0.2, 0.3};
constexpr double PesoRecta[4] = {0, -1, -3, -5};

// Levels from which the heuristic terms apply.
constexpr Entero NivelSeguridad = 41;
constexpr Entero NivelUltimaSalida = 76;
constexpr Entero NivelBonoPerdido = 61;
constexpr Entero NivelCompanero = 81;
constexpr Entero NivelRecta = 91;

constexpr Entero ValorBonoComer = 20;

inline bool EnParejas() { return ModoJuego == ModoParejas; }

inline Entero Caracter(Entero jugador) {
    const Entero c = CaracterJugador[jugador];
    return c >= 1 && c <= 3 ? c : 2;
}

// Some piece of `jugador` could count the capture bonus once piece `captor` stands on
// `casilla` (the others where they are).
bool PuedeContarBono(Entero jugador, Entero captor, Entero casilla) {
    for (Entero k = 1; k <= NumFichas; ++k) {
        const Entero desde = k == captor ? casilla : Posicion[jugador][k];
        if (CalculaDestino(jugador, ValorBonoComer, desde)) return true;
    }
    return false;
}

inline bool EsCasillaSalidaDeOtro(Entero casilla, Entero jugador) {
    for (Entero j = 1; j <= NumJugadoresMax; ++j)
        if (j != jugador && CasillaSalida[j] == casilla) return true;
    return false;
}

bool EstaExpuesta(Entero casilla, Entero jugador) {
    if (casilla < 0 || casilla > NumCasillas) return false;
    const Entero uno = Tablero[casilla][1];
    const Entero dos = Tablero[casilla][2];
    if (dos == 0 && !EsSeguro(casilla)) return true;
    return EsCasillaSalidaDeOtro(casilla, jugador) && uno != 0 && dos != 0 &&
           !(JugadorDeCodigo(uno) == jugador && JugadorDeCodigo(dos) == jugador);
}

inline bool EnRectaFinal(Entero jugador, Entero casilla) {
    return casilla >= CasillaCasa[jugador] - 7;
}

// Where each square stands on each seat's path: 0 the start square to 71 the home square,
// -1 off the path. Built once from the walk along the path (the fixed tables never change).
struct Recorridos {
    Entero indice[NumJugadoresMax + 1][NumCasillas + 1];
    Entero casilla[NumJugadoresMax + 1][LongitudRecorrido + 1];
    Recorridos() {
        for (auto& fila : indice)
            for (Entero& i : fila) i = -1;
        for (Entero j = 1; j <= NumJugadoresMax; ++j) {
            Entero c = CasillaSalida[j];
            for (Entero k = 0; k <= LongitudRecorrido; ++k, c = AvanzaCasillas(j, 1, c)) {
                indice[j][c] = k;
                casilla[j][k] = c;
            }
        }
    }
};
// The board's fixed tables are constants, so this is ready before any code runs.
const Recorridos camino;

// CasillasRecorridas without the walk: 0 in the box and off the path.
inline Entero Recorridas(Entero jugador, Entero ficha) {
    const Entero c = Posicion[jugador][ficha];
    if (c <= 0 || c > NumCasillas) return 0;
    const Entero i = camino.indice[jugador][c];
    return i < 0 ? 0 : i;
}

// The count that takes a piece of `jugador` from `desde` (0: its box) onto `casilla`, when
// one can: an allowed move ends where the walk along the path ends (from the box, on the
// start square or counting from it), so no other count needs asking about. 0 when no count
// up to MaxValor walks there; -1 when every count may (a plain exit onto a start square).
Entero CuentaHasta(Entero jugador, Entero desde, Entero casilla) {
    if (desde == CasillaCasa[jugador] || casilla < 1 || casilla > NumCasillas) return 0;
    if (desde == 0) {
        if (casilla == CasillaSalida[jugador]) return -1;
        desde = CasillaSalida[jugador];
    }
    const Entero a = camino.indice[jugador][desde];
    const Entero b = camino.indice[jugador][casilla];
    if (a < 0 || b < 0) return 0;
    const Entero cuenta = static_cast<Entero>(b - a);
    return cuenta >= 1 && cuenta <= MaxValor ? cuenta : 0;
}

// CalculaProbabilidades depends only on whether the seat has a piece in its box and on the
// dice options, so its tables are kept for each such case and copied back: exactly what it
// would write, without running the 36 outcomes every time a piece is valued.
void TablasDe(Entero jugador) {
    struct Tablas {
        Entero clave[5];
        Entero frec[25];
        float prob[25];
        Entero max;
    };
    static std::vector<Tablas> guardadas;
    const Entero clave[5] = {Bandera(FichasEspera[jugador] == 0), NumDados, MetodoCuenta, ReglaSeis,
                             ValorSeis};
    for (const Tablas& t : guardadas) {
        if (!std::equal(std::begin(clave), std::end(clave), t.clave)) continue;
        std::copy(std::begin(t.frec), std::end(t.frec), FrecValor);
        std::copy(std::begin(t.prob), std::end(t.prob), ProbValor);
        MaxValor = t.max;
        return;
    }
    CalculaProbabilidades(jugador);
    Tablas t{};
    std::copy(std::begin(clave), std::end(clave), t.clave);
    std::copy(std::begin(FrecValor), std::end(FrecValor), t.frec);
    std::copy(std::begin(ProbValor), std::end(ProbValor), t.prob);
    t.max = MaxValor;
    guardadas.push_back(t);
}

}  // namespace

int BalanceCarrera() {
    const Entero t = Turno;
    int balance = 0;
    for (Entero j = 1; j <= NumJugadoresMax; ++j) {
        const bool propio = j == t || (EnParejas() && j == Companero[t]);
        for (Entero f = 1; f <= NumFichas; ++f) {
            const int recorrido = Recorridas(j, f);
            balance += propio ? recorrido : -recorrido;
        }
    }
    return balance;
}

void CalculaRecorridoPareja() {
    const Entero t = Turno;
    RecorridoPareja[1] = 0;
    RecorridoPareja[2] = 0;
    for (Entero f = 1; f <= NumFichas; ++f) {
        RecorridoPareja[1] = static_cast<Entero>(RecorridoPareja[1] + CasillasRecorridas(t, f));
        RecorridoPareja[2] =
            static_cast<Entero>(RecorridoPareja[2] + CasillasRecorridas(Companero[t], f));
    }
}

void EvaluaPeligro(Entero casilla, Entero ficha) {
    Entero t = Turno;
    const bool parejas = EnParejas();
    const Entero companero = Companero[t];
    float oportunidad = 0.0f;
    float riesgo = 0.0f;

    // What the piece could capture at the next throw. A capture needs a piece in slot 1 of
    // the square reached; from the board an allowed move ends where the walk does.
    TablasDe(t);
    const Entero desde =
        casilla >= 1 && casilla <= NumCasillas ? camino.indice[t][casilla] : Entero{-1};
    for (Entero v = 1; v <= MaxValor; ++v) {
        if (FrecValor[v] < 1) continue;
        if (casilla == CasillaCasa[t]) break;
        if (casilla != 0) {
            // Past the home square nothing is allowed (and the home square holds no piece).
            if (desde < 0 || desde + v > LongitudRecorrido) continue;
            if (Tablero[camino.casilla[t][desde + v]][1] == 0) continue;
        }
        if (!CalculaDestino(t, v, casilla)) continue;
        const Entero destino = DestinoCalculado;
        if (destino == CasillaAux) continue;
        if (!HayFichaParaComer(t, destino)) continue;
        if (parejas && JugadorDeCodigo(Tablero[destino][1]) == companero) continue;
        Entero victima = Tablero[destino][1];
        bool conBono = true;
        if (destino == CasillaSalida[t]) {
            victima = VictimaEn(destino, t);
            conBono = BonoComerSaliendo != 0;
        }
        Entero ganancia =
            victima != 0 ? Recorridas(JugadorDeCodigo(victima), FichaDeCodigo(victima)) : 0;
        if (conBono && PuedeContarBono(t, ficha, destino)) ganancia += ValorBonoComer;
        oportunidad += ganancia * ProbValor[v] / 100;
    }

    // What the other seats could do to it, when it stands where it can be captured.
    if (EstaExpuesta(casilla, t)) {
        const Entero perdida = Recorridas(t, ficha);
        for (Entero j = 1; j <= NumJugadoresMax; ++j) {
            if (j == t || EstadoJugador[j] != EstadoActivado) continue;
            const bool esCompanero = parejas && j == companero;
            TablasDe(j);
            for (Entero k = 1; k <= NumFichas; ++k) {
                const Entero cuenta = CuentaHasta(j, Posicion[j][k], casilla);
                if (cuenta == 0) continue;
                for (Entero v = 1; v <= MaxValor; ++v) {
                    if (FrecValor[v] < 1 || (cuenta > 0 && v != cuenta)) continue;
                    if (!CalculaDestino(j, v, Posicion[j][k]) || DestinoCalculado != casilla)
                        continue;
                    Entero ganancia = perdida;
                    bool bonoPosible = false;
                    const bool ganaBono = !(casilla == CasillaSalida[j] && !BonoComerSaliendo);
                    if (ganaBono && PuedeContarBono(j, k, casilla)) {
                        ganancia += ValorBonoComer;
                        bonoPosible = true;
                    }
                    if (!esCompanero) {
                        riesgo += ganancia * ProbValor[v] / 100;
                        continue;
                    }
                    // The partner's capture is no danger; while our side lags far behind it,
                    // the bonus it would earn is a chance for the pair.
                    const float proporcion =
                        RecorridoPareja[2] != 0
                            ? static_cast<float>(RecorridoPareja[1]) / RecorridoPareja[2]
                            : 0.0f;
                    if (proporcion < 0.8 && bonoPosible)
                        oportunidad +=
                            (RecorridoPareja[2] - RecorridoPareja[1]) * ProbValor[v] / 100;
                }
            }
        }
    }
    Peligro = oportunidad - riesgo;
}

void PosicionReal::Toma() {
    const Entero t = Turno;
    balance = BalanceCarrera();
    fichasEspera = FichasEspera[t];
    algunaAtras = false;
    for (Entero f = 1; f <= NumFichas; ++f) {
        recorrido[f] = CasillasRecorridas(t, f);
        if (recorrido[f] < 62) algunaAtras = true;
    }
    for (Entero c = 0; c <= NumCasillas; ++c) {
        companerosEn[c] = 0;
        if (!EnParejas() || c == 0 || !HayFichaParaComer(t, c)) continue;
        for (int s = NumRanuras; s >= 1; --s)
            if (Tablero[c][s] != 0 && JugadorDeCodigo(Tablero[c][s]) == Companero[t])
                ++companerosEn[c];
    }
}

float PeligroAntes(Entero casillaAux) {
    const Entero t = Turno;
    CasillaAux = casillaAux;
    float cambio = 0.0f;
    for (Entero k = 1; k <= NumFichas; ++k) {
        EvaluaPeligro(Posicion[t][k], k);
        cambio -= Peligro;
    }
    CasillaAux = SinCasillaAux;
    return cambio;
}

float PuntuaCamino(const PasoCamino* pasos, int profundidad, const PosicionReal& real,
                   float peligroAntes, bool bonoPerdido) {
    const Entero t = Turno;
    const Entero nivel = NivelJugador[t];
    const Entero c = Caracter(t);
    const int balanceDespues = BalanceCarrera();

    // The counts of the path, on the real position.
    int sumaRecorrido = 0;
    int seguridad = 0;
    bool sacaFicha = false;
    int comeCompanero = 0;
    for (int i = 1; i <= profundidad; ++i) {
        const PasoCamino& paso = pasos[i];
        sumaRecorrido += real.recorrido[paso.Ficha];
        if (paso.Origen == 0 || EsSeguro(paso.Origen) || EnRectaFinal(t, paso.Origen)) --seguridad;
        // Counted from square 0 for a piece in the box, as the value alone tells it.
        const Entero llegada = AvanzaCasillas(t, paso.Valor, paso.Origen);
        if (EsSeguro(llegada) || EnRectaFinal(t, llegada)) ++seguridad;
        if (paso.Origen == 0) sacaFicha = true;
        if (llegada >= 1 && llegada <= NumCasillas) comeCompanero += real.companerosEn[llegada];
    }

    // The square values after the path, added to those before it piece by piece.
    float cambioPeligro = peligroAntes;
    CasillaAux = SinCasillaAux;
    for (Entero k = 1; k <= NumFichas; ++k) {
        EvaluaPeligro(Posicion[t][k], k);
        cambioPeligro += Peligro;
    }

    const double promedio = static_cast<double>(sumaRecorrido) / profundidad;
    float puntos = static_cast<float>(cambioPeligro * (nivel / 60.0));
    puntos = static_cast<float>(puntos + PesoCarrera[c] * (balanceDespues - real.balance));
    const double factor = NumDobles == 2 ? FactorProgresoDobles[c] : FactorProgreso;
    puntos = static_cast<float>(puntos + promedio * (cambioPeligro >= 0 ? 1 : -1) * factor);
    if (nivel >= NivelSeguridad && seguridad != 0)
        puntos = static_cast<float>(puntos + PesoSeguridad[c] * seguridad);
    if (nivel >= NivelSeguridad && sacaFicha) {
        double salida = PesoSalida[c] + real.fichasEspera;
        if (real.fichasEspera == 1 && nivel >= NivelUltimaSalida)
            salida += ReglaSeis == ReglaSeisSiete ? 6 : ReglaSeis == ReglaSeisDoce ? 16 : 0;
        if (!SalidaCondicionada) salida /= 4;
        puntos = static_cast<float>(puntos + salida);
    }
    if (nivel >= NivelBonoPerdido && bonoPerdido && real.algunaAtras)
        puntos = static_cast<float>(puntos + PesoBonoPerdido[c]);
    if (nivel >= NivelCompanero && comeCompanero >= 1)
        puntos = static_cast<float>(puntos + PesoComerCompanero[c] * comeCompanero *
                                                 (RecorridoPareja[1] - RecorridoPareja[2]));
    if (nivel >= NivelRecta && profundidad == 1 && real.recorrido[pasos[1].Ficha] >= 63)
        puntos = static_cast<float>(puntos + PesoRecta[c]);
    return puntos;
}
