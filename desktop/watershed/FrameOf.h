#pragma once
// The child frame that holds a widget of a document window.

#include <QWidget>

#include "platform/qt/MdiChildFrame.h"

// The nearest frame of the kind around the widget; null when none holds it.
template <class Frame = trov::qt::MdiChildFrame>
Frame* frameOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<Frame*>(w)) return frame;
    return nullptr;
}
