// What the model reads of a burning and a shredding, whoever wrote the rotation
// and whichever road the run takes: the desktop's own run, runhost started on
// the project by hand, and runhost through the desktop's hand-off, under every
// management version. Rotation files hold percentages; the one rotation that
// comes in with fractions is the management service's converted rotation.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/common/CShredDlg.h"
#include "desktop/management/rotation/OperationValueDialogs.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Files.h"
#include "engine/config/session/RunnerEngineFixture.h"
#include "support/CommandRun.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"
#include "tests/desktop/management/RotationEditorFixture.h"
#include "tests/platform/net/LocalServer.h"

namespace {

using namespace hillslope_run_testing;

enum class Source { Editor, OriginalHeader, ByHand, Service };
enum class Road { Desktop, RunhostByHand, HandOff };

const char* sourceName(Source s) {
    switch (s) {
        case Source::Editor: return "saved by the editor";
        case Source::OriginalHeader: return "the original program's header";
        case Source::ByHand: return "written by hand";
        case Source::Service: return "converted by the service";
    }
    return "";
}
const char* roadName(Road r) {
    switch (r) {
        case Road::Desktop: return "desktop run";
        case Road::RunhostByHand: return "runhost on the project";
        case Road::HandOff: return "runhost through the hand-off";
    }
    return "";
}

// The model's lines, worked out by hand. Files of the user hold burning 1 % and
// 0.5 % and shredding 30 %; the service means 0.5 and 0.25 and 0.4. Under 98.4
// the desktop dates them in the yearly scenarios (10/20 is day 293, 10/1 day
// 274); otherwise, and always in the runner, they are operation blocks, whose
// keys the desktop forms from the percentages times 100 and the runner from the
// fractions times 100.
std::vector<std::string> expectedLines(Source source, Road road, const std::string& version) {
    if (source == Source::Service)
        return {"50_25_BURN    # Burning\n", "15  # burning\n0 0 0 0 0 0 0 0 0\n0.5 \n0.25  \n\n\n",
                "40_SHRED    # Shredding\n", "14  # shredding\n0 0 0 0 0 0 0 0 0\n0.4  # amount\n\n\n"};
    const std::string burning = "15  # burning\n0 0 0 0 0 0 0 0 0\n0.01 \n0.005  \n\n\n";
    const std::string shredding = "14  # shredding\n0 0 0 0 0 0 0 0 0\n0.3  # amount\n\n\n";
    if (road != Road::Desktop) return {"1_0_BURN    # Burning\n", burning, "30_SHRED    # Shredding\n", shredding};
    if (version == "98.4")
        return {"   2  # residue man - <burning>\n       293   #  10 / 20\n       0.010000\n       0.005000\n",
                "   4   # residue man - <shredding/cutting>\n       274   #  10 / 1\n       0.300000\n"};
    return {"100_50_BURN    # Burning\n", burning, "3000_SHRED    # Shredding\n", shredding};
}

// The sample's burning and shredding rows with the shares given.
std::string withShares(std::string text, const std::string& burning, const std::string& shredding) {
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    replace("{50.000000, 25.000000}", "{" + burning + "}");
    replace("{50.000000}", "{" + shredding + "}");
    return text;
}

std::string withoutHeader(const std::string& text) { return text.substr(text.find("Version =")); }

class ShareRoads : public HillslopeRunTest {
protected:
    void SetUp() override {
        HillslopeRunTest::SetUp();
        gConfiguration->setCalYears(0);
        sample = testing_support::readText(install + "/data/managements/corn-silage-burn-shred.rot");
    }

    std::string managements() const { return install + "/data/managements/"; }
    std::string runs() const { return install + "/runs/"; }

