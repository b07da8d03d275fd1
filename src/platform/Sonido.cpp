#include "platform/Sonido.h"

#include <unistd.h>

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/Recursos.h"

namespace {

constexpr DatosSonido kSonidos[] = {
    {1, 22050, 60},   {5, 22050, 920},  {6, 22050, 40},   {7, 22050, 50},   {9, 22050, 20},
    {10, 11025, 460}, {11, 11025, 170}, {12, 22050, 460}, {13, 22050, 420}, {14, 22050, 3740},
    {15, 22050, 130}, {17, 22050, 130}, {18, 22050, 80},  {19, 22050, 240},
};

// A synchronous call never waits longer than the sound plus this, whatever the device does.
constexpr int kHolguraMs = 1000;

quint32 Le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 Le16(const char* p) { return qFromLittleEndian<quint16>(p); }

// 8-bit unsigned samples widened for a device that takes only 16-bit ones.
QByteArray A16Bits(const QByteArray& ocho) {
    QByteArray dieciseis(ocho.size() * 2, Qt::Uninitialized);
    auto* destino = reinterpret_cast<qint16*>(dieciseis.data());
    for (qsizetype i = 0; i < ocho.size(); ++i)
        destino[i] = static_cast<qint16>((static_cast<unsigned char>(ocho[i]) - 128) * 256);
    return dieciseis;
}

// The one voice. The caller's side (Toca) runs on the main thread; the sink, its buffer and
// everything that touches them live on the audio thread, reached by queued calls.
class Voz {
  public:
    static Voz& Una() {
        static Voz voz;
        return voz;
    }

    void Toca(const DatosSonido& datos, bool asincrono) {
        QElapsedTimer reloj;
        reloj.start();
        const QByteArray pcm = Muestras(datos.numero);
        const bool puede = !pcm.isEmpty() && Arranca();
        quint64 id = 0;
        if (puede) {
            {
                std::lock_guard<std::mutex> cierre(mutex_);
                id = ++ultimoPedido_;
            }
            QMetaObject::invokeMethod(
                contexto_, [this, id, pcm, datos] { TocaEnHilo(id, pcm, datos); },
                Qt::QueuedConnection);
        }
        if (asincrono) return;
        if (puede) {
            std::unique_lock<std::mutex> cierre(mutex_);
            cambio_.wait_for(cierre, std::chrono::milliseconds(datos.milisegundos + kHolguraMs),
                             [&] { return ultimoAcabado_ >= id; });
        }
        // Silent or not, a synchronous sound lasts its length.
        const qint64 resto = datos.milisegundos - reloj.elapsed();
        if (resto > 0) std::this_thread::sleep_for(std::chrono::milliseconds(resto));
    }

  private:
    QByteArray Muestras(Entero numero) {
        auto it = cache_.constFind(numero);
        if (it != cache_.constEnd()) return *it;
        IniciaRecursos();
        QFile fichero(RecursoSonido(numero));
        QByteArray pcm;
        if (fichero.open(QIODevice::ReadOnly)) {
            const auto onda = LeeWav(fichero.readAll());
            if (onda && onda->formato == 1 && onda->canales == 1 && onda->bitsPorMuestra == 8)
                pcm = onda->muestras;
        }
        cache_.insert(numero, pcm);
        return pcm;
    }

    bool Arranca() {
        if (hilo_) return true;
        if (!QCoreApplication::instance()) return false;
        // Asked once: the audio layer, started without a server, prints its failure at start.
        if (!servidor_) servidor_ = HayServidorSonido();
        if (!*servidor_) return false;
        hilo_ = new QThread;
        hilo_->setObjectName(QStringLiteral("voz"));
        contexto_ = new QObject;
        contexto_->moveToThread(hilo_);
        hilo_->start();
        qAddPostRoutine([] { Una().Termina(); });
        return true;
    }

    // Runs while the application object is destroyed: the sink goes with its thread.
    void Termina() {
        if (!hilo_) return;
        QMetaObject::invokeMethod(
            contexto_,
            [this] {
                Corta();
                delete contexto_;
                contexto_ = nullptr;
            },
            Qt::BlockingQueuedConnection);
        hilo_->quit();
        hilo_->wait();
        delete hilo_;
        hilo_ = nullptr;
    }

