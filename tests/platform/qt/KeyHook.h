#pragma once
// Qt's own hooks for typed keys and the pointer (the ones its test library uses):
// the event goes the window system's way, so shortcuts are tried before any widget
// sees a key, and the pointer enters and leaves widgets and popups as a real one
// does. Declared once here: a second declaration with the defaults fails in a
// unity batch.

#include <QEvent>
#include <QPointF>
#include <QString>
#include <QWindow>

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
