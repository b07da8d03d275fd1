// The fourteen sound effects, synthesised: 8-bit mono PCM at the rate and length of each
// number. Everything is computed from fixed seeds, so a run gives the same bytes.
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "Generador.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Senal {
    int muestrasPorSegundo;
    std::vector<double> v;

    double T(size_t i) const { return double(i) / muestrasPorSegundo; }
};

Senal Vacia(int muestrasPorSegundo, int milisegundos) {
    // The length in samples is the table's length at the rate, to the nearest sample.
    const auto n = static_cast<size_t>(std::lround(muestrasPorSegundo * milisegundos / 1000.0));
    return Senal{muestrasPorSegundo, std::vector<double>(n, 0.0)};
}

// Uniform noise in [-1, 1] from the raw engine output (distributions differ between
// libraries; the engine's sequence does not).
class Ruido {
  public:
    explicit Ruido(std::uint32_t semilla) : motor_(semilla) {}
    double Siguiente() { return motor_() / 2147483647.5 - 1.0; }
    double Entre(double a, double b) { return a + (Siguiente() + 1.0) / 2.0 * (b - a); }

  private:
    std::mt19937 motor_;
};

// A two-pole resonator: noise through it rings at a pitch, as a struck hard object does.
class Resonador {
  public:
    Resonador(double frecuencia, double q, int muestrasPorSegundo) {
        const double w = 2 * kPi * frecuencia / muestrasPorSegundo;
        const double alfa = std::sin(w) / (2 * q);
        const double a0 = 1 + alfa;
        b0_ = alfa / a0;
        b2_ = -alfa / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alfa) / a0;
    }
    double Filtra(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A hard little knock at time t0: a noise burst through two resonances, decaying fast.
void Golpe(Senal& s, double t0, double fuerza, double tono, double caida, std::uint32_t semilla) {
    Ruido r(semilla);
    Resonador alto(tono, 6, s.muestrasPorSegundo);
    Resonador bajo(tono * 0.43, 4, s.muestrasPorSegundo);
    const auto i0 = static_cast<size_t>(t0 * s.muestrasPorSegundo);
    for (size_t i = i0; i < s.v.size(); ++i) {
        const double t = s.T(i - i0);
        const double chispa = t < 0.0015 ? r.Siguiente() : 0.0;
        const double e = std::exp(-t / caida);
        s.v[i] += fuerza * e * (4.0 * alto.Filtra(chispa) + 2.5 * bajo.Filtra(chispa));
    }
}

// A tone of slowly changing pitch with a given loudness curve and harmonics.
void Tono(Senal& s, double t0, double t1, const std::function<double(double)>& frecuencia,
          const std::function<double(double)>& volumen, const std::vector<double>& armonicos) {
    double fase = 0;
    const auto i0 = static_cast<size_t>(t0 * s.muestrasPorSegundo);
    const auto i1 = std::min(s.v.size(), static_cast<size_t>(t1 * s.muestrasPorSegundo));
    for (size_t i = i0; i < i1; ++i) {
        const double t = s.T(i - i0);
        fase += 2 * kPi * frecuencia(t) / s.muestrasPorSegundo;
        double x = 0;
        for (size_t k = 0; k < armonicos.size(); ++k) x += armonicos[k] * std::sin((k + 1) * fase);
        s.v[i] += volumen(t) * x;
    }
}

// Brings the peak to a fixed level and fades the last milliseconds so nothing clicks.
void Normaliza(Senal& s, double pico = 0.9) {
    double m = 1e-9;
    for (double x : s.v) m = std::max(m, std::abs(x));
    const size_t fundido = std::min<size_t>(s.v.size() / 4, s.muestrasPorSegundo / 500);
    for (size_t i = 0; i < s.v.size(); ++i) {
        double g = pico / m;
        const size_t resto = s.v.size() - 1 - i;
        if (resto < fundido) g *= double(resto) / fundido;
        s.v[i] *= g;
    }
}

// ---- the sounds, by number ----

Senal Paso() {  // 1: a piece reaches a square: a short wooden tock
    Senal s = Vacia(22050, 60);
    Golpe(s, 0.0, 1.0, 1500, 0.009, 1);
    Tono(
        s, 0.0, 0.06, [](double) { return 520.0; },
        [](double t) { return 0.5 * std::exp(-t / 0.012); }, {1.0, 0.3});
    Normaliza(s);
    return s;
}

Senal Cubilete() {  // 5: the dice shaken in the cup before a throw
    Senal s = Vacia(22050, 920);
    Ruido r(5);
    double t = 0.01;
    int k = 0;
    while (t < 0.84) {
        // Knocks come closer together in the middle of the shake.
        const double centro = 1.0 - std::abs(t - 0.42) / 0.42;
        Golpe(s, t, r.Entre(0.35, 1.0), r.Entre(2400, 4200), r.Entre(0.004, 0.008), 100 + k++);
        t += r.Entre(0.025, 0.07) * (1.3 - 0.7 * centro);
    }
    // The muffled cup around them.
    Resonador copa(350, 2, 22050);
    Ruido grano(6);
    for (size_t i = 0; i < s.v.size(); ++i) {
        const double tt = s.T(i);
        s.v[i] += 0.6 * std::sin(kPi * tt / 0.92) * copa.Filtra(grano.Siguiente());
    }
    Golpe(s, 0.86, 1.3, 1800, 0.012, 7);
    Normaliza(s);
    return s;
}

Senal Clic(int milisegundos, double tono, double caida, std::uint32_t semilla) {
    Senal s = Vacia(22050, milisegundos);
    Golpe(s, 0.0, 1.0, tono, caida, semilla);
    Normaliza(s);
    return s;
}

Senal Pagina() {  // 10: a page of the history turned: a paper swish
    Senal s = Vacia(11025, 460);
    Ruido r(10);
    double bajo = 0;
    for (size_t i = 0; i < s.v.size(); ++i) {
        const double t = s.T(i);
        const double forma = std::pow(std::sin(kPi * std::min(1.0, t / 0.44)), 1.6);
        // The paper brightens as it speeds up in the middle of the turn.
        const double brillo = 0.08 + 0.5 * forma;
        bajo += brillo * (r.Siguiente() - bajo);
        s.v[i] = forma * (bajo + 0.15 * r.Siguiente() * forma);
    }
    Golpe(s, 0.40, 0.25, 900, 0.01, 11);
    Normaliza(s, 0.8);
    return s;
}

Senal Pasa() {  // 11: a move that moves no piece: a low falling buzz
    Senal s = Vacia(11025, 170);
    Tono(
        s, 0.0, 0.17, [](double t) { return 330.0 - 500.0 * t; },
        [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t / 0.09); },
        {1.0, 0.0, 0.33, 0.0, 0.2});
    Normaliza(s);
    return s;
}

