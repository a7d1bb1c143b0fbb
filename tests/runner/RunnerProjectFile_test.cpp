// The runner's form of hillslope project files beside the desktop's.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectTestSupport.h"
#include "platform/core/Reporter.h"

using project_test::kTwoByTwo;
using project_test::ProjectSandbox;
namespace fs = std::filesystem;

namespace {

// A working directory with the sandbox's inputs side by side, as the runner finds them.
class RunnerWork {
public:
    // Drops the sandbox's subfolders: each input is copied under its file name alone. copy_file
    // throws when a source is absent or a target exists, so a broken fixture ends the test here.
    explicit RunnerWork(const ProjectSandbox& box) {
        fs::create_directories(dir_);
        for (const char* f : {"slopes/uniform.slp", "soils/harrowfield_silt_loam.sol", "soils/fenwick_loam_over_till.sol",
                              "managements/corn.rot", "managements/hay.rot", "climates/pluvex/fernhall_ridge_in.cli"})
            fs::copy_file(box.data(f), dir_ / fs::path(f).filename());
        fs::create_directories(dir_ / "runs");
        fs::create_directories(dir_ / "output");
    }
    // An empty name gives the folder with a trailing separator. form() passes on that spelling,
    // and the text expected for gone.sol repeats it.
    std::string path(const std::string& name = "") const { return (dir_ / name).string(); }
    std::string write(const std::string& name, std::string_view text) const {
        testing_support::writeText(dir_ / name, text);
        return path(name);
    }
    // The callback captures this, so the RunnerWork must outlive its use. The tests declare it
    // before their projects, which are therefore destroyed first.
    RunnerProjectForm form() {
        return {path(), [this](const std::string& folder, std::string_view filter, const std::string& file) {
                    missing.push_back(folder + " - " + std::string(filter) + " - " + file);
                }};
    }
    // One "folder - filter - file" entry for each call of the form's callback. Nothing clears it,
    // so a count covers all projects read so far with this object.
    std::vector<std::string> missing;

private:
    testing_support::TempDir tmp_;
    // Initialized from tmp_, so it must stay declared after it.
    fs::path dir_ = tmp_.path() / "work";
};

std::string written(const project& p) {
    std::ostringstream out;
    p.write(out, true);
    return out.str();
}

// Changes the first occurrence only. When the pattern is absent the text comes back unchanged and
// without a failure, so a pattern that no longer fits the sample shows only in later checks.
std::string replaced(std::string_view original, const std::string& from, const std::string& to) {
    std::string text(original);
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The anchor for editing the sample's run options. It includes the closing brace, so text put in
// front of it lands inside the block, and replacing it whole also takes out the Contouring2012
// line.
const std::string kRunOptionsEnd = "   SmallEventByPass = 1\n   Contouring2012 = 0\n}\n";

}  // namespace

TEST(RunnerProjectFile, BareNamesLeadToTheWorkingDirectoryAndOthersStayAsWritten) {
    ProjectSandbox box;
    RunnerWork work(box);
    // Listens from before the desktop project is read, so the single error counted below also
    // means that the desktop took the same sample without one.
    trov::RecordingReporter rec;
    // The desktop finds the same names in its data folders.
    project desktop(box.writeProject("twobytwo.prj", kTwoByTwo));
    ASSERT_TRUE(desktop.isValid());
    EXPECT_EQ(desktop.profileFile(), box.data("slopes/uniform.slp"));
    EXPECT_EQ(desktop.soilBreakAt(1)->file(), box.data("soils/fenwick_loam_over_till.sol"));

    // The working directory holds a copy of this climate file too. The full path into the sandbox
    // thus shows whether the runner keeps a name as written or cuts it down to its last part.
    const std::string text = replaced(kTwoByTwo, "\"fernhall_ridge_in.cli\"", "\"" + box.data("climates/pluvex/fernhall_ridge_in.cli") + "\"");
    project runner(work.write("twobytwo.prj", text), work.form());
    ASSERT_TRUE(runner.isValid());
    EXPECT_EQ(runner.profileFile(), work.path("uniform.slp"));
    EXPECT_EQ(runner.soilBreakAt(1)->file(), work.path("fenwick_loam_over_till.sol"));
    EXPECT_EQ(runner.managementBreakAt(0)->file(), work.path("corn.rot"));
    EXPECT_EQ(runner.climateFile(), box.data("climates/pluvex/fernhall_ridge_in.cli"));
    EXPECT_TRUE(work.missing.empty());
    // Contouring2012 is not a run option of the runner: reported and passed over.
    ASSERT_EQ(rec.errors().size(), 1u);
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find("Contouring2012")), '\n') + 1;
    EXPECT_TRUE(rec.hasError("Error in project file", "Unrecognized run option on line " + std::to_string(line)));
    EXPECT_TRUE(runner.smallEventBypass());

    // A name that begins with '.' is taken as it stands, from the current folder.
    fs::current_path(work.path());
    // The expected name has no folder in front, unlike the bare "uniform.slp" above, which came
    // back with the working directory's path.
    project dotted(work.write("dotted.prj", replaced(text, "\"uniform.slp\"", "\"./uniform.slp\"")), work.form());
    EXPECT_EQ(dotted.profileFile(), "./uniform.slp");
}

