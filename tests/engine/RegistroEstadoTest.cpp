#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <random>

#include "RegistroEstadoTestApoyo.h"
#include "engine/Campos.h"
#include "engine/Invariantes.h"

using namespace apoyo_estado;

namespace {

std::string Linea1(const std::string& fichero) {
    size_t pos = 0;
    std::string linea;
    LeeLineaFichero(fichero, pos, linea);
    return linea;
}

class EstadoRegistro : public PruebaEstado {};

TEST_F(EstadoRegistro, ElRegistroPorDefectoCoincideConElFicheroByteAByte) {
    PonEstadoPartida(ConAjustesDePartida(EstadoInicial()));
    PonValoresPorDefecto();
    CodificaPartida();
    ASSERT_EQ(RegistroEstado.size(), 911u);
    EXPECT_EQ(RegistroEstado, Linea1(Fixture("estado_defecto.ini")));
    EXPECT_EQ(RegistroEstado.substr(830, 30), "-1-12 -1050111121-1-1-1-1-1202");
    for (auto [desde, hasta] : {std::pair{829, 830}, {861, 868}, {876, 877}, {886, 911}})
        EXPECT_EQ(RegistroEstado.substr(desde - 1, hasta - desde + 1),
                  std::string(hasta - desde + 1, ' '))
            << desde;
    EXPECT_EQ(RegistroEstado.substr(0, 15), "Alira    050122");
    EXPECT_EQ(RegistroEstado.substr(171, 15), "Orso     050112");
    std::string cuentasYCasillas = "401";
    for (int f = 1; f <= 8; ++f) cuentasYCasillas += "0  ";
    EXPECT_EQ(RegistroEstado.substr(30, 27), cuentasYCasillas);
    EXPECT_EQ(RegistroEstado.substr(869, 2), "0 ");  // no game in progress
    EXPECT_EQ(RegistroJugadas, "");
}

TEST_F(EstadoRegistro, ElRegistroDeUnaPartidaCoincideConElFicheroByteAByte) {
    PonEstadoPartida(EstadoPartidaEnCurso());
    CodificaPartida();
    EXPECT_EQ(FormaFicheroEstado(RegistroEstado, RegistroJugadas), Fixture("partida_en_curso.den"));
    // The pieces written by form: a pair on 63, an empty slot, a left-aligned square.
    EXPECT_EQ(RegistroEstado.substr(228 + 6 * 62, 6), "1112 0");
    EXPECT_EQ(RegistroEstado.substr(228 + 6 * 4, 6), "43 0 0");
    EXPECT_EQ(RegistroEstado.substr(171 + 33, 9), "76 70 5  ");
    EXPECT_EQ(RegistroJugadas.substr(0, 20), "11520703210560630100");
    EXPECT_EQ(RegistroEstado.substr(868, 3), "2-1");  // Turno, a game in progress
    // With the third move being played, two entries: 915 + 44 bytes.
    NumJugadas = 3;
    CodificaPartida();
    EXPECT_EQ(FormaFicheroEstado(RegistroEstado, RegistroJugadas).size(), 959u);
}

TEST_F(EstadoRegistro, ElEscritorCortaLosTextosYDejaFueraLasComillas) {
    EstadoPartida e = EstadoPartidaEnCurso();
    e.NombreJugador[1] = "Maximiliano";  // 11 characters
    e.NombreJugador[2] = "Dice \"hola\"";
    e.DireccionIP[3] = "10.0.0.1\"x";
    std::string r = CodificaRegistroEstado(e);
    EXPECT_EQ(r.substr(0, 9), "Maximilia");
    EXPECT_EQ(r.substr(57, 9), "Dice 'hol");
    EXPECT_EQ(r.substr(114 + 15, 15), "10.0.0.1'x     ");
    EXPECT_EQ(r.find('"'), std::string::npos);
}

TEST_F(EstadoRegistro, LaSegundaLineaVaVaciaSinJugadasYLasPartidasLargasGuardanCadaEntrada) {
    EstadoPartida e = EstadoPartidaEnCurso();
    PonEstadoPartida(e);
    CodificaPartida();
    ASSERT_FALSE(RegistroJugadas.empty());
    // A fresh game after a longer one: nothing of the old moves may stay in line 2.
    NumJugadas = 1;
    CodificaPartida();
    EXPECT_EQ(RegistroJugadas, "");

    // Beyond 1638 moves the entries' positions no longer fit 16 bits.
    e.NumJugadas = 2001;
    e.Jugadas.assign(2042, Jugada{});
    for (size_t m = 1; m <= 2000; ++m) e.Jugadas[m] = {1, 0, 3, 0, 3, 3, 1, 0, 56, 59, 0, 1, 0};
    e.Jugadas[2000].CasillaDestino = 77;
    std::string largo = CodificaRegistroJugadas(e);
    ASSERT_EQ(largo.size(), 2000u * 20);
    EXPECT_EQ(largo.substr(1999 * 20, 20), "10300303100560770100");
    EstadoPartida leido;
    ASSERT_EQ(DecodificaRegistros(CodificaRegistroEstado(e), &largo, false, leido), 0);
    EXPECT_EQ(leido.Jugadas.size(), 2042u);
    EXPECT_EQ(leido.Jugadas[2000].CasillaDestino, 77);
}

// One field of the game fixture replaced before decoding, and what it must read back as,
// normally and while the computer reads its snapshots.
struct CasoLectura {
    const char* que;
    int posicion;
    std::string texto;
    std::function<Entero(const EstadoPartida&)> campo;
    Entero normal, simulando;
};

TEST_F(EstadoRegistro, ReglasDeLecturaYControlDeAjustes) {
    const CasoLectura casos[] = {
        {"level 250", 10, "250", [](auto& e) { return e.NivelJugador[1]; }, 50, 250},
        {"level letters", 10, "abc", [](auto& e) { return e.NivelJugador[1]; }, 0, 0},
        {"level blanks", 10, "   ", [](auto& e) { return e.NivelJugador[1]; }, 0, 0},
        {"level decimal", 10, "9.5", [](auto& e) { return e.NivelJugador[1]; }, 10, 10},
        {"control 7", 57 + 14, "7", [](auto& e) { return e.ControlJugador[2]; }, 2, 7},
        {"character x", 15, "x", [](auto& e) { return e.CaracterJugador[1]; }, 2, 0},
        {"direction 3", 835, "3 ", [](auto& e) { return e.SentidoJuego; }, 2, 3},
        {"speed 101", 839, "101", [](auto& e) { return e.VelocidadJuego; }, 50, 101},
        {"pairs mode 3", 842, "3", [](auto& e) { return e.ModoJuego; }, 3, 3},
        {"six rule 0", 845, "0", [](auto& e) { return e.ReglaSeis; }, 1, 0},
        {"first piece 9", 846, "9", [](auto& e) { return e.PrimeraFicha; }, 2, 9},
        {"colours 7", 859, "7", [](auto& e) { return e.GiroColores; }, 0, 7},
        {"network role 0", 858, "0", [](auto& e) { return e.ModoRed; }, 2, 0},
        {"flag 5", 831, "5 ", [](auto& e) { return e.PausaJugadas; }, -1, -1},
        {"flag 0", 833, "0 ", [](auto& e) { return e.SonidoActivo; }, 0, 0},
    };
    const std::string base = CodificaRegistroEstado(EstadoPartidaEnCurso());
    const std::string jugadas = CodificaRegistroJugadas(EstadoPartidaEnCurso());
    for (const auto& c : casos) {
        std::string r = base;
        r.replace(c.posicion - 1, c.texto.size(), c.texto);
        for (bool simulando : {false, true}) {
            EstadoPartida e;
            ASSERT_EQ(DecodificaRegistros(r, &jugadas, simulando, e), 0) << c.que;
            EXPECT_EQ(c.campo(e), simulando ? c.simulando : c.normal)
                << c.que << (simulando ? " simulating" : "");
        }
    }
}

// The window library takes the user's locale for the C library at start-up; a Spanish one
// reads "9,5" as a number and stops "9.5" at the point. The record must read the same
// everywhere.
TEST_F(EstadoRegistro, LosValoresNumericosNoDependenDelIdiomaDelUsuario) {
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    bool conComa = false;
    for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "es_ES", "de_DE.UTF-8", "fr_FR.UTF-8",
                               "it_IT.UTF-8", "pt_BR.UTF-8"}) {
        if (std::setlocale(LC_ALL, nombre) && std::localeconv()->decimal_point[0] == ',') {
            conComa = true;
            break;
        }
    }
    if (!conComa) {
        std::setlocale(LC_ALL, antes.c_str());
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    const struct {
        std::string nivel;
        Entero leido;
    } casos[] = {{"9.5", 10}, {"0.6", 1}, {"8.5", 8}, {"9,5", 9}, {"1e2", 100}, {".5e", 0}};
    std::string r = CodificaRegistroEstado(EstadoPartidaEnCurso());
    const std::string jugadas = CodificaRegistroJugadas(EstadoPartidaEnCurso());
    for (const auto& c : casos) {
        r.replace(9, 3, c.nivel);
        EstadoPartida e;
        EXPECT_EQ(DecodificaRegistros(r, &jugadas, true, e), 0) << c.nivel;
        EXPECT_EQ(e.NivelJugador[1], c.leido) << c.nivel;
    }
    std::setlocale(LC_ALL, antes.c_str());
}