Senal Campanilla() {  // 12: the tutor's pointer blinks: a soft bell
    Senal s = Vacia(22050, 460);
    const double f = 1318.5;
    const double parciales[][3] = {
        {1.0, 1.0, 0.20}, {2.0, 0.5, 0.12}, {2.76, 0.35, 0.07}, {5.4, 0.15, 0.04}};
    for (const auto& p : parciales)
        Tono(
            s, 0.0, 0.46, [&](double) { return f * p[0]; },
            [&](double t) { return p[1] * std::min(1.0, t / 0.003) * std::exp(-t / p[2]); }, {1.0});
    Normaliza(s);
    return s;
}

Senal Salto() {  // 13: a piece goes to its destination at once: a rising slide
    Senal s = Vacia(22050, 420);
    Tono(
        s, 0.0, 0.42,
        [](double t) { return 300.0 * std::pow(4.0, t / 0.42) + 12 * std::sin(2 * kPi * 18 * t); },
        [](double t) { return std::sin(kPi * t / 0.42); }, {1.0, 0.25, 0.1});
    Normaliza(s);
    return s;
}

Senal Fanfarria() {  // 14: the end of a game: a short brass fanfare
    Senal s = Vacia(22050, 3740);
    struct Nota {
        double inicio, duracion, frecuencia;
    };
    const double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5, G4 = 392.0, A5 = 880.0;
    const Nota notas[] = {
        {0.00, 0.16, G4}, {0.18, 0.16, C5}, {0.36, 0.16, E5}, {0.54, 0.50, G5},
        {1.08, 0.16, E5}, {1.26, 0.50, G5}, {1.80, 0.14, A5}, {1.96, 0.14, G5},
        {2.12, 1.55, C6}, {2.12, 1.55, G5}, {2.12, 1.55, E5}, {2.12, 1.55, C5},
    };
    const std::vector<double> metal = {1.0, 0.7, 0.5, 0.35, 0.22, 0.12, 0.07};
    for (const auto& n : notas) {
        const double d = n.duracion;
        Tono(
            s, n.inicio, n.inicio + d + 0.05,
            [&](double t) { return n.frecuencia * (1 + 0.004 * std::sin(2 * kPi * 5.5 * t)); },
            [d](double t) {
                const double ataque = std::min(1.0, t / 0.03);
                const double cuerpo = t < d ? 1.0 - 0.25 * t / d : 0.75 * std::exp(-(t - d) / 0.02);
                return ataque * cuerpo;
            },
            metal);
    }
    Normaliza(s);
    return s;
}

