// The statistics window: the table of the values a throw can count, the row of every piece,
// the count options and comments of the seat choosing a move, the page's size, the window's
// ways out, and that every number lands in its column of the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>

#include "LateralPrueba.h"
#include "base/Redondeo.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EscenarioTablero.h"
#include "engine/Partida.h"
#include "platform/Cursores.h"
#include "platform/Formato.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Mesa.h"
#include "windows/Estadis.h"

namespace {

using escenario::Coloca;
using escenario::Tira;

const Fuente kCourier{"Courier New", 8.25, false, false};
const Fuente kCourierNegrita{"Courier New", 8.25, true, false};
constexpr ColorWin kAzulTexto = 0xFF0000;
constexpr ColorWin kVerdeOpcion = 0x008000;
constexpr ColorWin kRojoOpcion = 0x0000FF;
constexpr ColorWin kMagenta = 0xFF00FF;
constexpr ColorWin kGrisClaro = 0xC0C0C0;
constexpr int kPaso = VentanaEstadis::kPaso;

class VentanaEstadisticas : public VentanaLateralPrueba {
  protected:
    void SetUp() override {
        VentanaLateralPrueba::SetUp();
        escenario::ReiniciaTablero();
        Servicios = &servicios;  // the reset above put the headless ones back
        GiroColores = 0;
        AsignaColores();
        const char* nombres[] = {"", "Ana", "Luis", "Eva", "Pepe"};
        for (Entero j = 1; j <= 4; ++j) NombreJugador[j] = nombres[j];
        NumJugadores = 4;
        PartidaEnCurso = Verdadero;
        EsperandoJugada = Falso;
    }
    void TearDown() override {
        PartidaEnCurso = EsperandoJugada = Falso;
        NumJugadores = 4;
        for (Entero j = 1; j <= 4; ++j) NombreJugador[j] = "";
        escenario::ReiniciaTablero();
        VentanaLateralPrueba::TearDown();
    }

    // Leaves seat 2 out of the game.
    static void TresJugadores() {
        EstadoJugador[2] = EstadoDesactivado;
        NumJugadores = 3;
    }
    // The count values of a throw for the seat in turn, while it chooses its move.
    static void Pendiente(Entero d1, Entero d2 = 0) {
        Tira(d1, d2);
        EsperandoJugada = Verdadero;
    }

    // Row f (from 1) of seat block b (from 0, the seat in turn's first) of a page.
    static int Fila(bool pendiente, int b, int f) {
        const int T = pendiente ? 28 : 65;
        return T + 26 + b * (13 * NumFichas + 1) + 13 * (f - 1);
    }

    // A text printed one character per cell, its first character at (x, y).
    static ::testing::AssertionResult Celdas(const Superficie& s, int x, int y,
                                             const std::string& texto, ColorWin color) {
        return TextoEn(s, x, y, texto, kCourier, color, kPaso);
    }
    // A text that ends at character `ultimo` of a line printed at x.
    static ::testing::AssertionResult Hasta(const Superficie& s, int x, int y, int ultimo,
                                            const std::string& texto, ColorWin color) {
        return Celdas(s, x + kPaso * (ultimo - static_cast<int>(texto.size())), y, texto, color);
    }

