// Adding channels, impoundments and hillslopes from the map's gestures: the
// element in the project, its network node, its map object and the links.
// The gestures themselves are the add tool's and the context menus'.

#include <utility>

#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/editors/CHillNew.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/editing/MapObjectFactory.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/elements/ChannelLengthMatch.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "engine/projects/watershed/NetworkAttach.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"

namespace {

// The selected object's link that a new element of the kind fills at the code.
void setLink(MapObject& selected, MapObject* fresh, int code, char kind) {
    // A code other than the top and the first input counts as the second one, so an unknown code
    // has to be stopped by the caller.
    if (code == network_attach::kTop) return selected.setTopLink(fresh);
    if (kind == 'c')
        return code == network_attach::kInput1 ? selected.setChannelLink1(fresh) : selected.setChannelLink2(fresh);
    code == network_attach::kInput1 ? selected.setLeftLink(fresh) : selected.setRightLink(fresh);
}

}  // namespace

// There are three outcomes: an empty target when the network has no node yet, a filled one for a
// selected channel or impoundment, and nullopt when the element has no place to go. The caller
// recognises the first element of a network by the null node.
std::optional<network_attach::Target> WatershedEditController::attachTarget(int code) const {
    ProjectNet& net = *view_.getProject();
    if (!net.firstNetworkNode()) return network_attach::Target{};
    MapObject* s = context_.selected();
    if (!s || !network_attach::isKnownCode(code) || (s->getTypeCode() != 'c' && s->getTypeCode() != 'i'))
        return std::nullopt;
    network_attach::Target target;
    target.node = net.findNetworkNode(s->getName());
    // The network is searched by name first; the object's own node serves when the name is not
    // found.
    if (!target.node) target.node = s->getNode();
    target.channel = s->getChannel();
    target.impoundment = s->getImpoundment();
    if (!target.node) return std::nullopt;
    return target;
}

// Takes a new element from the question to the map: the project first, then the network node, then
// the map object and its links, since each step needs the result of the one before. Refusing the
// question or finding no target ends before the project is touched.
void WatershedEditController::addElementAt(bool channel, int code, QPoint start, QPoint end) {
    // For a new outlet the ends change places before they are converted to metres: a gesture from
    // (10, 10) to (50, 10) is stored as running from (50, 10) to (10, 10).
    if (code == network_attach::kNewOutlet) std::swap(start, end);
    if (!trov::askYesNo(channel ? "Add Channel" : "Add Impoundment", channel ? "Add channel here?" : "Add impoundment here?"))
        return context_.repaint();
    ProjectNet* net = view_.getProject();
    const auto target = net ? attachTarget(code) : std::nullopt;
    // The gestures only offer places an element can go; anything else adds nothing.
    if (!target) return context_.repaint();
    WatershedMapState& state = context_.state();
    const QPointF a = state.toMetres(start), b = state.toMetres(end);
    const auto ax = static_cast<float>(a.x()), ay = static_cast<float>(a.y());
    const auto bx = static_cast<float>(b.x()), by = static_cast<float>(b.y());
    // A new channel takes the values of the channel last seen in the channel editor.
    const ChannelDefaults& d = view_.channelDefaults();
    const bool added = channel ? net->addChannel(ax, ay, bx, by, d.definition, d.soil, d.slope, d.width)
                               : net->addImpoundment(ax, ay, bx, by);
    if (!added) {
        trov::showErrorBox(channel ? "Add Channel" : "Add Impoundment",
                           "No more elements of this kind can be added: their numbers are used up.");
        return context_.repaint();
    }
    // The name is read after the add, when the last element of the kind is the new one.
    const std::string name = channel ? net->lastChannel()->elementName() : net->lastImpoundment()->name();
    // A null node means the network was empty, so there may be no selected object to link to.
    // Otherwise attachTarget has made sure of a selection, and s is used below without a test.
    const bool first = !target->node;
    NetworkNode* node = network_attach::attachNode(
        *net, name, channel ? NetworkNode::kChannel : NetworkNode::kImpoundment, code, *target);
    MapObject* s = state.selected();
    MapObject* fresh = nullptr;
    if (first || code == network_attach::kNewOutlet) {
        fresh = map_objects::addNode(state, node);
        // The old outlet gives up its mark before setOutlet, because afterwards state.outlet() no
        // longer leads to it.
        if (fresh && !first && state.outlet()) state.outlet()->clearOutlet();
        state.setOutlet(fresh);
        if (fresh) fresh->markOutlet();
        if (fresh && !first) {
            // The new outlet lies downstream of the selected object, so the selected one becomes
            // its top link.
            fresh->setTopLink(s);
            s->setDownstream(fresh);
        }
    } else {
        fresh = map_objects::insertNode(state, node);
        if (fresh) {
            // Here the new object lies upstream: it fills the link of the selected object that the
            // code names, and drains to that object.
            setLink(*s, fresh, code, channel ? 'c' : 'i');
            fresh->setDownstream(s);
        }
    }
    // The project has the element by now, so the change is marked even when no map object came
    // back.
    context_.markChanged();
    if (fresh) {
        fresh->setZoom(state.zoom());
        fresh->setMetresPerPixel(state.metresPerPixel());
    }
    context_.repaint();
    // An impoundment is finished here; a new channel goes on to become the selection before the
    // edit command is forwarded.
    if (!channel || !fresh) return;
    if (auto* c = dynamic_cast<CChannelObject*>(fresh)) c->setShowDirection(view_.showsChannelDirection() ? 1 : 0);
    state.select(fresh);
    view_.requestRedraw(MapWindow::RedrawSelectionChange);
    forward(element_cmd::ChannelViewEdit);
}

