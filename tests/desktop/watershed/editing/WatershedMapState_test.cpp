// The watershed map's editing state: the selection marks one object and
// remembers the one before, objects that go take the selection and the
// outlet with them, the layer's numbers are those the hillslopes draw with;
// and on the sample's map clicks, the view and deleting select through it.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "tests/desktop/watershed/WatershedEditTestSupport.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

// The first three tests fill a bare WatershedMapState with fake named objects and check the
// selection, the outlet and the list links without a window. The last one opens the sample map,
// sends clicks, a view call and the Delete key, and reads the outcome from the state the view
// holds. The state owns what is added, so the tests keep borrowed pointers and use them just for
// comparing once an object has been taken out.
class Named : public map_testing::FakeLink {
public:
    Named(char kind, std::string name) : FakeLink(kind, {}), name_(std::move(name)) {}
    std::string getName() const override { return name_; }

private:
    std::string name_;
};

MapObject* add(WatershedMapState& state, char kind, const std::string& name) {
    return state.put(std::make_unique<Named>(kind, name), false);
}

TEST(WatershedMapState, TheSelectionMarksOneObjectAndRemembersTheOneBefore) {
    WatershedMapState state;
    MapObject* a = add(state, 'c', "C1");
    MapObject* b = add(state, 'h', "H1");
    EXPECT_TRUE(state.select(a));
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(state.select(b));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(state.previousSelection(), a);
    EXPECT_FALSE(state.select(b)) << "selecting the selection changes nothing";
    // A repeated select must stop before it moves the current object into the previous slot.
    // Otherwise both slots would hold H1 and C1 would be forgotten.
    EXPECT_EQ(state.previousSelection(), a);
    // Null counts as a change: H1 loses its mark and becomes the one before, while nothing is
    // selected.
    EXPECT_TRUE(state.select(nullptr));
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(state.selected(), nullptr);
    EXPECT_EQ(state.previousSelection(), b);
}

TEST(WatershedMapState, ObjectsThatGoTakeTheSelectionAndTheOutletWithThem) {
    WatershedMapState state;
    // The pivot shares the name C1 with a channel and stands first in the list, so a lookup that
    // took the first match would return it.
    MapObject* pivot = add(state, 'p', "C1");
    MapObject* a = add(state, 'c', "C1");
    MapObject* b = add(state, 'c', "C2");
    MapObject* outlet = add(state, 'c', "C3");
    state.setOutlet(outlet);
    state.select(a);
    // Two selects fill both slots, a as the previous and b as the current one, so the takes below
    // empty them one at a time.
    state.select(b);
    EXPECT_EQ(state.findByName("C1"), a) << "a pivot of the name is passed over";
    EXPECT_EQ(state.findByName("0"), nullptr);
    EXPECT_EQ(state.findByName(""), nullptr);

    EXPECT_TRUE(state.take(a));
    EXPECT_EQ(state.previousSelection(), nullptr);
    EXPECT_EQ(state.selected(), b);
    EXPECT_EQ(pivot->getNext(), b) << "the list is linked past the object taken";
    EXPECT_TRUE(state.take(b));
    EXPECT_EQ(state.selected(), nullptr);
    EXPECT_FALSE(state.take(b)) << "an object not in the list";
    EXPECT_TRUE(state.take(outlet));
    EXPECT_EQ(state.outlet(), nullptr);
    EXPECT_EQ(pivot->getNext(), nullptr);

    MapObject* c = add(state, 'c', "C4");
    state.setOutlet(c);
    // One object is outlet and selection at once, so clearing has to drop both references.
    state.select(c);
    state.clearObjects();
    EXPECT_TRUE(state.objects().empty());
    EXPECT_EQ(state.outlet(), nullptr);
    EXPECT_EQ(state.selected(), nullptr);
    EXPECT_EQ(state.firstObject(), nullptr);
}

TEST(WatershedMapState, TheLayerNumbersAreTheOnesTheHillslopesDrawWith) {
    using Layer = WatershedMapState::Layer;
    // The pairs are written out by hand, so a layer added to the enum needs its own pair here to
    // be checked.
    const std::array<std::pair<Layer, int>, 4> layers{{{Layer::None, HillslopeObject::kPlain},
                                                       {Layer::Management, HillslopeObject::kManagementSections},
                                                       {Layer::Soil, HillslopeObject::kSoilSections},
                                                       {Layer::ErosionOutput, HillslopeObject::kSoilLossProfile}}};
    for (const auto& [layer, code] : layers) EXPECT_EQ(WatershedMapState::layerCode(layer), code);
    EXPECT_EQ(WatershedMapState().layer(), Layer::None);
}

using watershed_edit_testing::WatershedEdit;
using watershed_edit_testing::kEmpty;
using watershed_edit_testing::kOnC2;

TEST_F(WatershedEdit, ClicksTheViewAndDeletingAllSelectThroughTheOneState) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    const WatershedMapState& state = view->mapState();
    MapObject* c1 = named(view, "C1");
    MapObject* c2 = named(view, "C2");
    click(kOnC2);
    EXPECT_EQ(state.selected(), c2);
    EXPECT_TRUE(c2->isSelected());
    view->setSelectedObject(c1);
    EXPECT_FALSE(c2->isSelected()) << "the view's selection unmarks the click's";
    EXPECT_TRUE(c1->isSelected());
    EXPECT_EQ(state.previousSelection(), c2);
    click(kEmpty);
    EXPECT_FALSE(c1->isSelected());
    EXPECT_EQ(state.selected(), nullptr);
    EXPECT_EQ(state.previousSelection(), c1);

    // A hillslope goes: the element it drained into is the selection, and the only one marked.
    map->repaint();
    MapObject* h3 = named(view, "H3");
    ASSERT_TRUE(h3 && h3->getDownstream());
    // Read before the deletion, because h3 can't be asked for it afterwards.
    MapObject* downstream = h3->getDownstream();
    // The centre of the bounding rectangle need not lie inside every shape, so the next line stops
    // the test if the click missed H3.
    click(h3->getRegion().boundingRect().center());
    ASSERT_EQ(state.selected(), h3);
    reporter.answerYesNo(true);
    qt_testing::keyClick(map, Qt::Key_Delete);
    ASSERT_EQ(named(view, "H3"), nullptr);
    EXPECT_EQ(state.selected(), downstream);
    // The loop covers all objects left, so a mark that stayed on another one fails too.
    for (const auto& o : state.objects()) EXPECT_EQ(o->isSelected(), o.get() == downstream) << o->getName();
}

}  // namespace
