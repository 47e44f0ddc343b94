#pragma once

#include "base/event.h"

namespace PL {

/// Tells the hints of the game screen how far the daily game has explained itself.
class IDailyGameHintService {
public:
    virtual ~IDailyGameHintService() = default;

    virtual bool IsExtraHardGuidePopupWasShowed() const = 0;

    /// The extra-hard guide has been closed.
    Event<> hideGuidePopup;
};

}  // namespace PL
