/*
 * Keeps one cut section, which it owns, and one copied entry side by side. The cut one wins in
 * peek() and take(), and putCopy() leaves it in place, so a new copy is found only once the cut
 * slot is empty.
 */
#include "desktop/hillslope/editing/SectionClipboard.h"

#include "engine/projects/hillslope/ProfileBreak.h"

SectionClipboard& SectionClipboard::instance() {
    static SectionClipboard clipboard;
    return clipboard;
}

SectionClipboard::SectionClipboard() = default;
SectionClipboard::~SectionClipboard() = default;

void SectionClipboard::emptyCut() { cut_.reset(); }

void SectionClipboard::putCut(SegmentKind kind, std::unique_ptr<ProfileBreak> section) {
    cut_ = std::move(section);
    cutKind_ = kind;
}

void SectionClipboard::putCopy(SegmentKind kind, std::string file) { copied_ = Entry{kind, std::move(file)}; }

std::optional<SectionClipboard::Entry> SectionClipboard::peek() const {
    if (cut_) return Entry{cutKind_, cut_->file()};
    return copied_;
}

std::optional<SectionClipboard::Entry> SectionClipboard::take() {
    if (cut_) {
        // The file is read before the reset deletes the section.
        copied_ = Entry{cutKind_, cut_->file()};
        cut_.reset();
    }
    return copied_;
}

void SectionClipboard::clear() {
    cut_.reset();
    copied_.reset();
}
