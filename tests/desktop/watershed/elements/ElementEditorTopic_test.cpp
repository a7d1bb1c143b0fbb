// The element commands on a fake map window and a real map state of a small
// watershed: the size commands through the length dialog and its limits, the
// undo of a channel length, the hillslope display modes and outline corners,
// the channel editor and the impoundment record. The window's own routes to
// them (menus, keys, context menus) have their route tests.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "desktop/map/editors/CImpoundDlg.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "engine/projects/watershed/CenterPivot.h"
#include "engine/projects/watershed/WsChannel.h"
#include "tests/desktop/watershed/ElementTopicTestSupport.h"

namespace {

using namespace element_testing;
using Handler = qt_testing::ModalDriver::Handler;

class ElementEditorTopic : public ElementTopicFixture {
protected:
    void SetUp() override {
        ElementTopicFixture::SetUp();
        // The keep-length option decides without a question.
        gConfiguration->setOptionFlag(0, false);
        ASSERT_TRUE(load(writeNetwork(
            "commands", {"C2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)",
                         "C1 (H1, 0, 0,   0, 0, 0,   0, 0, I1)"},
            samplePivot())));
    }
    // Runs the command with the dialogs answered by the handlers in turn.
    static void run(const std::function<void()>& command, std::vector<Handler> handlers) {
        qt_testing::ModalDriver driver;
        for (auto& h : handlers) driver.then(std::move(h));
        command();
        EXPECT_EQ(driver.unexpected(), 0);
        EXPECT_TRUE(driver.idle());
    }
};

}  // namespace

TEST_F(ElementEditorTopic, TheSizeCommandsTakeALengthWithinTheirLimits) {
    struct SizeCase {
        std::function<void(ElementEditor&, MapObject* hovered)> command;
        const char* element;
        const char* title;
        const char* caption;
        const char* tooLong;
        const char* limitText;
        std::function<float(MapObject&)> value;
    };
    const SizeCase cases[] = {
        {[](ElementEditor& e, MapObject*) { e.changeHillslopeWidth(); }, "H1", "Change Hillslope Width", "",
         "10000.5", "The width is limited to 10000.00 m (32808.40 ft)",
         [](MapObject& o) { return o.getHillslope()->base(); }},
        {[](ElementEditor& e, MapObject*) { e.changeHillslopeLength(); }, "H1", "Change Hillslope Length",
         "Hilllength limited to 10000m", "10001", "The length is limited to 10000.00 m (32808.40 ft)",
         [](MapObject& o) { return o.getHillslope()->height(); }},
        {[](ElementEditor& e, MapObject*) { e.changeChannelWidth(); }, "C1", "Change Channel Width", "", "10001",
         "The width is limited to 10000.00 m (32808.40 ft)", [](MapObject& o) { return o.getChannel()->width(); }},
        {[](ElementEditor& e, MapObject*) { e.changeChannelLength(); }, "C1", "Change Channel Length",
         "Channel length limited to 10000m", "10001", "The length is limited to 10000.00 m (32808.40 ft)",
         [](MapObject& o) { return o.getChannel()->length(); }},
        {[](ElementEditor& e, MapObject* hovered) { e.changePivotSize(hovered); }, nullptr, "Change Pivot Radius",
         "Pivot radius limited to 1000m", "1000.5", "The radius is limited to 1000.00 m (3280.84 ft)",
         [](MapObject& o) { return o.getPivot()->radius(); }},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.title);
        MapObject* o = c.element ? object(c.element) : pivot();
        ASSERT_TRUE(o);
        editor.setSelectedObject(o);
        MapObject* hovered = c.element ? nullptr : o;
        const auto command = [&] { c.command(editor, hovered); };
        const float before = c.value(*o);
        reporter.clear();
        window.changes = 0;

        // 0 is refused as not above 0 under the command's caption (the dialog's title when it has none),
        // a length above the limit too; nothing changes.
        const std::string caption = *c.caption ? c.caption : c.title;
        QString title, shown, field;
        run(command, {typeLength("0", &title, &shown, &field)});
        EXPECT_EQ(title.toStdString(), c.title);
        // The field and its limit speak of what the dialog asks for.
        const std::string what = field.toLower().toStdString();
        EXPECT_NE(std::string(c.limitText).find(" " + what + " "), std::string::npos) << what;
        EXPECT_NEAR(shown.toFloat(), before, 0.01);
        ASSERT_EQ(reporter.entries().size(), 1u);
        EXPECT_EQ(reporter.entries()[0].caption, caption);
        EXPECT_EQ(reporter.entries()[0].text, "The " + what + " must be greater than 0.");
        reporter.clear();
        run(command, {typeLength(c.tooLong)});
        EXPECT_EQ(reporter.entries().size(), 1u);
        EXPECT_FLOAT_EQ(c.value(*o), before);
        EXPECT_EQ(window.changes, 0);

        reporter.clear();
        reporter.answerYesNo(true);  // the channel length asks to keep it
        run(command, {typeLength("77.5")});
        EXPECT_NEAR(c.value(*o), 77.5f, 0.01f);
        EXPECT_GT(window.changes, 0);
    }
    // Without the element of its kind a command does nothing.
    editor.setSelectedObject(object("C1"));
    run([this] { editor.changeHillslopeWidth(); }, {});
    run([this] { editor.changePivotSize(nullptr); }, {});
}