TEST_F(EstadoRegistro, LosNombresSeRecortanYNormalizanSalvoAlSimular) {
    const struct {
        std::string campo, normal, simulando;
    } casos[] = {
        {"  ABCD   ", "Abcd", "ABCD"},
        {"ABC DEF  ", "Abc def", "ABC DEF"},
        {W("ÑANDÚ    "), W("Ñandú"), W("ÑANDÚ")},
        {"         ", "", ""},
    };
    std::string r = CodificaRegistroEstado(EstadoPartidaEnCurso());
    const std::string jugadas = CodificaRegistroJugadas(EstadoPartidaEnCurso());
    for (const auto& c : casos) {
        r.replace(57 * 2, 9, c.campo);
        EstadoPartida normal, simulado;
        ASSERT_EQ(DecodificaRegistros(r, &jugadas, false, normal), 0);
        ASSERT_EQ(DecodificaRegistros(r, &jugadas, true, simulado), 0);
        EXPECT_EQ(normal.NombreJugador[3], c.normal);
        EXPECT_EQ(simulado.NombreJugador[3], c.simulando);
    }
}

TEST_F(EstadoRegistro, UnNumeroDeJugadasNegativoSeLeeComoUnoSinEntradas) {
    EstadoPartida e = EstadoPartidaEnCurso();
    std::string r = CodificaRegistroEstado(e);
    r.replace(871, 4, "-5  ");
    const std::string basura = "esto no son jugadas";
    for (bool simulando : {false, true}) {
        EstadoPartida leido;
        ASSERT_EQ(DecodificaRegistros(r, &basura, simulando, leido), 0);
        EXPECT_EQ(leido.NumJugadas, 1);
        EXPECT_EQ(leido.Jugadas.size(), 42u);
    }
}

