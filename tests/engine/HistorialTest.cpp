/*
 * Checks how a finished game is turned into a fixed record of 57 characters and back, and how such
 * records are kept in a file. Each record holds 12 digits of date and time, four names of nine
 * characters, three digits of points, the pairs mark and blanks. The first tests work on the text
 * alone, while the fixture adds a temporary folder for appending and loading.
 */
#include <gtest/gtest.h>

#include "HistorialDePrueba.h"
#include "RegistroEstadoTestApoyo.h"
#include "engine/Historial.h"

using namespace apoyo_estado;

namespace {

TEST(HistorialRegistro, EscribeCincuentaYSieteCaracteresFijos) {
    const std::string individual = CodificaHistorial(PartidaDeHistorial(5, 75, false));
    EXPECT_EQ(individual,
              "200501050740"
              "Alira    "
              "Tobal    "
              "         " +
                  W("Maximiliá") + "075" + std::string(6, ' '));
    const std::string parejas = CodificaHistorial(PartidaDeHistorial(31, 100, true));
    EXPECT_EQ(parejas.size(), 57u);
    EXPECT_EQ(parejas.substr(0, 12), "200501310740");
    // The third name starts at 12 + 2 * 9 = 30 and the points at 12 + 4 * 9 = 48.
    EXPECT_EQ(parejas.substr(30, 9), "Nelia    ");
    EXPECT_EQ(parejas.substr(48, 4), "100P");
    EXPECT_EQ(CodificaHistorial(PartidaDeHistorial(1, 5, false)).substr(48, 4), "005 ");
}

TEST(HistorialRegistro, LeeLoQueEscribio) {
    for (bool parejas : {false, true}) {
        RegistroHistorial r =
            DecodificaHistorial(CodificaHistorial(PartidaDeHistorial(9, 38, parejas)));
        EXPECT_EQ(r.Anio, 2005);
        EXPECT_EQ(r.Mes, 1);
        EXPECT_EQ(r.Dia, 9);
        EXPECT_EQ(r.Hora, 7);
        EXPECT_EQ(r.Minuto, 40);
        EXPECT_EQ(r.Nombre[0], "Alira");
        EXPECT_EQ(r.Nombre[2], parejas ? "Nelia" : "");
        // The cut made on writing is final: the name comes back with nine characters.
        EXPECT_EQ(r.Nombre[3], W("Maximiliá"));
        EXPECT_EQ(r.Puntos, 38);
        EXPECT_EQ(r.Parejas, parejas);
    }
    // Points filled with blanks read like points filled with zeros.
    std::string texto = CodificaHistorial(PartidaDeHistorial(9, 38, false));
    texto.replace(48, 3, " 38");
    EXPECT_EQ(DecodificaHistorial(texto).Puntos, 38);
    // Blanks after the digit are accepted too, and a mark other than P reads as an individual
    // game.
    texto.replace(48, 4, "5  X");
    EXPECT_EQ(DecodificaHistorial(texto).Puntos, 5);
    EXPECT_FALSE(DecodificaHistorial(texto).Parejas);
}

class HistorialFichero : public ::testing::Test {
  protected:
    CarpetaTemporal carpeta;
};

// The order comes from the recorded dates, not from the order of writing: day 20 is added first
// and comes back second.
TEST_F(HistorialFichero, LosRegistrosAnadidosVuelvenDelMasViejoAlMasNuevo) {
    EXPECT_TRUE(CargaHistorial().empty());  // no file yet
    ASSERT_TRUE(AnadeHistorial(PartidaDeHistorial(20, 12, false)));
    ASSERT_TRUE(AnadeHistorial(PartidaDeHistorial(3, 100, true)));
    EXPECT_EQ(LeeBytes(carpeta / "ZUDEN33.HIS").size(), 114u);

    // A damaged tail is left out.
    EscribeBytes(carpeta / "ZUDEN33.HIS", LeeBytes(carpeta / "ZUDEN33.HIS") + "2006");
    auto registros = CargaHistorial();
    ASSERT_EQ(registros.size(), 2u);
    EXPECT_EQ(registros[0].Dia, 3);
    EXPECT_TRUE(registros[0].Parejas);
    EXPECT_EQ(registros[1].Dia, 20);
    EXPECT_EQ(registros[1].Puntos, 12);
}

TEST(HistorialRegistro, LaFechaActualEsUnaFechaReal) {
    RegistroHistorial r;
    // The clock cannot be foreseen, so the fields are checked against their ranges.
    PonFechaActual(r);
    EXPECT_GE(r.Anio, 2024);
    EXPECT_TRUE(r.Mes >= 1 && r.Mes <= 12);
    EXPECT_TRUE(r.Dia >= 1 && r.Dia <= 31);
    EXPECT_TRUE(r.Hora >= 0 && r.Hora <= 23);
    EXPECT_TRUE(r.Minuto >= 0 && r.Minuto <= 59);
}

}  // namespace
