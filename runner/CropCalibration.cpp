/*
 * Fits a factor for each crop by running the model again and again. calibrateCropYields drives the
 * work: it writes the current factors, runs the model, reads back the yields, compares them with
 * the targets and lets adjustFactor choose the next factor. The state between runs lives in
 * crops_, which also remembers the best factor found so far. The loop ends when no crop asks for
 * another try or the attempts run out, and then the best factors and a table of results are
 * written. Crops must be added before the loop starts, since their order ties the lines of the
 * yield file to them.
 */
#include "runner/CropCalibration.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/config/text/TextScanner.h"
#include "engine/projects/hillslope/OutputText.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "runner/OutputFile.h"

namespace fs = std::filesystem;
using trov::strprintf;

namespace {

constexpr std::size_t kLineLimit = 254;
// Attempts count from 0: attempt 0 uses the ratio, 1 to 7 the secant and 8 to 13 the fixed step.
// Attempt 14, the last that kMaxAttempts allows, leaves the factor as it was.
constexpr int kLastSecantAttempt = 7;
constexpr int kLastStepAttempt = 13;
constexpr float kStep = 0.15f;
constexpr const char* kCaption = "Crop-yield calibration";

const char* yesNo(bool b, const char* yes, const char* no) { return b ? yes : no; }

// "%s %d %f %f": the name, then the number, the yield and the BEINP used.
bool readYieldLine(std::string_view line, int& number, float& yield, float& beinp) {
    // Tries the one-word name first. With "Winter wheat 2 3.1 20.5" the scan after "Winter" meets
    // "wheat" where a number is due, so the line is split into words and read from its end.
    TextScanner scan(line);
    if (!scan.readWord()) return false;
    if (scanFormat(scan.rest(), "%d %f %f", {&number, &yield, &beinp}) == 3) return true;
    // A name of several words: the three numbers end the line.
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    // Three numbers and at least one word of the name.
    if (words.size() < 4) return false;
    // Gives an empty optional unless the read used up the whole word, so "12abc" does not pass as
    // 12.
    const auto whole = [](const std::string& w, auto read) {
        TextScanner s(w);
        auto v = read(s);
        return s.atEnd() ? v : decltype(v){};
    };
    auto n = whole(words[words.size() - 3], [](TextScanner& s) { return s.readInt(); });
    auto y = whole(words[words.size() - 2], [](TextScanner& s) { return s.readFloat(); });
    auto b = whole(words[words.size() - 1], [](TextScanner& s) { return s.readFloat(); });
    if (!n || !y || !b) return false;
    number = *n;
    yield = *y;
    beinp = *b;
    return true;
}

bool unusable(std::string_view line) {
    for (const char* bad : {"NaN", "*", "inf", "Inf"})
        if (line.find(bad) != std::string_view::npos) return true;
    return false;
}

}  // namespace

CropCalibration::CropCalibration(std::string workFolder, std::string runsFolder, std::ostream& console)
    : work_(std::move(workFolder)), runs_(std::move(runsFolder)), console_(console) {}

bool CropCalibration::addCalibrationCrop(const std::string& name, float baseBeinp, bool wanted, float targetYield) {
    if (crops_.size() >= kMaxCrops) return false;
    CalibrationCrop c;
    c.name = name.substr(0, 31);
    // The number is the position from 1, taken before the crop is appended: the first crop finds
    // an empty table and gets 1.
    c.number = static_cast<int>(crops_.size()) + 1;
    c.baseBeinp = baseBeinp;
    c.wanted = wanted;
    c.targetYield = targetYield;
    crops_.push_back(c);
    return true;
}

void CropCalibration::addCrops(std::span<const CalibrationCropOffer> crops) {
    for (const CalibrationCropOffer& c : crops)
        if (!addCalibrationCrop(c.name, c.baseBeinp, c.wanted, c.targetYield)) {
            // A refusal means the table is full, so later crops would be refused too: one message
            // names the first crop left out and the rest are not tried.
            trov::showErrorBox(kCaption, strprintf("More than %d crops: %s is not calibrated",
                                                   static_cast<int>(kMaxCrops), c.name.c_str()));
            return;
        }
}

// Lines are matched to crops by their place in the table; the number on the line is parsed but not
// compared. A crop whose line cannot be used goes back to factor 1.0 and is marked not valid,
// which keeps the calibration loop from adjusting it on that attempt.
bool CropCalibration::readCalibrationYields(int attempt) {
    output_text::OutputLines in(inRuns(kYieldFile), kLineLimit);
    if (!in.isOpen()) {
        console_ << "Could not open calibration yield file: " << kYieldFile << "\n" << std::flush;
        for (CalibrationCrop& c : crops_) {
            c.valid = false;
            c.factor = 1.0f;
        }
        return false;
    }
    bool allUsable = true;
    std::string line;
    for (CalibrationCrop& c : crops_) {
        if (!in.next(line)) break;
        int number = 0;
        float yield = 0, beinp = 0;
        if (unusable(line) || !readYieldLine(line, number, yield, beinp)) {
            c.valid = false;
            c.factor = 1.0f;
            allUsable = false;
            continue;
        }
        c.modelYield = yield;
        c.beinpUsed = beinp;
        // The run of attempt 0 is the fixed point of the later secants. A newly added crop starts
        // at factor 1, so this yield belongs to its unchanged baseBeinp.
        if (attempt == 0) c.firstYield = yield;
        c.valid = true;
    }
    return allUsable;
}

