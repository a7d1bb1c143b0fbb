#pragma once
// F1: the help topic of the window the user is in. A window carries its dialog
// number in its object name ("dialog217", topic 0x20000 + 217) or its own topic
// in the property "helpTopic"; in the main frame the active document window's
// view speaks for it.

class QWidget;

inline constexpr const char* kHelpTopicProperty = "helpTopic";

// The topic of the first widget from this one up to its window that has one; 0 when none has.
int helpTopicAt(const QWidget* widget);
