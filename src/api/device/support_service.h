#pragma once

#include "base/event.h"

namespace PL {

/// Opens the support desk over the game.
class ISupportService {
public:
    virtual ~ISupportService() = default;

    virtual void OpenSupport() = 0;

    Event<> opened;
    Event<> closed;
};

}  // namespace PL
