/*
 * Writes output files one by one or as part of a batch. Constructing an OutputBatch makes it the
 * current one and remembers the batch before it; writeOutputFile adds its path to whichever batch
 * is current, and finish() or the destructor puts the remembered one back.
 */
#include "runner/OutputFile.h"

#include "platform/core/Reporter.h"

namespace {

OutputBatch* currentBatch = nullptr;

}  // namespace

bool writeOutputFile(const std::string& path, std::string_view text) {
    std::string why;
    if (!trov::writeFileSafely(path, text, &why)) {
        reportUnwrittenOutput(why);
        return false;
    }
    if (OutputBatch* batch = OutputBatch::current()) batch->add(path);
    return true;
}

void reportUnwrittenOutput(const std::string& failure) { trov::showErrorBox("Could not write file", failure); }

OutputBatch::OutputBatch() : outer_(currentBatch) { currentBatch = this; }

OutputBatch::~OutputBatch() {
    if (currentBatch == this) currentBatch = outer_;
}

OutputBatch* OutputBatch::current() { return currentBatch; }

bool OutputBatch::finish() {
    if (currentBatch == this) currentBatch = outer_;
    if (batch_.finish()) return true;
    // A failure of the batch as a whole is reported once; otherwise each path is asked for its own
    // failure.
    if (!batch_.failure().empty()) {
        reportUnwrittenOutput(batch_.failure());
        return false;
    }
    for (const std::string& path : paths_) {
        const std::string why = batch_.failureOf(path);
        if (!why.empty()) reportUnwrittenOutput(why);
    }
    return false;
}
