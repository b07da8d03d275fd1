/*
 * Reads the steady clock for intervals and the local wall clock for everything tied to the day.
 */
#include "platform/Reloj.h"

#include <QTime>
#include <chrono>

std::int64_t Milisegundos() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SegundosDesdeMedianoche() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

std::string HoraDelDia() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm")).toStdString();
}

std::uint32_t SemillaDelReloj() {
    // At most 86,399,999, so the cast to 32 bits loses nothing.
    return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}
