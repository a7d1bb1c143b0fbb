#pragma once
// What pedex's work needs of its progress window: a bar with a mode (0
// listing, 1 extracting, 2 preparing), steps that keep the window live, and
// the Cancel button's flag.

namespace pedex {

class PedexProgress {
public:
    enum Mode { Listing = 0, Extracting = 1, Preparing = 2 };
    virtual ~PedexProgress() = default;
    // Opens the window (the owner is disabled meanwhile).
    virtual void open(int mode, int upper, int start, int step) = 0;
    virtual void setMode(int mode) = 0;
    virtual void setRange(int lower, int upper) = 0;
    virtual void setPos(int position) = 0;
    // Resets the count of files done.
    virtual void setDone(int done) = 0;
    // Adds the step to the count of files done and advances the bar.
    virtual void step() = 0;
    // The Cancel button was pressed since the last check (the flag is cleared).
    virtual bool checkCancel() = 0;
    // Keeps the window live for the time given.
    virtual void pause(int ms) = 0;
    virtual void close() = 0;
};

}  // namespace pedex
