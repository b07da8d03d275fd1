#include "engine/EligeJugada.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Texto.h"
#include "engine/Evaluacion.h"
#include "engine/Instantaneas.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/Permutaciones.h"
#include "engine/Reglas.h"
#include "engine/Simulacion.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "engine/Valores.h"

Entero FichasParaContar = 0;
Entero ValoresParaContar = 0;
Entero PuedeSacar = Falso;
Entero SalidaDosFichas = SinSalidaDoble;
Entero CuentaDemoras = 0;
Entero ValorPendiente = 0;
Entero JugadorComido = 0;
ResumenBusqueda UltimaBusqueda;

namespace {

// Deepest step of a path; only a long chain of bonuses comes near it, and a path that
// reaches it is scored as it stands.
constexpr int ProfundidadMaxima = 90;
// A flag value that says "several": several pieces, or several values.
constexpr Entero Varios = 99;
// Searches cut by the time bound before the player is told the game is too slow.
constexpr Entero DemorasParaAviso = 3;

void AvisaPartidaCompleja() {
    Servicios->Mensaje(W("Partida compleja"),
                       W("La combinación  de  parámetros  que  ha  seleccionado para jugar esta "
                         "partida está produciendo una demora excesiva en el proceso  de  "
                         "elección  de  jugada por parte del ordenador. Como consecuencia de "
                         "ello, para acelerar el proceso, no se están valorando todas  las  "
                         "variables durante  el  proceso de cálculo.  Para acortar  y  mejorar "
                         "sensiblemente el desarrollo de la partida, se recomienda reducir el "
                         "número de dados, de jugadores o de fichas por jugador."),
                       8, 1, TemaPartidaCompleja);
}

inline bool PuedeSalirCon(Entero jugador, Entero pasos) {
    return CalculaDestino(jugador, pasos, 0);
}

inline void UnaSolaJugada() {
    FichasParaContar = 1;
    ValoresParaContar = 1;
}

using Secuencia = std::vector<Entero>;

// The orders in which the values left can be played. A bonus count has none of its own: it
// is played as the pending value ahead of them.
std::vector<Secuencia> SecuenciasDeValores() {
    std::vector<Secuencia> secuencias;
    if (NumDados == 1 || MetodoCuenta == CuentaSuma || ValoresUsados == NumValores) {
        if (TipoJugada != TipoBono) secuencias.push_back({PasosJugada});
        return secuencias;
    }
    if (ValoresUsados == 0) secuencias.push_back({ValoresContar[0]});
    std::string digitos;
    for (Entero i = 1; i <= NumValores && i <= 5; ++i)
        if (!ValorUsado[i]) digitos += static_cast<char>('0' + ValoresContar[i]);
    for (const std::string& orden : GeneraPermutaciones(digitos)) {
        Secuencia secuencia;
        for (char digito : orden) secuencia.push_back(static_cast<Entero>(digito - '0'));
        secuencias.push_back(secuencia);
    }
    return secuencias;
}

using Candidato = CandidatoBusqueda;

// A search makes one pass per sequence, and a bonus count one even without a sequence.
int NumPasadas(const std::vector<Secuencia>& secuencias, bool bono) {
    return std::max<int>(static_cast<int>(secuencias.size()), bono ? 1 : 0);
}

// Every first move of the passes from `desde` on: each pass's first value (the bonus for a
// bonus count) with every piece that can play it, in pass and then piece order;
// `haz`(piece, value, origin, destination).
template <class Funcion>
void ParaCadaPrimeraJugada(const std::vector<Secuencia>& secuencias, bool bono, int desde,
                           Funcion&& haz) {
    const Entero t = Turno;
    for (int n = desde; n <= NumPasadas(secuencias, bono); ++n) {
        const Entero valor = bono ? PasosJugada : secuencias[n - 1].front();
        for (Entero f = 1; f <= NumFichas; ++f) {
            CalculaFichasMovibles(valor, f);
            const Entero origen = Posicion[t][f];
            if (FichaMovible[f] && CalculaDestino(t, valor, origen))
                haz(f, valor, origen, DestinoCalculado);
        }
    }
}

// One search: every sequence, every piece at every depth, each complete path scored.
class Busqueda {
  public:
    Busqueda(const std::vector<Secuencia>& secuencias, bool bono)
        : secuencias_(secuencias), bono_(bono) {}

