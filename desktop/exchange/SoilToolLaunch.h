#pragma once
// How the desktop starts the soil extractor program and runs the soil import
// library. Both are taken from the program folder by their full paths, never
// through a search that could find a file of the user's data folder; the
// data-file import window and the main frame's Tools commands use these.

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProcess;
class QWidget;

namespace soil_tools {

// The caption of the extractor's main window.
inline constexpr const char* kExtractorWindowTitle = "Extract Soil Data File";

// <program folder>/pedex
std::string extractorProgram();
// -sd <data subfolder>/Soils -dd <soils folder> -autosub, with the window title
// in front when asked: one argument each, no shell in between.
std::vector<std::string> extractorArguments(bool withWindowTitle);
// "Error in running Soil Archive application %s." captioned "Error".
void reportExtractorNotStarted();
// Starts the extractor to run on by itself (the Tools command); false after
// the box when it could not be started.
bool startExtractorDetached();

// <program folder>/profimport.so
std::string importLibraryPath();
// Loads the import library by its path, lets its dialog import from the
// database into the soil folder and frees it again; boxes say what was missing.
void runImportLibrary(const std::string& databasePath, const std::string& soilFolder);
// "Select a GLEBA GEOPED Soil Database File:", starting in the soils folder.
std::optional<std::string> chooseSoilDatabase(QWidget* parent);

}  // namespace soil_tools

// The extractor as the import window runs it: one copy at a time, waited for
// while every window of the program stays usable.
class SoilExtractorRun : public QObject {
    Q_OBJECT
public:
    SoilExtractorRun();
    ~SoilExtractorRun() override;  // a running extractor is closed

    bool isRunning() const;
    enum class Outcome { Ended, AlreadyRunning, NotStarted };
    // Starts the extractor and serves the program's events until it has ended;
    // a copy already running is left alone; NotStarted comes after the box.
    Outcome runToEnd();
    // Asks a running extractor to end, as closing its window does.
    void close();

signals:
    void started();

private:
    std::unique_ptr<QProcess> process_;
};
