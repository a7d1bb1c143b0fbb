#pragma once
// The progress window of a batch conversion: the wait cursor for the length of
// the batch and, once it runs longer than a moment, a window with the count of
// components converted and Cancel. The import dialog is disabled meanwhile and
// the window's events are handled after each component, so it never freezes.

#include <QPointer>
#include <memory>
#include <optional>

#include "platform/qt/WaitCursor.h"
#include "soiltools/profimport/BatchProgress.h"

class QProgressDialog;
class QWidget;

class GlebaProgressWindow : public soiltools::BatchProgress {
public:
    explicit GlebaProgressWindow(QWidget* owner);
    ~GlebaProgressWindow() override;
    GlebaProgressWindow(const GlebaProgressWindow&) = delete;
    GlebaProgressWindow& operator=(const GlebaProgressWindow&) = delete;

    // How long a batch runs before the window shows, in milliseconds.
    void setShowAfter(int ms) { showAfterMs_ = ms; }

    void start(int total) override;
    bool advance(int done) override;
    void finish() override;

    // The window while a batch runs; null otherwise.
    QProgressDialog* window() const { return window_.get(); }

private:
    QPointer<QWidget> owner_;
    bool ownerDisabled_ = false;
    int showAfterMs_ = 500;
    int total_ = 0;
    std::unique_ptr<QProgressDialog> window_;
    std::optional<trov::qt::WaitCursor> wait_;
};
