/*
 * Builds the panel's description of a map selection by copying the names and keeping a bare
 * pointer to the engine element. The of overloads each set one of the three element pointers,
 * which the details texts later test to tell the kinds apart.
 */
#include "desktop/watershed/panel/SidePanelElement.h"

#include "desktop/map/objects/MapObject.h"
#include "engine/projects/watershed/ProjectNet.h"

SidePanelElement SidePanelElement::of(WsHillslope& h) {
    SidePanelElement e;
    e.typeCode = 'h';
    e.label = h.name();
    e.definitionName = h.fileLabel();
    e.hillslope = &h;
    return e;
}

SidePanelElement SidePanelElement::of(WsChannel& c) {
    SidePanelElement e;
    e.typeCode = 'c';
    e.label = c.name();
    e.definitionName = c.definitionName();
    e.outlet = c.outlet();
    e.channel = &c;
    return e;
}

SidePanelElement SidePanelElement::of(WsImpoundment& i) {
    SidePanelElement e;
    e.typeCode = 'i';
    e.label = i.displayLabel();
    e.definitionName = i.definition();
    // An impoundment is the outlet when the drainage tree ends in it.
    const NetworkNode* root = i.owner().rootNode();
    // The match is by name, not by address; a net without a root node has no impoundment as
    // outlet.
    e.outlet = root && root->name() == i.name();
    e.impoundment = &i;
    return e;
}

// Leaves all three element pointers null, so the details grid stays without texts for it.
SidePanelElement SidePanelElement::pivot() {
    SidePanelElement e;
    e.typeCode = 'p';
    e.label = "0";
    e.definitionName = "Center Pivot";
    return e;
}

std::optional<SidePanelElement> SidePanelElement::ofObject(const MapObject* o) {
    if (!o) return std::nullopt;
    switch (o->getTypeCode()) {
        // The type code alone is not enough: an 'h' object whose hillslope is null counts as no
        // selection.
        case 'h': return o->getHillslope() ? std::optional(of(*o->getHillslope())) : std::nullopt;
        case 'c': return o->getChannel() ? std::optional(of(*o->getChannel())) : std::nullopt;
        case 'i': return o->getImpoundment() ? std::optional(of(*o->getImpoundment())) : std::nullopt;
        case 'p': return pivot();
        default: return std::nullopt;
    }
}
