#pragma once
// The style's standard pictures for toolbars and buttons. The style builds each
// picture from every size it ships and decodes them all at once; where the
// picture comes from the style's own files, each size is read only when it is
// first drawn, so a toolbar reads just the size it shows. The pixels are those
// of the style's icon at every size, mode and state.

#include <QIcon>
#include <QStyle>

namespace trov::qt {

QIcon standardIcon(const QStyle& style, QStyle::StandardPixmap picture);

}  // namespace trov::qt
