/*
 * Settles whether hillslopes follow a change of their channel's length. The search looks through
 * the map objects for a channel that ends at a point and has a hillslope beside it; the decision
 * takes such an answer and writes gMatchHillslopeLength from the stored options or from a dialog.
 */
#include "desktop/watershed/elements/ChannelLengthMatch.h"

#include "desktop/common/CAskOptionDialog.h"
#include "desktop/map/objects/CChannelObject.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"

namespace channel_length_match {

namespace {

constexpr int kAskKeepLength = 0;
constexpr int kKeepLength = 1;

bool isHillslope(const MapObject* o) { return o && o->getTypeCode() == 'h'; }

}  // namespace

bool sideHillslopeAt(const std::vector<std::unique_ptr<MapObject>>& objects, QPoint end, Ends ends,
                     Answers answers) {
    for (const auto& o : objects) {
        if (o->getTypeCode() != 'c') continue;
        const bool there = ends == Ends::HeadTail ? o->getHeadPoint() == end || o->getTailPoint() == end
                                                  : o->getFirstDevicePoint() == end || o->getSecondDevicePoint() == end;
        if (!there) continue;
        const bool side = isHillslope(o->getLeftLink()) || isHillslope(o->getRightLink());
        // With AnyChannel, a channel without side hillslopes is passed over and the search goes
        // on.
        if (side || answers == Answers::FirstChannel) return side;
    }
    return false;
}

void decide(bool sideHillslopeFound, QWidget* parent) {
    if (!gConfiguration) return;
    bool ask = false;
    gConfiguration->getOptionFlag(kAskKeepLength, ask);
    if (!ask) {
        bool keep = false;
        gConfiguration->getOptionFlag(kKeepLength, keep);
        // The option says keep and the global says match, so the flag is inverted.
        gMatchHillslopeLength = keep ? 0 : 1;
        return;
    }
    // The global keeps its earlier value here, as it does without a configuration.
    if (!sideHillslopeFound) return;
    CAskOptionDialog dialog(kAskKeepLength, "Do you want to make the length of hillslope same as that of its channel?",
                            "Make current selection as default. Don't ask again!", parent);
    gMatchHillslopeLength = dialog.exec() == QDialog::Accepted ? 1 : 0;
}

}  // namespace channel_length_match
