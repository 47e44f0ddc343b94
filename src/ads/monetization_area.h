#pragma once

#include "base/event.h"

namespace PL {

/// The busy counter of advertising: while anything is inside the area, new ad requests are answered `Busy`.
class IMonetizationAreaHandling {
public:
    virtual ~IMonetizationAreaHandling() = default;

    virtual bool IsInArea() const = 0;
    virtual void EnterArea() = 0;
    virtual void LeaveArea() = 0;

    /// Raised when the last holder has left. Holders leave in their destructors, so a handler's error goes to the
    /// installed sink, as the game's work always has one.
    Event<> areaLeft;
};

class MonetizationAreaHandling final : public IMonetizationAreaHandling {
public:
    bool IsInArea() const override { return areaCounter > 0; }
    void EnterArea() override { ++areaCounter; }
    void LeaveArea() override;

private:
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
