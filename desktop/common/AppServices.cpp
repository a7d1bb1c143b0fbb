#include "desktop/common/AppServices.h"

namespace {

// Before the program installs its services (and in tests of one window) every
// request is quietly refused.
class NoServices final : public AppServices {
public:
    void openHelpTopic(int) override {}
    trov::qt::Document* openDocument(const std::string&) override { return nullptr; }
    CHollinView* hillslopeView() override { return nullptr; }
    void setStatusText(const QString&) override {}
};

NoServices gNoServices;
AppServices* gServices = &gNoServices;

}  // namespace

AppServices& appServices() { return *gServices; }

AppServices* setAppServices(AppServices* services) {
    AppServices* previous = gServices == &gNoServices ? nullptr : gServices;
    gServices = services ? services : &gNoServices;
    return previous;
}
