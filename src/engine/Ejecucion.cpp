#include "engine/Ejecucion.h"

#include <cmath>

#include "base/Redondeo.h"
#include "engine/Ajustes.h"
#include "engine/Demora.h"
#include "engine/Interfaz.h"
#include "engine/Invariantes.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Simulacion.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"

Entero HayCaptura = Falso;
Entero DestinoX = 0;
Entero DestinoY = 0;

namespace {

// One record read for the mode in use: the piece goes from `desde` to `hasta`.
struct Movimiento {
    Jugada r{};
    bool adelante = true;
    Entero jugador = 0;
    Entero ficha = 0;
    Entero desde = 0;
    Entero hasta = 0;
};

bool CasillaValida(Entero c) { return c >= 0 && c <= NumCasillas; }

// False for a record no step could act on safely (a seat, piece or square out of range).
bool LeeMovimiento(Entero modo, Movimiento& m) {
    if (NumJugadas < 1 || NumJugadas > LimiteJugadas()) return false;
    m.r = Jugadas[NumJugadas];
    m.adelante = modo != EjecutaAtras;
    m.jugador = m.r.Jugador;
    m.ficha = m.r.Ficha;
    m.desde = m.adelante ? m.r.CasillaOrigen : m.r.CasillaDestino;
    m.hasta = m.adelante ? m.r.CasillaDestino : m.r.CasillaOrigen;
    return EsAsiento(m.jugador) && m.ficha >= 0 && m.ficha <= NumFichasMax &&
           CasillaValida(m.desde) && CasillaValida(m.hasta);
}

Entero CuentaValoresUsados() {
    Entero usados = 0;
    for (Entero i = 1; i <= NumValores && i <= 5; ++i)
        if (ValorUsado[i]) ++usados;
    return usados;
}

// The count values of the throw the record belongs to, as they were when it was thrown: the
// box of the seat then decided whether a six or a double earned its extra, and the moves of
// that throw may have changed the box since.
void RecuperaValoresDeLaTirada(const Movimiento& m) {
    Entero inicio = NumJugadas;
    while (inicio > 1 && Jugadas[inicio].InicioTirada != 1) --inicio;
    Entero caja = FichasEspera[m.jugador];
    for (Entero k = inicio; k <= NumJugadas; ++k) {
        const Jugada& j = Jugadas[k];
        if (j.Jugador != m.jugador || j.Ficha == 0) continue;
        if (j.CasillaOrigen == 0) ++caja;
        if (j.CasillaDestino == 0) --caja;
    }
    const Entero turno = Turno, dado1 = Dado1, dado2 = Dado2;
    const Entero cajaAhora = FichasEspera[m.jugador];
    Turno = m.jugador;
    Dado1 = m.r.Dado1;
    Dado2 = m.r.Dado2;
    FichasEspera[m.jugador] = caja;
    CalculaValores();
    FichasEspera[m.jugador] = cajaAhora;
    Turno = turno;
    Dado1 = dado1;
    Dado2 = dado2;
}

void MarcaValores(const Movimiento& m) {
    const Entero indice = m.r.IndiceValor;
    if (m.r.Tipo == TipoCuentaValor && (indice < 0 || indice > 5)) return;
    if (m.adelante) {
        if (m.r.Tipo == TipoCuentaValor) {
            ValorUsado[indice] = Verdadero;
            ++ValoresUsados;
        } else if (m.r.Tipo == TipoCuentaTirada) {
            for (Entero i = 1; i <= NumValores && i <= 5; ++i) ValorUsado[i] = Verdadero;
            ValoresUsados = NumValores;
        }
    } else {
        if (m.r.Tipo == TipoCuentaValor) {
            ValorUsado[indice] = Falso;
            RecuperaValoresDeLaTirada(m);
            ValoresUsados = CuentaValoresUsados();
        } else if (m.r.Tipo == TipoCuentaTirada) {
            for (Entero& u : ValorUsado) u = Falso;
            ValoresUsados = 0;
        }
    }
}

void LevantaFicha(const Movimiento& m) {
    const Entero j = m.jugador;
    if (m.desde == CasillaCasa[j]) {
        if (FichasCasa[j] > 0) --FichasCasa[j];
    } else if (m.desde == 0) {
        if (FichasEspera[j] > 0) --FichasEspera[j];
    } else {
        QuitaFichaDeCasilla(m.desde, CodigoFicha(j, m.ficha));
    }
}

// The latest record before the present one that brought `codigo` onto `casilla`; 0 when none
// is known.
Entero LlegadaA(Entero casilla, Entero codigo) {
    for (Entero k = NumJugadas - 1; k >= 1; --k) {
        const Jugada& j = Jugadas[k];
        if (j.Ficha != 0 && j.CasillaDestino == casilla &&
            CodigoFicha(j.Jugador, j.Ficha) == codigo)
            return k;
    }
    return 0;
}

// A piece taken back onto a square goes before the pieces that arrived there after it, so
// the slots keep the order of arrival (slot 1 arrived first: it is the one that can be
// captured, and the one of a pair that may move).
void DevuelveACasilla(Entero casilla, Entero codigo) {
    const Entero llegada = LlegadaA(casilla, codigo);
    Entero hueco = 1;
    while (hueco <= NumRanuras && Tablero[casilla][hueco] != 0) ++hueco;
    if (hueco > NumRanuras) return;
    Entero ranura = hueco;
    if (llegada > 0) {
        for (Entero s = 1; s < hueco; ++s) {
            if (LlegadaA(casilla, Tablero[casilla][s]) > llegada) {
                ranura = s;
                break;
            }
        }
    }
    for (Entero s = hueco; s > ranura; --s) Tablero[casilla][s] = Tablero[casilla][s - 1];
    Tablero[casilla][ranura] = codigo;
}

void PosaFicha(const Movimiento& m) {
    const Entero j = m.jugador;
    const Entero codigo = CodigoFicha(j, m.ficha);
    if (m.hasta == CasillaCasa[j]) {
        ++FichasCasa[j];
        HayCaptura = Falso;
    } else if (m.hasta == 0) {
        ++FichasEspera[j];
        // Only the captured piece's own move keeps the capture for the follow-up's bonus.
        if (!(m.adelante && m.r.Tipo == TipoComida)) HayCaptura = Falso;
    } else {
        HayCaptura = Bandera(HayFichaParaComer(j, m.hasta));
        if (HayCaptura) {
            FichaComida = VictimaEn(m.hasta, Turno);
            if (FichaComida == 0) HayCaptura = Falso;
        }
        if (GrabadoraEncendida || ArrastrandoFicha) HayCaptura = Falso;
        if (m.adelante)
            PonFichaEnCasilla(m.hasta, codigo);
        else
            DevuelveACasilla(m.hasta, codigo);
    }
}

void ColocaPosicion(const Movimiento& m) {
    const Entero j = m.jugador;
    Posicion[j][m.ficha] = m.hasta;
    for (Entero f = 1; f <= NumFichas && f <= NumFichasMax; ++f) {
        if (Posicion[j][f] == 0) {
            PrimeraEnEspera[j] = f;
            break;
        }
    }
}

// ---- Animation ----------------------------------------------------------------------------

void ParpadeaPaso(Entero jugador) {
    Servicios->Espera(120);
    for (int vez = 0; vez < 2; ++vez) {
        GanchosMesa->MuestraImagenPaso(jugador, true);
        GanchosMesa->Refresca();
        Servicios->Sonido(SonidoSincrono, SonidoPaso);
        Servicios->Espera(230);
        GanchosMesa->MuestraImagenPaso(jugador, false);
        GanchosMesa->Refresca();
        Servicios->Espera(230);
    }
}

float Signo(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// One coordinate moved towards its target; one that reaches or passes it stops on it.
float Acerca(float v, float paso, float destino) {
    const float nuevo = v - paso;
    if (Signo(nuevo - destino) != Signo(v - destino)) return destino;
    return nuevo;
}

// Walks the piece from square p to square q frame by frame. False when the game stopped being
// in progress during a frame (the whole walk then ends).
bool RecorrePaso(const Movimiento& m, Entero p, Entero q, float paso) {
    const Entero j = m.jugador;
    const Entero rangoCaja = static_cast<Entero>(FichasEspera[j] + 1);
    const Entero rangoCasa = static_cast<Entero>(FichasCasa[j] + 1);
    float x = 0, y = 0, dx = 0, dy = 0;
    GanchosMesa->CalculaPosicionFicha(p, j, rangoCaja, rangoCasa, x, y);
    GanchosMesa->CalculaPosicionFicha(q, j, rangoCaja, rangoCasa, dx, dy);
    DestinoX = static_cast<Entero>(RedondeaPar(dx));
    DestinoY = static_cast<Entero>(RedondeaPar(dy));
    const float destinoX = DestinoX, destinoY = DestinoY;

    float pasoX = Signo(x - destinoX) * paso;
    float pasoY = Signo(y - destinoY) * paso;
    const float restoX = std::fabs(x - destinoX), restoY = std::fabs(y - destinoY);
    if (restoX >= restoY) {
        if (restoX > 0) pasoY = pasoY * restoY / restoX;
    } else {
        pasoX = pasoX * restoX / restoY;
    }
    // The longer axis moves a whole step per frame: this bounds the frames even when rounding
    // leaves the shorter axis a hair short of its target.
    const float largo = restoX >= restoY ? restoX : restoY;
    const long maxFotogramas = static_cast<long>(largo / paso) + 2;

    for (long fotograma = 0; (x != destinoX || y != destinoY); ++fotograma) {
        InicioDemora = RelojDemora(Servicios->Milisegundos());
        GanchosMesa->RestauraFondoFicha(static_cast<Entero>(x), static_cast<Entero>(y));
        x = x == destinoX ? x : Acerca(x, pasoX, destinoX);
        y = y == destinoY ? y : Acerca(y, pasoY, destinoY);
        if (fotograma + 1 >= maxFotogramas) x = destinoX, y = destinoY;
        if (ArrastrandoFicha) Servicios->PonCursor(PunteroManoAbierta);
        GanchosMesa->DibujaFicha(static_cast<float>(static_cast<Entero>(x)),
                                 static_cast<float>(static_cast<Entero>(y)), j);
        GanchosMesa->Refresca();
        Servicios->Espera(10);
        if (!PartidaEnCurso) return false;
    }
    Servicios->Sonido(SonidoAsincrono, SonidoCasilla);
    Servicios->Espera(60);
    return true;
}

void Recorre(const Movimiento& m) {
    const std::vector<Entero> casillas = (GrabadoraEncendida || ArrastrandoFicha)
                                             ? std::vector<Entero>{}
                                             : CasillasDelRecorrido(m.jugador, m.desde, m.hasta);
    float paso = 5;
    if (GrabadoraEncendida || m.hasta == 0) paso = 7;
    if (ArrastrandoFicha) paso = 2000;
    if (casillas.empty()) {
        Servicios->Sonido(SonidoAsincrono, SonidoSalto);
        RecorrePaso(m, m.desde, m.hasta, paso);
        return;
    }
    Entero p = m.desde;
    for (Entero q : casillas) {
        if (!RecorrePaso(m, p, q, paso)) return;
        p = q;
    }
}

void Ejecuta(Entero modo, bool animada) {
    Movimiento m;
    if (!LeeMovimiento(modo, m)) return;
    MarcaValores(m);
    if (m.ficha == 0) {
        HayCaptura = Falso;
        if (animada && NumDobles < 3) ParpadeaPaso(m.jugador);
        return;
    }
    LevantaFicha(m);
    if (animada) {
        if (!ArrastrandoFicha) GanchosMesa->RedibujaTablero();
        GanchosMesa->GuardaTableroLleno();
        if (!SinRecorrido) Recorre(m);
    }
    const bool dibuja = animada && PartidaEnCurso;
    if (animada && !dibuja) GanchosMesa->LimpiaMesa();
    PosaFicha(m);
    ColocaPosicion(m);
    // Whether or not the game goes on, the data stand whole after a move. A simulated move
    // leaves PrimeraEnEspera as the real position had it.
    VerificaPosicion("una jugada", {.enPartida = true, .conPrimera = !Simulando});
    if (dibuja) GanchosMesa->RedibujaTablero();
}

}  // namespace

std::vector<Entero> CasillasDelRecorrido(Entero jugador, Entero desde, Entero hasta) {
    std::vector<Entero> casillas;
    if (hasta == 0 || !EsAsiento(jugador)) return casillas;
    Entero c = desde;
    if (desde == 0) {
        c = CasillaSalida[jugador];
        casillas.push_back(c);
    }
    while (c != hasta && static_cast<Entero>(casillas.size()) <= LongitudRecorrido) {
        c = AvanzaCasillas(jugador, 1, c);
        casillas.push_back(c);
    }
    if (c != hasta) casillas.clear();
    return casillas;
}

void EjecutaJugada(Entero modo) { Ejecuta(modo, true); }

void AplicaJugada(Entero modo) { Ejecuta(modo, false); }

bool DeshaceJugada() {
    if (NumJugadas <= 1 || NumJugadas - 1 > LimiteJugadas()) return false;
    --NumJugadas;
    EjecutaJugada(EjecutaAtras);
    const Entero jugador = Jugadas[NumJugadas].Jugador;
    if (EsAsiento(jugador)) Turno = jugador;
    return true;
}

void VuelveAInicioTirada(bool primeroSiempre) {
    if (primeroSiempre) DeshaceJugada();
    while (NumJugadas > 1 && NumJugadas <= LimiteJugadas() && Jugadas[NumJugadas].InicioTirada == 0)
        DeshaceJugada();
    if (NumJugadas - 1 >= 0 && NumJugadas - 1 <= LimiteJugadas())
        NumDobles = Jugadas[NumJugadas - 1].NumDobles;
}

namespace {

// The sixes or doubles the seat in turn had before the throw it is choosing for, when no move
// of that throw is recorded yet. The throw has changed the count: up by one for a six or
// double, to none for any other, which loses what an extra throw began with. That is still in
// the last record when it belongs to the same turn; a turn's first throw starts from none.
Entero DoblesAntesDeTirada() {
    const Entero k = NumJugadas - 1;
    if (k < 1 || k > LimiteJugadas()) return 0;
    const Jugada& j = Jugadas[k];
    const Entero enTurno = j.JugadorEnTurno != 0 ? j.JugadorEnTurno : j.Jugador;
    return enTurno == Turno ? j.NumDobles : 0;
}

}  // namespace

void RebobinaTirada() {
    if (!PartidaEnCurso) return;
    // Between two steps the saved game must look like a wait of the next one, whose move
    // number is already taken: the resume steps back one move before it goes on.
    if (EntrePasos && CabeOtraJugada()) {
        EntrePasos = Falso;
        ++NumJugadas;
    }
    if (!NuevaTirada && NumJugadas > 1) {
        SinRecorrido = Verdadero;
        VuelveAInicioTirada(true);
        SinRecorrido = Falso;
        return;
    }
    if (EsperandoJugada) NumDobles = DoblesAntesDeTirada();
}
