#pragma once
// What saving a database's user record files came to: every record file that
// could not be written, with the step that failed. A database whose save
// failed stays dirty, so the caller can keep the editor open and try again.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SafeFiles.h"

// The step of a record file's save that failed: the safe writer's steps.
using RecordFileStep = trov::SafeWriteStep;

struct RecordFileFailure {
    std::string path;
    RecordFileStep step = RecordFileStep::Open;
    std::string reason;  // the writer's words: the step, the file and the system's reason
};

class [[nodiscard]] DatabaseSaveStatus {
public:
    void add(RecordFileFailure failure) { failures_.push_back(std::move(failure)); }
    bool ok() const { return failures_.empty(); }
    explicit operator bool() const { return ok(); }
    const std::vector<RecordFileFailure>& failures() const { return failures_; }

private:
    std::vector<RecordFileFailure> failures_;
};
