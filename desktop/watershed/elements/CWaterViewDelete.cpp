// Deleting elements from the watershed map, and the impoundment record of an
// impoundment: members of the map view.

#include <QWidget>

#include "desktop/map/CImpoundDlg.h"
#include "desktop/map/MapObject.h"
#include "desktop/watershed/elements/ElementDeletion.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/NetworkRelink.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"

// The view as the deletion rules see it.
class CWaterView::DeletionHost : public ElementDeletion::Host {
public:
    // Holds only a reference, so it must not outlive the view; the delete methods make it on the
    // stack for a single deletion.
    explicit DeletionHost(CWaterView& view) : view_(view) {}
    // Dereferenced without a test: whoever makes a host must have checked that a project is open,
    // as both delete methods do.
    ProjectNet& project() override { return *view_.watershedProject_; }
    // Ownership passes to the caller: the object is off the map but stays alive until the returned
    // pointer goes.
    std::unique_ptr<MapObject> unlink(MapObject& object) override { return view_.removeMapObject(&object); }
    void setSelection(MapObject* object) override { view_.state_.select(object); }
    MapObject* outlet() const override { return view_.state_.outlet(); }
    void setOutlet(MapObject* object) override { view_.state_.setOutlet(object); }
    void refresh() override {
        view_.updateLayoutView();
        view_.requestRedraw(RedrawAll);
        view_.repaintMap();
    }

private:
    CWaterView& view_;
};

void CWaterView::deleteChannel() {
    // The type code is checked here as well as in deleteSelectedObject, because the menu command
    // calls this method directly.
    if (!watershedProject_ || !state_.selected() || state_.selected()->getTypeCode() != 'c') return;
    DeletionHost host(*this);
    ElementDeletion(host).deleteChannel(*state_.selected());
}

void CWaterView::deleteImpoundment() {
    if (!watershedProject_ || !state_.selected() || state_.selected()->getTypeCode() != 'i') return;
    DeletionHost host(*this);
    ElementDeletion(host).deleteImpoundment(*state_.selected());
}

// Entry for the Delete key. Elements with any other type code are left alone without a message.
void CWaterView::deleteSelectedObject() {
    if (!state_.selected()) return;
    switch (state_.selected()->getTypeCode()) {
        case 'c': deleteChannel(); break;
        case 'i': deleteImpoundment(); break;
        case 'h': deleteHillslope(); break;
        default: break;
    }
}

// Takes a hillslope out of the map, the network and the project. Everything needed from the object
// is read first, then the links to it are cut, and only at the end are the hillslope and its
// object let go.
void CWaterView::deleteHillslope() {
    MapObject* object = state_.selected();
    if (!watershedProject_ || !object || !object->getHillslope()) return;
    // Asked before anything is touched, so a no leaves the document unmodified.
    if (!trov::askYesNo(object->getName(), "Remove hillslope?")) return;
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    WsHillslope* hillslope = object->getHillslope();
    // An open window on this hillslope has to go before the project removes what it shows.
    closeHillslopeWindow(*hillslope);
    MapObject* downstream = object->getDownstream();
    // Finds which of the three places of the downstream element holds this object while the links
    // still stand. It stays empty when none does, and then no link is cleared.
    std::optional<ElementDeletion::Slot> slot;
    if (downstream)
        for (auto s : {ElementDeletion::Slot::Right, ElementDeletion::Slot::Top, ElementDeletion::Slot::Left})
            if (ElementDeletion::link(*downstream, s) == object) slot = s;
    // Held in taken so that the object outlives the steps below; the map no longer owns it.
    std::unique_ptr<MapObject> taken = removeMapObject(object);
    state_.select(downstream);
    if (downstream) {
        // The place is cleared twice, in the drawn element and in its network node. Leaving either
        // out would keep a link to something that is about to be gone, or let map and network
        // disagree.
        if (slot) {
            if (*slot == ElementDeletion::Slot::Right) downstream->setRightLink(nullptr);
            if (*slot == ElementDeletion::Slot::Top) downstream->setTopLink(nullptr);
            if (*slot == ElementDeletion::Slot::Left) downstream->setLeftLink(nullptr);
            if (NetworkNode* node = downstream->getNode()) network_relink::clearSlot(*node, *slot);
        }
    }
    watershedProject_->removeHillslope(hillslope);
    // The object goes last, after the project has dropped its hillslope and before the layout and
    // the map are drawn again.
    taken.reset();
    updateLayoutView();
    requestRedraw(RedrawAll);
    repaintMap();
}

void CWaterView::editImpoundmentRecord() {
    WsImpoundment* impoundment = state_.selected() ? state_.selected()->getImpoundment() : nullptr;
    ImpoundDB* database = gDatabaseManager ? gDatabaseManager->getImpoundDB() : nullptr;
    if (!impoundment || !database) return;
    std::vector<std::string> names;
    // Walks the database by its first and next calls until one gives no name, collecting the names
    // the dialog is given.
    for (auto name = database->firstRecordName(); name; name = database->nextRecordName()) names.push_back(*name);
    const std::string key = impoundment->definition();
    const std::optional<std::string> record = WsImpoundment::definitionName(key);
    // A missing or empty name ends here with a message, so the dialog opens only with a record
    // name to show.
    if (!record || record->empty()) {
        trov::showInfoBox(key, "Impoundmet record not found");
        return;
    }
    CImpoundDlg dialog(*record, std::move(names), metric_, nullptr);
    dialog.exec();
}
