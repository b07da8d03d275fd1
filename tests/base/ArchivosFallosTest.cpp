// The file layer under faults: reads bounded to regular files, the mode of a replaced file,
// and the temporary files a killed save leaves behind.
#include <gtest/gtest.h>

#include "base/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/FallosDisco.h"

using namespace apoyo_ficheros;
namespace fs = std::filesystem;

namespace {

TEST(ArchivosLectura, ElLimiteEsElTamanoMayorQueSeLee) {
    CarpetaTemporal carpeta;
    const fs::path ruta = carpeta / "f";
    EscribeBytes(ruta, "0123456789");
    const struct {
        size_t limite;
        bool leido;
    } casos[] = {{10, true}, {11, true}, {9, false}, {0, false}};
    for (const auto& c : casos) {
        std::string contenido = "previo";
        std::error_code error;
        EXPECT_EQ(LeeFichero(ruta, contenido, error, c.limite), c.leido) << c.limite;
        EXPECT_EQ(contenido, c.leido ? "0123456789" : "previo") << c.limite;
        if (!c.leido) {
            EXPECT_EQ(error, std::errc::file_too_large) << c.limite;
        }
    }
    // A link to a regular file is read as that file.
    fs::create_symlink(ruta, carpeta / "enlace");
    std::string contenido;
    std::error_code error;
    EXPECT_TRUE(LeeFichero(carpeta / "enlace", contenido, error, 10));
    EXPECT_EQ(contenido, "0123456789");
}

TEST(ArchivosEscritura, ElFicheroNuevoLoPuedeLeerYEscribirSuDueno) {
    const mode_t mascara = ::umask(022);
    CarpetaTemporal carpeta;
    constexpr int kNinguno = -1, kEnlace = -2;
    const struct {
        int viejo;  // the old file's mode, or none, or a link to a file of mode 606
        mode_t modo;
    } casos[] = {
        {kNinguno, 0644}, {0640, 0640}, {0600, 0600},    {0000, 0644},
        {0444, 0644},     {0200, 0644}, {kEnlace, 0644},
    };
    const fs::path ruta = carpeta / "ZUDEN33.INI";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.viejo);
        fs::remove(ruta);
        if (c.viejo == kEnlace) {
            EscribeBytes(carpeta / "destino", "x");
            fs::permissions(carpeta / "destino", fs::perms(0606));
            fs::create_symlink(carpeta / "destino", ruta);
        } else if (c.viejo != kNinguno) {
            EscribeBytes(ruta, "x");
            fs::permissions(ruta, fs::perms(c.viejo));
        }
        ASSERT_TRUE(EscribeFichero(ruta, "nuevo"));
        EXPECT_EQ(Modo(ruta), c.modo);
        EXPECT_EQ(LeeBytes(ruta), "nuevo");
    }
    EXPECT_EQ(LeeBytes(carpeta / "destino"), "x") << "nothing written through the link";
    EXPECT_EQ(Modo(carpeta / "destino"), 0606u);
    ::umask(mascara);
}

TEST(ArchivosTemporales, AlArrancarSeBorranSoloLosTemporalesPropios) {
    CarpetaTemporal carpeta;
    // A save whose new file could not be renamed leaves exactly what a killed one does.
    const fs::path ini = carpeta / "ZUDEN33.INI";
    EscribeBytes(ini, "viejo");
    std::string temporal;
    {
        FalloDisco alRenombrar([&](OperacionDisco o, const fs::path&, size_t) {
            if (o == OperacionDisco::SincronizaFichero)
                for (const std::string& n : Temporales(carpeta.Ruta())) temporal = n;
            return 0;
        });
        ASSERT_TRUE(EscribeFichero(ini, "nuevo"));
    }
    ASSERT_FALSE(temporal.empty()) << "the new file is written under a temporary name";
    EXPECT_TRUE(EsNombreTemporal(temporal));

    const struct {
        std::string nombre;
        bool temporalPropio;
    } nombres[] = {
        {temporal, true},
        {".ZUDEN33.HIS.tmp-zuden-a1B2c3", true},
        {".Mi partida.den.tmp-zuden-ZZZZZZ", true},
        {".ZUDEN33.INI.tmp-zuden-a1B2c", false},    // five characters, not six
        {".ZUDEN33.INI.tmp-zuden-a1B2c3d", false},  // seven
        {".ZUDEN33.INI.tmp-zuden-a1-2c3", false},
        {"ZUDEN33.INI.tmp-zuden-a1B2c3", false},  // not hidden
        {".tmp-zuden-a1B2c3", false},             // no name before the marker
        {".bashrc.backup", false},
        {"ZUDEN33.INI", false},
    };
    for (const auto& n : nombres)
        EXPECT_EQ(EsNombreTemporal(n.nombre), n.temporalPropio) << n.nombre;

    for (const auto& n : nombres)
        if (n.nombre != "ZUDEN33.INI") EscribeBytes(carpeta / n.nombre, "resto");
    // Named like one, but a folder and a link: never deleted.
    fs::create_directory(carpeta / ".x.tmp-zuden-carpet");
    fs::create_symlink(ini, carpeta / ".x.tmp-zuden-enlace");
    EXPECT_EQ(BorraTemporales(), 3);
    for (const auto& n : nombres)
        EXPECT_EQ(fs::exists(carpeta / n.nombre), !n.temporalPropio) << n.nombre;
    EXPECT_TRUE(fs::is_directory(carpeta / ".x.tmp-zuden-carpet"));
    EXPECT_TRUE(fs::is_symlink(carpeta / ".x.tmp-zuden-enlace"));
    EXPECT_EQ(LeeBytes(ini), "nuevo");
}

}  // namespace
