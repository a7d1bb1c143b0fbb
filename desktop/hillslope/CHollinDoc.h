#pragma once
// The document of a hillslope window: it holds the project the view opened
// and decides, when the window closes, whether the project is saved first.

#include <memory>
#include <optional>
#include <string>

#include "platform/qt/Document.h"

class project;

class CHollinDoc : public trov::qt::Document {
    Q_OBJECT
public:
    CHollinDoc();
    ~CHollinDoc() override;

    // Null until the view opened one.
    project* getProject() const { return project_.get(); }
    // Takes the project the view opened (the window's only holder).
    void setProject(std::unique_ptr<project> hillslope);
    // Lets the project go when this was its last holder.
    void releaseProject();

    // Asks "Save changes to TROV project?" when modified; true lets the window close.
    bool SaveModified();
    bool saveModified() override { return SaveModified(); }
    // Writes the project to the path (its own or a new one) and clears the
    // modified flag; a failed write is reported and the flag stays.
    bool saveProject(const std::string& path);
    // File > Export > Hillslope Project: the project's files into a zip beside it.
    void OnExportProject();

    bool onCommand(int id) override;
    std::optional<bool> commandEnabled(int id) const override;

private:
    std::unique_ptr<project> project_;
};