// The connection phase reads the game id and the seat's turn of the board from the text as it
// stands, so they must come from the same places the writer puts them.
TEST_F(EstadoRegistro, ElIdDePartidaYElGiroSeLeenDondeLosPoneElEscritor) {
    EstadoPartida e = EstadoPartidaEnCurso();
    e.CodigoPartida = "4071";
    e.NumJugadas = 25;
    e.GiroRed = 3;
    const std::string r = CodificaRegistroEstado(e);
    EXPECT_EQ(CampoIdPartida(r), "40710025");
    EXPECT_EQ(CampoGiroRed(r), "3");
    // A record cut short holds neither whole.
    EXPECT_EQ(CampoIdPartida(r.substr(0, 884)), "40710025");
    EXPECT_EQ(CampoIdPartida(r.substr(0, 883)), "");
    EXPECT_EQ(CampoGiroRed(r.substr(0, 884)), "");
    EXPECT_EQ(CampoIdPartida(""), "");
}

TEST_F(EstadoRegistro, SinPartidaNoSeMiraLaSegundaLinea) {
    EstadoPartida e = EstadoPartidaEnCurso();
    e.PartidaEnCurso = Falso;
    const std::string basura = "xx";
    EstadoPartida leido;
    ASSERT_EQ(DecodificaRegistros(CodificaRegistroEstado(e), &basura, false, leido), 0);
    ASSERT_EQ(leido.Jugadas.size(), 45u);  // bounds 0..NumJugadas + 40
    for (const Jugada& j : leido.Jugadas) EXPECT_TRUE(MismaJugada(j, Jugada{}));
}

// Fields that, read as they stand, would leave a game the program cannot stand on: the decode
// fails with error 13 (the second line missing: 62) and nothing is replaced.
TEST_F(EstadoRegistro, LosRegistrosMalosFallanYNoCambianNada) {
    const int seat2 = 57, fichas = 33;
    const auto casilla = [](int c, int ranura) { return 228 + 6 * (c - 1) + 2 * ranura - 1; };
    const struct {
        const char* que;
        int posicion;  // 0: the change is in line 2
        std::string texto;
        Entero error;
    } casos[] = {
        {"letters in a board slot", casilla(10, 1), "ab", 13},
        {"blank piece square", fichas + 1, "   ", 13},
        {"letters in an option", 843, "x", 13},
        {"turn 0", 869, "0", 13},
        {"turn 5", 869, "5", 13},
        {"six pieces", 879, "6", 13},
        {"players not the active seats", 878, "3", 13},
        {"one player", 878, "1", 13},
        {"fourth double", 880, "4", 13},
        {"network seat 4", 885, "4", 13},
        {"seat 5 on the board", casilla(10, 1), "51", 13},
        {"piece 0 on the board", casilla(10, 1), "20", 13},
        {"piece 5 with four pieces", casilla(10, 1), "15", 13},
        {"stray piece on the board", casilla(10, 1), "13", 13},
        {"piece on a home square", casilla(100, 1), "13", 13},
        {"empty slot below a piece", casilla(63, 1), " 0", 13},
        {"piece off its path", seat2 + fichas + 3 * 4 + 1, "93 ", 13},  // piece 5, not counted
        {"square 101", fichas + 3 * 2 + 1, "101", 13},
        {"box count wrong", 31, "3", 13},
        {"home count wrong", 171 + 32, "0", 13},
        {"first in box is on the board", 33, "1", 13},
        {"move kind 12", -7, "12", 13},
        {"move square 101", -11, "101", 13},
        {"move seat 7", -1, "7", 13},
        {"move letters", -14, "0x0", 13},
        {"second line short", -40, "", 13},
        {"second line missing", 0, "", 62},
    };
    const EstadoPartida original = EstadoPartidaEnCurso();
    const std::string linea1 = CodificaRegistroEstado(original);
    const std::string linea2 = CodificaRegistroJugadas(original);
    for (const auto& c : casos) {
        std::string r1 = linea1, r2 = linea2;
        if (c.posicion > 0) r1.replace(c.posicion - 1, c.texto.size(), c.texto);
        if (c.posicion < 0 && c.texto.empty()) r2.resize(-c.posicion);
        if (c.posicion < 0 && !c.texto.empty())
            r2.replace(20 + (-c.posicion) - 1, c.texto.size(), c.texto);  // in move 2
        std::string fichero = FormaFicheroEstado(r1, r2);
        if (c.error == 62) fichero = '"' + r1 + "\"\r\n";

        PonEstadoPartida(original);
        RegistroEstado = "antes";
        RegistroJugadas = "antes";
        EXPECT_EQ(DecodificaPartida(fichero), c.error) << c.que;
        EstadoPartida despues = TomaEstadoPartida();
        EsperaMismoEstado(despues, original);
        EXPECT_EQ(RegistroEstado, "antes") << c.que;
        EXPECT_EQ(RegistroJugadas, "antes") << c.que;
    }
}

