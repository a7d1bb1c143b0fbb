#include "platform/qt/BatchRunner.h"

#include <QCoreApplication>

#include "platform/core/ShellQuote.h"

namespace trov::qt {

namespace {

// How often the user interface handles its events while a process runs.
constexpr int kEventsEveryMs = 10;

}  // namespace

std::string BatchRunner::shellQuote(const std::string& argument) { return trov::shellQuote(argument); }

BatchRunner::End BatchRunner::wait(const WaitOptions& options) {
    BatchProcess::Events events;
    if (options.pumpEvents && QCoreApplication::instance())
        events.handle = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, kEventsEveryMs); };
    events.everyMs = kEventsEveryMs;
    return process_.wait({options.intervalMs, options.maxPolls, options.keepGoing, {}}, events);
}

}  // namespace trov::qt
