#include "engine/RegistroEstado.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <type_traits>

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/Campos.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/Invariantes.h"
#include "engine/Simulacion.h"
#include "engine/Valores.h"

std::string RegistroEstado;
std::string RegistroJugadas;

namespace {

constexpr int LargoBloqueAsiento = 57;
constexpr int InicioTablero = 228;
constexpr int LargoCasillaRegistro = 6;

// Seat block, positions within the block.
constexpr Formato kNombre = {.posicion = 1,
                             .ancho = 9,
                             .escritura = Escritura::Texto,
                             .lectura = Lectura::Recortado,
                             .control = Control::Ajuste};
constexpr Formato kNivel = Ajuste(CampoNumero(10, 3, 3, Lectura::Valor), 0, 100, 50);
constexpr Formato kEstado = Ajuste(CampoNumero(13, 1, 1, Lectura::Valor), 1, 2, 1);
constexpr Formato kControl = Ajuste(CampoNumero(14, 1, 1, Lectura::Valor), 1, 3, 2);
constexpr Formato kCaracter = Ajuste(CampoNumero(15, 1, 1, Lectura::Valor), 1, 3, 2);
constexpr Formato kDireccion = CampoTexto(16, 15);
constexpr Formato CampoContador(int posicion) {
    Formato f = Valido(CampoNumero(posicion, 1, 1, Lectura::Valor), 0, NumFichasMax);
    f.escritura = Escritura::Numero;
    return f;
}
constexpr Formato CampoCasillaFicha(int ficha) {
    Formato f = Valido(CampoNumero(34 + 3 * (ficha - 1), 3), 0, NumCasillas);
    f.escritura = Escritura::Numero;
    return f;
}
constexpr Formato CampoRanura(int casilla, int ranura) {
    Formato f =
        CampoNumero(InicioTablero + LargoCasillaRegistro * (casilla - 1) + 2 * ranura - 1, 2);
    f.escritura = Escritura::Alineado;
    return Valido(f, 0, CodigoFicha(NumJugadoresMax, NumFichasMax));
}

// Fields a connection also reads straight from a record's text (CampoIdPartida, CampoGiroRed).
constexpr Formato kNumJugadas = Ajuste(CampoNumero(872, 4, 4), 0, INT16_MAX, 1, Control::Siempre);
constexpr Formato kCodigoPartida = CampoTexto(881, 4, Lectura::Tal);
constexpr Formato kGiroRed = Valido(CampoNumero(885, 1), 0, 3);

// The one list of the state record's fields, walked by the writer and by the reader alike.
// `estado` is EstadoPartida or const EstadoPartida; `f` is called with each field's format
// and its value (an Entero or a std::string).
template <class Estado, class Funcion>
void RecorreCamposEstado(Estado& e, Funcion&& f) {
    for (int p = 1; p <= NumJugadoresMax; ++p) {
        const int b = (p - 1) * LargoBloqueAsiento;
        f(Desplazado(kNombre, b), e.NombreJugador[p]);
        f(Desplazado(kNivel, b), e.NivelJugador[p]);
        f(Desplazado(kEstado, b), e.EstadoJugador[p]);
        f(Desplazado(kControl, b), e.ControlJugador[p]);
        f(Desplazado(kCaracter, b), e.CaracterJugador[p]);
        f(Desplazado(kDireccion, b), e.DireccionIP[p]);
        f(Desplazado(CampoContador(31), b), e.FichasEspera[p]);
        f(Desplazado(CampoContador(32), b), e.FichasCasa[p]);
        f(Desplazado(CampoContador(33), b), e.PrimeraEnEspera[p]);
        for (int ficha = 1; ficha <= NumFichasMax; ++ficha)
            f(Desplazado(CampoCasillaFicha(ficha), b), e.Posicion[p][ficha]);
    }
    for (int c = 1; c <= NumCasillas; ++c)
        for (int s = 1; s <= NumRanuras; ++s) f(CampoRanura(c, s), e.Tablero[c][s]);

    f(CampoBandera(831), e.PausaJugadas);
    f(CampoBandera(833), e.SonidoActivo);
    f(Ajuste(CampoNumero(835, 2), 1, 2, 2), e.SentidoJuego);
    f(CampoBandera(837), e.TutorAutomatico);
    f(Ajuste(CampoNumero(839, 3, 3), 0, 100, 50), e.VelocidadJuego);
    f(Ajuste(CampoNumero(842, 1), 1, 3, 1), e.ModoJuego);
    f(Ajuste(CampoNumero(843, 1), 1, 2, 1), e.NumDados);
    f(Ajuste(CampoNumero(844, 1), 1, 2, 1), e.SelFichas);
    f(Ajuste(CampoNumero(845, 1), 1, 3, 1), e.ReglaSeis);
    f(Ajuste(CampoNumero(846, 1), 1, 3, 2), e.PrimeraFicha);
    f(Ajuste(CampoNumero(847, 1), 1, 2, 1), e.MetodoSalida);
    f(CampoBandera(848), e.SalidaCondicionada);
    f(CampoBandera(850), e.SalidaObligatoria);
    f(CampoBandera(852), e.BonoComerSaliendo);
    f(CampoBandera(854), e.BarreraEnSalida);
    f(CampoBandera(856), e.BarreraEnSeguro);
    f(Ajuste(CampoNumero(858, 1), 1, 2, 2), e.ModoRed);
    f(Ajuste(CampoNumero(859, 1), 0, 3, 0), e.GiroColores);
    f(Ajuste(CampoNumero(860, 1), 1, 2, 2), e.MetodoCuenta);
    f(Valido(CampoNumero(869, 1), 1, NumJugadoresMax), e.Turno);
    f(CampoBandera(870), e.PartidaEnCurso);
    f(kNumJugadas, e.NumJugadas);
    f(Valido(CampoNumero(878, 1), 2, NumJugadoresMax), e.NumJugadores);
    f(Valido(CampoNumero(879, 1), 4, NumFichasMax), e.NumFichas);
    f(Valido(CampoNumero(880, 1), 0, 3), e.NumDobles);
    f(kCodigoPartida, e.CodigoPartida);
    f(kGiroRed, e.GiroRed);
}

// The fields of one entry of the moves record: position within the entry, width (each written
// with that many digits) and the largest value a game can stand on.
struct CampoJugada {
    int posicion;
    int ancho;
    Entero maximo;
    Entero Jugada::*dato;
};
constexpr CampoJugada kCamposJugada[] = {
    {1, 1, NumJugadoresMax, &Jugada::Jugador},
    {2, 1, NumJugadoresMax, &Jugada::JugadorEnTurno},
    {3, 1, 6, &Jugada::Dado1},
    {4, 1, 6, &Jugada::Dado2},
    {5, 2, 24, &Jugada::Pasos},
    {7, 2, TipoDevuelta, &Jugada::Tipo},
    {9, 1, NumFichasMax, &Jugada::Ficha},
    {10, 1, 5, &Jugada::IndiceValor},
    {11, 3, NumCasillas, &Jugada::CasillaOrigen},
    {14, 3, NumCasillas, &Jugada::CasillaDestino},
    {17, 1, 3, &Jugada::NumDobles},
    {18, 1, 1, &Jugada::InicioTirada},
    {19, 2, SucesoSalidaObligatoria, &Jugada::Suceso},
};
static_assert(kCamposJugada[std::size(kCamposJugada) - 1].posicion +
                      kCamposJugada[std::size(kCamposJugada) - 1].ancho - 1 ==
                  LargoEntradaJugada,
              "the fields fill the entry");

constexpr Formato FormatoJugada(const CampoJugada& c, size_t inicioEntrada) {
    return Desplazado(Valido(CampoNumero(c.posicion, c.ancho, c.ancho), 0, c.maximo),
                      static_cast<int>(inicioEntrada));
}

constexpr int kPotenciasDiez[] = {1, 10, 100, 1000};

// A long game is encoded and decoded thousands of times per computer move (every snapshot of
// its look-ahead), so each entry is written and read in one pass over its 20 bytes. Only the
// plain case is done here: a value that does not fit its digits, and a field that is not all
// digits or that the record cuts short, go through the general field writer and reader, which
// give every byte and every error their meaning.

// Writes entry `j` over the `LargoEntradaJugada` blanks at `destino`.
void EscribeEntradaJugada(const Jugada& j, char* destino) {
    for (const CampoJugada& c : kCamposJugada) {
        const Entero valor = j.*c.dato;
        if (valor >= 0 && valor < kPotenciasDiez[c.ancho]) {
            int v = valor;
            for (int k = c.posicion + c.ancho - 2; k >= c.posicion - 1; --k, v /= 10)
                destino[k] = static_cast<char>('0' + v % 10);
        } else {
            std::string entrada(destino, LargoEntradaJugada);
            EscritorCampos{entrada}(FormatoJugada(c, 0), valor);
            entrada.copy(destino, LargoEntradaJugada);
        }
    }
}

// Reads the entry that starts at `inicio` into `j`: 0 or the error number of the first field
// that is not a number. `valido` becomes false when a value lies outside its field's range.
Entero LeeEntradaJugada(std::string_view registro, size_t inicio, Jugada& j, bool& valido) {
    const bool entera = registro.size() >= inicio + LargoEntradaJugada;
    for (const CampoJugada& c : kCamposJugada) {
        Entero& valor = j.*c.dato;
        bool cifras = entera;
        int v = 0;
        for (int k = 0; cifras && k < c.ancho; ++k) {
            const char letra = registro[inicio + static_cast<size_t>(c.posicion - 1 + k)];
            cifras = letra >= '0' && letra <= '9';
            v = v * 10 + (letra - '0');
        }
        if (cifras) {
            valor = static_cast<Entero>(v);
        } else {
            LectorCampos lector{registro};
            lector(FormatoJugada(c, inicio), valor);
            if (lector.error) return lector.error;
        }
        if (valor < 0 || valor > c.maximo) valido = false;
    }
    return 0;
}

// The moves record of the game last read, and of the moves last written: within one computer
// move every snapshot carries the same one, so it is compared byte for byte and taken again.
struct LecturaJugadas {
    std::string registro;
    Entero numJugadas = -1;  // none read yet: a decode never leaves a negative count
    std::vector<Jugada> jugadas;
};
LecturaJugadas ultimaLectura;

struct EscrituraJugadas {
    std::vector<Jugada> entradas;  // moves 1..NumJugadas - 1
    std::string registro;
};
EscrituraJugadas ultimaEscritura;

static_assert(std::has_unique_object_representations_v<Jugada>,
              "moves are compared by their bytes");
bool MismasJugadas(const Jugada* a, const Jugada* b, size_t n) {
    return n == 0 || std::memcmp(a, b, n * sizeof(Jugada)) == 0;
}

// ---- Checks -----------------------------------------------------------------------------------

// The first character as stored, the rest in lower case: "ABC DEF" reads back "Abc def".
std::string NormalizaNombre(const std::string& nombre) {
    if (nombre.empty()) return nombre;
    return nombre.substr(0, 1) + Minusculas(nombre.substr(1));
}

// Replaces out-of-range values and normalises names, then tells whether every value lies in
// the range the game can stand on.
struct Comprobador {
    bool simulando;
    bool valido = true;

