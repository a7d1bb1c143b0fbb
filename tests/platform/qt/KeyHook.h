#pragma once
// Qt's own hook for typed keys (the one its test library uses): the key goes the
// window system's way, so shortcuts are tried before any widget sees it. Declared
// once here: a second declaration with the defaults fails in a unity batch.

#include <QEvent>
#include <QString>
#include <QWindow>

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
