/*
 * Finds a help topic by climbing from a widget to its window, then tries the active document
 * windows below that window.
 */
#include "desktop/shell/HelpKey.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QWidget>

#include "desktop/common/ResourceIds.h"

namespace {

int ownTopic(const QWidget& w) {
    // A property set to 0 keeps the object name from being read, but the climb goes on, as 0 means
    // no topic.
    const QVariant topic = w.property(kHelpTopicProperty);
    if (topic.isValid()) return topic.toInt();
    static const QRegularExpression dialog(QStringLiteral("^dialog(\\d+)$"));
    const QRegularExpressionMatch m = dialog.match(w.objectName());
    return m.hasMatch() ? res::dialogHelpTopic(m.captured(1).toInt()) : 0;
}

int topicUpToWindow(const QWidget* w) {
    // The window itself is still tested but its parent is not, so a dialog doesn't take the topic
    // of the window that opened it.
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const int topic = ownTopic(*w)) return topic;
    return 0;
}

}  // namespace

int helpTopicAt(const QWidget* widget) {
    if (!widget) return 0;
    if (const int topic = topicUpToWindow(widget)) return topic;
    // Focus on the frame itself: the active document window's view answers.
    for (const QMdiArea* area : widget->window()->findChildren<QMdiArea*>())
        if (const QMdiSubWindow* sub = area->activeSubWindow())
            if (const int topic = topicUpToWindow(sub->widget())) return topic;
    return 0;
}
