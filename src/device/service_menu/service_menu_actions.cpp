/*
 * Opens the debug panel on a long press in a corner and hosts it while the menu is in use.
 * ServiceMenuInitializer waits for the menu to be enabled and then creates ServiceMenuActions,
 * which fills the panel and owns the gesture that shows it. The panel's visibility signal in turn
 * drives the hold on the banner.
 */
#include "device/service_menu/service_menu_actions.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "api/ads/ads_controller.h"
#include "core/utils/composite_bool.h"
#include "engine/engine.h"
#include "ui/debug_options_panel.h"

namespace PL {
namespace {

/// Of the screen's shorter side.
constexpr float cornerShare = 0.12f;
/// How far a held press may wander, of the same.
constexpr float wanderShare = 0.03f;

std::string Describe(const Rect& area) {
    return fmt::format("x {}, y {}, {} x {}", RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Width()),
                       RoundToInt(area.Height()));
}

}  // namespace

ServiceMenuGesture::ServiceMenuGesture(Engine& engine, std::function<void()> onGesture)
    : engine(engine), onGesture(std::move(onGesture)), scope(engine.scheduler) {
    scope.Listen(engine.input.pointerChanged, [this](const PointerEvent& event) { OnPointer(event); });
}

// The middle of the corner square. On a 1080 x 1920 screen the side is 129.6, so the point is
// (64.8, 1855.2).
Vec2 ServiceMenuGesture::Point() const {
    const Vec2 size = engine.display.Size();
    const float corner = cornerShare * std::min(size.x, size.y);
    return {corner / 2, size.y - corner / 2};
}

bool ServiceMenuGesture::IsInCorner(Vec2 point) const {
    const Vec2 size = engine.display.Size();
    const float corner = cornerShare * std::min(size.x, size.y);
    // Heights grow upwards, so the top is the large y: on 1080 x 1920 a press counts with x up to
    // 129.6 and y from 1790.4.
    return point.x <= corner && point.y >= size.y - corner;
}

void ServiceMenuGesture::OnPointer(const PointerEvent& event) {
    const Vec2 size = engine.display.Size();
    switch (event.phase) {
    case PointerPhase::Down:
        // Done for every new press, before the id is checked, so a second finger ends a hold
        // already under way.
        hold.Disconnect();
        if (event.id == 0 && IsInCorner(event.position)) {
            pressedAt = event.position;
            // The unscaled clock keeps the hold the same length whatever the game's time scale.
            hold = engine.scheduler.After(holdSeconds, [this] { onGesture(); }, Clock::Unscaled);
        }
        break;
    case PointerPhase::Move:
        // Measured from where the press began, not from the last event, so slow drift adds up. At
        // 1080 x 1920 the limit is 32.4 pixels.
        if (event.id == 0 && glm::length(event.position - pressedAt) > wanderShare * std::min(size.x, size.y)) {
            hold.Disconnect();
        }
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        if (event.id == 0) {
            hold.Disconnect();
        }
        break;
    }
}

ServiceMenuActions::ServiceMenuActions(Engine& engine, DebugOptionsPanel& panel, IAdsController& ads,
                                       std::vector<std::unique_ptr<IServiceMenuOptionsProvider>> providers)
    : panel(panel),
      ads(ads),
      providers(std::move(providers)),
      gesture(engine, [&panel] { panel.Show(); }),
      scope(engine.scheduler) {
    panel.AddInfo(std::string(DebugOptionsPanel::infoTitle), "Safe Area", Describe(engine.display.SafeArea()));
    panel.Initialize(engine.canvas.Root(CanvasLayer::Debug));
    scope.Listen(panel.visibilityChanged, [this](bool isVisible) { OnVisibilityChanged(isVisible); });
    // The member is named explicitly because the parameter of the same name has been moved from
    // and is empty. The providers stay owned here since option callbacks may point into them.
    for (const auto& provider : this->providers) {
        for (DebugOption& option : provider->GetOptions()) {
            panel.AddOption(std::move(option));
        }
    }
}

ServiceMenuActions::~ServiceMenuActions() {
    // Covers destruction while the panel is still open, so that no hold stays registered under a
    // dead object.
    ads.IsBannerEnabled().Release(this);
}

void ServiceMenuActions::OnVisibilityChanged(bool isVisible) {
    if (isVisible) {
        // The host itself is the key, so the release must come from the same object.
        ads.IsBannerEnabled().GetDependency(this, false);
    } else {
        ads.IsBannerEnabled().Release(this);
    }
}

ServiceMenuInitializer::ServiceMenuInitializer(IServiceMenu& serviceMenu,
                                               std::function<std::unique_ptr<ServiceMenuActions>()> create)
    : serviceMenu(serviceMenu), create(std::move(create)) {
    // Tried once at once, and the signal is connected only if that made no host.
    Trigger();
    if (!debugMenu) {
        onUpdated = serviceMenu.serviceMenuUpdated.Connect([this] { Trigger(); });
    }
}

void ServiceMenuInitializer::Trigger() {
    // The signal carries no value, so the state is read again here. The first check keeps a second
    // host from being made.
    if (!debugMenu && serviceMenu.IsMenuEnabled()) {
        debugMenu = create();
        onUpdated.Disconnect();
    }
}

}  // namespace PL
