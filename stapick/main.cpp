// stapick: picks a location and its climate stations on a map of the states.

#include <QApplication>

#include <clocale>

#include "platform/core/Reporter.h"
#include "platform/qt/MessageBoxReporter.h"
#include "stapick/CStapickApp.h"
#include "stapick/ScriptedInput.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    trov::qt::MessageBoxReporter boxes;
    trov::setReporter(&boxes);
    int result = 1;
    {
        CStapickApp picker;
        if (picker.InitInstance(std::vector<std::string>(argv + 1, argv + argc))) {
            ScriptedInput::startFromEnvironment(picker.view());
            result = QApplication::exec();
        }
    }
    trov::setReporter(nullptr);
    return result;
}
