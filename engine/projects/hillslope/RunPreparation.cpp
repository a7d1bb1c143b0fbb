// Preparing a hillslope run: every model input in the runs folder under names
// made from the run number, and the copies project sets keep.

#include <filesystem>
#include <sstream>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/RunInputFile.h"
#include "engine/inputs/Slope.h"
#include "engine/inputs/Soil.h"
#include "engine/inputs/SoilVersion.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// The slope input takes this many element ends.
constexpr int kMaxSlopeElements = 30;

// An input that cannot be written stops the run: the model must never start on
// an old file of the same run number.
bool inputFailed(const std::string& path) {
    // The result is false in every case, so that a caller can tell the user and fail in one
    // statement.
    trov::showErrorBox("Could not setup input files", trov::strprintf("Could not write %s", path.c_str()));
    return false;
}

void removeFile(const std::string& path) { run_input::remove(path); }

// "%d" for the layouts named by a bare number, "%d.%d" for the others.
bool isBareVersion(int major) { return major == kSoilLayout10 || major == kSoilLayout11; }

}  // namespace

// The relative form holds only while the runs folder is the current one, which prepareRun sees to.
// File work in this program uses the absolute form; the names written into the run answers use the
// relative one.
std::string project::outputDirPrefix(bool absolute) {
    return absolute ? gDirectories.getOutputDir() + "/" : std::string("../output/");
}

// The relative form is empty: the run inputs lie in the folder the model runs in.
std::string project::runDirPrefix(bool absolute) { return absolute ? gDirectories.getRunsDir() + "/" : std::string(); }

// Run 3 with kind "loss" gives "../output/loss_3.txt" in the relative form.
std::string project::outputName(const char* kind, bool absolute) const {
    return outputDirPrefix(absolute) + trov::strprintf("%s_%d.txt", kind, runNumber_);
}

// Run 3 with suffix ".slp" gives "p3.slp" in the relative form. The run number is what keeps the
// files of different runs apart.
std::string project::runName(const char* suffix, bool absolute) const {
    return runDirPrefix(absolute) + trov::strprintf("p%d%s", runNumber_, suffix);
}

void project::removeRunAnswerAndLog() const {
    removeFile(runFileName(true));
    removeFile(runErrFileName(true));
}

// Copies the climate file under the run's name. When the source cannot be found, the run's earlier
// copy is removed too, so no climate of another project stays behind under this number.
bool project::copyClimateInput() const {
    const std::string target = runClimateFileName(true);
    // The climate read its header through the case-insensitive lookup; the copy finds the same file.
    const auto source = climatePath_.empty() ? std::nullopt : trov::findFileIgnoringCase(climatePath_);
    if (!source) {
        removeFile(target);
        // What the user must mend is the climate file, not the run's copy.
        trov::showErrorBox("Could not setup input files",
                           climatePath_.empty()
                               ? std::string("The project names no climate file")
                               : trov::strprintf("Could not find the climate file %s", climatePath_.c_str()));
        return false;
    }
    if (!run_input::copyFile(source->string(), target)) return inputFailed(target);
    // A read-only mark carried over from the source would keep the next run from replacing the
    // copy.
    trov::makeWritable(target);
    return true;
}

// Writes the slope input with one end distance for each overland flow element. Each failure found
// here removes the target, so no earlier slope file is left for the model to read.
bool project::writeSlopeInput() {
    // The table is built anew here, and writeSoilInput then relies on the same ofes_; both inputs
    // must describe the same elements in the same order.
    const int n = buildOfeTable();
    const std::string target = runSlopeFileName(true);
    const bool fits = profile_ && n <= kMaxSlopeElements;
    if (!fits) removeFile(target);
    if (!profile_) return inputFailed(target);
    if (!fits) {
        trov::showErrorBox("Could not setup input files",
                           trov::strprintf("The profile has %d overland flow elements; a run takes at most %d.", n,
                                           kMaxSlopeElements));
        return false;
    }
    std::vector<float> ends;
    for (const OfeEntry& e : ofes_) ends.push_back(e.endDistance);
    // The last end is set to the project length, so that rounding in the table cannot leave a gap:
    // ends of 40 and 99.99 on a length of 100 become 40 and 100. A single element keeps its own
    // end.
    if (n > 1) ends.back() = length_;
    if (profile_->writeModelSlopeFile(target, ends)) return true;
    removeFile(target);
    return inputFailed(target);
}