    // The rotation of the source, with blocks of the records it names: the runner reads no catalogue.
    void writeRotation(Source source) {
        const std::string path = managements() + "shares.rot";
        if (source == Source::Editor) {
            // The user enters 1 % and 0.5 % burned and 30 % shredded in the editor's dialogs and saves.
            testing_support::writeText(path, sample);
            rotation edited(path);
            manEditDlg d(nullptr, &edited, nullptr, true);
            d.show();
            qt_testing::ModalDriver driver;
            driver.then([](QWidget* w) {
                auto* dialog = qobject_cast<CBurnDlg*>(w);
                ASSERT_NE(dialog, nullptr);
                dialog->standingEdit()->setText("1");
                dialog->flatEdit()->setText("0.5");
                qt_testing::ModalDriver::accept(w);
            });
            rotation_editor_testing::editOperation(d, rotation_editor_testing::rowOfType(d, "Burning"));
            driver.then([](QWidget* w) {
                auto* dialog = qobject_cast<CShredDlg*>(w);
                ASSERT_NE(dialog, nullptr);
                dialog->percentEdit()->setText("30");
                qt_testing::ModalDriver::accept(w);
            });
            rotation_editor_testing::editOperation(d, rotation_editor_testing::rowOfType(d, "Shredding/Cutting"));
            EXPECT_TRUE(driver.idle());
            d.saveButton()->click();
            ASSERT_EQ(d.result(), QDialog::Accepted);
        } else {
            const std::string text = withShares(sample, "1, 0.5", "30");
            testing_support::writeText(path, source == Source::ByHand ? withoutHeader(text) : text);
        }
        testing_support::writeText(path, runner_engine_test::rotationWithRecords(testing_support::readText(path),
                                                                                 runner_engine_test::everyKind));
    }

    void clearManagementFiles() const {
        for (const auto& entry : fs::directory_iterator(install + "/runs"))
            if (entry.path().extension() == ".man") fs::remove(entry.path());
    }

    // runhost started by hand on the project in a folder of its own, holding the
    // project and the files it names side by side.
    std::string runhostByHand(const std::string& projectName) {
        testing_support::TempDir dir;
        const fs::path work = dir.path();
        fs::copy_file(projectPath(projectName), work / projectName);
        for (const char* name : {"convex.slp", "harrowfield_silt_loam.sol", "fernhall_ridge_in.cli"})
            for (const auto& entry : fs::recursive_directory_iterator(install + "/data"))
                if (entry.path().filename() == name && !fs::exists(work / name)) fs::copy_file(entry.path(), work / name);
        fs::copy_file(managements() + "shares.rot", work / "shares.rot");
        testing_support::writeText(work / "trovdesk/trovdesk.cfg", "# The runner's own configuration.\n");
        testing_support::writeText(work / "loadconfig.txt", "");
        const testing_support::Outcome out = testing_support::runCommand(
            {install + "/trov/runhost", work.string(), (work / projectName).string(), (work / "result.txt").string(),
             "trov_2024", "0"},
            work.string());
        EXPECT_EQ(out.exitCode, 0) << out.console;
        return testing_support::readText(work / "runs/p0.man");
    }

    // The desktop's runner batch, run as the desktop runs it.
    std::string handOff(project& p) {
        clearManagementFiles();
        const std::string batch = runs() + "trovbat.bat";
        EXPECT_TRUE(p.writeRunnerBatch(batch, false));
        const testing_support::Outcome out = testing_support::runCommand({"/bin/sh", batch}, install + "/runs");
        EXPECT_EQ(out.exitCode, 0) << out.console;
        return testing_support::readText(p.runManagementFileName(true));
    }

    // The converted rotation the service serves: the sample with the service's fractions.
    std::string serviceRotation() const {
        return runner_engine_test::rotationWithRecords(withoutHeader(withShares(sample, "0.5, 0.25", "0.4")),
                                                runner_engine_test::everyKind);
    }

