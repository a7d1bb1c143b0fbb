// The two sample watersheds as a user opens them: every upstream element hangs
// where the map puts it on the element it drains into, no slot holds two
// inputs, nothing lies across a channel, every hillslope is drawn over the
// sample's background, a save opens again to the same map and the same file,
// and the larger one runs through the model stand-in.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <optional>
#include <regex>

#include "WatershedWindowTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/CChannelObject.h"
#include "desktop/map/ImpoundObject.h"
#include "desktop/watershed/CShedOutput.h"
#include "desktop/watershed/ShedSummaryModel.h"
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
    {"fernhall-creek.prw", "phhhicc", 3},
    {"brackenmoor-vale.prw", "hphhhhhhhhhhhcicccc", 12},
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

TEST_F(SampleWatersheds, TheLargerSampleRunsThroughTheModel) {
    // Without its pivot the whole watershed runs; with it, the pivot's own field.
    std::string text = testing_support::readText(projects() + "/brackenmoor-vale.prw");
    testing_support::writeText(projects() + "/vale.prw", std::regex_replace(text, std::regex("Irrigation \\{[^}]*\\}\n"), ""));
    for (const char* file : {"vale.prw", "brackenmoor-vale.prw"}) {
        SCOPED_TRACE(file);
        CWaterView* view = open(projects() + "/" + file);
        ASSERT_TRUE(view);
        ProjectNet& net = *view->getProject();
        net.runOptions().simulationYears = 2;
        docOf(view).onCommand(cmd::RunWatershed);
        EXPECT_TRUE(reporter.empty()) << reporter.entries().front().caption << ": " << reporter.entries().front().text;
        ASSERT_TRUE(view->summaryWindow());
        EXPECT_FALSE(docOf(view).runNeeded());
        if (net.firstPivot()) {
            const WsHillslope* field = net.findHillslope("H12");
            ASSERT_TRUE(field);
            EXPECT_EQ(net.pivotCovering(field->irrigationPoint().x, field->irrigationPoint().y), net.firstPivot());
            EXPECT_GT(field->soilLoss(), 0.0f);
            continue;
        }
        EXPECT_GT(net.summaryValue(14, true), 0.0f);
        for (const auto& h : net.hillslopes()) {
            if (h->isRunWithWatershed()) {
                EXPECT_GT(h->soilLoss(), 0.0f) << h->name();
            }
        }
        EXPECT_GT(view->summaryWindow()->model().rowCount(), 0);
    }
}

}  // namespace
