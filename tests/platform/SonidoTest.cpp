/*
 * Checks the embedded sounds, the WAV reader and how playback behaves on a machine without a sound
 * server. The first tests read each sound through LeeRecurso and LeeWav and compare it with its
 * table entry, then feed the reader damaged copies. The later ones run in a fixture that points
 * the environment at an empty folder, and collect Qt's messages through a handler that may be
 * called from other threads.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/Recursos.h"
#include "platform/Sonido.h"

namespace {

// A resource that cannot be opened gives an empty array, so callers have to check for that.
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
        // In a WAV header, format 1 means plain uncompressed PCM.
        EXPECT_EQ(onda->formato, 1) << s.numero;
        EXPECT_EQ(onda->canales, 1) << s.numero;
        EXPECT_EQ(onda->bitsPorMuestra, 8) << s.numero;
        EXPECT_EQ(onda->muestrasPorSegundo, (s.numero == 10 || s.numero == 11) ? 11025 : 22050);
        // The length to the nearest sample.
        const double esperado = s.milisegundos * onda->muestrasPorSegundo / 1000.0;
        // Half a sample of tolerance leaves just the nearest count: 10 ms at 11025 per second is
        // 110.25 samples, so 110 passes and 111 does not.
        EXPECT_NEAR(onda->muestras.size(), esperado, 0.5) << s.numero;
        // Not silence: a sound that plays nothing would pass every other check.
        int minimo = 255, maximo = 0;
        // Samples of 8 bits are unsigned in a WAV, while char may be signed, hence the cast. With
        // the limits starting crossed at 255 and 0, a sound without samples also fails the check
        // after the loop.
        for (char c : onda->muestras) {
            minimo = std::min(minimo, int(static_cast<unsigned char>(c)));
            maximo = std::max(maximo, int(static_cast<unsigned char>(c)));
        }
        EXPECT_GT(maximo - minimo, 100) << s.numero;
    }
    // The table must hold exactly these numbers, and looking up one of the gaps gives a null
    // pointer.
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
    // Bytes 8 to 11 name the kind of RIFF file, so the copy is complete but no longer calls itself
    // a WAVE.
    otro.replace(8, 4, "AVI ");
    EXPECT_FALSE(LeeWav(otro).has_value());
    // A chunk we do not read is stepped over.
    QByteArray conLista = bueno.left(12) +
                          QByteArray(
                              "LIST\x03\x00\x00\x00"
                              "abc\x00",
                              12) +
                          bueno.mid(12);
    // The added chunk declares 3 bytes but takes up 4, because RIFF pads odd chunks to an even
    // length. A reader that forgot the padding would look for the next chunk one byte early. The
    // size in the copied RIFF header is not raised either, so the reader must not stop there.
    const auto onda = LeeWav(conLista);
    ASSERT_TRUE(onda.has_value());
    EXPECT_EQ(onda->muestras, LeeWav(bueno)->muestras);
}

}  // namespace

namespace {

// Everything Qt says while a test runs, from any thread.
std::mutex mutexDichos;
// Points to the running test's own list and does not own it. While it is null, Anota drops what it
// receives. Read and write it only with mutexDichos held.
std::vector<std::string>* dichos = nullptr;
void Anota(QtMsgType, const QMessageLogContext&, const QString& texto) {
    std::lock_guard<std::mutex> cierre(mutexDichos);
    if (dichos) dichos->push_back(texto.toStdString());
}

// A machine without a sound server: no socket where one would listen, no server named.
class SonidoSinServidor : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        runtimeAntes = qgetenv("XDG_RUNTIME_DIR");
        servidorAntes = qgetenv("PULSE_SERVER");
        qputenv("XDG_RUNTIME_DIR", carpeta.path().toUtf8());
        qunsetenv("PULSE_SERVER");
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", runtimeAntes);
        // qgetenv gives a null array for a variable that was not set, which differs from one set
        // to empty, so an unset variable ends up unset again.
        if (servidorAntes.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", servidorAntes);
    }
    // A new folder for each test, since gtest builds the fixture anew, so the file that one test
    // creates is not seen by the other. It is deleted with the fixture, after TearDown.
    QTemporaryDir carpeta;
    QByteArray runtimeAntes, servidorAntes;
};

TEST_F(SonidoSinServidor, SeReconoceSoloPorSuEnchufeOSuNombre) {
    EXPECT_FALSE(HayServidorSonido());
    qputenv("PULSE_SERVER", "tcp:127.0.0.1");
    EXPECT_TRUE(HayServidorSonido()) << "a server named in the environment";
    qunsetenv("PULSE_SERVER");
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("pulse"));
    // An ordinary closed file is enough here: its presence counts, and nothing needs to answer on
    // it.
    QFile enchufe(carpeta.path() + "/pulse/native");
    ASSERT_TRUE(enchufe.open(QIODevice::WriteOnly));
    enchufe.close();
    EXPECT_TRUE(HayServidorSonido()) << "the user's server listens in the runtime folder";
}

TEST_F(SonidoSinServidor, ElSonidoCallaSinDecirNadaYDuraSuLargo) {
    std::vector<std::string> vistos;
    {
        std::lock_guard<std::mutex> cierre(mutexDichos);
        dichos = &vistos;
    }
    // The list is set before the handler goes in, so the first message already has somewhere to
    // go.
    const QtMessageHandler antes = qInstallMessageHandler(Anota);
    QElapsedTimer reloj;
    reloj.start();
    ReproduceSonido(6, false);
    ReproduceSonido(1, true);
    ReproduceSonido(9, false);
    const qint64 transcurrido = reloj.elapsed();
    // The old handler returns first, then the pointer is cleared under the lock. A call of Anota
    // still running in another thread thus ends before the local list is destroyed.
    qInstallMessageHandler(antes);
    {
        std::lock_guard<std::mutex> cierre(mutexDichos);
        dichos = nullptr;
    }
    // The front element is read only when the check fails, and then the list has at least one.
    EXPECT_TRUE(vistos.empty()) << vistos.front();
    // Only the two sounds played with false count towards the 60 ms; the one played with true does
    // not hold up the caller.
    EXPECT_GE(transcurrido, 40 + 20) << "the synchronous sounds still last their length";
}

}  // namespace
