// The sample watersheds as a user opens them: every upstream element hangs
// where the map puts it on the element it drains into, no slot holds two
// inputs, nothing lies across a channel, every hillslope is drawn over the
// sample's background, a save opens again to the same map and the same file,
// and each runs through the model stand-in: the two without a pivot as whole
// watersheds, the pivot sample as the field under its pivot.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <map>
#include <optional>
#include <regex>

#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/runs/ShedSummaryModel.h"
#include "desktop/watershed/runs/ShedSummaryTable.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/WsHillslope.h"

namespace {

using namespace watershed_window_testing;

struct Sample {
    const char* file;
    const char* kinds;  // type codes of the object list, head first
    int hillslopes;
};
const Sample kSamples[] = {
    {"fernhall-creek.prw", "hhhicc", 3},
    {"brackenmoor-vale.prw", "hhhhhhhhhhhcicccc", 11},
    {"kestrel-farm.prw", "hphhc", 3},
};

std::string withoutTimestamp(const std::string& text) {
    return std::regex_replace(text, std::regex("# Watershed project file modified: [^\n]*\n"), "");
}

// Where the map hangs `up` on `down`, by the link that holds it; none for an
// impoundment's sides, which only move along.
std::optional<QPoint> attachPoint(const MapObject& down, const MapObject& up) {
    const bool hillslope = up.getTypeCode() == 'h';
    if (const auto* c = dynamic_cast<const CChannelObject*>(&down)) {
        if (down.getRightLink() == &up) return c->getRightPoint();
        if (down.getLeftLink() == &up) return c->getLeftPoint();
        return down.getTailPoint();
    }
    const auto& m = dynamic_cast<const ImpoundObject&>(down);
    if (down.getChannelLink1() == &up) return m.getPoint4();
    if (down.getChannelLink2() == &up) return m.getPoint3();
    if (down.getTopLink() == &up) return hillslope ? m.getTopPoint() : m.getTailPoint();
    return std::nullopt;
}

// A hillslope turns away from its channel's side, or goes on from a tail or top.
float expectedDirection(const MapObject& down, const MapObject& up) {
    const bool channel = down.getTypeCode() == 'c';
    if (channel && down.getLeftLink() == &up) return down.getAngle() + 90.0f;
    if (channel && down.getRightLink() == &up) return down.getAngle() - 90.0f;
    return down.getAngle();
}

float turnDifference(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

// The slots of every node hold one input each: no impoundment beside a
// hillslope in inputs 1 and 2, at most one of channel, impoundment and hillslope in input 3.
std::vector<std::string> doubledSlots(const ProjectNet& net) {
    std::vector<std::string> doubled;
    for (NetworkNode* n = net.firstNetworkNode(); n; n = n->next()) {
        for (int i = 0; i < 2; ++i)
            if (n->impoundmentName(i) != "0" && n->hillslopeLabel(i) != "0")
                doubled.push_back(n->name() + " input " + std::to_string(i + 1));
        const int third = (n->channelName(2) != "0") + (n->impoundmentName(2) != "0") + (n->hillslopeLabel(2) != "0");
        if (third > 1) doubled.push_back(n->name() + " input 3");
    }
    return doubled;
}

class SampleWatersheds : public WatershedWindowTest {
protected:
    static QImage paint(CWaterView* view, QRect shown) {
        QImage image(shown.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setClipRect(shown);
        view->paintMap(painter, shown);
        return image;
    }
};

TEST_F(SampleWatersheds, EveryUpstreamElementHangsWhereTheMapPutsItAndIsDrawn) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        CWaterView* view = open(projects() + "/" + s.file);
        ASSERT_TRUE(view);
        ProjectNet& net = *view->getProject();
        EXPECT_TRUE(reporter.empty()) << reporter.entries().front().text;
        EXPECT_TRUE(doubledSlots(net).empty()) << doubledSlots(net).front();
        EXPECT_TRUE(net.checkNetworkNode(net.rootNode())) << net.networkErrorText();
        std::string kinds;
        for (const auto& o : view->objects()) kinds += o->getTypeCode();
        EXPECT_EQ(kinds, s.kinds);
        ASSERT_EQ(static_cast<int>(net.hillslopes().size()), s.hillslopes);

        for (const auto& o : view->objects()) {
            SCOPED_TRACE(o->getName());
            const MapObject* down = o->getDownstream();
            const bool onNetwork = o->getNode() || (o->getHillslope() && o->getHillslope()->isRunWithWatershed());
            if (o.get() == view->getOutletObject() || !onNetwork) {
                EXPECT_EQ(down, nullptr);
                continue;
            }
            // Each element of the network is linked, once, where it hangs.
            ASSERT_TRUE(down);
            const std::optional<QPoint> at = attachPoint(*down, *o);
            ASSERT_TRUE(at);
            EXPECT_EQ(o->getHeadPoint(), *at) << "on " << down->getName();
            if (o->getTypeCode() == 'h') {
                EXPECT_LT(turnDifference(o->getAngle(), expectedDirection(*down, *o)), 0.01f);
            }
        }

        // Drawn over the sample's picture; every hillslope has its field on the map.
        EXPECT_TRUE(view->hasBackgroundImage());
        const QImage image = paint(view, QRect(0, 0, 1200, 900));
        QImage picture(QString::fromStdString(install + "/bitmap/backgrounds/" +
                                              std::filesystem::path(s.file).stem().string() + ".jpg"));
        ASSERT_FALSE(picture.isNull());
        EXPECT_LT(std::abs(qGreen(image.pixel(5, 5)) - qGreen(picture.pixel(5, 5))), 8);
        for (const auto& o : view->objects()) {
            EXPECT_TRUE(o->isShown()) << o->getName();
            EXPECT_FALSE(o->getRegion().isEmpty()) << o->getName();
        }
        // No field, pond or pivot lies across a channel: nothing else's region holds a point of its line.
        for (const auto& c : view->objects()) {
            if (c->getTypeCode() != 'c') continue;
            const QPoint head = c->getHeadPoint(), tail = c->getTailPoint();
            EXPECT_EQ(image.pixel(MapObject::pointAlong(head, tail, 0.3f)) & 0xFFFFFFu,
                      c->isOutlet() ? 0x00FF00u : 0x0000FFu)
                << c->getName();
            for (const auto& other : view->objects()) {
                if (other.get() == c.get()) continue;
                for (float t = 0.04f; t < 0.97f; t += 0.02f) {
                    const QPoint p = MapObject::pointAlong(head, tail, t);
                    EXPECT_FALSE(other->getRegion().contains(p)) << other->getName() << " across " << c->getName();
                }
            }
        }
        look(view, std::string("sample-") + std::filesystem::path(s.file).stem().string());
    }
}

TEST_F(SampleWatersheds, ASavedSampleOpensToTheSameMapAndTheSameFile) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        const std::string original = projects() + "/" + s.file;
        CWaterView* view = open(original);
        ASSERT_TRUE(view);
        const std::string copy = projects() + "/saved-" + s.file;
        ASSERT_TRUE(view->getProject()->saveAs(copy));
        // What the map wrote is the sample itself: its outlines are the map's own.
        EXPECT_EQ(withoutTimestamp(testing_support::readText(copy)), withoutTimestamp(testing_support::readText(original)));

