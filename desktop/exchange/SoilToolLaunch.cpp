/*
 * Starts the extractor program, either detached or watched through SoilExtractorRun, and calls the
 * dialog of the import library. Program and library paths are built on the program folder, and the
 * soil folders come from gDirectories at the time of the call. runToEnd waits in a nested event
 * loop, so other code of the program, close() included, can run before it returns. The process_
 * member tells such code whether a copy is active.
 */
#include "desktop/exchange/SoilToolLaunch.h"

#include <QEventLoop>
#include <QProcess>
#include <QStringList>

#include "engine/config/session/Directories.h"
#include "platform/core/DynamicLibrary.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"

namespace {

using ShowDialogFunction = int(const char*, const char*);

QStringList qtArguments(const std::vector<std::string>& arguments) {
    QStringList out;
    for (const std::string& a : arguments) out << QString::fromStdString(a);
    return out;
}

}  // namespace

namespace soil_tools {

std::string extractorProgram() {
    return trov::joinPath(gDirectories.getProgramDir(), trov::programFileName("pedex.exe"));
}

std::vector<std::string> extractorArguments(bool withWindowTitle) {
    std::vector<std::string> arguments;
    if (withWindowTitle) arguments = {"-wndtitle", kExtractorWindowTitle};
    // The elements of an initializer list are const, so each is copied into `a`, and that copy is
    // moved into the vector. Every switch stands directly before its value.
    for (std::string a : {std::string("-sd"), trov::joinPath(gDirectories.getDataSubdir(), "Soils"),
                          std::string("-dd"), gDirectories.soilsDir(), std::string("-autosub")})
        arguments.push_back(std::move(a));
    return arguments;
}

void reportExtractorNotStarted() {
    trov::showErrorBox("Error", trov::strprintf("Error in running Soil Archive application %s.",
                                                extractorProgram().c_str()));
}

bool startExtractorDetached() {
    // The detached extractor gets no window title switch and no QProcess object is kept, so
    // isRunning() knows nothing of it.
    const bool started = QProcess::startDetached(QString::fromStdString(extractorProgram()),
                                                 qtArguments(extractorArguments(false)));
    if (!started) reportExtractorNotStarted();
    return started;
}

std::string importLibraryPath() {
    return trov::joinPath(gDirectories.getProgramDir(), trov::libraryFileName("profimport.dll"));
}

void runImportLibrary(const std::string& databasePath, const std::string& soilFolder) {
    trov::DynamicLibrary library;
    if (!library.load(importLibraryPath())) {
        trov::showErrorBox("Can't Open Database", "Could not find profimport.dll");
        return;
    }
    auto* showDialog = library.function<ShowDialogFunction>("ShowDialog");
    if (!showDialog) {
        trov::showErrorBox("Error", "Could not find showDialog function in profimport");
        return;
    }
    // The function pointer belongs to the loaded library, so the call must come while `library` is
    // still in scope.
    showDialog(databasePath.c_str(), soilFolder.c_str());
}

std::optional<std::string> chooseSoilDatabase(QWidget* parent) {
    trov::qt::FileDialogOptions options;
    options.title = QStringLiteral("Select a GLEBA GEOPED Soil Database File:");
    options.filter = QStringLiteral("GLEBA GEOPED Databases(*.mdb)|*.mdb||");
    options.initialPath = QString::fromStdString(gDirectories.soilsDir());
    options.parent = parent;
    auto chosen = trov::qt::chooseOpenFile(options);
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

}  // namespace soil_tools

SoilExtractorRun::SoilExtractorRun() = default;

// Signals are cut first, so the end of the process reaches no slot while the object is going away.
// The extractor then gets 2 seconds to obey close() before it is killed, and 1 more second to be
// gone, which bounds the delay to about 3 seconds.
SoilExtractorRun::~SoilExtractorRun() {
    if (!process_) return;
    // Nobody waits any more: the extractor is ended with the window it belongs to.
    process_->disconnect();
    close();
    if (!process_->waitForFinished(2000)) process_->kill();
    process_->waitForFinished(1000);
}

// A process that is still starting counts as running too.
bool SoilExtractorRun::isRunning() const { return process_ && process_->state() != QProcess::NotRunning; }

SoilExtractorRun::Outcome SoilExtractorRun::runToEnd() {
    // Needed because the event loop below lets the user give the same command again during the
    // wait; a second run would replace the process_ the first one is waiting on.
    if (isRunning()) return Outcome::AlreadyRunning;
    process_ = std::make_unique<QProcess>();
    // Output that nobody reads would otherwise pile up in the QProcess buffers for as long as the
    // extractor runs.
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    QEventLoop wait;
    connect(process_.get(), &QProcess::finished, &wait, &QEventLoop::quit);
    connect(process_.get(), &QProcess::errorOccurred, &wait, [this, &wait](QProcess::ProcessError) {
        // An error that leaves the process running must not end the wait. One that leaves it
        // stopped may come without finished(), as a failed start does, so it has to quit the loop
        // here.
        if (process_->state() == QProcess::NotRunning) wait.quit();
    });
    process_->start(QString::fromStdString(soil_tools::extractorProgram()),
                    qtArguments(soil_tools::extractorArguments(true)));
    if (!process_->waitForStarted()) {
        // Dropped before the box appears, so isRunning() is already false while the user reads it.
        process_.reset();
        soil_tools::reportExtractorNotStarted();
        return Outcome::NotStarted;
    }
    emit started();
    // The process may have ended by now, during the start or in a slot of started(). A quit()
    // before exec() is lost, so entering the loop then would wait forever.
    if (process_->state() != QProcess::NotRunning) wait.exec();
    process_.reset();
    return Outcome::Ended;
}

void SoilExtractorRun::close() {
    // Only a request: the call returns at once, and the extractor may take its time or ask its
    // user first. runToEnd returns when the process has really ended.
    if (isRunning()) process_->terminate();
}