void WatershedEditController::addChannelAt(int code, QPoint start, QPoint end) { addElementAt(true, code, start, end); }

void WatershedEditController::addImpoundmentAt(int code, QPoint start, QPoint end) { addElementAt(false, code, start, end); }

// Cancelling and an empty project name both give false. A length or width of 0 tells
// addHillslopeAt to leave that size alone.
bool WatershedEditController::askNewHillslope(std::string& projectName, int code, float& length, float& width) {
    CHillNew dialog(&view_.viewWidget(), code, view_.isMetric());
    if (dialog.exec() != QDialog::Accepted) return false;
    projectName = dialog.getProjectName();
    // Without a project in the projects folder there is nothing to add.
    if (projectName.empty()) return false;
    length = width = 0;
    if (!dialog.getUseProjectSize()) {
        length = dialog.getLength();
        // The width is taken for a top hillslope; at a side it stays 0.
        width = code == network_attach::kTop ? dialog.getWidth() : 0;
    }
    return true;
}

// The selected object supplies the node to attach to and the angle from which the hillslope's
// direction is worked out. The project takes the hillslope first, and the map object and links
// follow.
void WatershedEditController::addHillslopeAt(int code, QPoint first, QPoint second) {
    std::string name;
    float length = 0, width = 0;
    if (!askNewHillslope(name, code, length, width)) return context_.repaint();
    ProjectNet* net = view_.getProject();
    WatershedMapState& state = context_.state();
    MapObject* s = state.selected();
    if (!net || !net->firstNetworkNode() || !s) return;
    NetworkNode* node = net->findNetworkNode(s->getName());
    if (!node) node = s->getNode();
    if (!node || code < 1 || code > 3) return;
    const QPointF a = state.toMetres(first), b = state.toMetres(second);
    const float direction = network_attach::hillslopeDirection(s->getAngleRadians(), code);
    if (!net->addHillslope(name, static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(b.x()),
                           static_cast<float>(b.y()), direction, code)) {
        trov::showErrorBox("Add Hillslope", "No more hillslopes can be added: their numbers are used up.");
        return context_.repaint();
    }
    WsHillslope* h = net->lastHillslope();
    // Zero sizes are skipped: a side hillslope entered with length 60 has width 0, so just the
    // length is set, and with the project's own size neither is.
    const auto applySize = [&] {
        if (width > 0) h->setWidth(width);
        if (length > 0) h->setLength(length);
    };
    applySize();
    MapObject* fresh = map_objects::addHillslope(state, h);
    network_attach::attachHillslope(*node, *h, code);
    setLink(*s, fresh, code, 'h');
    fresh->setDownstream(s);
    // The sizes are set a second time after attaching and linking, so the entered values hold
    // whatever those steps did to them, and before recompute works on the object.
    applySize();
    auto* object = static_cast<HillslopeObject*>(fresh);
    object->setShowDirection(view_.showsHillslopeDirection() ? 1 : 0);
    object->recompute(0);
    object->setZoom(state.zoom());
    object->setMetresPerPixel(state.metresPerPixel());
    if (view_.hillslopeViewMode() == HillslopeObject::kPolygon) object->setViewMode(HillslopeObject::kPolygon);
    context_.markChanged();
    context_.repaint();
}

void WatershedEditController::matchHillslopeLengthToChannel(WsChannel* channel) {
    MapObject* found = nullptr;
    // A null channel would match an object that has none; the test after the loop throws that case
    // out.
    for (const auto& o : context_.state().objects())
        if (o->getChannel() == channel) found = o.get();
    auto* c = dynamic_cast<CChannelObject*>(found);
    if (!channel || !c) return;
    // The upstream point is taken before setLength changes the object, because the side hillslope
    // is looked up at this point.
    const QPoint upstream = c->getSecondDevicePoint();
    namespace match = channel_length_match;
    match::decide(match::sideHillslopeAt(context_.state().objects(), upstream, match::Ends::Device),
                  &view_.viewWidget());
    c->setLength(context_.mapDC(), channel->length());
    context_.markChanged();
    context_.repaint();
}