TEST_F(ElementEditorTopic, NoToKeepSettingRestoresTheChannelLengthAndUndoWorksOnce) {
    MapObject* c1 = object("C1");
    editor.setSelectedObject(c1);
    const float before = c1->getChannel()->length();
    const QPoint tail = c1->getTailPoint();
    reporter.answerYesNo(false);
    run([this] { editor.changeChannelLength(); }, {typeLength("300")});
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Keep Setting?");
    EXPECT_EQ(reporter.entries()[0].text, "Do you want to use this new channel length\n and watershed configuration?");
    EXPECT_NEAR(c1->getChannel()->length(), before, 0.01f);
    EXPECT_EQ(c1->getTailPoint(), tail);
    EXPECT_EQ(editor.savedChannelLength(), 0.0f);

    reporter.answerYesNo(true);
    run([this] { editor.changeChannelLength(); }, {typeLength("300")});
    EXPECT_NEAR(c1->getChannel()->length(), 300.0f, 0.01f);
    // What hangs at the tail moved with it.
    EXPECT_EQ(object("I1")->getHeadPoint(), c1->getTailPoint());
    editor.undoChannelLength();
    EXPECT_NEAR(c1->getChannel()->length(), before, 0.01f);
    EXPECT_EQ(object("I1")->getHeadPoint(), c1->getTailPoint());
    editor.undoChannelLength();
    EXPECT_NEAR(c1->getChannel()->length(), before, 0.01f);
}

TEST_F(ElementEditorTopic, DisplayModesAndOutlineCorners) {
    auto* h1 = dynamic_cast<HillslopeObject*>(object("H1"));
    auto* h2 = dynamic_cast<HillslopeObject*>(object("H2"));
    ASSERT_TRUE(h1 && h2);
    editor.setSelectedObject(h1);
    editor.viewHillslopeAs(HillslopeObject::kPoint);
    EXPECT_EQ(h1->getViewMode(), HillslopeObject::kPoint);
    EXPECT_EQ(sharedModes, std::vector<int>{HillslopeObject::kPoint});
    editor.viewHillslopeAs(HillslopeObject::kPolygon);
    EXPECT_EQ(h1->getViewMode(), HillslopeObject::kPolygon);
    // Only when every hillslope shows its outline do the layers hear of it.
    EXPECT_EQ(sharedModes.size(), 1u);
    editor.setSelectedObject(h2);
    editor.viewHillslopeAs(HillslopeObject::kPolygon);
    EXPECT_EQ(sharedModes.back(), HillslopeObject::kPolygon);
    editor.viewHillslopeAs(HillslopeObject::kRectangle);
    EXPECT_EQ(h2->getViewMode(), HillslopeObject::kRectangle);
    EXPECT_EQ(sharedModes.back(), HillslopeObject::kRectangle);

    // A corner added on an edge and taken away again; the element keeps the outline.
    editor.setSelectedObject(h1);
    window.changes = 0;
    const QPolygon corners = h1->polygon().getPoints();
    ASSERT_GE(corners.size(), 5);
    const QPoint onEdge = (corners[0] + corners[1]) / 2;
    editor.addVertex(onEdge);
    EXPECT_EQ(h1->polygon().getVertexCount(), corners.size() + 1);
    EXPECT_EQ(h1->getHillslope()->polygonPoints().size(), static_cast<size_t>(corners.size() + 1));
    EXPECT_EQ(window.changes, 1);
    editor.deleteVertex(onEdge + QPoint(1, 1));
    EXPECT_EQ(h1->polygon().getVertexCount(), corners.size());
    EXPECT_EQ(h1->getHillslope()->polygonPoints().size(), static_cast<size_t>(corners.size()));
    // The outline keeps its last three corners.
    for (int i = 0; i < 3; ++i) editor.deleteVertex(corners[0]);
    EXPECT_GE(h1->polygon().getVertexCount(), 4);
}

TEST_F(ElementEditorTopic, TheChannelEditorLeavesItsChannelAsTheDefaultOfNewChannels) {
    editor.setSelectedObject(object("C2"));
    WsChannel& c2 = *object("C2")->getChannel();
    std::vector<const WsChannel*> edited;
    // What the editor leaves is what new channels take, the editor's changes with it.
    channelEditor = [&edited](WsChannel& c) {
        edited.push_back(&c);
        c.setWidth(4.5f);
    };
    editor.editChannel();
    EXPECT_EQ(edited, std::vector<const WsChannel*>{&c2});
    EXPECT_FLOAT_EQ(editor.channelDefaults().width, 4.5f);
    EXPECT_EQ(editor.channelDefaults().definition, c2.definitionName());
    EXPECT_EQ(editor.channelDefaults().soil, c2.soilName());
    EXPECT_EQ(editor.channelDefaults().slope, c2.profileFileName());
    // Only a channel has the channel editor.
    editor.setSelectedObject(object("I1"));
    editor.editChannel();
    EXPECT_EQ(edited.size(), 1u);
}

TEST_F(ElementEditorTopic, ImpoundmentViewEditOpensItsRecordOrSaysItIsMissing) {
    editor.setSelectedObject(object("I1"));
    std::string shown;
    run([this] { editor.editImpoundmentRecord(); }, {[&shown](QWidget* w) {
            auto* dialog = qobject_cast<CImpoundDlg*>(w);
            ASSERT_TRUE(dialog);
            shown = dialog->recordName();
            dialog->reject();
        }});
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(reporter.empty());

    object("I1")->getImpoundment()->setDefinition("NO_SUCH_KEY");
    run([this] { editor.editImpoundmentRecord(); }, {});
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "NO_SUCH_KEY");
    EXPECT_EQ(reporter.entries()[0].text, "Impoundmet record not found");
}
