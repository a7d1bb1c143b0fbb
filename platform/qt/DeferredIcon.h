#pragma once
// An icon whose picture is looked up when it is first drawn or asked about, not
// when it is made: theme and style lookups read folders and index files, and most
// icons of a window's commands are not drawn until a menu opens.

#include <QIcon>

#include <functional>

namespace trov::qt {

// The icon that make() gives, made on first use.
QIcon deferredIcon(std::function<QIcon()> make);

}  // namespace trov::qt
