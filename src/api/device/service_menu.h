#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/event.h"

namespace PL {

/// The hidden service menu, which a companion application unlocks through a deep link.
class IServiceMenu {
public:
    virtual ~IServiceMenu() = default;

    /// Raised whenever the enabled state is set, changed or not.
    Event<> serviceMenuUpdated;

    virtual bool IsMenuEnabled() const = 0;
    /// False for a link that is not the menu's.
    virtual bool Handle(std::string_view url) = 0;
};

/// A button of the service menu's panel.
struct DebugOption {
    std::string name;
    std::function<void()> action;
    std::string category;
    int sortPriority = 0;
};

/// The panel on which features offer their tools once the service menu is enabled.
class IDebugOptionsPanel {
public:
    virtual ~IDebugOptionsPanel() = default;

    virtual void AddOption(DebugOption option) = 0;
};

}  // namespace PL
