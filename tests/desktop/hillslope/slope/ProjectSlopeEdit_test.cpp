// The slope editor on a sample project's profile: a save of another length
// stretches the soil and management sections with it, one of the same length
// leaves them, and a cancel changes nothing; the window follows each.

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/hillslope/slope/ProjectSlopeEdit.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

using qt_testing::ModalDriver;
using SlopeSteps = std::vector<std::string>;

class SlopeEditSteps : public ProjectSlopeEditFollowUp {
public:
    void slopeSaved() override { steps.push_back("saved"); }
    void slopeEditorClosed() override { steps.push_back("closed"); }
    SlopeSteps steps;
};

std::vector<float> lengthsOf(const BreakList& sections) {
    std::vector<float> lengths;
    for (const auto& s : sections) lengths.push_back(s->length());
    return lengths;
}

void expectLengths(const BreakList& sections, const std::vector<float>& expected) {
    const std::vector<float> lengths = lengthsOf(sections);
    ASSERT_EQ(lengths.size(), expected.size());
    for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], expected[i], 1e-3) << i;
}

class ProjectSlopeEditTest : public profile_testing::ProfileSampleTest {
protected:
    // In the editor: the second segment's length typed as given (metres), then the button pressed.
    void edit(const QString& secondLength, int button) {
        modals.then([secondLength, button](QWidget* w) {
            auto* editor = qobject_cast<CSpetdlg1*>(w);
            ASSERT_TRUE(editor) << w->metaObject()->className();
            if (!secondLength.isEmpty()) editor->grid()->item(2, 1)->setText(secondLength);
            route_table::mouseClick(editor->findChild<QPushButton*>(res::controlName(button)));
        });
    }

    ModalDriver modals;
    SlopeEditSteps after;
};

TEST_F(ProjectSlopeEditTest, ASavedLongerProfileStretchesTheSections) {
    auto p = open("concave-three-soils.prj");
    // 30 + 50 + 40 m; the second segment made 110 m: 180 m, half as long again.
    edit("110", CSpetdlg1::SaveButton);
    editProjectSlope(p.get(), true, nullptr, after);
    EXPECT_EQ(modals.handled(), 1);
    EXPECT_EQ(after.steps, (SlopeSteps{"saved", "closed"}));
    EXPECT_NEAR(p->profile()->getLength(), 180, 1e-3);
    EXPECT_NEAR(p->getLength(), 180, 1e-3);
    expectLengths(p->soilBreaks(), {45, 75, 60});
    expectLengths(p->managementBreaks(), {105, 75});
    EXPECT_EQ(p->profileFile(), p->profile()->getPath());
    EXPECT_TRUE(reporter.errors().empty()) << reporter.errors().front().text;
}

TEST_F(ProjectSlopeEditTest, ASaveOfTheSameLengthOrACancelLeavesTheSections) {
    auto p = open("concave-three-soils.prj");
    edit("", CSpetdlg1::SaveButton);
    editProjectSlope(p.get(), true, nullptr, after);
    EXPECT_EQ(after.steps, (SlopeSteps{"saved", "closed"}));
    EXPECT_NEAR(p->getLength(), 120, 1e-3);
    expectLengths(p->soilBreaks(), {30, 50, 40});
    expectLengths(p->managementBreaks(), {70, 50});

    after.steps.clear();
    edit("110", CSpetdlg1::CancelButton);
    editProjectSlope(p.get(), true, nullptr, after);
    EXPECT_EQ(after.steps, SlopeSteps{"closed"});
    EXPECT_NEAR(p->profile()->getLength(), 120, 1e-3);
    expectLengths(p->soilBreaks(), {30, 50, 40});
    EXPECT_EQ(modals.handled(), 2);

    // Without a project the editor does not open.
    after.steps.clear();
    editProjectSlope(nullptr, true, nullptr, after);
    EXPECT_EQ(after.steps, SlopeSteps{});
    EXPECT_TRUE(modals.idle());
}

}  // namespace
