/*
 * Supplies a service menu and a debug options panel that do nothing, so callers have a real object
 * to call.
 */
#include "app/inactive_features.h"

#include "core/utils/composite_bool.h"

namespace PL {
namespace {

class LockedServiceMenu final : public IServiceMenu {
    bool IsMenuEnabled() const override { return false; }
    bool Handle(std::string_view /*url*/) override { return false; }
};

class HiddenOptionsPanel final : public IDebugOptionsPanel {
    // The option is dropped, so adding one has no effect.
    void AddOption(DebugOption /*option*/) override {}
};

}  // namespace

InactiveFeatures::InactiveFeatures()
    : serviceMenu(std::make_unique<LockedServiceMenu>()),
      debugOptions(std::make_unique<HiddenOptionsPanel>()) {}

}  // namespace PL
