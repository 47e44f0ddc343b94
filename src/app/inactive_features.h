#pragma once

#include <memory>

#include "api/device/service_menu.h"
#include "api/economy/rewards.h"

namespace PL {

/// The features that the game calls but does not have yet, each in its resting state: a locked service menu.
struct InactiveFeatures {
    InactiveFeatures();

    const std::unique_ptr<IServiceMenu> serviceMenu;
    const std::unique_ptr<IDebugOptionsPanel> debugOptions;
};

}  // namespace PL