    bool Actua(const Formato& f) const {
        return f.control == Control::Siempre || (f.control == Control::Ajuste && !simulando);
    }
    void operator()(const Formato& f, Entero& valor) {
        if (Actua(f) && (valor < f.minimo || valor > f.maximo)) valor = f.sustituto;
        if (valor < f.validoMin || valor > f.validoMax) valido = false;
    }
    void operator()(const Formato& f, std::string& texto) const {
        if (Actua(f)) texto = NormalizaNombre(texto);
    }
};

bool EstadoValido(const EstadoPartida& e, bool simulando) {
    Entero activos = 0;
    for (Entero j = 1; j <= NumJugadoresMax; ++j)
        if (e.EstadoJugador[j] == EstadoActivado) ++activos;
    if (e.NumJugadores != activos) return false;
    const VistaPosicion v{e.Tablero,    e.Posicion,        e.FichasEspera,
                          e.FichasCasa, e.PrimeraEnEspera, e.NumFichas};
    return CompruebaPosicion(v, {.enPartida = e.PartidaEnCurso != 0, .conPrimera = !simulando})
        .empty();
}

template <class T>
void Copia(T& destino, const T& origen) {
    destino = origen;
}
template <class T, size_t N>
void Copia(T (&destino)[N], const T (&origen)[N]) {
    for (size_t i = 0; i < N; ++i) Copia(destino[i], origen[i]);
}

// Every datum the record carries, paired with the shared datum of the same name.
template <class Estado, class Funcion>
void RecorreDatos(Estado& e, Funcion&& f) {
    f(e.NombreJugador, NombreJugador);
    f(e.DireccionIP, DireccionIP);
    f(e.NivelJugador, NivelJugador);
    f(e.EstadoJugador, EstadoJugador);
    f(e.ControlJugador, ControlJugador);
    f(e.CaracterJugador, CaracterJugador);
    f(e.FichasEspera, FichasEspera);
    f(e.FichasCasa, FichasCasa);
    f(e.PrimeraEnEspera, PrimeraEnEspera);
    f(e.Posicion, Posicion);
    f(e.Tablero, Tablero);
    f(e.PausaJugadas, PausaJugadas);
    f(e.SonidoActivo, SonidoActivo);
    f(e.SentidoJuego, SentidoJuego);
    f(e.TutorAutomatico, TutorAutomatico);
    f(e.VelocidadJuego, VelocidadJuego);
    f(e.ModoJuego, ModoJuego);
    f(e.NumDados, NumDados);
    f(e.SelFichas, SelFichas);
    f(e.ReglaSeis, ReglaSeis);
    f(e.PrimeraFicha, PrimeraFicha);
    f(e.MetodoSalida, MetodoSalida);
    f(e.SalidaCondicionada, SalidaCondicionada);
    f(e.SalidaObligatoria, SalidaObligatoria);
    f(e.BonoComerSaliendo, BonoComerSaliendo);
    f(e.BarreraEnSalida, BarreraEnSalida);
    f(e.BarreraEnSeguro, BarreraEnSeguro);
    f(e.ModoRed, ModoRed);
    f(e.GiroColores, GiroColores);
    f(e.MetodoCuenta, MetodoCuenta);
    f(e.Turno, Turno);
    f(e.PartidaEnCurso, PartidaEnCurso);
    f(e.NumJugadas, NumJugadas);
    f(e.NumJugadores, NumJugadores);
    f(e.NumFichas, NumFichas);
    f(e.NumDobles, NumDobles);
    f(e.GiroRed, GiroRed);
    f(e.CodigoPartida, CodigoPartida);
    f(e.Jugadas, Jugadas);
}

}  // namespace

