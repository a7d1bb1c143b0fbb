#pragma once
// A long run that keeps the user interface live while it waits (a model, a
// climate generator, a conversion): while one goes on, what would take its
// window away (closing the program) asks it to stop first, as its own Cancel
// does, and waits for its end.

#include <functional>

namespace trov::qt {

class RunningWork {
public:
    // askToStop: asks the run to stop the way its Cancel does (the run puts its
    // question at its next poll); it ends, or says through goesOn() that it goes on.
    explicit RunningWork(std::function<void()> askToStop);
    // The run has ended: a waiting request is told so.
    ~RunningWork();
    RunningWork(const RunningWork&) = delete;
    RunningWork& operator=(const RunningWork&) = delete;

    // The run that started last of those going on; null when none is.
    static RunningWork* innermost();

    // Asks the run to stop; told(true) once it has ended, told(false) when the
    // user let it go on. A request already waiting is kept (told is not taken).
    void requestStop(std::function<void(bool ended)> told);
    bool stopRequested() const { return static_cast<bool>(told_); }
    // The run was asked to stop and goes on.
    void goesOn();

private:
    std::function<void()> askToStop_;
    std::function<void(bool)> told_;
};

}  // namespace trov::qt
