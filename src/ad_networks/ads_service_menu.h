#pragma once

#include <string>

#include "api/device/service_menu.h"

namespace PL {

class IAdsController;
class IMediation;
class IPreferences;
class PreferenceStore;
class WallClock;

/// The testers' ad tools: the network's debugger and logs, the counters that the show rules read, and the cheat codes
/// that burn units, set floors and fake failures.
class AdsServiceMenu final : public IServiceMenuOptionsProvider {
public:
    struct Services {
        IAdsController& ads;
        IMediation& mediation;
        IPreferences& preferences;
        PreferenceStore& store;
        const WallClock& clock;
    };

    explicit AdsServiceMenu(const Services& services) : services(services) {}

    std::vector<DebugOption> GetOptions() override;

private:
    void SetRetentionDay(int day);
    std::vector<DebugOption> CheatOptions();

    Services services;
    std::string cheatCode = "help";
    std::string cheatAnswer;
};

}  // namespace PL
