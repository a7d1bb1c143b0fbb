#pragma once
// The document of a hillslope window: it holds the project the view opened
// and decides, when the window closes, whether the project is saved first.

#include <functional>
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
    // Lets the project go; it is deleted only when this was its last holder.
    void releaseProject();
    // A window opened on a watershed's hillslope tells the watershed of each save
    // (its element changed, in the element's file) and, once the window closes for
    // certain, whether changes not saved were discarded (the answer No), while the
    // project is still shared.
    enum class WatershedNotice { Saved, Closed, ClosedDiscarded };
    using WatershedClosed = std::function<void(project& hillslope, WatershedNotice notice)>;
    void setWatershedOwner(WatershedClosed closed) { watershedClosed_ = std::move(closed); }
    bool hasWatershedOwner() const { return static_cast<bool>(watershedClosed_); }

    // Asks "Save changes to TROV project?" when modified; true lets the window close.
    bool SaveModified();
    bool saveModified() override { return SaveModified(); }
    void onCloseDocument() override;
    // Writes the project to the path (its own or a new one) and clears the
    // modified flag; a failed write is reported and the flag stays.
    [[nodiscard]] bool saveProject(const std::string& path);
    // File > Export > Hillslope Project: the project's files into a zip beside it.
    void OnExportProject();

    bool onCommand(int id) override;
    std::optional<bool> commandEnabled(int id) const override;

private:
    std::unique_ptr<project> project_;
    WatershedClosed watershedClosed_;
};
