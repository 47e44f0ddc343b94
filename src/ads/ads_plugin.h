#pragma once

#include <string>

#include "api/ads/ads_controller.h"

namespace PL {

/// Extends the ads controller with further show conditions, and hears of every unit that loads, fails or shows, whether
/// it is enabled or not.
class IAdsPlugin {
public:
    virtual ~IAdsPlugin() = default;

    /// Null when the plugin has none.
    virtual IAdsConditions* ExtraConditions() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void OnAdLoaded(IAdUnit& unit) = 0;
    virtual void OnAdLoadFailed(IAdUnit& unit, const AdFailure& failure) = 0;
    virtual void OnAdShown(IAdUnit& unit, const std::string& placement, const AdCallbackResult& result) = 0;
};

/// Keeps a plugin's switch, so that a plugin overrides only what it cares about.
class AdsPluginBase : public IAdsPlugin {
public:
    IAdsConditions* ExtraConditions() override { return nullptr; }
    bool IsEnabled() const final { return isEnabled; }
    void Enable() final;
    void Disable() final;
    void OnAdLoaded(IAdUnit&) override {}
    void OnAdLoadFailed(IAdUnit&, const AdFailure&) override {}
    void OnAdShown(IAdUnit&, const std::string&, const AdCallbackResult&) override {}

protected:
    AdsPluginBase(IAdsController& adsController, std::string name)
        : adsController(adsController), name(std::move(name)) {}

    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;

    IAdsController& adsController;

private:
    std::string name;
    bool isEnabled = false;
};

}  // namespace PL
