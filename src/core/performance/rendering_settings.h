#pragma once

#include "base/event.h"

namespace PL {

/// What the device's performance allows the renderer to do.
class IRenderingSettings {
public:
    virtual ~IRenderingSettings() = default;

    virtual bool IsFxaaAvailable() const = 0;
    virtual bool IsShadowsAvailable() const = 0;
    virtual void Configure() = 0;

    Event<> settingsChanged;
};

}  // namespace PL
