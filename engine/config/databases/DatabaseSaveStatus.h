#pragma once
// What saving a database's user record files came to: every record file that
// could not be written, with the step that failed. A database whose save
// failed stays dirty, so the caller can keep the editor open and try again.

#include <string>
#include <string_view>
#include <vector>

enum class RecordFileStep {
    Open,     // the temporary file beside the record file could not be made
    Write,    // the record could not be written into it
    Replace,  // the written file could not take the old record file's place
};

struct RecordFileFailure {
    std::string path;
    RecordFileStep step = RecordFileStep::Open;
};

// The box caption that names a failed step.
std::string_view recordFileStepCaption(RecordFileStep step);

class DatabaseSaveStatus {
public:
    void add(RecordFileFailure failure) { failures_.push_back(std::move(failure)); }
    bool ok() const { return failures_.empty(); }
    explicit operator bool() const { return ok(); }
    const std::vector<RecordFileFailure>& failures() const { return failures_; }

private:
    std::vector<RecordFileFailure> failures_;
};
