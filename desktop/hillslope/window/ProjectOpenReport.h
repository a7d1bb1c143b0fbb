#pragma once
// Gathers what reading a project reports, so a project that does not read gives
// one box naming the file and its fault instead of the reader's line-by-line boxes.
// Questions and file choices still reach the user as they come, and while one is up the
// previous reporter is back: a window the user opens from it (the import window's More
// Climates) shows its own boxes at once.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Reporter.h"

class project;

class ProjectOpenReport : public trov::Reporter {
public:
    ProjectOpenReport();  // installs itself
    ~ProjectOpenReport() override;  // restores the previous reporter
    ProjectOpenReport(const ProjectOpenReport&) = delete;
    ProjectOpenReport& operator=(const ProjectOpenReport&) = delete;

    void console(const std::string& text, trov::ConsoleStream stream) override;
    int errorBox(const std::string& caption, const std::string& text) override;
    void infoBox(const std::string& caption, const std::string& text) override;
    bool askYesNo(const std::string& caption, const std::string& text) override;
    std::optional<std::string> chooseDataFile(const trov::DataFileRequest& request) override;

    // The one text of a project that did not read: the file, then what is wrong with it; the
    // fallback tells a fault the reader found without a word (empty: none known).
    std::string failureText(const std::string& path, const std::string& fallback = {}) const;
    // Shows the gathered boxes of a project that did read after all, in their order.
    void replay();

private:
    struct Box {
        std::string caption;
        std::string text;
    };
    std::string reason(const std::string& fallback) const;
    // Puts the previous reporter back for the life of a question the user answers.
    class HandedBack;

    trov::Reporter* previous_ = nullptr;
    std::vector<Box> boxes_;
    std::string asked_;        // the first line of the last missing-file question
    std::string missingFile_;  // that of the first one the user declined or left without a file
};

// Reads the project file under a gathering report. One that reads shows what it gathered;
// one that does not gets in `failure` the one text naming the file and its fault.
std::unique_ptr<project> readProjectGathered(const std::string& path, std::string& failure);