Senal Destello() {  // 15: the pointing hand blinks: a short rising blip
    Senal s = Vacia(22050, 130);
    Tono(
        s, 0.0, 0.13, [](double t) { return 1400.0 + 2500.0 * t; },
        [](double t) { return std::min(1.0, t / 0.004) * std::exp(-t / 0.04); }, {1.0, 0.2});
    Normaliza(s);
    return s;
}

Senal Dados(int milisegundos, const std::vector<double>& golpes, std::uint32_t semilla) {
    Senal s = Vacia(22050, milisegundos);
    Ruido r(semilla);
    for (size_t k = 0; k < golpes.size(); ++k)
        Golpe(s, golpes[k], std::pow(0.7, double(k)), r.Entre(2600, 3800), 0.006, semilla * 10 + k);
    Normaliza(s);
    return s;
}

void EscribeWav(const QString& ruta, const Senal& s) {
    QByteArray muestras;
    muestras.reserve(static_cast<qsizetype>(s.v.size()));
    for (double x : s.v)
        muestras.append(static_cast<char>(std::clamp<long>(std::lround(128 + 127 * x), 0, 255)));
    const quint32 n = static_cast<quint32>(muestras.size());
    const quint32 relleno = n & 1;
    QByteArray f;
    auto pon32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        f.append(b, 4);
    };
    auto pon16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        f.append(b, 2);
    };
    f.append("RIFF");
    pon32(4 + 8 + 16 + 8 + n + relleno);
    f.append("WAVE");
    f.append("fmt ");
    pon32(16);
    pon16(1);  // PCM
    pon16(1);  // mono
    pon32(static_cast<quint32>(s.muestrasPorSegundo));
    pon32(static_cast<quint32>(s.muestrasPorSegundo));  // bytes per second
    pon16(1);                                           // bytes per frame
    pon16(8);
    f.append("data");
    pon32(n);
    f.append(muestras);
    if (relleno) f.append('\x80');
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write sound");
    fichero.write(f);
}

}  // namespace

QStringList GeneraSonidos(const QString& carpeta) {
    const std::pair<int, Senal> sonidos[] = {
        {1, Paso()},
        {5, Cubilete()},
        {6, Clic(40, 1900, 0.006, 6)},
        {7, Clic(50, 3100, 0.005, 7)},
        {9, Clic(20, 2600, 0.003, 9)},
        {10, Pagina()},
        {11, Pasa()},
        {12, Campanilla()},
        {13, Salto()},
        {14, Fanfarria()},
        {15, Destello()},
        {17, Dados(130, {0.0, 0.055}, 17)},
        {18, Dados(80, {0.0}, 18)},
        {19, Dados(240, {0.0, 0.06, 0.105, 0.14, 0.165, 0.185}, 19)},
    };
    QDir(carpeta).mkpath(QStringLiteral("sonidos"));
    QStringList escritos;
    for (const auto& [numero, senal] : sonidos) {
        const QString nombre =
            QStringLiteral("sonidos/%1.wav").arg(numero, 2, 10, QLatin1Char('0'));
        EscribeWav(QDir(carpeta).filePath(nombre), senal);
        escritos << nombre;
    }
    return escritos;
}
