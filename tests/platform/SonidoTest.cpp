#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <set>

#include "platform/Recursos.h"
#include "platform/Sonido.h"

namespace {

QByteArray LeeRecurso(const QString& ruta) {
    IniciaRecursos();
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SonidoRecursos, CadaSonidoEsPcmMonoDe8BitsConSuFrecuenciaYLargo) {
    std::set<int> numeros;
    for (const auto& s : TablaSonidos()) {
        numeros.insert(s.numero);
        const QByteArray fichero = LeeRecurso(RecursoSonido(s.numero));
        ASSERT_FALSE(fichero.isEmpty()) << s.numero;
        const auto onda = LeeWav(fichero);
        ASSERT_TRUE(onda.has_value()) << s.numero;
        EXPECT_EQ(onda->formato, 1) << s.numero;
        EXPECT_EQ(onda->canales, 1) << s.numero;
        EXPECT_EQ(onda->bitsPorMuestra, 8) << s.numero;
        EXPECT_EQ(onda->muestrasPorSegundo, (s.numero == 10 || s.numero == 11) ? 11025 : 22050);
        // The length to the nearest sample.
        const double esperado = s.milisegundos * onda->muestrasPorSegundo / 1000.0;
        EXPECT_NEAR(onda->muestras.size(), esperado, 0.5) << s.numero;
        // Not silence: a sound that plays nothing would pass every other check.
        int minimo = 255, maximo = 0;
        for (char c : onda->muestras) {
            minimo = std::min(minimo, int(static_cast<unsigned char>(c)));
            maximo = std::max(maximo, int(static_cast<unsigned char>(c)));
        }
        EXPECT_GT(maximo - minimo, 100) << s.numero;
    }
    EXPECT_EQ(numeros, (std::set<int>{1, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}));
    for (int falta : {0, 2, 3, 4, 8, 16, 20, -1}) EXPECT_EQ(BuscaSonido(falta), nullptr) << falta;
}

TEST(SonidoWav, RechazaLoQueNoEsUnFicheroCompleto) {
    const QByteArray bueno = LeeRecurso(RecursoSonido(9));
    ASSERT_TRUE(LeeWav(bueno).has_value());
    EXPECT_FALSE(LeeWav(QByteArray()).has_value());
    EXPECT_FALSE(LeeWav(bueno.left(30)).has_value());                 // cut inside the chunks
    EXPECT_FALSE(LeeWav(bueno.left(bueno.size() - 10)).has_value());  // data cut short
    QByteArray otro = bueno;
    otro.replace(8, 4, "AVI ");
    EXPECT_FALSE(LeeWav(otro).has_value());
    // A chunk we do not read is stepped over.
    QByteArray conLista = bueno.left(12) +
                          QByteArray(
                              "LIST\x03\x00\x00\x00"
                              "abc\x00",
                              12) +
                          bueno.mid(12);
    const auto onda = LeeWav(conLista);
    ASSERT_TRUE(onda.has_value());
    EXPECT_EQ(onda->muestras, LeeWav(bueno)->muestras);
}

}  // namespace