EstadoPartida TomaEstadoPartida() {
    EstadoPartida e;
    RecorreDatos(e, [](auto& copia, const auto& dato) { Copia(copia, dato); });
    return e;
}

void PonEstadoPartida(const EstadoPartida& estado) {
    RecorreDatos(estado, [](const auto& copia, auto& dato) { Copia(dato, copia); });
    CalculaSentido();
    CalculaValorSeis();
}

std::string CodificaRegistroEstado(const EstadoPartida& estado) {
    std::string registro(LargoRegistroEstado, ' ');
    RecorreCamposEstado(estado, EscritorCampos{registro});
    // Only a name, an address or the game code can hold a double quote, and one would end
    // the record's line in its file early.
    std::replace(registro.begin(), registro.end(), '"', '\'');
    return registro;
}

namespace {
// A field's text as it stands in the record; empty when the record is too short to hold it.
std::string_view TextoDelCampo(std::string_view registro, const Formato& f) {
    const auto desde = static_cast<size_t>(f.posicion - 1), ancho = static_cast<size_t>(f.ancho);
    return registro.size() < desde + ancho ? std::string_view{} : registro.substr(desde, ancho);
}
}  // namespace

std::string CampoIdPartida(std::string_view registro) {
    const std::string_view codigo = TextoDelCampo(registro, kCodigoPartida);
    const std::string_view jugadas = TextoDelCampo(registro, kNumJugadas);
    if (codigo.empty() || jugadas.empty()) return {};
    return std::string(codigo) + std::string(jugadas);
}

