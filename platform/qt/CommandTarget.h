#pragma once
// Menu and toolbar commands are numbers, routed as the Windows frameworks did:
// the active view first, then its document, then the main frame, then the
// application. A target that does not know a command leaves it to the next one.

#include <optional>

namespace trov::qt {

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // True when the command was carried out here.
    virtual bool onCommand(int /*id*/) { return false; }
    // Whether the command is enabled; nothing when this target does not handle it.
    virtual std::optional<bool> commandEnabled(int /*id*/) const { return std::nullopt; }
    // Whether the command shows a check mark; nothing when this target does not say.
    virtual std::optional<bool> commandChecked(int /*id*/) const { return std::nullopt; }
};

}  // namespace trov::qt