        CWaterView* again = open(copy);
        ASSERT_TRUE(again);
        ASSERT_EQ(again->objects().size(), view->objects().size());
        for (size_t i = 0; i < view->objects().size(); ++i) {
            const MapObject& a = *view->objects()[i];
            const MapObject& b = *again->objects()[i];
            EXPECT_EQ(b.getName(), a.getName());
            EXPECT_EQ(b.getHeadPoint(), a.getHeadPoint()) << a.getName();
            EXPECT_EQ(b.getTailPoint(), a.getTailPoint()) << a.getName();
            EXPECT_EQ(b.getDownstream() ? b.getDownstream()->getName() : "", a.getDownstream() ? a.getDownstream()->getName() : "");
        }
        EXPECT_TRUE(reporter.empty()) << reporter.entries().front().text;
    }
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = testing_support::readText(entry.path());
    return files;
}

// The names the map shows.
std::vector<std::string> labels(CWaterView* view) {
    std::vector<std::string> names;
    for (const auto& o : view->objects()) names.push_back(o->getLabel());
    return names;
}

std::string cell(const CShedOutput& summary, int row, int column) {
    return summary.model().index(row, column).data().toString().toStdString();
}

// What a save writes of the watershed and its hillslope projects, to compare before and after a run.
struct SavedState {
    std::string file;
    std::map<std::string, std::string> folder;
    bool operator==(const SavedState&) const = default;
};

class SampleRuns : public SampleWatersheds {
protected:
    SavedState save(CWaterView* view) {
        docOf(view).onCommand(cmd::FileSave);
        EXPECT_TRUE(!reporter.empty() && reporter.entries().back().caption == "Save complete");
        reporter.clear();
        const ProjectNet& net = *view->getProject();
        return {withoutTimestamp(testing_support::readText(net.path())), filesOf(net.workingFolder())};
    }
};

