// The throw: its nine frames with their sounds and waits, the values it settles on (chance,
// the dice list, another machine's throw, a scripted throw) and the count values it leaves.
#include <stdlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PartidaDePrueba.h"
#include "engine/Azar.h"
#include "engine/Tirada.h"
#include "engine/Valores.h"

class TiradaDados : public PartidaDePrueba {};

TEST_F(TiradaDados, NueveImagenesConSusSonidosYPausas) {
    Turno = 3;
    const auto antes = servicios.reloj;
    TiraDados();

    // S is a sound, D a drawn frame and E a wait. Every frame is followed by its own wait, and the
    // four sounds come just before frames 1, 3, 5 and 7.
    const std::vector<std::string> esperado = {
        "S17", "D",   "E63", "D",    "E71", "S17", "D",    "E79", "D",    "E87", "S18",
        "D",   "E95", "D",   "E103", "S19", "D",   "E111", "D",   "E119", "D",   "E127"};
    EXPECT_EQ(prueba::diario, esperado);
    // The nine waits grow by 8 from 63 to 127, so they average 95 and add up to 855.
    EXPECT_EQ(servicios.reloj - antes, 855) << "the whole animation at the middle speed";
    for (const auto& s : servicios.sonidos) EXPECT_EQ(s.first, 1) << "asynchronous";
    for (const auto& d : mesa.dados) EXPECT_EQ(d.jugador, 3);
}

TEST_F(TiradaDados, UnDadoTerminaSinSegundoDadoMuestrenLoQueMuestrenLasImagenes) {
    NumDados = 1;
    TiraDados();
    // Nine frames and no further drawing, unlike a received throw, which needs a tenth.
    ASSERT_EQ(mesa.dados.size(), 9u);
    for (const auto& d : mesa.dados) EXPECT_GE(d.d2, 1) << "frames draw a second value too";
    // The settled second die must be 0 with one die, whatever the last frame showed.
    EXPECT_EQ(Dado2, 0);
    EXPECT_GE(Dado1, 1);
    EXPECT_LE(Dado1, 6);
    EXPECT_EQ(PasosJugada, Dado1 == 6 ? 6 : Dado1);  // a piece still in the box
}

TEST_F(TiradaDados, ElAzarDaCadaCaraPorIgual) {
    // Only the settled values matter; the animation's own draws are skipped by the count.
    long caras[7] = {};
    NumDados = 2;
    // 600 throws of two dice give 1200 faces, about 200 for each. The limits leave 60 on either
    // side, more than four standard deviations of roughly 13, so a fair generator hardly ever
    // fails.
    for (int i = 0; i < 600; ++i) {
        TiraDados();
        ++caras[Dado1];
        ++caras[Dado2];
    }
    for (int c = 1; c <= 6; ++c) {
        EXPECT_GT(caras[c], 140) << c;
        EXPECT_LT(caras[c], 260) << c;
    }
}

TEST_F(TiradaDados, UnDobleSeisRemotoRuedaYSeQuedaEnLosValoresRecibidos) {
    NumDados = 2;
    MetodoCuenta = CuentaPorDado;
    // Puts the four pieces on 2, 4, 6 and 8. With one still in the box the double would be a plain
    // throw worth 12, without the two extra ones.
    for (Entero f = 1; f <= 4; ++f) escenario::Coloca(1, f, static_cast<Entero>(f * 2));
    Turno = 1;
    TiraDados(6, 6);

    // Nine rolling frames, then one more drawing that shows the received dice.
    ASSERT_EQ(mesa.dados.size(), 10u);
    EXPECT_EQ(mesa.dados.back().d1, 6);
    EXPECT_EQ(mesa.dados.back().d2, 6);
    EXPECT_EQ(servicios.sonidos.size(), 4u) << "the same animation as a local throw";
    EXPECT_EQ(NumValores, 4);
    // The undivided 14 comes first and is the sum of 6, 6, 1 and 1. NumValores counts these four
    // parts and not the total.
    EXPECT_EQ((std::vector<Entero>(ValoresContar, ValoresContar + 5)),
              (std::vector<Entero>{14, 6, 6, 1, 1}));
}

