#pragma once

#include <functional>

#include "base/event.h"

namespace PL {

/// Remembers whether the player has rated the game, and runs the store's review flow.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    virtual bool IsUserRatedApp() const = 0;
    /// `callback` runs once when the flow has ended, with or without an error.
    virtual void ShowNativePopup(std::function<void()> callback) = 0;
    virtual void SetUserRating(int rating) = 0;

    Event<int> userRatedApp;
};

}  // namespace PL