// Writes one soil file for all elements. The model reads a single version line for the whole file,
// so the version is settled first and every element is then written to suit it.
bool project::writeSoilInput() const {
    const std::string target = runSoilFileName(true);
    if (soils_.empty() || !soils_.front()->getSoil() || ofes_.empty()) {
        removeFile(target);
        return inputFailed(target);
    }
    const soil& first = *soils_.front()->getSoil();
    int major = first.getVersionMajor();
    int minor = first.getVersionMinor();
    // The first soil sets the version unless an element's soil is of version 2006, which then wins
    // for the whole file. With several of those, the last one gives the minor number.
    for (const OfeEntry& e : ofes_) {
        if (e.soilOfOfe && e.soilOfOfe->getVersionMajor() == 2006) {
            major = 2006;
            minor = e.soilOfOfe->getVersionMinor();
        }
    }
    // The version before any raising below. It chooses how the layers are written, while the
    // raised major governs the version line, the element lines and the restricting layer line.
    const int decided = major;
    std::string text;
    if (isBareVersion(decided)) {
        text = trov::strprintf("%d\n", decided);
    } else {
        // Versions up to 95 are written as 95.7. A soil of 94.1 thus becomes 95.7, and a
        // configured 97.3 then raises it to 97.3. Only the major numbers are compared, so a
        // configured 95.9 would leave 95.7 as it is.
        if (major <= 95) {
            major = 95;
            minor = 7;
        }
        if (gConfiguration) {
            int cMajor = 0, cMinor = 0;
            // One number read is enough: a configured version without a minor part counts as minor
            // 0.
            if (scanFormat(gConfiguration->soilVersion(), "%d.%d", {&cMajor, &cMinor}) >= 1 && cMajor > major) {
                major = cMajor;
                minor = cMinor;
            }
        }
        text = isBareVersion(major) ? trov::strprintf("%d\n", major) : trov::strprintf("%d.%d\n", major, minor);
    }
    text += "comments: soil file\n";
    text += trov::strprintf("%d %d\n", static_cast<int>(ofes_.size()), first.getLineFlag());
    for (const OfeEntry& e : ofes_) {
        // An element without a soil of its own is written with the first soil, so the number of
        // soil entries matches the count given above.
        const soil& s = e.soilOfOfe ? *e.soilOfOfe : first;
        if (soilOfeLineHasFiveValues(major))
            text += trov::strprintf("'%s' '%s' %d %f %f %f %f %f\n", s.getName().c_str(), s.getTexture().c_str(),
                                    s.getLayerCount(), s.getAlbedo(), s.getInitialSaturation(),
                                    s.getInterrillErodibility(), s.getRillErodibility(), s.getCriticalShear());
        else
            text += trov::strprintf("'%s' '%s' %d %f %f %f %f %f %f\n", s.getName().c_str(), s.getTexture().c_str(),
                                    s.getLayerCount(), s.getAlbedo(), s.getInitialSaturation(),
                                    s.getInterrillErodibility(), s.getRillErodibility(), s.getCriticalShear(),
                                    s.getEffectiveConductivity());
        for (const soilLayer& layer : s.layers()) {
            if (isBareVersion(decided)) {
                std::ostringstream line;
                layer.write(line, decided);
                text += line.str();
            } else {
                text += trov::strprintf("   %.0f %.1f %.1f %.3f %.1f %.1f\n", layer.getDepth(), layer.getSand(),
                                        layer.getClay(), layer.getOrganic(), layer.getCec(), layer.getRock());
            }
        }
        // The restricting layer line belongs to the versions after 2005 and must be absent from
        // older files. It is written for every such element, in use or not.
        if (major > 2005)
            text += trov::strprintf("%d %f %g\n", s.getRestrictingInUse(), s.getRestrictingValue(),
                                    s.getRestrictingConductivity());
    }
    if (!run_input::writeText(target, text)) return inputFailed(target);
    return true;
}

