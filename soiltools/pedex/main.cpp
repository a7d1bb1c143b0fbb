// pedex: extracts model soil files from per-state soil archives.

#include <QApplication>
#include <clocale>

#include "platform/core/Reporter.h"
#include "platform/qt/MessageBoxReporter.h"
#include "soiltools/pedex/CPedexApp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    trov::qt::MessageBoxReporter boxes;
    trov::setReporter(&boxes);
    CPedexApp pedexApp;
    const int result = pedexApp.InitInstance(std::vector<std::string>(argv + 1, argv + argc));
    trov::setReporter(nullptr);
    (void)result;  // the desktop reads no exit code
    return 0;
}
