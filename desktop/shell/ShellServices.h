#pragma once
// The program's application services (desktop/common/AppServices.h) over the
// application object, and the small services the shell itself shares.

#include <string>

#include "desktop/common/AppServices.h"

class CHollinApp;

class ShellServices final : public AppServices {
public:
    explicit ShellServices(CHollinApp& app);
    ~ShellServices() override;  // uninstalls itself when it is the installed one
    ShellServices(const ShellServices&) = delete;
    ShellServices& operator=(const ShellServices&) = delete;

    void openHelpTopic(int topic) override;
    trov::qt::Document* openDocument(const std::string& path) override;
    trov::qt::Document* newDocumentFrom(const std::string& templatePath) override;
    bool bringForwardOtherWindowOf(const std::string& path, const trov::qt::Document& own) override;
    CHollinView* hillslopeView() override;
    void setStatusText(const QString& text) override;
    void addRecentFile(const std::string& path) override;

private:
    CHollinApp& app_;
};

// The oldest open hillslope window's view as the installed services find it:
// the first document of the first template, its first view; null when there is none.
CHollinView* getHillslopeView();

// A hook for progress tags of the readers; nothing is shown or written.
void traceMessage(const std::string& tag, const std::string& text, int number);
