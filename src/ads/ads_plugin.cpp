/*
 * Switches a plugin on and off, setting the flag before the hook so that OnEnabled and OnDisabled
 * already see the new state.
 */
#include "ads/ads_plugin.h"

#include "ads/ads_debug.h"

namespace PL {

void AdsPluginBase::Enable() {
    isEnabled = true;
    AdsDebug::Log("Enabled plugin ${}", name);
    OnEnabled();
}

void AdsPluginBase::Disable() {
    isEnabled = false;
    AdsDebug::Log("Disabled plugin ${}", name);
    OnDisabled();
}

}  // namespace PL