// Prepares every input of a run and writes the answer file last, once all the values it depends on
// are known. Each step that fails has the user told before false comes back. The current folder
// becomes the runs folder and stays so, as the relative names in the answers need.
bool project::prepareRun(const std::optional<std::string>& pivotIrrigationFile) {
    std::error_code ec;
    fs::current_path(gDirectories.getRunsDir(), ec);
    removeFile(runErrFileName(true));
    // The answers of an earlier run must not outlive a preparation that failed;
    // otherwise they are written over below.
    const auto failed = [this] {
        removeFile(runFileName(true));
        return false;
    };
    // The element table comes first, as the inputs below are written from it. The chain stops at
    // the first input that fails, so the user sees one message rather than several.
    buildOfeTable();
    if (!copyClimateInput() || !writeSlopeInput() || !writeSoilInput()) return failed();
    // The result is held until the answers are written; only then does a management fault end the
    // preparation.
    const bool managementWritten = writeManagementFile();

    int first = 0, second = 0;
    // Both irrigation files of an earlier run go first, since the steps below may write one, two
    // or none.
    removeFile(runIrrigationFileNameA(true));
    removeFile(runIrrigationFileNameB(true));
    if (pivotIrrigationFile) {
        first = 1;
    } else {
        // A negative result is a failure, 0 means there is nothing of that kind, and a positive
        // one is the code of what was written. Kind 2 goes into the second file only if kind 1
        // took the first; alone, it takes the first file, so a single input is found there
        // whatever its kind.
        first = writeIrrigationInput(runIrrigationFileNameA(true), 1);
        if (first > 0)
            second = writeIrrigationInput(runIrrigationFileNameB(true), 2);
        else if (first == 0)
            first = writeIrrigationInput(runIrrigationFileNameA(true), 2);
        if (first < 0 || second < 0) return failed();
    }
    const auto pair = [&](int a, int b) { return (first == a && second == b) || (first == b && second == a); };
    // Results 1 and 2, in either order, combine to 3, and 4 and 5 to 6; otherwise the first result
    // is the code. writeRunFile reads it, so it has to be set before that call.
    irrigationCode_ = pair(1, 2) ? 3 : pair(4, 5) ? 6 : first;

    if (!writeRunFile()) return false;
    if (!managementWritten) {
        // A fault the generation has told already is told once.
        if (!managementFaultReported_) trov::showErrorBox("Could not run", "Check managements for unknown plants");
        return false;
    }
    return true;
}

// Writes just the management input. The answer file and the log of an earlier run are removed, so
// nothing is left that looks like a run ready to start.
bool project::prepareManagementOnly() {
    std::error_code ec;
    fs::current_path(gDirectories.getRunsDir(), ec);
    removeRunAnswerAndLog();
    buildOfeTable();
    return writeManagementFile();
}