    // ---- audio thread ----
    void TocaEnHilo(quint64 id, const QByteArray& pcm, const DatosSonido& datos) {
        Corta();
        const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
        if (dispositivo.isNull()) return Acaba(id);

        QAudioFormat formato;
        formato.setSampleRate(datos.muestrasPorSegundo);
        formato.setChannelCount(1);
        formato.setSampleFormat(QAudioFormat::UInt8);
        QByteArray muestras = pcm;
        if (!dispositivo.isFormatSupported(formato)) {
            formato.setSampleFormat(QAudioFormat::Int16);
            if (!dispositivo.isFormatSupported(formato)) return Acaba(id);
            muestras = A16Bits(pcm);
        }
        // A fresh sink for every sound: a stopped or reset one does not reliably report
        // its end again, and the end is taken from the sound's length anyway.
        salida_ = new QAudioSink(dispositivo, formato, contexto_);
        if (!buffer_) buffer_ = new QBuffer(contexto_);
        buffer_->close();
        buffer_->setData(muestras);
        buffer_->open(QIODevice::ReadOnly);
        idEnCurso_ = id;
        salida_->start(buffer_);
        if (salida_->error() != QAudio::NoError) return Corta();
        // The sound has played at its length; the sink runs on (silent) until the next
        // sound replaces it, so the device's own delay does not cut its tail.
        QTimer::singleShot(datos.milisegundos, contexto_, [this, id] {
            if (id != idEnCurso_) return;
            idEnCurso_ = 0;
            Acaba(id);
        });
    }

    // Ends whatever is playing at once, and the wait of its caller.
    void Corta() {
        if (salida_) {
            salida_->reset();
            salida_->stop();
            delete salida_;
            salida_ = nullptr;
        }
        if (idEnCurso_) Acaba(idEnCurso_);
        idEnCurso_ = 0;
    }

    void Acaba(quint64 id) {
        {
            std::lock_guard<std::mutex> cierre(mutex_);
            ultimoAcabado_ = std::max(ultimoAcabado_, id);
        }
        cambio_.notify_all();
    }

    // main thread
    QHash<int, QByteArray> cache_;
    QThread* hilo_ = nullptr;
    std::optional<bool> servidor_;
    // shared, under mutex_
    std::mutex mutex_;
    std::condition_variable cambio_;
    quint64 ultimoPedido_ = 0;
    quint64 ultimoAcabado_ = 0;
    // audio thread
    QObject* contexto_ = nullptr;
    QAudioSink* salida_ = nullptr;
    QBuffer* buffer_ = nullptr;
    quint64 idEnCurso_ = 0;
};

}  // namespace

std::span<const DatosSonido> TablaSonidos() { return kSonidos; }

const DatosSonido* BuscaSonido(Entero numero) {
    for (const auto& s : kSonidos)
        if (s.numero == numero) return &s;
    return nullptr;
}

QString RecursoSonido(Entero numero) {
    return QStringLiteral(":/sonidos/%1.wav").arg(int{numero}, 2, 10, QLatin1Char('0'));
}

std::optional<OndaPcm> LeeWav(const QByteArray& fichero) {
    const char* p = fichero.constData();
    const qsizetype n = fichero.size();
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return std::nullopt;
    OndaPcm onda;
    bool conFormato = false;
    bool conDatos = false;
    qsizetype pos = 12;
    while (pos + 8 <= n) {
        const quint32 largo = Le32(p + pos + 4);
        const qsizetype cuerpo = pos + 8;
        if (largo > static_cast<quint64>(n - cuerpo)) return std::nullopt;
        if (std::memcmp(p + pos, "fmt ", 4) == 0 && largo >= 16) {
            onda.formato = Le16(p + cuerpo);
            onda.canales = Le16(p + cuerpo + 2);
            onda.muestrasPorSegundo = static_cast<int>(Le32(p + cuerpo + 4));
            onda.bitsPorMuestra = Le16(p + cuerpo + 14);
            conFormato = true;
        } else if (std::memcmp(p + pos, "data", 4) == 0) {
            onda.muestras = fichero.mid(cuerpo, largo);
            conDatos = true;
        }
        pos = cuerpo + largo + (largo & 1);  // chunks are padded to an even length
    }
    if (!conFormato || !conDatos) return std::nullopt;
    return onda;
}

bool HayServidorSonido() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    QStringList enchufes;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        enchufes << runtime + QStringLiteral("/pulse/native");
    else
        enchufes << QStringLiteral("/run/user/%1/pulse/native").arg(getuid());
    enchufes << QStringLiteral("/run/pulse/native") << QStringLiteral("/var/run/pulse/native");
    for (const QString& e : enchufes)
        if (QFileInfo::exists(e)) return true;
    return false;
}

void ReproduceSonido(Entero numero, bool asincrono) {
    const DatosSonido* datos = BuscaSonido(numero);
    if (!datos) return;
    Voz::Una().Toca(*datos, asincrono);
}
