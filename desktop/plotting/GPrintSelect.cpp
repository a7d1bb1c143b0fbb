/*
 * Puts a font, pen or brush on a painter, or a font on a print unit, for the lifetime of an
 * object. Each constructor saves the current value before replacing it, and the destructor puts it
 * back. An inactive painter leaves painter_ null, which makes the destructor do nothing. Nested
 * scopes must end in reverse order, since each restores what it found.
 */
#include "desktop/plotting/GPrintSelect.h"

#include <QPainter>

#include "desktop/plotting/GPrintUnit.h"

namespace {

bool usable(const QPainter* painter) { return painter && painter->isActive(); }

}  // namespace

GSelectGdiObject::GSelectGdiObject(QPainter* painter, const QFont& font) {
    if (!usable(painter)) return;
    painter_ = painter;
    previous_ = painter->font();
    painter->setFont(font);
}

GSelectGdiObject::GSelectGdiObject(QPainter* painter, const QPen& pen) {
    if (!usable(painter)) return;
    painter_ = painter;
    previous_ = painter->pen();
    painter->setPen(pen);
}

GSelectGdiObject::GSelectGdiObject(QPainter* painter, const QBrush& brush) {
    if (!usable(painter)) return;
    painter_ = painter;
    previous_ = painter->brush();
    painter->setBrush(brush);
}

GSelectGdiObject::~GSelectGdiObject() {
    // The document may have ended inside the scope.
    if (!usable(painter_)) return;
    // The type held in the variant tells which of the three constructors ran.
    if (const auto* font = std::get_if<QFont>(&previous_)) painter_->setFont(*font);
    else if (const auto* pen = std::get_if<QPen>(&previous_)) painter_->setPen(*pen);
    else if (const auto* brush = std::get_if<QBrush>(&previous_)) painter_->setBrush(*brush);
}

GSelectActiveFont::GSelectActiveFont(GPrintUnit& unit, const QFont& font)
    : unit_(unit), previous_(unit.currentFont()) {
    // The unit keeps the address, not a copy, so the font must outlive this object.
    unit_.setCurrentFont(&font);
}

GSelectActiveFont::~GSelectActiveFont() { unit_.setCurrentFont(previous_); }