std::string_view CampoGiroRed(std::string_view registro) {
    return TextoDelCampo(registro, kGiroRed);
}

std::string CodificaRegistroJugadas(const EstadoPartida& estado) {
    if (estado.NumJugadas <= 1) return {};
    // Positions are counted in size_t: a long game does not wrap them. As many moves as the
    // move counter's field says: a counter past its digits is written as the largest they hold.
    const size_t jugadas = static_cast<size_t>(std::min(estado.NumJugadas, MaxJugadas) - 1);
    // Records beyond the vector are written as empty moves.
    std::vector<Jugada> entradas(jugadas, Jugada{});
    if (estado.Jugadas.size() > 1)
        std::copy_n(estado.Jugadas.begin() + 1, std::min(jugadas, estado.Jugadas.size() - 1),
                    entradas.begin());
    if (entradas.size() == ultimaEscritura.entradas.size() &&
        MismasJugadas(entradas.data(), ultimaEscritura.entradas.data(), jugadas))
        return ultimaEscritura.registro;

    std::string registro(jugadas * LargoEntradaJugada, ' ');
    for (size_t m = 0; m < jugadas; ++m)
        EscribeEntradaJugada(entradas[m], registro.data() + m * LargoEntradaJugada);
    ultimaEscritura = {std::move(entradas), registro};
    return registro;
}