TEST_F(EstadoRegistro, SinPartidaElTableroPuedeGuardarUnaPartidaAnteriorMayor) {
    // An eight-piece game ended, then the rule window went back to four pieces.
    EstadoPartida e = EstadoPartidaEnCurso();
    e.PartidaEnCurso = Falso;
    e.Posicion[3][6] = 27;
    e.Tablero[27][1] = 36;
    EstadoPartida leido;
    const std::string vacio;
    EXPECT_EQ(DecodificaRegistros(CodificaRegistroEstado(e), &vacio, false, leido), 0);
    e.PartidaEnCurso = Verdadero;
    const std::string jugadas = CodificaRegistroJugadas(e);
    EXPECT_EQ(DecodificaRegistros(CodificaRegistroEstado(e), &jugadas, false, leido), 13);
}

TEST_F(EstadoRegistro, TerceraFichaSoloEnSuPropiaSalida) {
    auto decodifica = [](const EstadoPartida& e, bool simulando) {
        EstadoPartida leido;
        const std::string jugadas = CodificaRegistroJugadas(e);
        return DecodificaRegistros(CodificaRegistroEstado(e), &jugadas, simulando, leido);
    };
    EstadoPartida e = EstadoPartidaEnCurso();
    e.Posicion[1][3] = e.Posicion[1][4] = 22;
    e.Tablero[22][1] = 13;
    e.Tablero[22][2] = 14;
    e.FichasEspera[1] = 0;
    e.Posicion[3][1] = 22;  // seat 3 enters its start square onto the pair it captures
    e.Tablero[22][3] = 31;
    e.FichasEspera[3] = 3;
    e.PrimeraEnEspera[3] = 2;
    EXPECT_EQ(decodifica(e, false), 0);

    EstadoPartida fuera = EstadoPartidaEnCurso();
    fuera.Posicion[3][1] = 63;
    fuera.Tablero[63][3] = 31;
    fuera.FichasEspera[3] = 3;
    fuera.PrimeraEnEspera[3] = 2;
    EXPECT_EQ(decodifica(fuera, false), 13);

    // A look-ahead snapshot keeps the box pointer of the real position.
    EstadoPartida retrasado = EstadoPartidaEnCurso();
    retrasado.PrimeraEnEspera[1] = 4;
    EXPECT_EQ(decodifica(retrasado, false), 13);
    EXPECT_EQ(decodifica(retrasado, true), 0);
}

TEST_F(EstadoRegistro, DecodificarSustituyeLaPartidaYRehaceLaListaDeLaGrabadora) {
    PonEstadoPartida(EstadoInicial());
    const std::string fichero = Fixture("partida_en_curso.den");
    ASSERT_EQ(DecodificaPartida(fichero), 0);
    EsperaMismoEstado(TomaEstadoPartida(), EstadoPartidaEnCurso());
    EXPECT_EQ(Sentido, 1);  // the derived values follow the loaded options
    EXPECT_EQ(ValorSeis, 12);
    EXPECT_EQ(RegistroEstado, Linea1(fichero));
    EXPECT_EQ(mesa.listasIniciadas, 1);
    EXPECT_EQ(mesa.descritas, (std::vector<Entero>{1, 2, 3}));

    Simulando = Verdadero;
    PonEstadoPartida(EstadoInicial());
    ASSERT_EQ(DecodificaPartida(fichero), 0);
    EsperaMismoEstado(TomaEstadoPartida(), EstadoPartidaEnCurso());
    EXPECT_EQ(mesa.listasIniciadas, 1);
    EXPECT_EQ(mesa.descritas.size(), 3u);
}

