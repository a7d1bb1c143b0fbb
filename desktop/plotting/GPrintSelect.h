#pragma once
// Scoped selections while printing: a font, pen or brush on the printer's
// painter, and the print unit's font for wrapped cell text. The previous one
// comes back when the scope ends.

#include <QBrush>
#include <QFont>
#include <QPen>
#include <variant>

class GPrintUnit;
class QPainter;

class GSelectGdiObject {
public:
    // Nothing is selected without an active painter.
    GSelectGdiObject(QPainter* painter, const QFont& font);
    GSelectGdiObject(QPainter* painter, const QPen& pen);
    GSelectGdiObject(QPainter* painter, const QBrush& brush);
    ~GSelectGdiObject();
    GSelectGdiObject(const GSelectGdiObject&) = delete;
    GSelectGdiObject& operator=(const GSelectGdiObject&) = delete;

private:
    QPainter* painter_ = nullptr;
    std::variant<std::monostate, QFont, QPen, QBrush> previous_;
};

class GSelectActiveFont {
public:
    GSelectActiveFont(GPrintUnit& unit, const QFont& font);
    ~GSelectActiveFont();
    GSelectActiveFont(const GSelectActiveFont&) = delete;
    GSelectActiveFont& operator=(const GSelectActiveFont&) = delete;

private:
    GPrintUnit& unit_;
    const QFont* previous_;
};
