#include "platform/qt/RunningWork.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace trov::qt {

namespace {

// Runs nest (a calibration's run inside its dialog inside a run of the wizard): the last is innermost.
std::vector<RunningWork*>& going() {
    static std::vector<RunningWork*> runs;
    return runs;
}

}  // namespace

RunningWork::RunningWork(std::function<void()> askToStop) : askToStop_(std::move(askToStop)) {
    going().push_back(this);
}

RunningWork::~RunningWork() {
    std::erase(going(), this);
    if (auto told = std::exchange(told_, nullptr)) told(true);
}

RunningWork* RunningWork::innermost() { return going().empty() ? nullptr : going().back(); }

void RunningWork::requestStop(std::function<void(bool ended)> told) {
    if (told_) return;
    told_ = std::move(told);
    if (askToStop_) askToStop_();
}

void RunningWork::goesOn() {
    if (auto told = std::exchange(told_, nullptr)) told(false);
}

}  // namespace trov::qt