// While the computer simulates, nothing replaces an odd setting, so whatever is written is read
// back as it stands: a number too wide for its field must be written as a value that stays the
// same through every later save and load.
TEST_F(EstadoRegistro, UnNumeroDemasiadoAnchoSeEscribeComoElValorMasCercanoQueSeLee) {
    const struct {
        const char* que;
        Entero* dato;
        Entero valor, leido;
    } casos[] = {
        {"speed -5", &VelocidadJuego, -5, 0},
        {"speed -50", &VelocidadJuego, -50, 0},
        {"speed 1000", &VelocidadJuego, 1000, 100},
        {"level -50", &NivelJugador[2], -50, 0},
        {"level 5000", &NivelJugador[2], 5000, 100},
        {"colour rotation -1", &GiroColores, -1, 0},
        {"game mode 12", &ModoJuego, 12, 3},
        {"move count 10000", &NumJugadas, 10000, MaxJugadas},
        {"move count -100", &NumJugadas, -100, 0},
    };
    for (const auto& c : casos) {
        for (bool simulando : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.que << (simulando ? ", simulating" : ""));
            PonEstadoPartida(EstadoInicial());
            *c.dato = c.valor;
            Simulando = Bandera(simulando);
            ASSERT_TRUE(GuardaFichero("uno.SIM"));
            PonEstadoPartida(EstadoInicial());
            ASSERT_TRUE(CargaPartida("uno.SIM"));
            EXPECT_EQ(*c.dato, c.leido);
            ASSERT_TRUE(GuardaFichero("dos.SIM"));
            EXPECT_EQ(LeeBytes(carpeta / "dos.SIM"), LeeBytes(carpeta / "uno.SIM"));
        }
    }
    Simulando = Falso;
}

// ---- Random positions ------------------------------------------------------------------------

// A valid state of a game in progress, every field in range and names already normalised.
EstadoPartida PosicionAleatoria(std::mt19937& azar, EstadoPartida e) {
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    for (auto& fila : e.Tablero)
        for (auto& r : fila) r = 0;
    e.NumFichas = entre(0, 1) ? 8 : 4;
    e.SelFichas = e.NumFichas / 4;
    e.PartidaEnCurso = Verdadero;
    for (Entero j = 1; j <= 4; ++j) {
        std::string nombre(1, static_cast<char>(entre('A', 'Z')));
        for (int k = entre(0, 8); k > 0; --k)
            nombre +=
                Minuscula(static_cast<char>(entre(0, 3) ? entre('a', 'z') : entre(0xC0, 0xDD)));
        e.NombreJugador[j] = nombre;
        e.DireccionIP[j] = entre(0, 1) ? "10.0." + std::to_string(entre(0, 255)) + ".7" : "";
        e.NivelJugador[j] = static_cast<Entero>(entre(0, 100));
        e.ControlJugador[j] = static_cast<Entero>(entre(1, 3));
        e.CaracterJugador[j] = static_cast<Entero>(entre(1, 3));
        e.EstadoJugador[j] = j <= 2 ? EstadoActivado : static_cast<Entero>(entre(1, 2));
        e.FichasEspera[j] = e.FichasCasa[j] = 0;
        e.PrimeraEnEspera[j] = static_cast<Entero>(entre(1, 8));
        for (Entero f = 1; f <= 8; ++f) {
            Entero c = 0;
            int clase = entre(0, 3);
            if (f <= e.NumFichas && clase == 1) c = CasillaCasa[j];
            if (f <= e.NumFichas && clase >= 2) {
                c = AvanzaCasillas(j, static_cast<Entero>(entre(0, 69)), CasillaSalida[j]);
                if (e.Tablero[c][2] != 0) c = 0;  // at most two at rest
            }
            e.Posicion[j][f] = c;
            if (f > e.NumFichas) continue;
            if (c == 0) {
                if (e.FichasEspera[j]++ == 0) e.PrimeraEnEspera[j] = f;
            } else if (c == CasillaCasa[j]) {
                ++e.FichasCasa[j];
            } else {
                e.Tablero[c][e.Tablero[c][1] ? 2 : 1] = CodigoFicha(j, f);
            }
        }
    }
    e.NumJugadores = 0;
    // Counted with a branch: g++ 12 at -O3 vectorises the sum of the comparisons into a 16-bit
    // count wrongly and the release build then wrote a negative number of players.
    for (Entero j = 1; j <= 4; ++j)
        if (e.EstadoJugador[j] == EstadoActivado) ++e.NumJugadores;
    e.PausaJugadas = Bandera(entre(0, 1));
    e.SonidoActivo = Bandera(entre(0, 1));
    e.SentidoJuego = static_cast<Entero>(entre(1, 2));
    e.VelocidadJuego = static_cast<Entero>(entre(0, 100));
    e.ReglaSeis = static_cast<Entero>(entre(1, 3));
    e.BarreraEnSeguro = Bandera(entre(0, 1));
    e.GiroColores = static_cast<Entero>(entre(0, 3));
    e.Turno = static_cast<Entero>(entre(1, 4));
    e.NumDobles = static_cast<Entero>(entre(0, 3));
    e.GiroRed = static_cast<Entero>(entre(0, 3));
    e.CodigoPartida = std::to_string(entre(1000, 9999));
    e.NumJugadas = static_cast<Entero>(entre(0, 120));
    e.Jugadas.assign(static_cast<size_t>(e.NumJugadas) + 41, Jugada{});
    for (Entero m = 1; m < e.NumJugadas; ++m) {
        auto n = [&](int a, int b) { return static_cast<Entero>(entre(a, b)); };
        e.Jugadas[m] = {n(1, 4), n(0, 4),   n(0, 6),   n(0, 6), n(0, 24), n(0, 11), n(0, 8),
                        n(0, 5), n(0, 100), n(0, 100), n(0, 2), n(0, 1),  n(0, 6)};
    }
    return e;
}

