/*
 * Stands in for the application services as long as the object exists: building it puts it in
 * place, and destroying it puts the earlier ones back. Requests that carry an argument are
 * appended to public vectors, oldest first, for a test to read afterwards. Opening or creating a
 * document only leaves a record and gives back null.
 */
#pragma once
// Application services that record what a window asked of them, installed
// while the object lives.

#include <QString>

#include <string>
#include <vector>

#include "desktop/common/AppServices.h"

namespace desktop_testing {

class RecordingAppServices final : public AppServices {
public:
    // The services replaced here are the ones the destructor restores, so nested recorders must
    // end in reverse order of creation.
    RecordingAppServices() : previous_(setAppServices(this)) {}
    ~RecordingAppServices() override { setAppServices(previous_); }
    RecordingAppServices(const RecordingAppServices&) = delete;
    RecordingAppServices& operator=(const RecordingAppServices&) = delete;

    void openHelpTopic(int topic) override { helpTopics.push_back(topic); }
    trov::qt::Document* openDocument(const std::string& path) override {
        openedDocuments.push_back(path);
        return nullptr;
    }
    trov::qt::Document* newDocumentFrom(const std::string& templatePath) override {
        templatesUsed.push_back(templatePath);
        return nullptr;
    }
    CHollinView* hillslopeView() override { return nullptr; }
    void setStatusText(const QString& text) override { statusTexts.push_back(text); }
    void addRecentFile(const std::string& path) override { recentFiles.push_back(path); }

    std::vector<int> helpTopics;
    std::vector<std::string> openedDocuments;
    std::vector<std::string> templatesUsed;  // what the new documents were made from
    std::vector<QString> statusTexts;
    std::vector<std::string> recentFiles;

private:
    AppServices* previous_;
};

}  // namespace desktop_testing
