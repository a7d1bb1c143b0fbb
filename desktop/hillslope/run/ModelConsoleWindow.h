#pragma once
// The console of a model run started for the user to watch: what the model
// writes to its console log appears as it comes. It stands for the console
// window of the batch file, so it carries the batch file's path as its title
// and closing it asks the run to stop.

#include <QDialog>

#include <string>

#include "desktop/hillslope/run/RunLogScan.h"

class QPlainTextEdit;

class ModelConsoleWindow : public QDialog {
    Q_OBJECT
public:
    ModelConsoleWindow(const QString& title, std::string logPath);

    // Takes what arrived in the log since the last call.
    void takeNewOutput();
    bool stopAsked() const { return stopAsked_; }
    QPlainTextEdit* text() const { return text_; }

    void reject() override;  // the close box and Escape

private:
    QPlainTextEdit* text_;
    run_log::LogFollower log_;
    bool stopAsked_ = false;
};
