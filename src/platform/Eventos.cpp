#include "platform/Eventos.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
// Longest rest when nothing is pending: short enough for a clock that blinks five times a
// second, long enough that an idle wait costs next to nothing.
constexpr int kReposoMs = 10;
}  // namespace

void DejaCorrerEventos() {
    if (!QCoreApplication::instance()) return;
    QEventLoop bucle;
    if (bucle.processEvents(QEventLoop::AllEvents)) return;
    // Nothing was pending: sleep in the event dispatcher until an event arrives or the
    // rest is over, so the first event that comes is handled at once.
    QTimer::singleShot(kReposoMs, &bucle, [] {});
    bucle.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