// Keeps a second set of the run's inputs, with an underscore before the extension: "p3.slp" is
// copied to "p3_.slp". The name is split four characters from its end, so each extension must be a
// dot and three letters. Inputs the run did not need are skipped.
void project::copyRunInputs() const {
    for (const std::string& name : {runFileName(true), runSlopeFileName(true), runSoilFileName(true),
                                    runManagementFileName(true), runClimateFileName(true),
                                    runIrrigationFileNameA(true), runIrrigationFileNameB(true)}) {
        std::error_code ec;
        if (!fs::exists(name, ec) || name.size() < 4) continue;
        const std::string copy = name.substr(0, name.size() - 4) + "_" + name.substr(name.size() - 4);
        if (name != runFileName(true)) {
            // Overwriting a read-only copy from an earlier run would fail, so it is made writable
            // first.
            if (fs::exists(copy, ec)) trov::makeWritable(copy);
            fs::copy_file(name, copy, fs::copy_options::overwrite_existing, ec);
            continue;
        }
        // The answer copy names the copied inputs.
        trov::LineReader in(name);
        std::string text, line;
        while (in.next(line)) {
            // An answer line such as "p3.slp" becomes "p3_.slp", so the copied answers lead to the
            // copied inputs. Lines without one of these extensions, such as the output names, stay
            // as they are.
            for (const char* ext : {".man", ".slp", ".sol", ".cli"}) {
                const size_t at = line.find(ext);
                if (at == std::string::npos) continue;
                line = line.substr(0, at) + "_" + ext;
                break;
            }
            text += line + "\n";
        }
        // The copies are a convenience: one that cannot be written is left out.
        static_cast<void>(run_input::writeText(copy, text));
    }
}

namespace {
// Shared by the copying and the removal below, so that every copy made under a project name is
// also found again. Each entry has to match the kind used in the output's file name.
constexpr const char* kProjectOutputKinds[] = {"rplnt", "ranim", "pass", "warm", "watr", "crop", "soil", "plot",
                                               "evbe",  "ofe",   "finl", "wntr", "yld",  "sum",  "loss", "grph"};
}

// Copies each output that exists under two more names: for run 3 of project "hill", "loss_3.txt"
// goes to "hill_loss.txt" and to "loss_3.txt_3". The projects folder is the current one
// afterwards, unless there is no output folder.
void project::copyOutputsToProjectNames() const {
    const std::string output = gDirectories.getOutputDir();
    std::error_code ec;
    if (!fs::is_directory(output, ec)) return;
    const std::string stem = fs::path(trov::normalizeSeparators(path_)).stem().string();
    for (const char* kind : kProjectOutputKinds) {
        const std::string source = trov::joinPath(output, trov::strprintf("%s_%d.txt", kind, runNumber_));
        const std::string named = trov::joinPath(output, trov::strprintf("%s_%s.txt", stem.c_str(), kind));
        const std::string numbered =
            trov::joinPath(output, trov::strprintf("%s_%d.txt_%d", kind, runNumber_, runNumber_));
        if (!fs::exists(source, ec)) continue;
        fs::copy_file(source, named, fs::copy_options::overwrite_existing, ec);
        fs::copy_file(named, numbered, fs::copy_options::overwrite_existing, ec);
    }
    fs::current_path(gDirectories.getProjectsDir(), ec);
}

// Removes only the copies named after the project; the numbered ones stay. A file that does not
// exist is no error for fs::remove, so this can be called before any run.
void project::removeProjectNamedOutputs() const {
    const std::string output = gDirectories.getOutputDir();
    const std::string stem = fs::path(trov::normalizeSeparators(path_)).stem().string();
    std::error_code ec;
    for (const char* kind : kProjectOutputKinds)
        fs::remove(trov::joinPath(output, trov::strprintf("%s_%s.txt", stem.c_str(), kind)), ec);
    fs::current_path(gDirectories.getProjectsDir(), ec);
}

void project::removeCalibrationFiles() const {
    std::error_code ec;
    for (const char* name : {"beinpcalib.txt", "calibrationResults.txt", "beinpcalib_final.txt"})
        fs::remove(trov::joinPath(gDirectories.getRunsDir(), name), ec);
}

// Moves the initial conditions file to the place the user named. "AutoName" means no place was
// chosen, and the file then stays in the output folder. This is a move, not a copy: afterwards the
// output folder no longer holds the file under its run number, so anything that reads it there
// must come first.
void project::keepInitialConditionsFile() const {
    if (!wants(ProjectOutput::InitialConditions) || !icFileName_ || !icFileNameExpanded_) return;
    if (equalsIgnoringCase(*icFileName_, "AutoName")) return;
    std::error_code ec;
    fs::rename(warmFileName(true), *icFileNameExpanded_, ec);
}
