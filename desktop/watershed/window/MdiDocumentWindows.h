#pragma once
// The document windows of the main frame's MDI area as the watershed
// window's hillslope windows need them: the window open on a path among the
// area's windows, opening one through the program's services, the watershed
// window's own frame, and its document as the owner of shared projects.

#include "desktop/watershed/elements/DocumentWindows.h"

class CWaterView;

class MdiDocumentWindows final : public DocumentWindows {
public:
    explicit MdiDocumentWindows(CWaterView& view) : view_(view) {}

    trov::qt::MdiChildFrame* find(const std::string& path) const override;
    trov::qt::Document* open(const std::string& path) override;
    trov::qt::MdiChildFrame* ownFrame() const override;
    CHollinDoc::WatershedClosed watershedOwner() const override;

private:
    CWaterView& view_;
};