TEST_F(TiradaDados, LosValoresDeLaListaDeDadosSeUsanSinRodarNiSacarAzar) {
    // Notes the first number of the seed and then seeds again. If the throw drew anything, the
    // next number taken at the end would no longer be this one.
    SiembraAzar(77);
    const double primero = Aleatorio();
    SiembraAzar(77);

    NumDados = 2;
    mesa.listaDados = true;
    Dado1 = 2;
    Dado2 = 5;
    // A mark left over from an earlier throw, which the new one is expected to clear.
    ValorUsado[1] = Verdadero;
    TiraDados();

    EXPECT_FALSE(mesa.listaDados) << "the list is hidden";
    EXPECT_TRUE(servicios.sonidos.empty());
    ASSERT_EQ(mesa.dados.size(), 1u);
    EXPECT_EQ(Dado1, 2);
    EXPECT_EQ(Dado2, 5);
    EXPECT_EQ(PasosJugada, 7);
    EXPECT_FALSE(ValorUsado[1]);
    EXPECT_EQ(Aleatorio(), primero) << "no random number was drawn";
}

TEST_F(TiradaDados, LosValoresRecibidosGananALaListaDeDados) {
    NumDados = 2;
    mesa.listaDados = true;
    Dado1 = 2;
    Dado2 = 5;
    // The list is still showing 2 and 5, but the values passed in win, so the count is 5 and not
    // 7.
    TiraDados(4, 1);
    EXPECT_EQ(Dado1, 4);
    EXPECT_EQ(Dado2, 1);
    EXPECT_EQ(PasosJugada, 5);
}

TEST_F(TiradaDados, LasTiradasGuionadasSoloSustituyenElAzarLocal) {
    NumDados = 2;
    ProgramaTiradas({{3, 4}, {5, 5}});
    TiraDados();
    EXPECT_EQ(Dado1, 3);
    EXPECT_EQ(Dado2, 4);
    TiraDados(1, 2);  // another machine's throw leaves the script alone
    EXPECT_EQ(Dado1, 1);
    // Only 3-4 has been used up; 5-5 is still waiting for the next local throw.
    EXPECT_EQ(TiradasProgramadasPendientes(), 1u);
    TiraDados();
    EXPECT_EQ(Dado1, 5);
    EXPECT_EQ(Dado2, 5);
    EXPECT_EQ(TiradasProgramadasPendientes(), 0u);
}

TEST(SemillaAzar, SoloUnEnteroDecimalQueCabeEsUnaSemilla) {
    struct Caso {
        const char* texto;
        std::optional<std::uint64_t> semilla;
    };
    // The null row stands for an unset variable. The largest 64-bit number is accepted and the
    // next one refused instead of wrapping to 0. A sign, a space or any trailing character makes
    // the whole text invalid.
    const Caso casos[] = {
        {"7", 7},
        {"0", 0},
        {"18446744073709551615", UINT64_MAX},
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"18446744073709551616", std::nullopt},  // one past 64 bits
        {"-1", std::nullopt},
        {"+3", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"12x", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeeSemilla(c.texto), c.semilla) << (c.texto ? c.texto : "(sin variable)");
}

// The program seeded from the environment throws the same dice in every run, as the
// end-to-end scripts rely on; without the variable two starts differ.
TEST(SemillaAzar, LaSemillaDelEntornoRepiteLosDados) {
    // Seeds as the program does on starting and takes eight numbers, so comparing two series
    // compares two starts.
    auto serie = [] {
        SiembraAzarArranque();
        std::vector<double> v;
        for (int i = 0; i < 8; ++i) v.push_back(Aleatorio());
        return v;
    };
    ASSERT_EQ(setenv("ZUDEN_SEMILLA", "2026", 1), 0);
    const std::vector<double> primera = serie();
    EXPECT_EQ(serie(), primera);
    SiembraAzar(2026);
    EXPECT_EQ(Aleatorio(), primera[0]) << "the variable's number is the seed itself";
    // The variable is set but is not a number, so the start must not repeat the earlier series.
    ASSERT_EQ(setenv("ZUDEN_SEMILLA", "no", 1), 0);
    EXPECT_NE(serie(), primera);
    // The environment is shared by the whole process. The variable has to go before the last
    // check, and must not reach the tests that follow.
    unsetenv("ZUDEN_SEMILLA");
    EXPECT_NE(serie(), serie());
}
