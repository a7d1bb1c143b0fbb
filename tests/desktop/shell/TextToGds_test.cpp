// Tools > Text to GDS Convertor over a GDS file of that name that is there already
// (the shipped fernhall.gds): No keeps its bytes, Yes replaces it, the same
// conversion again asks nothing.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

#include "desktop/climate/generator/CGdsDlg.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/common/CommandIds.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/ReplaceQuestions.h"
#include "desktop/shell/ShellFixture.h"

using namespace shell_fixture;
using qt_testing::ModalDriver;
using testing_support::readText;

namespace {

class TextToGdsTest : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
        app->mainFrame()->updateCommandStates();
        fs::copy_file(observed / "fernhall_daily.txt", observed / "fernhall.txt");
    }
    // The command through its menu item: the text file chosen, OK pressed on the
    // sheet, the station described; returns whether the sheet closed with OK.
    bool convert(std::vector<bool> answers) {
        rec.clear();
        for (bool a : answers) rec.answerYesNo(a);
        bool accepted = false;
        modals.then([this](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString((observed / "fernhall.txt").string()));
        });
        modals.then([&accepted](QWidget* w) {
            auto* wizard = qobject_cast<CClimWizard*>(w);
            ASSERT_TRUE(wizard);
            // Pressed once this handler has returned, as a user's click comes later.
            QTimer::singleShot(0, wizard, [wizard, &accepted] {
                wizard->button(QWizard::FinishButton)->click();
                accepted = wizard->result() == QDialog::Accepted;
                if (wizard->isVisible()) wizard->reject();
            });
        });
        modals.then([](QWidget* w) {
            auto* dlg = qobject_cast<CGdsDlg*>(w);
            ASSERT_TRUE(dlg);
            dlg->nameEdit()->setText("FERNHALL RIDGE");
            dlg->accept();
        });
        QAction* item = app->mainFrame()->action(cmd::TextToGds);
        EXPECT_TRUE(item && item->isEnabled());
        if (item) item->trigger();
        return accepted;
    }
    std::vector<std::string> replaceQuestions() const { return shell_testing::replaceQuestionsAsked(rec); }
    const fs::path observed = install.path() / "data" / "climates" / "observed";
    const fs::path gds = observed / "fernhall.gds";
};

}  // namespace

TEST_F(TextToGdsTest, AGdsFileThereIsReplacedOnlyWhenTheUserAgrees) {
    const std::string shipped = readText(gds);
    EXPECT_FALSE(convert({true, false}));  // the data is right; keep the GDS file
    EXPECT_EQ(replaceQuestions(), std::vector<std::string>{gds.string()});
    EXPECT_EQ(readText(gds), shipped);
    EXPECT_FALSE(hasInfo("The GDS output file has been created."));

    EXPECT_TRUE(convert({true, true}));
    EXPECT_EQ(replaceQuestions(), std::vector<std::string>{gds.string()});
    const std::string converted = readText(gds);
    EXPECT_NE(converted, shipped);
    EXPECT_NE(converted.find("FERNHALL RIDGE"), std::string::npos) << converted.substr(0, 80);
    EXPECT_TRUE(hasInfo("The GDS output file has been created.", gds.string()));

    EXPECT_TRUE(convert({true}));
    EXPECT_TRUE(replaceQuestions().empty());
    EXPECT_EQ(readText(gds), converted);
    EXPECT_FALSE(rec.hasError("Error creating GDS output file."));
}