TEST(RunnerProjectFile, TheRunnersRunOptions) {
    ProjectSandbox box;
    RunnerWork work(box);
    trov::RecordingReporter quiet;
    // Six lines, with Model twice: the second is empty and must not clear the first. The
    // vegetation plot is left out on purpose, to be checked as 0 beside its set neighbours.
    const std::string options = "   RunID = 7\n   Model = trov_2012\n   WindErosion = 0.25\n   DailySoilWaterPlot = 1\n"
                                "   DailyLossPlot = 2\n   Model =\n";
    // The Contouring2012 line goes as well, as the runner would report it and the recorder below
    // must stay empty.
    const std::string text = replaced(kTwoByTwo, kRunOptionsEnd, options + "   SmallEventByPass = 1\n}\n");
    {
        trov::RecordingReporter rec;
        project p(work.write("options.prj", text), work.form());
        ASSERT_TRUE(p.isValid());
        EXPECT_TRUE(rec.empty());
        EXPECT_EQ(p.serialNumber(), 7);
        // A Model line without a program leaves the one named before.
        EXPECT_EQ(p.modelOption(), "trov_2012");
        EXPECT_FLOAT_EQ(p.windErosion(), 0.25f);
        EXPECT_EQ(p.dailySoilWaterPlot(), 1);
        EXPECT_EQ(p.dailyVegetationPlot(), 0);
        EXPECT_EQ(p.dailyLossPlot(), 2);
        p.keepRunFiles();
    }
    {
        // The desktop knows none of them.
        trov::RecordingReporter rec;
        project p(box.writeProject("options.prj", text));
        // One error for each added line: RunID, Model, WindErosion, DailySoilWaterPlot,
        // DailyLossPlot and the empty Model. SmallEventByPass adds none.
        EXPECT_EQ(rec.errors().size(), 6u);
        EXPECT_TRUE(p.modelOption().empty());
        EXPECT_NE(p.serialNumber(), 7);
    }
    // The daily plot switches are 0 in a file that does not name them.
    project plain(work.write("plain.prj", kTwoByTwo), work.form());
    EXPECT_EQ(plain.dailySoilWaterPlot() + plain.dailyVegetationPlot() + plain.dailyLossPlot(), 0);
}

TEST(RunnerProjectFile, TheRunnerWritesBareNamesThatItFindsAgain) {
    ProjectSandbox box;
    RunnerWork work(box);
    trov::RecordingReporter rec;
    const std::string options = "   RunID = 4\n   Model = trov_2012\n   WindErosion = 0.25\n   DailyLossPlot = 2\n";
    // Here kRunOptionsEnd is kept, so the file read holds both the runner's options and
    // Contouring2012, and the checks for absent names below have something to miss.
    project p(work.write("p.prj", replaced(kTwoByTwo, kRunOptionsEnd, options + kRunOptionsEnd)), work.form());
    const std::string text = written(p);
    EXPECT_NE(text.find("Version = 98.6\n"), std::string::npos);
    EXPECT_NE(text.find("Profile {\n   File = \"uniform.slp\"\n}\n"), std::string::npos);
    EXPECT_NE(text.find("Climate {\n   File = \"fernhall_ridge_in.cli\"\n}\n"), std::string::npos);
    EXPECT_NE(text.find("      File = \"fenwick_loam_over_till.sol\"\n"), std::string::npos);
    EXPECT_NE(text.find("      File = \"hay.rot\"\n"), std::string::npos);
    // The brace right after the line shows that nothing follows SmallEventByPass in the block.
    EXPECT_NE(text.find("   SmallEventByPass = 1\n}\n"), std::string::npos);
    const std::string dataFolder = box.data("");  // kept: the loop's list would hold its text only
    // Each text is searched for in the whole output, not just in the run options. The data folder
    // is among them because a single full path would show that a name was not written bare.
    for (const char* absent : {"Contouring2012", "RunID", "Model", "WindErosion", "DailyLossPlot", dataFolder.c_str()})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;

    // Written to the same folder, so the bare names must lead back to the copies there.
    project again(work.write("again.prj", text), work.form());
    ASSERT_TRUE(again.isValid());
    EXPECT_EQ(again.soilBreakAt(0)->file(), work.path("harrowfield_silt_loam.sol"));
    EXPECT_EQ(again.climateFile(), work.path("fernhall_ridge_in.cli"));

    // The desktop keeps its own form: folder-relative names and the Contouring2012 line.
    project desktop(box.writeProject("twobytwo.prj", kTwoByTwo));
    const std::string desktopText = written(desktop);
    EXPECT_NE(desktopText.find("   Contouring2012 = 0\n}\n"), std::string::npos);
    EXPECT_EQ(desktopText.find("Version = 98.6\n"), std::string::npos);
}