    // Runs the sequences from the first; returns the first sequence left unsearched when the
    // time bound cut it (0 when every one was searched).
    int Ejecuta(std::int64_t inicio) {
        for (int n = 1; n <= NumPasadas(secuencias_, bono_); ++n) {
            if (Servicios->Milisegundos() - inicio > LimiteBusquedaMs) return n;
            // Every sequence of a bonus count starts with the bonus.
            if (bono_) ValorPendiente = PasosJugada;
            ++UltimaBusqueda.Secuencias;
            secuencia_ = n <= static_cast<int>(secuencias_.size()) ? &secuencias_[n - 1] : nullptr;
            numSecuencia_ = n;
            RecorreSecuencia();
        }
        return 0;
    }

    const std::vector<Candidato>& Candidatos() const { return candidatos_; }
    int ProfundidadEscrita() const { return profundidadEscrita_; }

    // Takes, on the real position, what every scoring reads of it: its counts and the square
    // values before each possible first move.
    void PreparaPuntuacion() {
        real_.Toma();
        ParaCadaPrimeraJugada(
            secuencias_, bono_, 1, [&](Entero, Entero valor, Entero origen, Entero destino) {
                if (PeligroAntesDe(valor, origen) != nullptr) return;
                const float* mismo = PeligroHacia(destino);
                const float peligro = mismo != nullptr ? *mismo : PeligroAntes(destino);
                antes_.push_back({valor, origen, destino, peligro});
            });
    }

  private:
    struct Nivel {
        Entero Posicion = 0;   // position reached in the sequence
        Entero Pendiente = 0;  // the bonus the step left pending
        Entero Comido = 0;     // the seat whose piece the step captured
    };

    Entero ValorDeSecuencia(int posicion) const {
        if (secuencia_ == nullptr || posicion < 1 ||
            posicion > static_cast<int>(secuencia_->size()))
            return 0;
        return (*secuencia_)[posicion - 1];
    }

    void RecorreSecuencia() {
        const Entero t = Turno;
        enum class Paso { Baja, Hoja, SiguienteFicha };
        int d = 0;
        int p = 0;
        Entero f = 0;
        Paso paso = Paso::Baja;
        for (;;) {
            switch (paso) {
                case Paso::Baja:
                    ++d;
                    if ((ValorDeSecuencia(p + 1) == 0 && ValorPendiente == 0) ||
                        d > ProfundidadMaxima) {
                        paso = Paso::Hoja;
                        break;
                    }
                    if (ValorPendiente != 0) {
                        camino_[d].Valor = ValorPendiente;
                    } else {
                        ++p;
                        camino_[d].Valor = ValorDeSecuencia(p);
                    }
                    niveles_[d].Posicion = static_cast<Entero>(p);
                    camino_[d].Ficha = 0;
                    GuardaInstantanea(NombreInstantaneaPaso(d));
                    profundidadEscrita_ = std::max(profundidadEscrita_, d);
                    f = 0;
                    paso = Paso::SiguienteFicha;
                    break;

                case Paso::Hoja:
                    --d;
                    if (d == 0) {  // a sequence with nothing to play
                        CargaInstantanea(NombreInstantaneaReal);
                        return;
                    }
                    Puntua(d);
                    f = camino_[d].Ficha;
                    camino_[d].Ficha = 0;
                    CargaInstantanea(NombreInstantaneaPaso(d));
                    paso = Paso::SiguienteFicha;
                    break;

                case Paso::SiguienteFicha: {
                    ++f;
                    const Entero valor = camino_[d].Valor;
                    if (f <= NumFichas) {
                        CalculaFichasMovibles(valor, f);
                        if (!FichaMovible[f]) break;
                        const Entero origen = Posicion[t][f];
                        if (!CalculaDestino(t, valor, origen)) break;
                        camino_[d].Ficha = f;
                        camino_[d].Origen = origen;
                        SimulaMovimiento(origen, DestinoCalculado, f);
                        niveles_[d].Pendiente = ValorPendiente;
                        niveles_[d].Comido = JugadorComido;
                        movido_ = true;
                        paso = Paso::Baja;
                        break;
                    }
                    // No further piece can play this depth's value.
                    if (valor == ValorPendiente && d >= 2) {
                        // The bonus is lost; the path goes on with the sequence.
                        --d;
                        ValorPendiente = 0;
                        bonoPerdido_ = true;
                        paso = Paso::Baja;
                        break;
                    }
                    if (movido_ && d >= 2) Puntua(d - 1);
                    ValorPendiente = 0;
                    if (d == 1) {
                        CargaInstantanea(NombreInstantaneaReal);
                        return;
                    }
                    camino_[d].Ficha = 0;
                    f = camino_[d - 1].Ficha;
                    --d;
                    p = niveles_[d].Posicion;
                    CargaInstantanea(NombreInstantaneaPaso(d));
                    break;
                }
            }
        }
    }

