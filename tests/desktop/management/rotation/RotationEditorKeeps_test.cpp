// What the rotation editor must keep: dates typed into the grid through every
// row command, and a shipped rotation saved unchanged (its values), written
// in the configured management version.

#include <QMenu>
#include <QPushButton>

#include <filesystem>
#include <regex>

#include "desktop/management/rotation/RotationContextMenu.h"
#include "engine/config/session/Configuration.h"
#include "tests/desktop/management/RotationEditorFixture.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

namespace fs = std::filesystem;
using RotationEditorKeepsTest = rotation_editor_testing::RotationEditorTest;

// The header's two stamps, the time of saving and the build date, are the
// only lines a save may change.
std::string withoutStamps(const std::string& text) {
    return std::regex_replace(text, std::regex("(saved on|TROVDESK verion): [^\n]*"), "$1: <stamp>");
}

// Runs the context menu's entry for the command, as the user picks it.
void pick(manEditDlg& d, rotation_menu::Command command) {
    for (QAction* action : d.contextMenu()->actions()) {
        if (action->data().toInt() == command) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no menu entry for " << command;
}

TEST_F(RotationEditorKeepsTest, TypedValuesSurviveEveryRowCommand) {
    gConfiguration->setManagementVersion("2024.5");  // the inserted rotation has "+" operations
    struct Case {
        const char* what;
        rotation_menu::Command command;
        int row;    // the grid row the command is given
        int shift;  // how far the rows below it move
    };
    const Case cases[] = {
        {"Insert row", rotation_menu::InsertRow, 3, 1},
        {"Delete rows", rotation_menu::DeleteRows, 3, -1},
        {"Paste", rotation_menu::Paste, 3, 1},
        {"Cut", rotation_menu::Cut, 3, -1},
        {"Insert Rotation File", rotation_menu::InsertRotationFile, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = std::string("typed-") + std::to_string(c.command) + ".rot";
        fs::copy_file(path("corn-soybean-contour.rot"), path(file));
        auto r = open(file);
        manEditDlg d(nullptr, r.get(), nullptr, true);
        d.show();
        // Grid row 7 (6/10/1) and row 15 (10/1/2) are re-dated, row 5 takes another tillage record.
        type(d, 7, manEditDlg::DateColumn, "6/20/1");
        type(d, 15, manEditDlg::DateColumn, "10/5/2");
        const QString otherTillage = cell(d, 3, manEditDlg::NameColumn);
        ASSERT_NE(cell(d, 5, manEditDlg::NameColumn), otherTillage);
        edit(d, 5, manEditDlg::NameColumn, otherTillage);
        ASSERT_EQ(cell(d, 7, manEditDlg::DateColumn), "6/20/1");

        if (c.command == rotation_menu::Paste) {
            select(d, 3, 3);
            pick(d, rotation_menu::Copy);
        }
        if (c.command == rotation_menu::InsertRotationFile) rec_.answerFile("brome-pasture.rot");
        select(d, c.row, c.row);
        pick(d, c.command);
        for (const auto& entry : rec_.entries())
            EXPECT_EQ(entry.kind, trov::RecordingReporter::Kind::ChooseFile) << entry.caption << ": " << entry.text;
        rec_.clear();

        const auto shifted = [&](int gridRow) { return gridRow < c.row ? gridRow : gridRow + c.shift; };
        EXPECT_EQ(cell(d, shifted(7), manEditDlg::DateColumn), "6/20/1");
        EXPECT_EQ(cell(d, shifted(15), manEditDlg::DateColumn), "10/5/2");
        EXPECT_EQ(cell(d, shifted(5), manEditDlg::NameColumn), otherTillage);

        d.OnSave();
        ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
        rotation back(path(file));
        const rotationEvent& cultivated = *back.events()[static_cast<size_t>(shifted(7) - 2)];
        EXPECT_EQ(std::vector<int>({cultivated.getMonth(), cultivated.getDay(), cultivated.getYear()}),
                  std::vector<int>({6, 20, 1}));
        EXPECT_EQ(cultivated.getInt(1), 1) << "the cultivation's third tillage value";
        const rotationEvent& harvest = *back.events()[static_cast<size_t>(shifted(15) - 2)];
        EXPECT_EQ(std::vector<int>({harvest.getMonth(), harvest.getDay(), harvest.getYear()}),
                  std::vector<int>({10, 5, 2}));
        EXPECT_EQ(back.events()[static_cast<size_t>(shifted(5) - 2)]->getRecordName().value_or(""),
                  otherTillage.toStdString());
    }
}

TEST_F(RotationEditorKeepsTest, ADateThatCannotBeReadStopsTheCommandAndKeepsTheText) {
    auto r = open("corn-soybean-contour.rot");
    manEditDlg d(nullptr, r.get(), nullptr, true);
    d.show();
    const int rows = d.rows().rowCount();
    type(d, 7, manEditDlg::DateColumn, "6/40/1");
    select(d, 3, 3);
    pick(d, rotation_menu::InsertRow);
    EXPECT_TRUE(rec_.hasError("Management schedule not correct", "Error in Row: 7, date not valid"));
    EXPECT_EQ(d.rows().rowCount(), rows);
    EXPECT_EQ(cell(d, 7, manEditDlg::DateColumn), "6/40/1");
    // Deleting the row drops its date with it.
    rec_.clear();
    select(d, 7, 7);
    pick(d, rotation_menu::DeleteRows);
    EXPECT_TRUE(rec_.empty());
    EXPECT_EQ(d.rows().rowCount(), rows - 1);
}

TEST_F(RotationEditorKeepsTest, EveryShippedRotationSavedUnchangedIsTheSameFile) {
    ASSERT_EQ(gConfiguration->getManagementVersionCode(), 984) << "the sample's default version";
    int saved = 0;
    for (const auto& entry : fs::directory_iterator(managements_)) {
        if (entry.path().extension() != ".rot") continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string original = text(entry.path().string());
        // The shipped files end their lines with "\n" alone, so the files compare as they are.
        ASSERT_EQ(original.find('\r'), std::string::npos);
        auto r = open(name);
        manEditDlg d(nullptr, r.get(), nullptr, true);
        d.OnSave();
        ++saved;
        // 98.4 cannot carry the newer operations: refused, the file as it was.
        if (d.hasNewerOperations()) {
            EXPECT_EQ(rec_.entries().size(), 1u);
            rec_.clear();
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_EQ(text(entry.path().string()), original);
            continue;
        }
        ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Written in the configured version.
        EXPECT_EQ(withoutStamps(text(entry.path().string())),
                  std::regex_replace(withoutStamps(original), std::regex("\nVersion = [^\n]*"), "\nVersion = 98.4"));
    }
    EXPECT_GE(saved, 6);
}

TEST_F(RotationEditorKeepsTest, NewerOperationsAreSavedOnlyUnderAVersionThatKnowsThem) {
    // The shipped file says 2017.1; the configured 98.4 decides, for Save and Save As alike.
    ASSERT_EQ(gConfiguration->getManagementVersionCode(), 984);
    const std::string original = text(path("alfalfa-hay-grazing.rot"));
    auto r = open("alfalfa-hay-grazing.rot");
    manEditDlg d(nullptr, r.get(), nullptr, true);
    d.show();
    ASSERT_TRUE(d.hasNewerOperations());
    const auto button = [&d](const char* caption) {
        for (auto* b : d.findChildren<QPushButton*>())
            if (b->text() == QLatin1String(caption)) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    for (const char* caption : {"Save As", "Save"}) {
        SCOPED_TRACE(caption);
        rec_.clear();
        chooseSaveAs("alfalfa-copy.rot");
        ASSERT_TRUE(button(caption));
        route_table::mouseClick(button(caption));
        ASSERT_EQ(rec_.entries().size(), 1u);
        EXPECT_TRUE(rec_.hasError("", "The management operations starting with + are not supported in version 98.4\n\n"
                                      "Either delete those newer operations or update the management version under "
                                      "View|Preferences|Projects"));
        EXPECT_FALSE(fs::exists(path("alfalfa-copy.rot")));
        EXPECT_EQ(text(path("alfalfa-hay-grazing.rot")), original);
        EXPECT_TRUE(d.isVisible());
    }

    rec_.clear();
    gConfiguration->setManagementVersion("2024.5");
    chooseSaveAs("alfalfa-copy.rot");
    route_table::mouseClick(button("Save As"));
    ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
    EXPECT_EQ(withoutStamps(text(path("alfalfa-copy.rot"))),
              std::regex_replace(withoutStamps(original), std::regex("Version = 2017.1"), "Version = 2024.5"));
    // Save writes the rotation's own file in the version that knows them.
    route_table::mouseClick(button("Save"));
    ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
    EXPECT_EQ(withoutStamps(text(path("alfalfa-hay-grazing.rot"))),
              std::regex_replace(withoutStamps(original), std::regex("Version = 2017.1"), "Version = 2024.5"));
}

}  // namespace