TEST_F(EstadoRegistro, PosicionesValidasAlAzarVanYVuelven) {
    std::mt19937 azar(20240611);
    const EstadoPartida base = EstadoPartidaEnCurso();
    for (int i = 0; i < 300; ++i) {
        EstadoPartida e = PosicionAleatoria(azar, base);
        const std::string l1 = CodificaRegistroEstado(e), l2 = CodificaRegistroJugadas(e);
        for (bool simulando : {false, true}) {
            EstadoPartida leido;
            ASSERT_EQ(DecodificaRegistros(l1, &l2, simulando, leido), 0) << i << "\n" << l1;
            EsperaMismoEstado(leido, e);
        }
        PonEstadoPartida(e);
        EXPECT_EQ(CompruebaPosicion(), "") << i;  // the generator's positions are real ones
    }
}

// Random damage to a valid state file: the decode never crashes, and it either loads a state
// the game can stand on, whole, or changes nothing at all.
TEST_F(EstadoRegistro, LosFicherosDanadosCarganEnterosONoCambianNada) {
    std::mt19937 azar(7);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const EstadoPartida original = EstadoPartidaEnCurso();
    const std::string limpio = Fixture("partida_en_curso.den");
    const std::string alfabeto = "0123456789 -\"\r\nxX.+e";
    int cargados = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string f = limpio;
        for (int k = entre(1, 4); k > 0 && !f.empty(); --k) {
            size_t p = static_cast<size_t>(entre(0, static_cast<int>(f.size()) - 1));
            switch (entre(0, 3)) {
                case 0:
                    f[p] = alfabeto[static_cast<size_t>(entre(0, int(alfabeto.size()) - 1))];
                    break;
                case 1:
                    f[p] = static_cast<char>(entre(0, 255));
                    break;
                case 2:
                    f.erase(p, static_cast<size_t>(entre(1, 30)));
                    break;
                case 3:
                    f.resize(p);
                    break;
            }
        }
        PonEstadoPartida(original);
        RegistroEstado = "antes";
        Entero error = DecodificaPartida(f);
        EstadoPartida ahora = TomaEstadoPartida();
        if (error != 0) {
            EsperaMismoEstado(ahora, original);
            EXPECT_EQ(RegistroEstado, "antes");
            continue;
        }
        ++cargados;
        if (PartidaEnCurso) {
            EXPECT_EQ(CompruebaPosicion(), "") << f;
        }
        // What was loaded writes and reads back as itself.
        const std::string l1 = CodificaRegistroEstado(ahora), l2 = CodificaRegistroJugadas(ahora);
        EstadoPartida otra;
        ASSERT_EQ(DecodificaRegistros(l1, &l2, false, otra), 0) << f;
        EsperaMismoEstado(otra, ahora);
    }
    EXPECT_GT(cargados, 100);  // damage to blanks and settings still loads
}

// ---- The moves record entry by entry ----------------------------------------------------------

// One entry as other machines and older files read it: position, width (written with that many
// digits) and the largest value a game can stand on.
struct CampoEntrada {
    int posicion, ancho;
    Entero maximo;
    Entero Jugada::*dato;
};
const CampoEntrada kEntrada[] = {
    {1, 1, 4, &Jugada::Jugador},
    {2, 1, 4, &Jugada::JugadorEnTurno},
    {3, 1, 6, &Jugada::Dado1},
    {4, 1, 6, &Jugada::Dado2},
    {5, 2, 24, &Jugada::Pasos},
    {7, 2, 11, &Jugada::Tipo},
    {9, 1, 8, &Jugada::Ficha},
    {10, 1, 5, &Jugada::IndiceValor},
    {11, 3, 100, &Jugada::CasillaOrigen},
    {14, 3, 100, &Jugada::CasillaDestino},
    {17, 1, 3, &Jugada::NumDobles},
    {18, 1, 1, &Jugada::InicioTirada},
    {19, 2, 6, &Jugada::Suceso},
};

// Moves 1..numJugadas - 1 written field by field with the general field writer.
std::string EntradasCampoACampo(const std::vector<Jugada>& jugadas, Entero numJugadas) {
    std::string r(static_cast<size_t>(numJugadas - 1) * 20, ' ');
    for (Entero m = 1; m < numJugadas; ++m)
        for (const CampoEntrada& c : kEntrada) {
            long v = jugadas[m].*c.dato;
            if (FormaNumero(v, Escritura::Cifras, c.ancho).size() > static_cast<size_t>(c.ancho))
                v = std::clamp<long>(v, 0, c.maximo);
            PonCampo(r, (m - 1) * 20 + c.posicion, c.ancho,
                     FormaNumero(v, Escritura::Cifras, c.ancho));
        }
    return r;
}

