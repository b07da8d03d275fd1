#include "engine/Evaluacion.h"

#include "engine/EligeJugada.h"
#include "engine/Instantaneas.h"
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

inline bool EnParejas() { return ModoJuego == 2; }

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

// The piece a capture on `casilla` by `jugador` takes: the one in the highest slot that is
// not the capturer's seat.
Entero VictimaEn(Entero jugador, Entero casilla) {
    for (int s = NumRanuras; s >= 1; --s) {
        const Entero codigo = Tablero[casilla][s];
        if (codigo != 0 && JugadorDeCodigo(codigo) != jugador) return codigo;
    }
    return 0;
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

}  // namespace

int BalanceCarrera() {
    const Entero t = Turno;
    int balance = 0;
    for (Entero j = 1; j <= NumJugadoresMax; ++j) {
        const bool propio = j == t || (EnParejas() && j == Companero[t]);
        for (Entero f = 1; f <= NumFichas; ++f) {
            const int recorrido = CasillasRecorridas(j, f);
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

    // What the piece could capture at the next throw.
    CalculaProbabilidades(t);
    for (Entero v = 1; v <= MaxValor; ++v) {
        if (FrecValor[v] < 1) continue;
        if (!CalculaDestino(t, v, casilla)) continue;
        const Entero destino = DestinoCalculado;
        if (destino == CasillaAux) continue;
        if (!HayFichaParaComer(t, destino)) continue;
        if (parejas && JugadorDeCodigo(Tablero[destino][1]) == companero) continue;
        Entero victima = Tablero[destino][1];
        bool conBono = true;
        if (destino == CasillaSalida[t]) {
            victima = VictimaEn(t, destino);
            conBono = BonoComerSaliendo != 0;
        }
        Entero ganancia =
            victima != 0 ? CasillasRecorridas(JugadorDeCodigo(victima), FichaDeCodigo(victima)) : 0;
        if (conBono && PuedeContarBono(t, ficha, destino)) ganancia += ValorBonoComer;
        oportunidad += ganancia * ProbValor[v] / 100;
    }

    // What the other seats could do to it, when it stands where it can be captured.
    if (EstaExpuesta(casilla, t)) {
        const Entero perdida = CasillasRecorridas(t, ficha);
        for (Entero j = 1; j <= NumJugadoresMax; ++j) {
            if (j == t || EstadoJugador[j] != EstadoActivado) continue;
            const bool esCompanero = parejas && j == companero;
            CalculaProbabilidades(j);
            for (Entero k = 1; k <= NumFichas; ++k) {
                for (Entero v = 1; v <= MaxValor; ++v) {
                    if (FrecValor[v] < 1) continue;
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

float PuntuaCamino(const PasoCamino* pasos, int profundidad, int balanceAntes, bool bonoPerdido) {
    const Entero t = Turno;
    const Entero nivel = NivelJugador[t];
    const Entero c = Caracter(t);
    const bool parejas = EnParejas();
    const int balanceDespues = BalanceCarrera();

    // The counts of the path, taken on the real position.
    CargaInstantanea(NombreInstantaneaReal);
    int sumaRecorrido = 0;
    int seguridad = 0;
    bool sacaFicha = false;
    int comeCompanero = 0;
    for (int i = 1; i <= profundidad; ++i) {
        const PasoCamino& paso = pasos[i];
        sumaRecorrido += CasillasRecorridas(t, paso.Ficha);
        if (paso.Origen == 0 || EsSeguro(paso.Origen) || EnRectaFinal(t, paso.Origen)) --seguridad;
        // Counted from square 0 for a piece in the box, as the value alone tells it.
        const Entero llegada = AvanzaCasillas(t, paso.Valor, paso.Origen);
        if (EsSeguro(llegada) || EnRectaFinal(t, llegada)) ++seguridad;
        if (paso.Origen == 0) sacaFicha = true;
        if (parejas && llegada >= 1 && llegada <= NumCasillas && HayFichaParaComer(t, llegada)) {
            for (int s = NumRanuras; s >= 1; --s)
                if (Tablero[llegada][s] != 0 && JugadorDeCodigo(Tablero[llegada][s]) == Companero[t])
                    ++comeCompanero;
        }
    }

    // How the square values of the seat's pieces change along the path: before, the first
    // move's own destination is left out of the chances (it is the move being judged).
    float cambioPeligro = 0.0f;
    for (int i = 1; i <= profundidad; ++i) {
        const PasoCamino& paso = pasos[i];
        CalculaDestino(t, paso.Valor, paso.Origen);
        CasillaAux = DestinoCalculado;
        if (i == 1) {
            for (Entero k = 1; k <= NumFichas; ++k) {
                EvaluaPeligro(Posicion[t][k], k);
                cambioPeligro -= Peligro;
            }
        }
        SimulaMovimiento(paso.Origen, CasillaAux, paso.Ficha);
        if (i == profundidad) {
            CasillaAux = SinCasillaAux;
            for (Entero k = 1; k <= NumFichas; ++k) {
                EvaluaPeligro(Posicion[t][k], k);
                cambioPeligro += Peligro;
            }
        }
    }
    CargaInstantanea(NombreInstantaneaReal);

    const double promedio = static_cast<double>(sumaRecorrido) / profundidad;
    float puntos = static_cast<float>(cambioPeligro * (nivel / 60.0));
    puntos = static_cast<float>(puntos + PesoCarrera[c] * (balanceDespues - balanceAntes));
    const double factor = NumDobles == 2 ? FactorProgresoDobles[c] : FactorProgreso;
    puntos = static_cast<float>(puntos + promedio * (cambioPeligro >= 0 ? 1 : -1) * factor);
    if (nivel >= NivelSeguridad && seguridad != 0)
        puntos = static_cast<float>(puntos + PesoSeguridad[c] * seguridad);
    if (nivel >= NivelSeguridad && sacaFicha) {
        double salida = PesoSalida[c] + FichasEspera[t];
        if (FichasEspera[t] == 1 && nivel >= NivelUltimaSalida)
            salida += ReglaSeis == 1 ? 6 : ReglaSeis == 2 ? 16 : 0;
        if (!SalidaCondicionada) salida /= 4;
        puntos = static_cast<float>(puntos + salida);
    }
    if (nivel >= NivelBonoPerdido && bonoPerdido) {
        bool algunaAtras = false;
        for (Entero k = 1; k <= NumFichas && !algunaAtras; ++k)
            algunaAtras = CasillasRecorridas(t, k) < 62;
        if (algunaAtras) puntos = static_cast<float>(puntos + PesoBonoPerdido[c]);
    }
    if (nivel >= NivelCompanero && comeCompanero >= 1)
        puntos = static_cast<float>(puntos + PesoComerCompanero[c] * comeCompanero *
                                                 (RecorridoPareja[1] - RecorridoPareja[2]));
    if (nivel >= NivelRecta && profundidad == 1 && CasillasRecorridas(t, pasos[1].Ficha) >= 63)
        puntos = static_cast<float>(puntos + PesoRecta[c]);
    return puntos;
}
