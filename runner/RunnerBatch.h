#pragma once
// The runner's one batch file in the runs folder. The desktop's "trovbat.bat"
// there may be the batch file running the runner at this moment, so the
// runner never writes that one. Each model run writes one line feeding a run
// answer file to the model and its console output to a log, then runs it in
// the runs folder and waits for its end.

#include <string>

namespace runner_batch {

inline constexpr const char* kBatchFile = "runhostbat.bat";

// model: a checked program path (ModelProgram); the answer file and the log by
// their names in the runs folder. False, reported, when the batch file could
// not be written or the model not started; true once the model has ended.
bool runModel(const std::string& runsFolder, const std::string& model, const std::string& answerFile,
              const std::string& logFile);

}  // namespace runner_batch
