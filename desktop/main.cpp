// trovdesk: the desktop program.

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>

#include "desktop/shell/CHollinApp.h"
#include "platform/qt/HelpTopics.h"
#include "platform/qt/MessageBoxReporter.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Fernhall"));
    QApplication::setApplicationName(QStringLiteral("trovdesk"));
    // Qt took the locale from the environment; the engine's file formats need '.' in numbers.
    std::setlocale(LC_NUMERIC, "C");

    trov::qt::MessageBoxReporter boxes;
    trov::setReporter(&boxes);

    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string program = trov::qt::programPath();
    if (program.empty()) program = argv[0];
    int code = 0;
    {
        // The inner block destroys the app while the reporter is still set, so its destructor can
        // still report.
        CHollinApp app(program, arguments);
        const CHollinApp::Outcome started = app.InitInstance();
        switch (started.kind) {
            // Ends the process on the spot: no destructors or exit handlers run, neither for app
            // nor for qtApp.
            case CHollinApp::Outcome::Kind::EndAtOnce: std::_Exit(started.exitCode);
            case CHollinApp::Outcome::Kind::EndNormally: code = started.exitCode; break;
            case CHollinApp::Outcome::Kind::Fail: code = 1; break;
            case CHollinApp::Outcome::Kind::Run:
                // The loop's own result is dropped; the exit code comes from ExitInstance.
                QApplication::exec();
                code = app.ExitInstance();
                break;
        }
    }
    // boxes lives in this stack frame, so the global pointer to it is cleared before it goes.
    trov::setReporter(nullptr);
    return code;
}
