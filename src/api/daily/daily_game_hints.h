#pragma once

#include "base/event.h"

namespace PL {

/// Tells the hints of the game screen how far the daily game has explained itself.
class IDailyGameHintService {
public:
    virtual ~IDailyGameHintService() = default;

    virtual bool IsExtraHardGuidePopupWasShowed() const = 0;

    /// Shows or hides the finger at the daily button.
    Event<bool> onMainButtonFingerHintActive;
    /// The extra-hard guide has been closed.
    Event<> hideGuidePopup;
};

}  // namespace PL