    // The count square of value index i in a row: its colour, kBlanco when none is drawn.
    static ColorWin Cuadro(const Superficie& s, int i, int y) {
        const ColorWin c = s.Punto(453 + 14 * i, y + 2);
        for (int py = y + 2; py <= y + 10; ++py)
            for (int px = 453 + 14 * i; px <= 462 + 14 * i; ++px) {
                const ColorWin p = s.Punto(px, py);
                if (p != c && p != kBlanco) return kColorInvalido;  // not one solid square
            }
        return c;
    }
    // The white bold mark on green count square i, or "" when it has none.
    static std::string Marca(const Superficie& s, int i, int y) {
        for (const char* letra : {"S", "P", "C"}) {
            Superficie ref(s.Ancho(), s.Alto(), kBlanco);
            const int x = 453 + 14 * i;
            ref.CajaLlena(x, y + 2, x + 9, y + 10, kVerdeOpcion, kVerdeOpcion);
            ref.PonFuente(kCourierNegrita);
            ref.Texto(x + 2, y, letra, kBlanco);
            bool igual = true;
            for (int py = y + 2; py <= y + 10 && igual; ++py)
                for (int px = x; px <= x + 9; ++px)
                    if (s.Punto(px, py) != ref.Punto(px, py)) igual = false;
            if (igual) return letra;
        }
        return "";
    }
};

// ---- Before the throw: the values a throw can count --------------------------------------

// Each value's number, total and percentage end on the right line of its column, and stay
// between its two lines: the numbers are placed by characters of the 7-pixel pitch.
void CompruebaColumnas(const Superficie& s, Entero maxValor) {
    for (Entero v = 1; v <= maxValor; ++v) {
        SCOPED_TRACE(::testing::Message() << "value " << v);
        const int izq = 55 + 28 * v, der = 83 + 28 * v;
        const struct {
            int y;
            ColorWin color;
        } filas[] = {{19, kNegro}, {32, kAzulTexto}, {45, kAzulTexto}};
        for (const auto& f : filas) {
            const auto tramo = TramoDeColor(s, izq + 1, f.y, der - 1, f.y + 12, f.color);
            if (tramo.first < 0) continue;  // nothing in this row for v
            EXPECT_GE(tramo.second, der - kPaso) << "ends in the column's last cell, row " << f.y;
        }
        // No number was drawn over the line that closes its column.
        const ColorWin linea = v == maxValor ? kNegro : kGrisClaro;
        for (int y = 20; y < 58; ++y) ASSERT_EQ(s.Punto(der, y), linea) << y;
    }
}

TEST_F(VentanaEstadisticas, UnDadoAntesDeTirarSeisValoresAl16Coma7) {
    VentanaEstadis v;
    const Superficie& s = v.Texto->Lienzo();
    EXPECT_EQ(MaxValor, 6);
    // Wt = 28 * 6 + 76 = 244.
    EXPECT_EQ(s.Punto(7, 30), kNegro);
    EXPECT_EQ(s.Punto(7 + 244, 30), kNegro);
    EXPECT_NE(s.Punto(7 + 245, 30), kNegro);
    EXPECT_EQ(s.Punto(100, 6 + 52), kNegro);
    EXPECT_TRUE(Celdas(s, 42, 6, "Valores posibles de dados", kNegro));
    EXPECT_TRUE(Celdas(s, 10, 19, "Valores", kNegro));
    EXPECT_TRUE(Celdas(s, 10, 32, "Totales", kNegro));
    EXPECT_TRUE(Celdas(s, 10, 45, "Porcentaje", kNegro));
    for (int v6 = 1; v6 <= 6; ++v6) {
        EXPECT_TRUE(Hasta(s, 20, 19, 4 * v6 + 9, Formato(v6, "#0"), kNegro));
        EXPECT_TRUE(Hasta(s, 20, 32, 4 * v6 + 9, "1", kAzulTexto));
        EXPECT_TRUE(Hasta(s, 20, 45, 4 * v6 + 9, "16.7", kAzulTexto));
    }
    CompruebaColumnas(s, 6);
    // The column lines: black after the labels, light grey between the values.
    EXPECT_EQ(s.Punto(83, 40), kNegro);
    for (int x = 111; x <= 244; x += 28) EXPECT_EQ(s.Punto(x, 27), kGrisClaro) << x;
}

TEST_F(VentanaEstadisticas, DosDadosSumadosAntesDeTirarDoceColumnas) {
    NumDados = 2;
    MetodoCuenta = CuentaSuma;
    VentanaEstadis v;
    const Superficie& s = v.Texto->Lienzo();
    EXPECT_EQ(MaxValor, 12);
    const int Wt = 28 * 12 + 76;
    EXPECT_EQ(s.Punto(7 + Wt, 30), kNegro);
    EXPECT_TRUE(Celdas(s, static_cast<int>(RedondeaPar((Wt - 42 * kPaso) / 2.0)) + 8, 6,
                       "Combinaciones posibles al lanzar los dados", kNegro));
    // Nothing counts 1 with two dice summed.
    EXPECT_TRUE(Hasta(s, 20, 19, 13, "1", kNegro));
    EXPECT_TRUE(SinColor(s, 84, 32, 110, 57, kAzulTexto));
    const struct {
        int v;
        const char *total, *porcentaje;
    } casos[] = {{2, "1", "2.8"}, {7, "6", "16.7"}, {10, "3", "8.3"}, {12, "1", "2.8"}};
    for (const auto& c : casos) {
        EXPECT_TRUE(Hasta(s, 20, 32, 4 * c.v + 9, c.total, kAzulTexto));
        EXPECT_TRUE(Hasta(s, 20, 45, 4 * c.v + 9, c.porcentaje, kAzulTexto));
    }
    CompruebaColumnas(s, 12);
}

TEST_F(VentanaEstadisticas, DosDadosUnoAUnoLlenanSusColumnasHastaLaUltima) {
    // The widest table a throw gives: no piece in the box, a double counted twice.
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    ReglaSeis = ReglaSeisDoce;
    for (Entero f = 1; f <= 4; ++f) Coloca(1, f, 60);
    VentanaEstadis v;
    const Superficie& s = v.Texto->Lienzo();
    ASSERT_EQ(MaxValor, 24);
    for (Entero x = 1; x <= 24; ++x)
        EXPECT_TRUE(Hasta(s, 20, 19, 4 * x + 9, Formato(x, "#0"), kNegro)) << x;
    EXPECT_TRUE(Hasta(s, 20, 32, 4 * 24 + 9, Formato(FrecValor[24], "###"), kAzulTexto));
    EXPECT_TRUE(Hasta(s, 20, 45, 4 * 24 + 9, Formato(static_cast<double>(ProbValor[24]), "#0.0"),
                      kAzulTexto));
    CompruebaColumnas(s, 24);
}

// ---- The piece rows -------------------------------------------------------------------------

TEST_F(VentanaEstadisticas, FilasDeCajaSalidaPasilloYCasa) {
    Coloca(1, 2, 56);   // its start square
    Coloca(1, 3, 95);   // in its home stretch
    Coloca(1, 4, 100);  // at home
    VentanaEstadis v;
    const Superficie& s = v.Texto->Lienzo();
    const ColorWin color = ColorJugador[1];
    struct Caso {
        int ficha;
        const char* donde;
        int barra;  // pixels
        const char *casillas, *porcentaje;
        bool seguro;
    };
    const Caso casos[] = {
        {1, " Espera", 0, "", "", false},
        {2, "56", 2, "1", "1.4 %", true},
        {3, "Pasillo", 134, "67", "93.1 %", false},
        {4, "   Casa", 144, "72", "100.0 %", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        const int y = Fila(false, 0, c.ficha);
        EXPECT_TRUE(Celdas(s, 76, y, c.donde, kAzulTexto));
        const auto barra = TramoDeColor(s, 129, y + 1, 273, y + 11, color);
        if (c.barra == 0) {
            EXPECT_EQ(barra.first, -1);
            EXPECT_TRUE(SinColor(s, 279, y, 398, y + 12, kAzulTexto));
        } else {
            EXPECT_EQ(barra, std::make_pair(129, 128 + c.barra));
            EXPECT_EQ(s.Punto(129, y + 11), color);
            EXPECT_NE(s.Punto(129, y + 12), color);
            EXPECT_TRUE(Hasta(s, 278, y, 5, c.casillas, kAzulTexto));
            EXPECT_TRUE(Hasta(s, 278, y, 16, c.porcentaje, kAzulTexto));
            // Squares and percentage each stay in their column.
            EXPECT_LT(TramoDeColor(s, 275, y, 336, y + 12, kAzulTexto).second, 337);
            EXPECT_GT(TramoDeColor(s, 338, y, 398, y + 12, kAzulTexto).first, 337);
        }
        EXPECT_EQ(s.Punto(424, y + 7) == kMagenta, c.seguro);
    }
}

TEST_F(VentanaEstadisticas, AsientosEnOrdenDeTurnoDesdeElQueJuega) {
    TresJugadores();
    Turno = 3;  // the order runs 3, 1, 4 with seat 2 out
    VentanaEstadis v;
    const Superficie& s = v.Texto->Lienzo();
    EXPECT_TRUE(Celdas(s, 10, Fila(false, 0, 1), "Eva", kNegro));
    EXPECT_TRUE(Celdas(s, 10, Fila(false, 1, 1), "Ana", kNegro));
    EXPECT_TRUE(Celdas(s, 10, Fila(false, 2, 1), "Pepe", kNegro));
    // Three blocks and the table's bottom edge, no fourth.
    EXPECT_EQ(s.Punto(10, Fila(false, 3, 1)), kNegro);
    EXPECT_TRUE(SinColor(s, 10, Fila(false, 3, 1) + 1, 70, Fila(false, 3, 1) + 20, kNegro));
}

// ---- Sizes ----------------------------------------------------------------------------------

TEST_F(VentanaEstadisticas, TresJugadoresDeCuatroFichasMiden185) {
    TresJugadores();
    struct Caso {
        bool pendiente;
        int T, ancho, finalY;
    };
    for (const Caso& c : {Caso{false, 65, 445, 260}, Caso{true, 28, 764, 223}}) {
        SCOPED_TRACE(c.pendiente);
        if (c.pendiente) Pendiente(3);
        VentanaEstadis v;
        const Superficie& s = v.Texto->Lienzo();
        // H = 53 * 3 + 26 = 185: the outline's bottom and right edges.
        EXPECT_EQ(s.Punto(50, c.T + 185), kNegro);
        EXPECT_NE(s.Punto(50, c.T + 186), kNegro);
        EXPECT_EQ(s.Punto(7 + c.ancho, c.T + 100), kNegro);
        EXPECT_EQ(v.PosTextoX, 800);
        EXPECT_EQ(v.PosTextoY, c.finalY);
        EXPECT_EQ(v.size(), QSize(800, c.finalY + 88));
        EXPECT_EQ(v.pos(), QPoint(0, static_cast<int>(RedondeaPar((600 - c.finalY - 88) / 2.0))));
        EXPECT_EQ(v.Texto->size(), QSize(778, c.finalY));
        auto* marco = v.findChild<QScrollArea*>();
        ASSERT_NE(marco, nullptr);
        EXPECT_EQ(marco->geometry(), QRect(10, 10, 778, c.finalY)) << "the page's place";
        EXPECT_EQ(v.Pic_BotAyuda->pos(), QPoint(15, c.finalY + 88 - 62));
        EXPECT_EQ(v.Pic_BotSalir->pos(), QPoint(737, c.finalY + 88 - 62));
        EXPECT_EQ(v.Pic_BotSalir->toolTip(), QStringLiteral("Salir de Estadísticas"));
        EXPECT_EQ(v.Pic_BotAyuda->toolTip(), QStringLiteral("Ayuda sobre Estadísticas"));
        const Superficie& fondo = v.Fondo->Lienzo();
        EXPECT_EQ(fondo.Punto(0, 100), kBlanco) << "raised border";
        EXPECT_EQ(fondo.Punto(799, 100), 0x808080u);
        EXPECT_EQ(fondo.Punto(9, 100), 0x808080u) << "the page sunk";
        EXPECT_EQ(fondo.Punto(788, 100), kNegro);
    }
}

TEST_F(VentanaEstadisticas, UnaPaginaMasAltaQueLaPantallaQuedaEnElla) {
    // Four seats of eight pieces before the throw: 521 pixels of page, 609 of window.
    escenario::ReiniciaTablero(8);
    VentanaEstadis v;
    EXPECT_EQ(v.PosTextoY, 521);
    EXPECT_GE(v.y(), 0);
    EXPECT_LE(v.y() + v.height(), 600);
    EXPECT_EQ(v.Texto->height(), 521) << "the whole page is kept";
    auto* marco = v.findChild<QScrollArea*>();
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_LE(v.Pic_BotSalir->y() + 48, v.height());
    EXPECT_GE(v.Pic_BotSalir->y(), marco->y() + marco->height());

    AltoPantalla = 768;
    VentanaEstadis alta;
    EXPECT_EQ(alta.height(), 609);
    EXPECT_EQ(alta.findChild<QScrollArea*>()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// ---- While a move is pending ---------------------------------------------------------------

TEST_F(VentanaEstadisticas, TurnoConSusDados) {
    struct Caso {
        Entero turno, dados, d1, d2;
        const char *etiqueta, *numeros;
    };
    for (const Caso& c :
         {Caso{1, 1, 5, 0, "Dado: ", "5"}, Caso{4, 2, 5, 3, "Dados:   y", "5   3"}}) {
        SCOPED_TRACE(c.etiqueta);
        NumDados = c.dados;
        Turno = c.turno;
        Pendiente(c.d1, c.d2);
        VentanaEstadis v;
        const Superficie& s = v.Texto->Lienzo();
        const ColorWin asiento = ColorJugador[c.turno];
        EXPECT_TRUE(Celdas(s, 10, 10, "Turno del Jugador:", kNegro));
        EXPECT_EQ(s.Punto(139, 11), asiento);
        EXPECT_EQ(s.Punto(208, 22), asiento);
        EXPECT_NE(s.Punto(209, 22), asiento);
        // Yellow writes on every seat colour but its own, which takes blue.
        const ColorWin nombre = asiento == 0x00FFFF ? kAzulTexto : 0x00FFFF;
        EXPECT_TRUE(TextoEn(s, 143, 10, NombreJugador[c.turno], kCourier, nombre, kPaso));
        EXPECT_TRUE(Celdas(s, 253, 10, c.etiqueta, kNegro));
        EXPECT_TRUE(Celdas(s, 302, 10, c.numeros, kAzulTexto));
        EsperandoJugada = Falso;
    }
}

TEST_F(VentanaEstadisticas, CuadrosDeCadaValorPorContar) {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    // No piece in the box, so no exit rule: the piece on 60 moves every value; the one on 97
    // only the 3 that takes it home.
    Coloca(1, 1, 60), Coloca(1, 2, 97), Coloca(1, 3, 20), Coloca(1, 4, 100);
    struct Caso {
        const char* que;
        std::function<void()> prepara;
        std::vector<std::pair<int, const char*>> valores;  // index and its header number
    };
    const Caso casos[] = {
        {"both dice and their sum", [] {}, {{0, "8"}, {1, "5"}, {2, "3"}}},
        {"one die counted", [] { ValorUsado[1] = Verdadero, ValoresUsados = 1; }, {{2, "3"}}},
        {"second of two pieces leaving",
         [] { TipoJugada = TipoSaleDobleSegunda, ValorUsado[1] = Verdadero, ValoresUsados = 1; },
         {{0, "8"}, {2, "3"}}},
        {"a bonus of 20", [] { TipoJugada = TipoBono, PasosJugada = 20; }, {{0, "20"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Pendiente(5, 3);
        TipoJugada = TipoCuentaTirada;
        c.prepara();
        VentanaEstadis v;
        const Superficie& s = v.Texto->Lienzo();
        const int cabecera = 28 + 13;
        for (int i = 0; i <= 4; ++i) {
            SCOPED_TRACE(::testing::Message() << "index " << i);
            const auto it = std::find_if(c.valores.begin(), c.valores.end(),
                                         [i](const auto& p) { return p.first == i; });
            if (it == c.valores.end()) {
                for (int f = 1; f <= 4; ++f) EXPECT_EQ(Cuadro(s, i, Fila(true, 0, f)), kBlanco);
                EXPECT_TRUE(
                    SinColor(s, 452 + 14 * i, cabecera + 1, 464 + 14 * i, cabecera + 12, kNegro));
                continue;
            }
            EXPECT_TRUE(Hasta(s, 10, cabecera, 2 * i + 65, it->second, kNegro));
            const bool llegaACasa = it->second == std::string("3");
            EXPECT_EQ(Cuadro(s, i, Fila(true, 0, 1)), kVerdeOpcion);
            EXPECT_EQ(Cuadro(s, i, Fila(true, 0, 2)), llegaACasa ? kVerdeOpcion : kRojoOpcion);
            EXPECT_EQ(Cuadro(s, i, Fila(true, 0, 4)), kBlanco) << "a piece at home";
            // The square sits between the lines of its column.
            EXPECT_EQ(TramoDeColor(s, 451 + 14 * i, Fila(true, 0, 1) + 1, 464 + 14 * i,
                                   Fila(true, 0, 1) + 12, kVerdeOpcion),
                      std::make_pair(453 + 14 * i, 462 + 14 * i));
        }
        EsperandoJugada = Falso;
        for (Entero& u : ValorUsado) u = Falso;
        ValoresUsados = 0;
    }
}

TEST_F(VentanaEstadisticas, MarcasDeSeguroPasilloYCasa) {
    Coloca(1, 1, 60);   // 3 takes it to 63, a safe square
    Coloca(1, 2, 49);   // into its home stretch at 93
    Coloca(1, 3, 97);   // home
    Coloca(1, 4, 100);  // at home already
    Coloca(3, 1, 30);
    Pendiente(3);
    VentanaEstadis v;
    const Superficie& s = v.Texto->Lienzo();
    const struct {
        int ficha;
        ColorWin cuadro;
        const char* marca;
    } casos[] = {
        {1, kVerdeOpcion, "S"}, {2, kVerdeOpcion, "P"}, {3, kVerdeOpcion, "C"}, {4, kBlanco, ""}};
    for (const auto& c : casos) {
        EXPECT_EQ(Cuadro(s, 0, Fila(true, 0, c.ficha)), c.cuadro) << c.ficha;
        EXPECT_EQ(Marca(s, 0, Fila(true, 0, c.ficha)), c.marca) << c.ficha;
    }
    EXPECT_TRUE(Celdas(s, 76, Fila(true, 0, 4), "   Casa", kAzulTexto));
    // The other seats' blocks have no count options.
    EXPECT_EQ(Cuadro(s, 0, Fila(true, 2, 1)), kBlanco);
    EXPECT_TRUE(SinColor(s, 451, Fila(true, 1, 1), 770, Fila(true, 3, 4) + 11, kAzulTexto));
}

TEST_F(VentanaEstadisticas, Comentarios) {
    struct Caso {
        const char* que;
        std::function<void()> prepara;
        std::vector<int> fichas;  // the rows that carry the comment
        std::string comentario;
    };
    const Caso casos[] = {
        {"a piece may leave", [] { Pendiente(5); }, {1}, "Puede sacar ficha"},
        {"the first leaves counting",
         [] {
             PrimeraFicha = PrimeraContando;
             Pendiente(5);
             JugadaElegida.Tipo = TipoSaleContando, JugadaElegida.CasillaDestino = 61;
         },
         {1},
         "La primera sale contando. Va a la casilla 61"},
        {"two leave together",
         [] {
             Pendiente(5);
             JugadaElegida.Tipo = TipoSaleDoblePrimera, JugadaElegida.CasillaDestino = 56;
         },
         {1},
         "Saliendo doble. Va a la casilla 56"},
        {"a compulsory exit",
         [] {
             Pendiente(5);
             JugadaElegida.Tipo = TipoSaleContando, JugadaElegida.CasillaDestino = 61;
             SacarObligatorio = Verdadero;
         },
         {1},
         W("Está obligado a sacar ficha")},
        {"a six with one barrier",
         [] {
             Coloca(1, 1, 60), Coloca(1, 2, 60);
             Pendiente(6);
         },
         {1},
         "Tiene que abrir la barrera"},
        {"a six with two barriers",
         [] {
             // Of each pair the piece on top moves; no piece is left in the box.
             for (Entero f = 1; f <= 4; ++f) Coloca(1, f, f <= 2 ? 60 : 10);
             Pendiente(6);
         },
         {1, 3},
         "Tiene que abrir una de sus barreras"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        escenario::ReiniciaTablero();
        Servicios = &servicios;
        c.prepara();
        VentanaEstadis v;
        const Superficie& s = v.Texto->Lienzo();
        // The page ends at 778 pixels: a longer comment shows as far as it reaches.
        for (int f : c.fichas)
            EXPECT_TRUE(Celdas(s, 530, Fila(true, 0, f), c.comentario, kAzulTexto));
        for (int f = 1; f <= 4; ++f) {
            if (std::find(c.fichas.begin(), c.fichas.end(), f) != c.fichas.end()) continue;
            EXPECT_TRUE(SinColor(s, 530, Fila(true, 0, f), 777, Fila(true, 0, f) + 12, kAzulTexto))
                << "row " << f;
        }
        EsperandoJugada = Falso;
        SacarObligatorio = Falso;
    }
}

TEST_F(VentanaEstadisticas, LasFichasMoviblesQuedanLasDeLaCuentaEnCurso) {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    Coloca(1, 1, 60), Coloca(1, 2, 30);
    Pendiente(5, 3);
    // The person has chosen the 5, which must take a piece out of the box.
    IndiceValor = 1;
    PasosJugada = ValoresContar[1];
    CalculaFichasMovibles(PasosJugada, 0);
    const auto estado = [] {
        return std::make_tuple(std::vector<Entero>(FichaMovible, FichaMovible + 9), AbrirBarrera,
                               NumBarreras);
    };
    const auto antes = estado();
    // The page asks about the other values too, the 3 last, which moves other pieces.
    CalculaFichasMovibles(ValoresContar[2], 0);
    ASSERT_NE(estado(), antes) << "the last value asked about must leave other flags";
    CalculaFichasMovibles(PasosJugada, 0);

    VentanaEstadis v;
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(PasosJugada, 5);
}

// ---- Ways out --------------------------------------------------------------------------------

TEST_F(VentanaEstadisticas, CualquierTeclaOElBotonSalirLaCierran) {
    mesa = new VentanaMesa;
    struct Caso {
        const char* que;
        std::function<void(VentanaEstadis*)> accion;
    };
    auto tecla = [](Qt::Key k, const QString& texto) {
        return [k, texto](VentanaEstadis* v) {
            // A modifier held alone closes nothing.
            QKeyEvent mayus(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            QCoreApplication::sendEvent(v, &mayus);
            EXPECT_TRUE(v->isVisible());
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
            QCoreApplication::sendEvent(v, &e);
        };
    };
    const Caso casos[] = {
        {"a letter", tecla(Qt::Key_X, QStringLiteral("x"))},
        {"Esc", tecla(Qt::Key_Escape, QStringLiteral("\x1b"))},
        {"Space", tecla(Qt::Key_Space, QStringLiteral(" "))},
        {"an arrow", tecla(Qt::Key_Left, QString())},
        {"the exit button",
         [](VentanaEstadis* v) {
             const QPointF p(10, 10);
             QMouseEvent baja(QEvent::MouseButtonPress, p, v->Pic_BotSalir->mapToGlobal(p),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(v->Pic_BotSalir, &baja);
         }},
        {"the window closed", [](VentanaEstadis* v) { v->close(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ::PonCursor(mesa, "ManoIndice");
        servicios.sonidos.clear();
        Luego([&c](QWidget* w) {
            auto* v = qobject_cast<VentanaEstadis*>(w);
            ASSERT_NE(v, nullptr);
            c.accion(v);
        });
        AbreEstadis();
        EXPECT_EQ(servicios.sonidos, (std::vector<std::pair<Entero, Entero>>{{0, 9}}));
        EXPECT_EQ(CursorDe(mesa), "Flecha");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    delete mesa;
    mesa = nullptr;
}

TEST_F(VentanaEstadisticas, AyudaEnSuTema) {
    VentanaEstadis v;
    v.Pic_BotAyuda_MouseDown();
    EXPECT_EQ(servicios.sonidos, (std::vector<std::pair<Entero, Entero>>{{0, 9}}));
    EXPECT_EQ(PaginaAyudaVista(), "qrc:/ayuda/2161.html");
}

TEST_F(VentanaEstadisticas, SinPartidaUnaPaginaVaciaConSuSalida) {
    PartidaEnCurso = Falso;
    VentanaEstadis v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Estadísticas"));
    EXPECT_TRUE(
        SinColor(v.Texto->Lienzo(), 0, 0, v.Texto->width() - 1, v.Texto->height() - 1, kNegro));
    EXPECT_GE(v.Pic_BotSalir->y(), 0);
    EXPECT_LE(v.Pic_BotSalir->y() + 48, v.height());
}

}  // namespace