Entero LeeRegistroEstado(const std::string& registro, EstadoPartida& estado) {
    LectorCampos lector{registro};
    RecorreCamposEstado(estado, lector);
    return lector.error;
}

Entero DecodificaRegistros(const std::string& registroEstado, const std::string* registroJugadas,
                           bool simulando, EstadoPartida& e) {
    e = EstadoPartida{};
    if (Entero error = LeeRegistroEstado(registroEstado, e)) return error;
    Comprobador comprobador{simulando};
    RecorreCamposEstado(e, comprobador);

    if (!registroJugadas) {
        e.Jugadas.assign(static_cast<size_t>(e.NumJugadas) + PasoJugadas + 1, Jugada{});
        return ErrorFinFichero;
    }
    if (e.PartidaEnCurso && e.NumJugadas == ultimaLectura.numJugadas &&
        *registroJugadas == ultimaLectura.registro) {
        e.Jugadas = ultimaLectura.jugadas;
    } else {
        e.Jugadas.assign(static_cast<size_t>(e.NumJugadas) + PasoJugadas + 1, Jugada{});
        if (e.PartidaEnCurso) {
            bool jugadasValidas = true;
            for (size_t m = 1; m < static_cast<size_t>(e.NumJugadas); ++m)
                if (Entero error = LeeEntradaJugada(*registroJugadas, (m - 1) * LargoEntradaJugada,
                                                    e.Jugadas[m], jugadasValidas))
                    return error;
            if (!jugadasValidas) return ErrorTipo;
            ultimaLectura = {*registroJugadas, e.NumJugadas, e.Jugadas};
        }
    }
    return comprobador.valido && EstadoValido(e, simulando) ? 0 : ErrorTipo;
}

void CodificaPartida() {
    EstadoPartida e = TomaEstadoPartida();
    RegistroEstado = CodificaRegistroEstado(e);
    RegistroJugadas = CodificaRegistroJugadas(e);
}

Entero DecodificaPartida(const std::string& contenidoFichero) {
    try {
        size_t pos = 0;
        std::string linea1, linea2;
        if (!LeeLineaFichero(contenidoFichero, pos, linea1)) return ErrorFinFichero;
        bool hayLinea2 = LeeLineaFichero(contenidoFichero, pos, linea2);

        EstadoPartida e;
        if (Entero error =
                DecodificaRegistros(linea1, hayLinea2 ? &linea2 : nullptr, Simulando != Falso, e))
            return error;
        PonEstadoPartida(e);
        VerificaPosicion("una lectura",
                         {.enPartida = PartidaEnCurso != 0, .conPrimera = !Simulando});
        RegistroEstado = std::move(linea1);
        RegistroJugadas = std::move(linea2);
    } catch (const std::bad_alloc&) {
        return ErrorMemoria;
    }
    if (!Simulando) {
        GanchosMesa->IniciaListaJugadas();
        if (PartidaEnCurso)
            for (Entero m = 1; m < NumJugadas; ++m) GanchosMesa->DescribeJugada(m);
    }
    return 0;
}
