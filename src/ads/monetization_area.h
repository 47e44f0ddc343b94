#pragma once

#include "base/event.h"

namespace PL {

class Scheduler;

/// The busy counter of advertising: while anything is inside the area, new ad requests are answered `Busy`.
class IMonetizationAreaHandling {
public:
    virtual ~IMonetizationAreaHandling() = default;

    virtual bool IsInArea() const = 0;
    virtual void EnterArea() = 0;
    virtual void LeaveArea() = 0;

    /// Raised when the last holder has left.
    Event<> areaLeft;
};

class MonetizationAreaHandling final : public IMonetizationAreaHandling {
public:
    explicit MonetizationAreaHandling(Scheduler& scheduler) : scheduler(scheduler) {}

    bool IsInArea() const override { return areaCounter > 0; }
    void EnterArea() override { ++areaCounter; }
    void LeaveArea() override;

private:
    Scheduler& scheduler;
    int areaCounter = 0;
};

/// Stays inside the area for as long as it lives.
class MonetizationScope {
public:
    explicit MonetizationScope(IMonetizationAreaHandling& handler) : handler(handler) { handler.EnterArea(); }
    MonetizationScope(const MonetizationScope&) = delete;
    MonetizationScope& operator=(const MonetizationScope&) = delete;
    ~MonetizationScope() { handler.LeaveArea(); }

private:
    IMonetizationAreaHandling& handler;
};

/// A holder that can be switched on and off. It counts at most once.
class MonetizationArea {
public:
    explicit MonetizationArea(IMonetizationAreaHandling& handler) : handler(handler) {}
    MonetizationArea(const MonetizationArea&) = delete;
    MonetizationArea& operator=(const MonetizationArea&) = delete;
    ~MonetizationArea() { Deactivate(); }

    void Activate();
    void Deactivate();

private:
    IMonetizationAreaHandling& handler;
    bool isActive = false;
};

}  // namespace PL