TEST_F(SampleRuns, EachSampleRunsEveryHillslopeAndTheWatershedAndKeepsItsProjectsAndNames) {
    for (const char* file : {"fernhall-creek.prw", "brackenmoor-vale.prw"}) {
        SCOPED_TRACE(file);
        CWaterView* view = openForTwoYears(projects() + "/" + file);
        ASSERT_TRUE(view);
        ProjectNet& net = *view->getProject();
        ASSERT_TRUE(net.pivots().empty());
        const SavedState before = save(view);
        ASSERT_FALSE(before.folder.empty());
        const std::vector<std::string> names = labels(view);

        // Run as a user does, from the side panel's Run button.
        auto* run = view->getLayoutView()->findChild<QPushButton*>(res::controlName(CLayoutView::RunButton));
        ASSERT_TRUE(run);
        run->click();
        // No box at all: the samples' managements reach the model whole.
        EXPECT_TRUE(reporter.entries().empty()) << reporter.entries().front().caption << ": " << reporter.entries().front().text;
        for (const auto& h : net.hillslopes()) {
            EXPECT_TRUE(h->isRunWithWatershed()) << h->name();
            EXPECT_GT(h->soilLoss(), 0.0f) << h->name();
        }
        EXPECT_GT(net.summaryValue(14, true), 0.0f);

        // The full summary, every element under the name the file gives it.
        CShedOutput* summary = view->summaryWindow();
        ASSERT_TRUE(summary);
        EXPECT_TRUE(summary->note()->isHidden());
        EXPECT_NE(cell(*summary, 2, 2), "0");
        int row = ShedSummaryTable::kFirstHillslopeRow;
        for (const auto& h : net.hillslopes()) {
            EXPECT_EQ(cell(*summary, row, 1), h->name() + "-" + h->fileLabel());
            EXPECT_NE(cell(*summary, row++, 3), "0.0") << h->name();  // soil loss
        }
        row += 2;
        for (const auto& c : net.channels()) {
            EXPECT_EQ(cell(*summary, row, 1), c->elementName() + "-" + c->definitionName());
            EXPECT_NE(cell(*summary, row++, 2), "0.0") << c->elementName();
        }
        EXPECT_EQ(labels(view), names);
        desktop_testing::grabToDir(*summary, std::string("sample-summary-") + fs::path(file).stem().string());

        // The hillslopes ran 2 years with pass files; their projects are as they were.
        EXPECT_TRUE(save(view) == before);
    }
}

TEST_F(SampleRuns, ThePivotSampleRunsTheFieldUnderThePivotAndSaysTheWatershedIsNotRun) {
    CWaterView* view = openForTwoYears(pivotSample());
    ASSERT_TRUE(view);
    ProjectNet& net = *view->getProject();
    ASSERT_EQ(net.pivots().size(), 1u);
    const WsHillslope* field = net.findHillslope("H3");
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->isRunWithWatershed());
    EXPECT_EQ(net.pivotCovering(field->irrigationPoint().x, field->irrigationPoint().y), net.firstPivot());
    const SavedState before = save(view);
    const std::vector<std::string> names = labels(view);

    docOf(view).onCommand(cmd::RunWatershed);
    EXPECT_TRUE(reporter.empty()) << reporter.entries().front().caption << ": " << reporter.entries().front().text;
    EXPECT_GT(field->soilLoss(), 0.0f);
    for (const char* onWatershed : {"H1", "H2"}) EXPECT_EQ(net.findHillslope(onWatershed)->soilLoss(), 0.0f);
    EXPECT_EQ(net.summaryValue(14, true), 0.0f);
    EXPECT_FALSE(docOf(view).runNeeded());

    CShedOutput* summary = view->summaryWindow();
    ASSERT_TRUE(summary);
    EXPECT_FALSE(summary->note()->isHidden());
    EXPECT_TRUE(summary->note()->text().contains("The watershed itself is not run when it has a center pivot"));
    EXPECT_EQ(cell(*summary, 1, 1), "Hillslopes");
    EXPECT_EQ(cell(*summary, 2, 1), "H3-" + field->fileLabel());
    EXPECT_NE(cell(*summary, 2, 3), "0.000");
    EXPECT_EQ(cell(*summary, 3, 1), "");
    desktop_testing::grabToDir(*summary, "sample-summary-pivot");
    EXPECT_EQ(labels(view), names);
    EXPECT_TRUE(save(view) == before);
}

}  // namespace