    // A path of several split values that one piece played from the board is the undivided
    // move of the first sequence again, unless on the way it captured or lost a bonus.
    bool RepiteMovimientoEntero(int profundidad) const {
        if (NumValores < 2 || ValoresUsados != 0 || numSecuencia_ < 2) return false;
        if (bonoPerdido_) return false;
        for (int i = 1; i <= profundidad; ++i)
            if (niveles_[i].Comido != 0) return false;
        int suma = camino_[1].Valor;
        for (int i = 2; i <= NumValores; ++i)
            if (camino_[i].Ficha == camino_[1].Ficha) suma += camino_[i].Valor;
        return suma == ValoresContar[0] && camino_[1].Origen != 0;
    }

    // The square values before a first move, taken on the real position.
    struct Antes {
        Entero Valor, Origen, Destino;
        float Peligro;
    };
    const float* PeligroAntesDe(Entero valor, Entero origen) const {
        for (const Antes& a : antes_)
            if (a.Valor == valor && a.Origen == origen) return &a.Peligro;
        return nullptr;
    }
    const float* PeligroHacia(Entero destino) const {
        for (const Antes& a : antes_)
            if (a.Destino == destino) return &a.Peligro;
        return nullptr;
    }

    // The path is scored where it ends. What replaying it from the real position would leave
    // behind is put back as the replay's last move leaves it: the pending bonus and the
    // victim of the last step. (The position itself is always replaced by the load that
    // follows every scoring.)
    void Puntua(int profundidad) {
        if (profundidad >= 1 && !RepiteMovimientoEntero(profundidad)) {
            ++UltimaBusqueda.Caminos;
            const float* antes = PeligroAntesDe(camino_[1].Valor, camino_[1].Origen);
            const float puntos = PuntuaCamino(camino_, profundidad, real_,
                                              antes != nullptr ? *antes : 0.0f, bonoPerdido_);
            candidatos_.push_back({puntos, camino_[1].Ficha, camino_[1].Valor});
            ValorPendiente = niveles_[profundidad].Pendiente;
            JugadorComido = niveles_[profundidad].Comido;
        }
        movido_ = false;
        bonoPerdido_ = false;
    }

    const std::vector<Secuencia>& secuencias_;
    const bool bono_;
    const Secuencia* secuencia_ = nullptr;
    int numSecuencia_ = 0;
    PasoCamino camino_[ProfundidadMaxima + 2] = {};
    Nivel niveles_[ProfundidadMaxima + 2] = {};
    bool movido_ = false;
    bool bonoPerdido_ = false;
    int profundidadEscrita_ = 0;
    std::vector<Candidato> candidatos_;
    PosicionReal real_;
    std::vector<Antes> antes_;
};

// The first moves of the sequences from `desde` on: what a person could still choose when
// the time bound left those sequences unsearched.
std::vector<Candidato> PrimerasJugadas(const std::vector<Secuencia>& secuencias, bool bono,
                                       int desde) {
    std::vector<Candidato> primeras;
    ParaCadaPrimeraJugada(secuencias, bono, desde, [&](Entero f, Entero valor, Entero, Entero) {
        primeras.push_back({0.0f, f, valor});
    });
    return primeras;
}

// The summary flags, from the first moves of the candidates.
void AnotaPrimerasJugadas(const std::vector<Candidato>& primeras) {
    const Entero t = Turno;
    Entero fichaAnterior = 0;
    Entero valorAnterior = 0;
    bool primera = true;
    for (const Candidato& c : primeras) {
        if (c.Valor == ValoresContar[0] && TipoJugada == TipoNinguno) ObligadoDesglosar = Falso;
        if (Posicion[t][c.Ficha] == 0) PuedeSacar = Verdadero;
        if (c.Ficha != fichaAnterior) FichasParaContar = primera ? 1 : Varios;
        if (c.Valor != valorAnterior) ValoresParaContar = primera ? 1 : Varios;
        fichaAnterior = c.Ficha;
        valorAnterior = c.Valor;
        primera = false;
    }
}

// The best candidate becomes JugadaElegida; ties keep the earlier one.
void EligeMejor(const std::vector<Candidato>& candidatos) {
    const Entero t = Turno;
    float mejor = 0.0f;
    for (std::size_t k = 0; k < candidatos.size(); ++k) {
        const Candidato& c = candidatos[k];
        if (k != 0 && !(c.Puntos > mejor)) continue;
        mejor = c.Puntos;
        JugadaElegida.Ficha = c.Ficha;
        JugadaElegida.Pasos = c.Valor;
        for (Entero i = 0; i <= NumValores && i <= 5; ++i) {
            if (!ValorUsado[i] && ValoresContar[i] == c.Valor) {
                JugadaElegida.IndiceValor = i;
                break;
            }
        }
        const Entero origen = Posicion[t][c.Ficha];
        JugadaElegida.CasillaOrigen = origen;
        if (CalculaDestino(t, c.Valor, origen)) JugadaElegida.CasillaDestino = DestinoCalculado;
        if (TipoJugada == TipoNinguno)
            JugadaElegida.Tipo = c.Valor == ValoresContar[0] ? TipoCuentaTirada : TipoCuentaValor;
    }
}

}  // namespace

