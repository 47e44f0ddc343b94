#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "api/device/service_menu.h"
#include "base/math.h"
#include "base/scope.h"

namespace PL {

class DebugOptionsPanel;
class Engine;
class IAdsController;
struct PointerEvent;

/// The gesture that opens the panel, which no player makes by chance: a press held still for a few seconds in the top
/// left corner of the screen.
class ServiceMenuGesture {
public:
    static constexpr double holdSeconds = 2.5;

    ServiceMenuGesture(Engine& engine, std::function<void()> onGesture);

    /// Where a press counts, in pixels from the bottom left.
    Vec2 Point() const;

private:
    bool IsInCorner(Vec2 point) const;
    void OnPointer(const PointerEvent& event);

    Engine& engine;
    std::function<void()> onGesture;
    Vec2 pressedAt{0};
    Connection hold;
    Scope scope;
};

/// The host of the service menu's panel, made once the menu is first enabled and kept for the rest of the run. It
/// gives the panel a layer over the whole screen, the facts about the application and the options of the providers,
/// opens it on the gesture, and keeps the banner away while it shows.
class ServiceMenuActions {
public:
    ServiceMenuActions(Engine& engine, DebugOptionsPanel& panel, IAdsController& ads,
                       std::vector<std::unique_ptr<IServiceMenuOptionsProvider>> providers);
    ServiceMenuActions(const ServiceMenuActions&) = delete;
    ServiceMenuActions& operator=(const ServiceMenuActions&) = delete;
    ~ServiceMenuActions();

    const ServiceMenuGesture& Gesture() const { return gesture; }

private:
    void OnVisibilityChanged(bool isVisible);

    DebugOptionsPanel& panel;
    IAdsController& ads;
    std::vector<std::unique_ptr<IServiceMenuOptionsProvider>> providers;
    ServiceMenuGesture gesture;
    Scope scope;
};

/// Makes the panel's host at the start when the menu is enabled already, or at the first change that enables it.
/// Disabling the menu later leaves it in place until the game starts again.
class ServiceMenuInitializer {
public:
    ServiceMenuInitializer(IServiceMenu& serviceMenu, std::function<std::unique_ptr<ServiceMenuActions>()> create);

    /// Null until the menu has been enabled.
    ServiceMenuActions* DebugMenu() const { return debugMenu.get(); }

private:
    void Trigger();

    IServiceMenu& serviceMenu;
    std::function<std::unique_ptr<ServiceMenuActions>()> create;
    std::unique_ptr<ServiceMenuActions> debugMenu;
    Connection onUpdated;
};

}  // namespace PL
