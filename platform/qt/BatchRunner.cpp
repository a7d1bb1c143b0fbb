#include "platform/qt/BatchRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

#include "platform/core/ShellQuote.h"

namespace trov::qt {

std::string BatchRunner::shellQuote(const std::string& argument) { return trov::shellQuote(argument); }

BatchRunner::End BatchRunner::wait(const WaitOptions& options) {
    BatchProcess::WaitOptions core{options.intervalMs, options.maxPolls, options.keepGoing, {}};
    if (options.pumpEvents && QCoreApplication::instance()) {
        core.pump = [](int intervalMs) {
            QElapsedTimer clock;
            clock.start();
            // Events are handled as they come during the interval, not once at its end.
            while (clock.elapsed() < intervalMs) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                const auto left = intervalMs - clock.elapsed();
                if (left > 0) QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 10)));
            }
        };
    }
    return process_.wait(core);
}

}  // namespace trov::qt