void SimulaMovimiento(Entero origen, Entero destino, Entero ficha) {
    const Entero t = Turno;
    const Entero codigo = CodigoFicha(t, ficha);
    if (origen != 0) {
        QuitaFichaDeCasilla(origen, codigo);
    } else {
        --FichasEspera[t];
    }
    ValorPendiente = 0;
    JugadorComido = 0;
    if (destino == CasillaCasa[t]) {
        ValorPendiente = 10;
        ++FichasCasa[t];
    } else if (destino >= 1 && destino <= NumCasillas) {
        int ranura = 0;
        for (int s = 1; s <= NumRanuras && ranura == 0; ++s)
            if (Tablero[destino][s] == 0) ranura = s;
        if (HayFichaParaComer(t, destino)) {
            if (!(destino == CasillaSalida[t] && !BonoComerSaliendo)) ValorPendiente = 20;
            if (const Entero s = RanuraVictima(destino, t)) {
                const Entero victima = Tablero[destino][s];
                ranura = s;
                JugadorComido = JugadorDeCodigo(victima);
                Posicion[JugadorComido][FichaDeCodigo(victima)] = 0;
                ++FichasEspera[JugadorComido];
            }
        }
        if (ranura != 0) Tablero[destino][ranura] = codigo;
    }
    Posicion[t][ficha] = destino;
}

