#pragma once

#include <string>
#include <vector>

#include "api/device/service_menu.h"

namespace PL {

class IGameplaySettingsProvider;
class IPreferences;

/// Names the bundles of presentation that installations are drawn from, and picks this one's for the next start.
class GameplayServiceMenu final : public IServiceMenuOptionsProvider {
public:
    GameplayServiceMenu(const IGameplaySettingsProvider& provider, IPreferences& preferences)
        : provider(provider), preferences(preferences) {}

    std::vector<DebugOption> GetOptions() override;

private:
    /// Empty for the index of a bundle.
    std::string Refusal(int index) const;

    const IGameplaySettingsProvider& provider;
    IPreferences& preferences;
};

}  // namespace PL