    void closeAll() {
        for (QMdiSubWindow* w : area.subWindowList())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string sample;
};

TEST_F(ShareRoads, TheModelReadsWhatTheUserOrTheServiceMeant) {
    net_testing::LocalServer files({200, serviceRotation()});
    const std::string fileUrl = "http://127.0.0.1:" + std::to_string(files.port()) + "/results/1";
    net_testing::LocalServer conversion(
        {200, R"({"metainfo":{"status":"Finished"},"result":[{"name":"1_FLDOP.rot","value":")" + fileUrl + "\"}]}"});
    const std::string urls =
        "cloud-trov = \"http://127.0.0.1:" + std::to_string(conversion.port()) + "/cloud.trovmodel.gov/convert\"\n";
    fs::copy_file(TROV_FIXTURES_DIR "/mgt/corn_two_managements.mgt", managements() + "corn.mgt");

    for (const std::string version : {"98.4", "2017.1", "2024.5"}) {
        gConfiguration->setManagementVersion(version);
        for (Source source : {Source::Editor, Source::OriginalHeader, Source::ByHand, Source::Service}) {
            const bool service = source == Source::Service;
            const std::string projectName = service ? "shares-opsbank.prj" : "shares.prj";
            if (service) {
                fs::remove(runs() + "1_FLDOP.rot");
                write("shares-opsbank", "convex.slp", 100, {{"harrowfield_silt_loam.sol", 100.0f}},
                      {{"corn.mgt", 100.0f}});
            } else {
                writeRotation(source);
                write("shares", "convex.slp", 100, {{"harrowfield_silt_loam.sol", 100.0f}}, {{"shares.rot", 100.0f}});
                // The runner project names the converted rotation; here it is the user's own.
                fs::copy_file(managements() + "shares.rot", runs() + "1_FLDOP.rot", fs::copy_options::overwrite_existing);
            }
            CHollinView* view = open(projectPath(projectName));
            ASSERT_TRUE(view && view->getProject()) << projectName;
            project& p = *view->getProject();
            p.setSimulationYears(2);

            for (Road road : {Road::Desktop, Road::RunhostByHand, Road::HandOff}) {
                SCOPED_TRACE(version + ", " + sourceName(source) + ", " + roadName(road));
                std::string man;
                if (road == Road::Desktop) {
                    clearManagementFiles();
                    if (service) {
                        testing_support::writeText(install + "/trovdesk/urls.txt", urls);
                        gConfiguration->loadUrls(install, "urls.txt");
                        reporter.answerYesNo(true);  // the web service may be used
                    }
                    const RunWatch watch = run(view);
                    std::string told;
                    for (const auto& e : reporter.entries()) told += e.caption + ": " + e.text + "\n";
                    ASSERT_TRUE(view->resultsValid()) << told << watch.console.toStdString();
                    man = testing_support::readText(p.runManagementFileName(true));
                } else if (road == Road::RunhostByHand && !service) {
                    man = runhostByHand(projectName);
                } else if (road == Road::RunhostByHand) {
                    // By hand on the runner project the desktop wrote, where the converted rotation waits.
                    clearManagementFiles();
                    const testing_support::Outcome out = testing_support::runCommand(
                        {install + "/trov/" + trov::programFileName("runhost.exe"), install,
                         project::runnerProjectPath(), install + "/output/trovout.txt", "../trov/trov_2024", "0", "10",
                         "1", "0", std::to_string(p.getRunNumber())},
                        install + "/runs");
                    ASSERT_EQ(out.exitCode, 0) << out.console;
                    man = testing_support::readText(p.runManagementFileName(true));
                } else {
                    man = handOff(p);
                }
                ASSERT_FALSE(man.empty());
                for (const std::string& line : expectedLines(source, road, version))
                    EXPECT_NE(man.find(line), std::string::npos) << line << "\nin\n" << man;
            }
            closeAll();
        }
    }
    // The service was asked once a version, and its file fetched as often.
    EXPECT_EQ(conversion.seen().size(), 3u);
    EXPECT_EQ(files.seen().size(), 3u);
}

}  // namespace