bool DecideSalidaForzada() {
    if (!SalidaCondicionada) return false;
    const Entero t = Turno;
    const bool todasEnCaja = FichasEspera[t] == NumFichas;

    bool entradaEspecial = SalidaDosFichas == FaltaLaSegunda;
    if (!entradaEspecial && todasEnCaja) {
        if (PrimeraFicha == PrimeraContando) {
            entradaEspecial = PuedeSalirCon(t, PasosJugada);
        } else if (PrimeraFicha == PrimeraDosFichas) {
            entradaEspecial = PuedeSalirCon(t, PasosJugada) ||
                              (NumDados == 2 && MetodoCuenta == CuentaPorDado &&
                               (PuedeSalirCon(t, Dado1) || PuedeSalirCon(t, Dado2)));
        }
    }
    if (entradaEspecial) {
        JugadaElegida.CasillaOrigen = 0;
        UnaSolaJugada();
        if (PrimeraFicha != PrimeraContando) {
            // Pieces 1 and 2 go out one after the other onto the start square.
            if (SalidaDosFichas == SinSalidaDoble) SalidaDosFichas = SaleLaPrimera;
            JugadaElegida.Tipo =
                SalidaDosFichas == SaleLaPrimera ? TipoSaleDoblePrimera : TipoSaleDobleSegunda;
            JugadaElegida.CasillaDestino = CasillaSalida[t];
            JugadaElegida.Ficha = SalidaDosFichas;
            if (SalidaDosFichas == FaltaLaSegunda) SalidaDosFichas = SinSalidaDoble;
        } else {
            JugadaElegida.Tipo = TipoSaleContando;
            JugadaElegida.Ficha = 1;
            JugadaElegida.CasillaDestino = AvanzaCasillas(t, PasosJugada, CasillaSalida[t]);
        }
        return true;
    }
    // The first piece that could not leave counting leaves nothing for the split values.
    if (todasEnCaja && PrimeraFicha == PrimeraContando) NumValores = 0;

    if (FichasEspera[t] > 0 && SalidaObligatoria && TipoJugada != TipoBono) {
        JugadaElegida.CasillaOrigen = 0;
        JugadaElegida.CasillaDestino = CasillaSalida[t];
        if (NumDados == 1 || (NumDados == 2 && MetodoSalida == SalidaConDobles)) {
            if (PuedeSalirCon(t, PasosJugada)) {
                JugadaElegida.Ficha = PrimeraEnEspera[t];
                UnaSolaJugada();
                JugadaElegida.Tipo = TipoCuentaTirada;
                SacarObligatorio = Verdadero;
                return true;
            }
        } else if (NumDados == 2 && MetodoSalida == SalidaConCinco && !SacarObligatorio) {
            // Only the first five of a throw is forced out; a second one is free. A sum of five
            // is both dice together, gone once either of them has been counted.
            for (Entero i = 0; i <= NumValores && i <= 5; ++i) {
                if (i == 0 && ValoresUsados > 0) continue;
                if (ValorUsado[i] || ValoresContar[i] != 5 || !PuedeSalirCon(t, 5)) continue;
                JugadaElegida.Ficha = PrimeraEnEspera[t];
                PasosJugada = 5;
                JugadaElegida.Pasos = 5;
                UnaSolaJugada();
                JugadaElegida.IndiceValor = i;
                JugadaElegida.Tipo = i == 0 ? TipoCuentaTirada : TipoCuentaValor;
                SacarObligatorio = Verdadero;
                return true;
            }
        }
    }
    SacarObligatorio = Falso;
    return false;
}

void EligeJugada() {
    UltimaBusqueda = ResumenBusqueda{};
    JugadaElegida.Pasos = PasosJugada;
    JugadaElegida.IndiceValor = 0;
    FichasParaContar = 0;
    if (DecideSalidaForzada()) return;

    const bool bono = TipoJugada == TipoBono;
    const std::vector<Secuencia> secuencias = SecuenciasDeValores();

    Busqueda busqueda(secuencias, bono);
    if (ModoJuego == ModoParejas) CalculaRecorridoPareja();
    const std::int64_t inicio = Servicios->Milisegundos();
    busqueda.PreparaPuntuacion();
    ValorPendiente = bono ? PasosJugada : 0;

    // The real position also stays in memory: it is what the choice is made on, whatever
    // became of the snapshots.
    CopiaPartida real;
    real.Toma();
    Simulando = Verdadero;
    GuardaInstantanea(NombreInstantaneaReal);

    const int sinBuscar = busqueda.Ejecuta(inicio);
    bool avisar = false;
    if (sinBuscar != 0) {
        UltimaBusqueda.Cortada = true;
        ++CuentaDemoras;
        avisar = CuentaDemoras == DemorasParaAviso;
    }

    real.Repone();
    for (int d = 1; d <= busqueda.ProfundidadEscrita(); ++d)
        Instantaneas->Borra(NombreInstantaneaPaso(d));
    Instantaneas->Borra(NombreInstantaneaReal);
    Simulando = Falso;

    const std::vector<Candidato>& candidatos = busqueda.Candidatos();
    FichasParaContar = 0;
    ValoresParaContar = 0;
    JugadaElegida.Ficha = 0;
    JugadaElegida.Tipo = TipoJugada;
    ObligadoDesglosar = Verdadero;
    PuedeSacar = Falso;
    if (sinBuscar != 0 && ControlJugador[Turno] == ControlPersona) {
        // A person chooses among every first move, searched or not; when the bound left
        // nothing scored, the suggestion is the first of them, so that it is a real move.
        std::vector<Candidato> primeras = candidatos;
        const std::vector<Candidato> resto = PrimerasJugadas(secuencias, bono, sinBuscar);
        primeras.insert(primeras.end(), resto.begin(), resto.end());
        AnotaPrimerasJugadas(primeras);
        EligeMejor(candidatos.empty() ? primeras : candidatos);
    } else {
        AnotaPrimerasJugadas(candidatos);
        EligeMejor(candidatos);
    }

    UltimaBusqueda.Candidatos = candidatos;

    if (avisar) AvisaPartidaCompleja();
}