// The same record read field by field with the general reading rule: 0 with the moves, or 13.
Entero LeeCampoACampo(const std::string& registro, Entero numJugadas, std::vector<Jugada>& j) {
    j.assign(static_cast<size_t>(numJugadas) + 41, Jugada{});
    bool enRango = true;
    for (Entero m = 1; m < numJugadas; ++m)
        for (const CampoEntrada& c : kEntrada) {
            long v = 0;
            if (!LeeEnteroEstricto(TomaCampo(registro, (m - 1) * 20 + c.posicion, c.ancho), v))
                return 13;
            j[m].*c.dato = static_cast<Entero>(v);
            enRango = enRango && v >= 0 && v <= c.maximo;
        }
    return enRango ? 0 : 13;
}

EstadoPartida PartidaConJugadas(std::mt19937& azar, Entero numJugadas) {
    auto n = [&](int a, int b) {
        return static_cast<Entero>(std::uniform_int_distribution<int>(a, b)(azar));
    };
    EstadoPartida e = EstadoPartidaEnCurso();
    e.NumJugadas = numJugadas;
    e.Jugadas.assign(static_cast<size_t>(numJugadas) + 41, Jugada{});
    for (Entero m = 1; m < numJugadas; ++m)
        e.Jugadas[m] = {n(1, 4), n(0, 4),   n(0, 6),   n(0, 6), n(0, 24), n(0, 11), n(0, 8),
                        n(0, 5), n(0, 100), n(0, 100), n(0, 2), n(0, 1),  n(0, 6)};
    return e;
}

TEST_F(EstadoRegistro, LasEntradasDeJugadaSeEscribenComoSusCamposSeaCualSeaElValor) {
    const Jugada base = {1, 1, 5, 2, 7, 3, 2, 1, 56, 63, 0, 1, 0};
    const struct {
        Entero Jugada::*dato;
        Entero valor;
        const char* entrada;
    } casos[] = {
        {&Jugada::Pasos, 7, "11520703210560630100"},
        {&Jugada::Tipo, 11, "11520711210560630100"},
        {&Jugada::CasillaDestino, 100, "11520703210561000100"},
        {&Jugada::Suceso, 6, "11520703210560630106"},
        // Values a game never holds, too wide for their field: the nearest value a load takes
        // (a value cut to its width would read back as another one, or not at all).
        {&Jugada::Pasos, 100, "11522403210560630100"},
        {&Jugada::Jugador, -1, "01520703210560630100"},
        {&Jugada::CasillaOrigen, -5, "11520703210000630100"},
        {&Jugada::CasillaDestino, 1234, "11520703210561000100"},
        {&Jugada::Suceso, -12, "11520703210560630100"},
        // Too large for the field's range but not for its width: written as it stands, and a
        // load refuses it.
        {&Jugada::Pasos, 30, "11523003210560630100"},
    };
    EstadoPartida e = EstadoPartidaEnCurso();
    e.NumJugadas = 2;
    for (const auto& c : casos) {
        e.Jugadas[1] = base;
        e.Jugadas[1].*c.dato = c.valor;
        EXPECT_EQ(CodificaRegistroJugadas(e), c.entrada) << c.valor;
    }

    // Any value at all, against the general field writer.
    std::mt19937 azar(31);
    e = PartidaConJugadas(azar, 1500);
    std::uniform_int_distribution<int> cualquiera(-150, 1200);
    for (Entero m = 1; m < e.NumJugadas; m += 3)
        for (const CampoEntrada& c : kEntrada)
            e.Jugadas[m].*c.dato = static_cast<Entero>(cualquiera(azar));
    EXPECT_EQ(CodificaRegistroJugadas(e), EntradasCampoACampo(e.Jugadas, e.NumJugadas));
}