// Crops that do not ask for calibration get a line too, with the factor 1 they started with, so
// the file keeps the order of the table.
bool CropCalibration::writeFactors(bool best) const {
    std::string text;
    for (const CalibrationCrop& c : crops_)
        text += strprintf("%s %d %f\n", c.name.c_str(), c.number, static_cast<double>(best ? c.bestFactor : c.factor));
    return writeOutputFile(inRuns(kFactorFile), text);
}

void CropCalibration::copyInRuns(const std::string& from, const std::string& to) const {
    // With an error code a failed copy does not throw, so a run that left no yield file to copy
    // does not stop the loop.
    std::error_code ec;
    fs::copy_file(inRuns(from), inRuns(to), fs::copy_options::overwrite_existing, ec);
}

void CropCalibration::report(CalibrationCrop& c, const std::string& text) {
    // One message box per crop at most: several attempts can fail for the same reason, and crops
    // that do not ask for calibration stay silent.
    if (c.reported || !c.wanted) return;
    c.reported = true;
    trov::showErrorBox(kCaption, text);
}

// The step divides by nothing: the next run takes factor 1.0 and the schedule goes on.
void CropCalibration::holdAtOne(CalibrationCrop& c, const std::string& why) {
    // givenUp stays false, so the crop can be adjusted again after the next run.
    c.factor = 1.0f;
    report(c, strprintf("%s: %s; the next run takes factor 1.0", c.name.c_str(), why.c_str()));
}

void CropCalibration::giveUp(CalibrationCrop& c, const std::string& why) {
    c.factor = 1.0f;
    // Lasting, unlike holdAtOne: the loop no longer adjusts this crop, and the closing message
    // about a missed target is left out for it.
    c.givenUp = true;
    report(c, strprintf("%s cannot be calibrated: %s; its factor stays 1.0", c.name.c_str(), why.c_str()));
}

// Ratio, then the secant through the first run and this one, then fixed steps.
void CropCalibration::adjustFactor(CalibrationCrop& c, int attempt, float bias) {
    const double target = c.targetYield, yield = c.modelYield, first = c.firstYield, base = c.baseBeinp;
    if (attempt == 0) {
        if (yield <= 0) return holdAtOne(c, "the model gives it no yield");
        // Assumes that yield grows in proportion to BEINP: a target of 4 against a yield of 3.2
        // gives 1.25.
        c.factor = static_cast<float>(target / yield);
    } else if (attempt <= kLastSecantAttempt) {
        // Both would be divisors in the secant below.
        if (yield == first || base == 0) return holdAtOne(c, "its yield does not follow its factor");
        // With base 20 and first yield 3, a run at BEINP 25 that yields 3.5 and a target of 4 give
        // 20 + 5 * 1 / 0.5 = 30, hence factor 1.5.
        c.factor = static_cast<float>((base + (c.beinpUsed - base) * (target - first) / (yield - first)) / base);
    } else if (attempt <= kLastStepAttempt) {
        // A negative bias means the model yields more than the target, so the factor goes down.
        c.factor = bias < 0 ? c.factor - kStep : c.factor + kStep;
    }
}

