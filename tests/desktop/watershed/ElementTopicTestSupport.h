#pragma once
// The element commands and imports on a fake map window and a real map
// state: a small watershed written from its network lines, read into its
// project and laid out in the map state as the window lays it out, with the
// element editor and the imports made on them as the window makes them. The
// channel editor is a hook the test sets; the hillslopes' shared display mode
// is recorded.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/drawing/MapBackground.h"
#include "desktop/watershed/elements/ElementEditor.h"
#include "desktop/watershed/elements/WatershedHillslopeWindows.h"
#include "desktop/watershed/imports/ElementImports.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/watershed/ElementTestSupport.h"
#include "tests/desktop/watershed/TopicFakes.h"

namespace element_testing {

class ElementTopicFixture : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // The window takes the configuration's units: metric in these sessions.
        window.metric = true;
    }

    // Reads the project and lays out its map with every element hung at its
    // downstream element's attach point; false when the project does not read.
    bool load(const std::string& path) {
        if (!watershed_topic_testing::loadInto(window, net, path)) return false;
        if (MapObject* outlet = window.state.outlet()) outlet->moveTo(outlet->getHeadPoint().x(), outlet->getHeadPoint().y());
        window.changes = 0;
        return true;
    }
    MapObject* object(const std::string& name) const { return window.state.findByName(name); }
    MapObject* pivot() const {
        for (const auto& o : window.state.objects())
            if (o->getTypeCode() == 'p') return o.get();
        return nullptr;
    }

    // Declared before the window, whose map objects show its elements.
    std::unique_ptr<ProjectNet> net;
    watershed_topic_testing::FakeMapWindow window;
    watershed_topic_testing::FakeDocumentWindows documents;
    WatershedHillslopeWindows hillslopeWindows{window, documents};
    std::vector<int> sharedModes;
    std::function<void(WsChannel&)> channelEditor;
    ElementEditor editor{window, window.state, hillslopeWindows, [this](int mode) { sharedModes.push_back(mode); },
                         [this](WsChannel& c) {
                             if (channelEditor) channelEditor(c);
                         }};
    MapBackground background;
    ::ElementImports imports{window, hillslopeWindows, background};
};

}  // namespace element_testing
