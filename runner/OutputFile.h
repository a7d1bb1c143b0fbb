#pragma once
// The run's output files for outside consumers are written whole and checked:
// through a temporary beside the file, so that a kill leaves the old file or
// the new one, and a file that could not be written is reported naming it and
// the step that failed, and the run fails.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SafeFiles.h"

// Replaces the file with the text; false (reported) when it could not be written.
// While an OutputBatch lives the file takes its place with the batch's others.
[[nodiscard]] bool writeOutputFile(const std::string& path, std::string_view text);

// The report of an output file that could not be written: the failure names
// the file and the step ("Could not sync <file>: <reason>").
void reportUnwrittenOutput(const std::string& failure);

// The outputs of one run, brought to the disk together: one wait for the disk
// instead of one per file, and until finish() every output keeps its old content.
class OutputBatch {
public:
    OutputBatch();
    ~OutputBatch();
    OutputBatch(const OutputBatch&) = delete;
    OutputBatch& operator=(const OutputBatch&) = delete;

    // True when every output written took its place on the disk; otherwise
    // each failure is reported.
    [[nodiscard]] bool finish();
    // Called by writeOutputFile for a file the batch now holds.
    void add(const std::string& path) { paths_.push_back(path); }
    static OutputBatch* current();

private:
    trov::SafeWriteBatch batch_;
    std::vector<std::string> paths_;
    OutputBatch* outer_;
};
