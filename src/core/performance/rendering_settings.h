#pragma once

#include "base/event.h"

namespace PL {

class Display;
class IPerformanceService;
enum class PerformanceGroup;

/// The choices of drawing that follow from the device's grade.
class IRenderingSettings {
public:
    virtual ~IRenderingSettings() = default;

    virtual bool IsFxaaAvailable() const = 0;
    virtual bool IsShadowsAvailable() const = 0;
    virtual void Configure() = 0;

    Event<> settingsChanged;
};

/// A weak device draws fewer pixels and stretches them over the window, whose own size never changes.
class AndroidRenderingSettings final : public IRenderingSettings {
public:
    AndroidRenderingSettings(IPerformanceService& performanceService, Display& display)
        : performanceService(performanceService), display(display) {}

    bool IsFxaaAvailable() const override;
    bool IsShadowsAvailable() const override;
    void Configure() override;

private:
    void Apply(PerformanceGroup group);

    IPerformanceService& performanceService;
    Display& display;
    Connection groupListener;
};

}  // namespace PL
