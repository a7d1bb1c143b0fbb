#pragma once
// One model run of a hillslope project through the batch file "trovbat.bat"
// in the runs folder: the model itself, or the headless runner for a project
// of OPSBANK managements. The hillslope window, project sets and watershed
// runs share it. Neither the model's nor the runner's exit code is used: the
// caller reads success from the console log "p%d.err" and the outputs.

class QWidget;
class project;

// The result of runHillslopeModel when the user stopped the run.
inline constexpr int kHillslopeRunStopped = 2;

// Runs the project with the progress window ("Year %d of %d" up to years,
// Cancel) and returns 0 when the program ended by itself, 1 when the batch
// file could not be written or started, kHillslopeRunStopped when the user
// stopped it. The outputs
// of an earlier run of the project are removed first, so a run that fails
// never leaves them looking current. runIndex > 0 is shown in the caption;
// calibrate goes to the runner of an OPSBANK project.
int runHillslopeModel(project& p, int years, QWidget* owner, int runIndex, int calibrate);

// The same run with the model's console shown in a window of its own instead
// of the progress window, and no Cancel (closing the console window stops the
// run, as closing a console does). The log is written as in the hidden run.
int runHillslopeModelVisible(project& p, QWidget* owner, int calibrate = 0);

// The years an OPSBANK project calibrates over before its run, from the
// Configuration; 0 without one.
int calibrationYears();

// Removes the output files of the project's run number.
void removeRunOutputs(const project& p);
