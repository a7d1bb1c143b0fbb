#pragma once
// The view's history of zooms: at most five entries (scale and view centre),
// linked into a ring once the fifth is made; a zoom after Undo overwrites the
// entries after the current one.

#include <array>
#include <optional>

struct CUndoQItem {
    void set(int centreX, int centreY, float s) {
        x = centreX;
        y = centreY;
        scale = s;
    }
    float scale = 1.0f;
    int x = 0;
    int y = 0;
    int previous = -1;
    int next = -1;
};

class UndoRing {
public:
    static constexpr int kEntries = 5;

    // A fresh history whose one entry is the start view.
    void start(int x, int y, float scale);
    // After every zoom.
    void push(int x, int y, float scale);
    bool canUndo() const { return current_ >= 0 && current_ != oldest_; }
    bool canRedo() const { return current_ >= 0 && current_ != newest_; }
    // The entry moved to; nothing when there is none.
    std::optional<CUndoQItem> undo();
    std::optional<CUndoQItem> redo();
    // Every repaint records the centre it showed.
    void recordCentre(int x, int y);
    std::optional<CUndoQItem> current() const;

private:
    std::array<CUndoQItem, kEntries> items_{};
    int made_ = 0;
    int oldest_ = -1, newest_ = -1, current_ = -1;
};