TEST(RunnerProjectFile, AMissingFileIsNotedNotAskedFor) {
    ProjectSandbox box;
    RunnerWork work(box);
    const std::string third = "   Third {\n      Distance = 20.000\n      File = \"harrowfield_silt_loam.sol\"\n   }\n";
    // The missing soil is put in the middle, with a soil that exists after it.
    std::string text = replaced(kTwoByTwo, "      File = \"fenwick_loam_over_till.sol\"\n   }\n",
                                "      File = \"gone.sol\"\n   }\n" + third);
    // Makes room for the third segment: 100 + 20 gives the 120 that stood here before.
    text = replaced(text, "Distance = 120.000", "Distance = 100.000");
    {
        trov::RecordingReporter rec;
        project p(work.write("gone.prj", text), work.form());
        EXPECT_FALSE(p.isValid());
        // Exactly one note, though another soil follows the missing one.
        ASSERT_EQ(work.missing.size(), 1u);
        EXPECT_EQ(work.missing[0], work.path() + " - *.sol - " + work.path("gone.sol"));
        EXPECT_TRUE(rec.entries().size() <= 1u);  // no question, no chooser
        // Passes on an empty list too; what matters is that no entry is of another kind.
        for (const auto& e : rec.entries()) EXPECT_EQ(e.kind, trov::RecordingReporter::Kind::Error);
    }
    {
        // The desktop asks for a replacement.
        trov::RecordingReporter rec;
        project p(box.writeProject("gone.prj", text));
        EXPECT_FALSE(p.isValid());
        ASSERT_FALSE(rec.entries().empty());
        EXPECT_EQ(rec.entries()[0].kind, trov::RecordingReporter::Kind::Question);
    }
    // A missing project file has the runner's caption.
    trov::RecordingReporter rec;
    project none(work.path("none.prj"), work.form());
    EXPECT_FALSE(none.isValid());
    EXPECT_TRUE(rec.hasError("Error Could not find project::", work.path("none.prj")));
}

TEST(RunnerProjectFile, InlineProfileDataGoesToTheWorkingDirectory) {
    ProjectSandbox box;
    RunnerWork work(box);
    // Only a profile is given, as the test looks at nothing but where its data is stored. Validity
    // is not checked.
    project p(work.write("inline.prj", "Profile {\n   Data {\n\t180.0000  10.0000\n\t2  100.0000\n\t0, 0.05 1, 0.05\n   }\n}\n"),
              work.form());
    EXPECT_EQ(p.profileFile(), work.path("hill.slp"));
    EXPECT_TRUE(fs::exists(work.path("hill.slp")));
    EXPECT_FALSE(fs::exists(box.data("slopes/hill.slp")));
}

// Puts old files in place, lets a project of the same run number go out of scope and looks at what
// is left.
TEST(RunnerProjectFile, RunFilesGoUnderTheWorkingDirectoryUnlessKept) {
    ProjectSandbox box;
    RunnerWork work(box);
    trov::RecordingReporter quiet;
    // RunID = 3 ties the project to the file names below: p3.run and loss_3.txt.
    const std::string path =
        work.write("three.prj", replaced(kTwoByTwo, kRunOptionsEnd, "   RunID = 3\n" + kRunOptionsEnd));
    for (const char* f : {"runs/p3.run", "output/loss_3.txt", "output/rplnt_3.txt"}) work.write(f, "old");
    { project p(path, work.form()); }
    EXPECT_FALSE(fs::exists(work.path("runs/p3.run")));
    EXPECT_FALSE(fs::exists(work.path("output/loss_3.txt")));
    // The number alone does not decide: this file carries the 3 as well and stays.
    EXPECT_TRUE(fs::exists(work.path("output/rplnt_3.txt")));

    // Written anew, since the first project took it away.
    work.write("runs/p3.run", "old");
    {
        project p(path, work.form());
        // Called after construction and still in time, so the removal belongs to the project's end
        // and not to its reading.
        p.keepRunFiles();
    }
    EXPECT_TRUE(fs::exists(work.path("runs/p3.run")));
}
