/*
 * Keeps a bounded history of map positions in a fixed array whose entries are linked by index.
 * Pushing first fills unused slots, then closes the links into a ring and overwrites the oldest
 * entries. Undo and redo just move current_ along the links, and a negative current_ means there
 * is no history yet, so start must come first.
 */
#include "stapick/CUndoQItem.h"

void UndoRing::start(int x, int y, float scale) {
    items_ = {};
    items_[0].set(x, y, scale);
    made_ = 1;
    oldest_ = newest_ = current_ = 0;
}

void UndoRing::push(int x, int y, float scale) {
    if (current_ < 0) return;
    CUndoQItem& now = items_[static_cast<size_t>(current_)];
    // No next entry means that current_ is the last slot made and the array is not yet full.
    if (now.next < 0) {
        const int made = made_++;
        CUndoQItem& item = items_[static_cast<size_t>(made)];
        item = {};
        item.set(x, y, scale);
        item.previous = current_;
        now.next = made;
        current_ = newest_ = made;
        // Once the ring is closed each entry has a next one, so made_ cannot grow past the array.
        if (made_ == kEntries) {
            item.next = oldest_;
            items_[static_cast<size_t>(oldest_)].previous = made;
        }
        return;
    }
    // Reached after an undo or in a full ring. The next slot is reused and becomes the newest,
    // which gives up the entries that could have been redone.
    const int target = now.next;
    items_[static_cast<size_t>(target)].set(x, y, scale);
    current_ = newest_ = target;
    // The oldest entry was just overwritten, so the one after it takes its place.
    if (target == oldest_) oldest_ = items_[static_cast<size_t>(target)].next;
}

std::optional<CUndoQItem> UndoRing::undo() {
    if (!canUndo()) return std::nullopt;
    current_ = items_[static_cast<size_t>(current_)].previous;
    return items_[static_cast<size_t>(current_)];
}

std::optional<CUndoQItem> UndoRing::redo() {
    if (!canRedo()) return std::nullopt;
    current_ = items_[static_cast<size_t>(current_)].next;
    return items_[static_cast<size_t>(current_)];
}

void UndoRing::recordCentre(int x, int y) {
    if (current_ < 0) return;
    CUndoQItem& item = items_[static_cast<size_t>(current_)];
    item.x = x;
    item.y = y;
}

std::optional<CUndoQItem> UndoRing::current() const {
    if (current_ < 0) return std::nullopt;
    return items_[static_cast<size_t>(current_)];
}