bool CropCalibration::calibrateCropYields(float tolerance, int simulationYears, const std::function<bool()>& runModel) {
    const std::string logPath = work_ + "/calibrationAttempts.txt";
    std::ofstream log(logPath, std::ios::binary | std::ios::trunc);
    log << "Iter        Name  Num BEINP(original)  Target Yield  TROV Yield  Bias   BEINP(factor)  BEINP(final) "
           "BEINP(nextRunFactor)         Clean Calibrated\n";
    // The model runs only on factors written, and every attempt is logged.
    if (!log) {
        reportUnwrittenOutput("Could not write " + logPath);
        return false;
    }
    bool runsCompleted = true;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (!writeFactors(false)) return false;
        copyInRuns(kFactorFile, strprintf("beinpcalib_%d.txt", attempt));
        // A yield file of an earlier attempt must not pass for this one's.
        std::error_code ec;
        fs::remove(inRuns(kYieldFile), ec);
        // A failed run does not end the loop, but it makes the final result false.
        if (!runModel()) runsCompleted = false;
        // The loop goes by the valid flag of each crop, not by this result.
        readCalibrationYields(attempt);
        // The yield copies count from 1 and the factor copies from 0: the first run leaves
        // beinpcalib_0.txt and cropyld_1.txt.
        copyInRuns(kYieldFile, strprintf("cropyld_%d.txt", attempt + 1));

        bool changed = false;
        for (CalibrationCrop& c : crops_) {
            const float used = c.factor;
            // Without a target the bias means nothing.
            const bool measurable = c.targetYield > 0;
            // Relative to the target and positive when the model falls short: target 4 and yield 3
            // give 0.25.
            const float bias = measurable ? (c.targetYield - c.modelYield) / c.targetYield : 0.0f;
            if (!measurable) {
                if (!c.givenUp) giveUp(c, "it has no target yield");
                c.calibrated = false;
            } else {
                // The strict comparison keeps the earlier factor when two runs are equally close.
                if (std::fabs(bias) < c.bestAbsoluteBias) {
                    c.bestAbsoluteBias = std::fabs(bias);
                    c.bestFactor = used;
                }
                if (bias >= -tolerance && bias <= tolerance) {
                    // settled stays set from here on and freezes the factor, while calibrated is
                    // decided anew after each run.
                    c.calibrated = c.settled = true;
                } else {
                    c.calibrated = false;
                    if (c.wanted && c.valid && !c.settled && !c.givenUp) {
                        adjustFactor(c, attempt, bias);
                        // Set even when the factor was only held at 1.0, so that the next attempt
                        // still takes place.
                        changed = true;
                    }
                }
            }
            // The last attempt and bias describe the latest usable run; a crop that does not ask
            // for calibration keeps 0 in both.
            if (c.wanted && c.valid) {
                c.lastAttempt = attempt + 1;
                c.lastBias = bias;
            }
            log << strprintf("%d\t%12s\t%d\t%f\t%f\t\t%f\t%f\t%f\t%f\t\t    %f", c.lastAttempt, c.name.c_str(), c.number,
                             static_cast<double>(c.baseBeinp), static_cast<double>(c.targetYield),
                             static_cast<double>(c.modelYield), static_cast<double>(c.lastBias),
                             static_cast<double>(used), static_cast<double>(c.baseBeinp * used),
                             static_cast<double>(c.factor))
                << yesNo(c.valid, "                Yes", "                No") << yesNo(c.calibrated, "   Yes\n", "   No\n");
        }
        if (!changed) break;
    }
    // Closing flushes what is still buffered, so the test after it also catches a write that fails
    // only at the end.
    log.close();
    if (!log) reportUnwrittenOutput("Could not write " + logPath);
    bool written = static_cast<bool>(log) && writeFactors(true);
    copyInRuns(kFactorFile, "beinpcalib_final.txt");
    // The call stands before the && so that the results are written even when an earlier file
    // failed.
    written = writeResults(tolerance, simulationYears) && written;

    bool allSettled = true;
    for (const CalibrationCrop& c : crops_) {
        // Being within the tolerance in one run is enough, even if a later run left it again.
        if (!c.wanted || c.settled) continue;
        allSettled = false;
        if (!c.givenUp)
            trov::showErrorBox(kCaption, strprintf("%s did not reach its target yield within the tolerance; "
                                                   "its best factor is %f",
                                                   c.name.c_str(), static_cast<double>(c.bestFactor)));
    }
    return written && runsCompleted && allSettled;
}

// The final BEINP here is the base times the best factor, for instance 20 * 1.25 = 25, whereas the
// attempts log multiplies the base by the factor of its own row.
bool CropCalibration::writeResults(float tolerance, int simulationYears) const {
    std::string text = strprintf("Iter         Name  Num\tBEINP(original)Target Yield  TROV Yield      Bias       BEINP(factor)     "
                     "Bias(lowest)  BEINP(bestFactor) BEINP(final) Clean Calibrated Tolerance=%f, Years=%d\n",
                     static_cast<double>(tolerance), simulationYears);
    for (const CalibrationCrop& c : crops_) {
        text += strprintf("%d\t%12s\t%d\t%f\t\t%f\t\t%f\t%f\t\t%f\t\t%f\t\t%f\t\t    %f", c.lastAttempt, c.name.c_str(),
                         c.number, static_cast<double>(c.baseBeinp), static_cast<double>(c.targetYield),
                         static_cast<double>(c.modelYield), static_cast<double>(c.lastBias),
                         static_cast<double>(c.factor), static_cast<double>(c.bestAbsoluteBias),
                         static_cast<double>(c.bestFactor), static_cast<double>(c.baseBeinp * c.bestFactor));
        text += yesNo(c.valid, "  Yes", "  No");
        text += yesNo(c.calibrated, " Yes\n", " No\n");
    }
    return writeOutputFile(inRuns("calibrationResults.txt"), text);
}
