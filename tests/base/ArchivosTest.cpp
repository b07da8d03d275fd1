/*
 * Tests the file layer on real files: which names are accepted, how a name finds its file whatever
 * its case, and what writing, appending, copying and creating folders leave on disk. The
 * ArchivosDisco tests work in a temporary folder, where the bare names given to RutaFichero,
 * ListaFicheros and BorraFichero are also expected to resolve. Failures are checked by what must
 * stay unchanged as well as by the result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/Texto.h"
#include "support/CarpetaTemporal.h"

using namespace apoyo_ficheros;
namespace fs = std::filesystem;

namespace {

// The mask drops the file-type bits, so the result compares directly with an octal mode such as
// 0640.
mode_t Modo(const fs::path& ruta) {
    struct stat st {};
    stat(ruta.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ArchivosNombres, SoloSeAceptanNombresSimples) {
    // Two dots are refused only as the whole name, so "a..b.den" passes. The name with a NUL needs
    // its length of 3 given, or the string would end at "a".
    const struct {
        std::string nombre;
        bool simple;
    } casos[] = {
        {"ZUDEN33.INI", true}, {W("Niño ñandú.den"), true},
        {"a b.den", true},     {"", false},
        {".", false},          {"..", false},
        {"../x.den", false},   {"a/b", false},
        {"a\\b", false},       {"x..den", true},
        {"a..b.den", true},    {"...", true},
        {"*.SIM", false},      {"que?.den", false},
        {"a\tb", false},       {std::string("a\0b", 3), false},
        {"a\x7F", false},
    };
    for (const auto& c : casos) EXPECT_EQ(EsNombreFicheroSimple(c.nombre), c.simple) << c.nombre;
}

TEST(ArchivosCarpeta, LaCarpetaPuestaTerminaEnSeparador) {
    // Carpeta is shared by the whole program, so its value is put back at the end for the tests
    // that follow.
    const std::string antes = Carpeta;
    PonCarpeta("/tmp/zuden");
    EXPECT_EQ(Carpeta, "/tmp/zuden/");
    PonCarpeta("/tmp/zuden/");
    EXPECT_EQ(Carpeta, "/tmp/zuden/");
    Carpeta = antes;
}

class ArchivosDisco : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    CarpetaTemporal carpeta;
};

TEST_F(ArchivosDisco, LosNombresSeEncuentranSinDistinguirMayusculas) {
    EscribeBytes(carpeta / "Partida.den", "1");
    EscribeBytes(carpeta / "Niño.den", "2");  // UTF-8 on disk
    fs::create_directory(carpeta / "carpeta.den");

    EXPECT_EQ(BuscaFichero("PARTIDA.DEN", carpeta.Ruta()), carpeta / "Partida.den");
    // W gives the name in Windows-1252, while the disk holds UTF-8: the search has to bridge both
    // the encoding and the case of Ñ.
    EXPECT_EQ(BuscaFichero(W("NIÑO.DEN"), carpeta.Ruta()), carpeta / "Niño.den");
    EXPECT_FALSE(BuscaFichero("CARPETA.DEN", carpeta.Ruta()));  // a folder is not a file
    EXPECT_FALSE(BuscaFichero("otra.den", carpeta.Ruta()));
    // A name that no file has yet still gives a path, ready for writing; one that leaves the
    // folder gives an empty path.
    EXPECT_EQ(RutaFichero("nueva.den"), carpeta / "nueva.den");
    EXPECT_TRUE(RutaFichero("../Partida.den").empty());

    // Writing under another case replaces the file that is there.
    ASSERT_TRUE(EscribeFichero(RutaFichero("partida.DEN"), "3"));
    EXPECT_EQ(LeeBytes(carpeta / "Partida.den"), "3");
    // The extension matches in either case, the folder carpeta.den is left out and the names come
    // back sorted, in Windows-1252.
    EXPECT_EQ(ListaFicheros(".DEN"), (std::vector<std::string>{W("Niño.den"), "Partida.den"}));
}

TEST_F(ArchivosDisco, LaGrafiaExactaGanaAUnaParecida) {
    EscribeBytes(carpeta / "ZUD43S01.SIM", "grande");
    EscribeBytes(carpeta / "zud43s01.sim", "pequeno");
    EXPECT_EQ(BuscaFichero("zud43s01.sim", carpeta.Ruta()), carpeta / "zud43s01.sim");
    // Neither file is spelled this way, so the choice must be a fixed one: the upper-case name,
    // which is also first in byte order.
    EXPECT_EQ(BuscaFichero("Zud43s01.Sim", carpeta.Ruta()), carpeta / "ZUD43S01.SIM");

    // Deleting takes the exact name only, never a pattern or a look-alike.
    EXPECT_FALSE(BorraFichero("Zud43s01.Sim"));
    EXPECT_FALSE(BorraFichero("*.SIM"));
    EXPECT_TRUE(BorraFichero("ZUD43S01.SIM"));
    EXPECT_FALSE(BorraFichero("ZUD43S01.SIM"));
    EXPECT_EQ(carpeta.Nombres(), std::vector<std::string>{"zud43s01.sim"});
}

TEST_F(ArchivosDisco, EscribirSustituyeEnteroONada) {
    const fs::path ruta = carpeta / "ZUDEN33.INI";
    // The length of 7 carries the NUL into the file; without it only "uno" would be written.
    ASSERT_TRUE(EscribeFichero(ruta, std::string("uno\0dos", 7)));
    EXPECT_EQ(LeeBytes(ruta), std::string("uno\0dos", 7));
    fs::permissions(ruta, fs::perms(0640));
    ASSERT_TRUE(EscribeFichero(ruta, "tres"));
    EXPECT_EQ(LeeBytes(ruta), "tres");
    EXPECT_EQ(Modo(ruta), 0640u);  // the replaced file keeps its mode

    // Starts as true, so the false expected below can only come from EscribeFichero.
    bool escrito = true;
    ConDiscoLimitado(2, [&] { escrito = EscribeFichero(ruta, "demasiado largo"); });
    EXPECT_FALSE(escrito);
    EXPECT_EQ(LeeBytes(ruta), "tres");
    EXPECT_EQ(carpeta.Nombres(), std::vector<std::string>{"ZUDEN33.INI"});  // no temporary left

    EXPECT_FALSE(EscribeFichero(carpeta / "no-existe" / "x", "y"));
    // An empty path is what RutaFichero gives for a refused name, so writing to such a name fails
    // here.
    EXPECT_FALSE(EscribeFichero(fs::path(), "y"));
}

TEST_F(ArchivosDisco, LeerAnadirYCopiar) {
    const fs::path his = carpeta / "ZUDEN33.HIS";
    std::string leido = "sin tocar";
    std::error_code error;
    EXPECT_FALSE(LeeFichero(his, leido, error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(leido, "sin tocar");

    // The failed read above showed that the file does not exist, so the first append has to create
    // it.
    ASSERT_TRUE(AnadeAFichero(his, "abc"));
    ASSERT_TRUE(AnadeAFichero(his, "def"));
    ASSERT_TRUE(LeeFichero(his, leido, error));
    EXPECT_EQ(leido, "abcdef");

    fs::create_directory(carpeta / "otra");
    // The old content is longer than the six bytes copied over it, so a copy that did not truncate
    // would leave a tail.
    EscribeBytes(carpeta / "otra" / "ZUDEN33.HIS", "viejo y mas largo");
    ASSERT_TRUE(CopiaFichero(his, carpeta / "otra" / "ZUDEN33.HIS"));
    EXPECT_EQ(LeeBytes(carpeta / "otra" / "ZUDEN33.HIS"), "abcdef");
    EXPECT_FALSE(CopiaFichero(carpeta / "no-existe", carpeta / "otra" / "x"));
    // A copy without a source must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(carpeta / "otra" / "x"));
}

TEST_F(ArchivosDisco, LasCarpetasPrivadasSonSoloDelDueno) {
    // The trailing slash is deliberate: it adds an empty last component to the path, and both
    // missing levels must still be created.
    const fs::path nueva = carpeta / "Temp" / "Zub/";
    ASSERT_TRUE(CreaCarpetaPrivada(nueva));
    EXPECT_EQ(Modo(carpeta / "Temp"), 0700u);
    EXPECT_EQ(Modo(carpeta / "Temp" / "Zub"), 0700u);
    fs::permissions(carpeta / "Temp" / "Zub", fs::perms(0750));
    EXPECT_TRUE(CreaCarpetaPrivada(nueva));  // already there: no failure, left as it is
    EXPECT_EQ(Modo(carpeta / "Temp" / "Zub"), 0750u);

    EscribeBytes(carpeta / "fichero", "x");
    EXPECT_FALSE(CreaCarpetaPrivada(carpeta / "fichero"));
    EXPECT_FALSE(CreaCarpetaPrivada(carpeta / "fichero" / "dentro"));
}

}  // namespace