TEST_F(EstadoRegistro, LasEntradasDeJugadaSeLeenComoSusCamposSeaCualSeaElDano) {
    const EstadoPartida partida = EstadoPartidaEnCurso();  // three moves
    const std::string linea1 = CodificaRegistroEstado(partida);
    const std::string linea2 = CodificaRegistroJugadas(partida);
    const struct {
        const char* que;
        int posicion;  // within the record; 0 cuts the record to `texto`'s length in bytes
        std::string texto;
        Entero error;
        Entero Jugada::*dato;  // of move 2
        Entero valor;
    } casos[] = {
        {"blank before", 25, " 5", 0, &Jugada::Pasos, 5},
        {"blank after", 25, "5 ", 0, &Jugada::Pasos, 5},
        {"plus sign", 25, "+5", 0, &Jugada::Pasos, 5},
        {"minus zero", 25, "-0", 0, &Jugada::Pasos, 0},
        {"blank square field", 31, " 9 ", 0, &Jugada::CasillaOrigen, 9},
        {"negative", 25, "-1", 13, nullptr, 0},
        {"above its range", 25, "25", 13, nullptr, 0},
        {"blank inside", 31, "1 2", 13, nullptr, 0},
        {"all blank", 25, "  ", 13, nullptr, 0},
        {"letter", 23, "x", 13, nullptr, 0},
        {"sign alone", 21, "-", 13, nullptr, 0},
        {"cut inside move 3", 0, std::string(50, '.'), 13, nullptr, 0},
        // Cut one byte short, the last field is read from its one digit left ("04" as 0).
        {"cut in the last field", 0, std::string(59, '.'), 0, &Jugada::Suceso, 0},
    };
    for (const auto& c : casos) {
        std::string r = linea2;
        if (c.posicion == 0)
            r.resize(c.texto.size());
        else
            r.replace(c.posicion - 1, c.texto.size(), c.texto);
        EstadoPartida leido;
        ASSERT_EQ(DecodificaRegistros(linea1, &r, false, leido), c.error) << c.que;
        if (c.error != 0) continue;
        EXPECT_EQ(leido.Jugadas[c.posicion == 0 ? 3 : 2].*c.dato, c.valor) << c.que;
        std::vector<Jugada> esperadas;
        ASSERT_EQ(LeeCampoACampo(r, partida.NumJugadas, esperadas), 0) << c.que;
        for (size_t m = 0; m < esperadas.size(); ++m)
            EXPECT_TRUE(MismaJugada(leido.Jugadas[m], esperadas[m])) << c.que << " move " << m;
    }

    // Random damage to a long record: the same outcome as the general reading rule.
    std::mt19937 azar(5);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const EstadoPartida larga = PartidaConJugadas(azar, 60);
    const std::string l1 = CodificaRegistroEstado(larga), limpio = CodificaRegistroJugadas(larga);
    const std::string alfabeto = "0123456789  -+x.";
    int leidos = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string r = limpio;
        for (int k = entre(1, 3); k > 0; --k)
            r[static_cast<size_t>(entre(0, static_cast<int>(r.size()) - 1))] =
                alfabeto[static_cast<size_t>(entre(0, static_cast<int>(alfabeto.size()) - 1))];
        if (entre(0, 9) == 0) r.resize(static_cast<size_t>(entre(0, static_cast<int>(r.size()))));
        EstadoPartida leido;
        std::vector<Jugada> esperadas;
        const Entero esperado = LeeCampoACampo(r, larga.NumJugadas, esperadas);
        ASSERT_EQ(DecodificaRegistros(l1, &r, false, leido), esperado) << r;
        if (esperado != 0) continue;
        ++leidos;
        ASSERT_EQ(leido.Jugadas.size(), esperadas.size());
        for (size_t m = 0; m < esperadas.size(); ++m)
            ASSERT_TRUE(MismaJugada(leido.Jugadas[m], esperadas[m])) << r << " move " << m;
    }
    EXPECT_GT(leidos, 100);  // damage that keeps every field a number in range still reads
}

// A long game's moves are read and written again for every snapshot of a computer move; what
// is kept from the last time must never stand in for different moves.
TEST_F(EstadoRegistro, LasJugadasLeidasOEscritasAntesNoSeTomanPorOtras) {
    std::mt19937 azar(11);
    const EstadoPartida e = PartidaConJugadas(azar, 40);
    const std::string l1 = CodificaRegistroEstado(e), l2 = CodificaRegistroJugadas(e);
    auto lee = [&](const std::string& r1, const std::string& r2) {
        EstadoPartida leido;
        EXPECT_EQ(DecodificaRegistros(r1, &r2, false, leido), 0);
        return leido;
    };
    auto conCampo = [](std::string r, int posicion, const std::string& texto) {
        r.replace(static_cast<size_t>(posicion - 1), texto.size(), texto);
        return r;
    };

    // One byte apart, read in turn.
    const Entero antes = e.Jugadas[39].Suceso;
    const std::string otra = conCampo(l2, 38 * 20 + 19, antes == 5 ? "04" : "05");
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        EXPECT_EQ(lee(l1, l2).Jugadas[39].Suceso, antes);
        EXPECT_EQ(lee(l1, otra).Jugadas[39].Suceso, antes == 5 ? 4 : 5);
    }
    // The same record under fewer moves, or with no game in progress.
    lee(l1, l2);
    EstadoPartida menos = lee(conCampo(l1, 872, "0021"), l2);
    ASSERT_EQ(menos.Jugadas.size(), 62u);
    EXPECT_TRUE(MismaJugada(menos.Jugadas[20], e.Jugadas[20]));
    EXPECT_TRUE(MismaJugada(menos.Jugadas[21], Jugada{}));
    EstadoPartida sinPartida = lee(conCampo(l1, 870, "0 "), l2);
    EXPECT_TRUE(MismaJugada(sinPartida.Jugadas[1], Jugada{}));
    EXPECT_TRUE(MismaJugada(lee(l1, l2).Jugadas[1], e.Jugadas[1]));

    // Writing: a changed move, fewer moves, moves missing from the list.
    EstadoPartida cambiada = e;
    cambiada.Jugadas[17].CasillaDestino = 99;
    const std::string escrita = CodificaRegistroJugadas(cambiada);
    EXPECT_EQ(escrita, conCampo(l2, 16 * 20 + 14, "099"));
    EXPECT_EQ(CodificaRegistroJugadas(e), l2);
    cambiada = e;
    cambiada.NumJugadas = 10;
    EXPECT_EQ(CodificaRegistroJugadas(cambiada), l2.substr(0, 9 * 20));
    cambiada.NumJugadas = 42;
    cambiada.Jugadas.resize(41);  // move 40 empty, move 41 beyond the list
    EXPECT_EQ(CodificaRegistroJugadas(cambiada), l2 + std::string(40, '0'));
}

}  // namespace
