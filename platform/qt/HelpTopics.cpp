#include "platform/qt/HelpTopics.h"

// Placeholder until the help layer lands.
namespace trov::qt {
void openHelpTopic(int) {}
}  // namespace trov::qt
