/*
 * Builds the pictures of rewards and flies them to a point on the screen. The factory asks the
 * provider for a template, builds the view under the given parent and fills in the amount; a
 * currency without a template ends as a null view. A view hands its flight to its own movement
 * settings, which lay out one sequence of tweens and run the caller's callback at its end. The
 * overlay supplies a point to fly to and a burst of sparkles there, which a caller has to start
 * itself.
 */
#include "economy/view/currency_widgets.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/dev_log.h"
#include "engine/canvas/panel.h"
#include "engine/effects/particle_system.h"

namespace PL {
namespace {

// Has to outlast the burst: 0.1 seconds of emission and up to 0.9 seconds of life make 1 second,
// so no sparkle is cut off.
constexpr float particleLifeSeconds = 2;

/// From 0 to 180.
float DegreesBetween(Vec3 a, Vec3 b) {
    // Vectors of almost no length would divide by zero, so they count as 0 degrees. The clamp
    // keeps a rounded cosine such as 1.0000001 from turning `acos` into NaN. For (0, 1, 0) and (1,
    // 0, 0) the cosine is 0 and the result 90.
    const float lengths = glm::length(a) * glm::length(b);
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 180 / pi;
}

// The template keeps the two pointers, not copies of the text, so the strings must outlive it, as
// literals do.
CurrencyViewTemplate TemplateOf(const char* icon, const char* plate = "") {
    return [icon, plate](Node& parent) -> UICurrencyView& { return parent.Add<UICurrencyView>(icon, plate); };
}

}  // namespace

void BoosterToPointMovement::PlayMoveRoutine(Node& mover, const Node& destination,
                                             std::function<void()> onComplete) const {
    const Vec3 start = mover.WorldPosition();
    // The target's position is read while the sequence is built, so a destination that moves later
    // is not followed.
    const Vec3 way = destination.WorldPosition() - start;
    const float angle = DegreesBetween(mover.ToWorld({0, 1, 0}) - start, way);
    // Normalizing a zero vector would give NaN, so a mover already at its target does not back
    // off. For a target straight above, the default settings give (0, -300, 0).
    const Vec3 backOff = glm::length(way) > 1e-5f ? -glm::normalize(way) * backMoveCoefficient : Vec3(0);
    // Each Join runs beside the Append before it: turn and back off for 0.3 seconds, then fly and
    // shrink for 1, so `onComplete` comes after about 1.3 seconds by default.
    mover.NewSequence()
        .Append(mover.RotateTo({0, 0, angle}, rotateDuration).SetEase(startEase))
        .Join(mover.MoveTo(mover.position + backOff, rotateDuration).SetEase(startEase))
        .Append(mover.MoveToWorld(destination.WorldPosition(), duration).SetEase(moveEase))
        .Join(mover.ScaleTo(0, duration).SetEase(moveEase))
        .OnComplete(std::move(onComplete));
}

UICurrencyView::UICurrencyView(Node& parent, const PictureRef& icon, const PictureRef& plate)
    : Widget(parent, {.size = {200, 250}}), dummy(Add<Widget>()) {
    auto& back = dummy.Add<Image>({.image = plate, .at = {0, 35}, .size = {176, 166}});
    // On a plate the icon shrinks to 130 to leave a margin; without one it takes 180.
    back.Add<Image>({.image = icon, .size = Vec2(back.image ? 130 : 180), .preserveAspect = true});
    amountBadge = &dummy.Add<Panel>({.at = {0, -90}, .size = {190, 72}, .style = PanelStyle::Pill});
    amountText =
        &amountBadge->Add<Label>({.size = {166, 72}, .style = TextStyle::Title, .fontSize = 56, .wrap = false});
}

// Leaves the badge as it is, so after a `Refresh` that hid it the new text stays unseen.
void UICurrencyView::Setup(const CurrencyInfo& currencyInfo) {
    amountText->SetText(fmt::format("+{}", currencyInfo.amount));
}

void UICurrencyView::Refresh(int amount) {
    // An amount of 0 or less hides the badge too.
    amountBadge->SetActive(amount > 1);
    amountText->SetText(fmt::format("{} {}", extraSign, amount));
}

void UICurrencyView::MoveToPoint(const Node& destination, std::function<void()> onComplete) {
    // The view itself moves, not `dummy`. It ends at scale 0 and is not destroyed here.
    boosterToPointMovement.PlayMoveRoutine(*this, destination, std::move(onComplete));
}

CurrencyViewTemplate CurrencyViewPrefabsProvider::GetCurrencyPrefab(Currency type) const {
    switch (type) {
    case Currency::Coins:
        return TemplateOf("ui/coin");
    case Currency::BoosterUndoStep:
        return TemplateOf("ui/icon_undo", PresetOf(ButtonColor::Green).face);
    case Currency::BoosterExtraFlask:
        return TemplateOf("ui/icon_extra_stick", PresetOf(ButtonColor::Green).face);
    case Currency::None:
        // Leaves the switch for the error below, where a value outside the enum arrives as well.
        break;
    }
    DevLog::Error("Currency prefab for {} not found", EnumName(type));
    return {};
}

UICurrencyView* CurrencyWidgetsFactory::GetCurrencyWidget(Node& parent, const CurrencyInfo& currencyInfo) const {
    const CurrencyViewTemplate build = prefabs.GetCurrencyPrefab(currencyInfo.currency);
    // Calling an empty `std::function` would throw, so this check has to come before `build`.
    if (!build) {
        return nullptr;
    }
    UICurrencyView& view = build(parent);
    view.Setup(currencyInfo);
    return &view;
}

CurrenciesOverlayContainer::CurrenciesOverlayContainer(Node& parent)
    : Widget(parent, {.anchor = Anchor::fill}),
      destinationPoint(Add<Widget>({.at = {0, Theme::bannerHeight + 150}, .anchor = Anchor::bottom})) {}

void CurrenciesOverlayContainer::PlayCompleteParticleEffect() {
    // While the handle holds a burst, further calls do nothing.
    if (boosterParticle) {
        return;
    }
    boosterParticle = destinationPoint.Add<ParticleSystem>({.images = {"ui/sparkle"},
                                                            .playOnEnable = true,
                                                            .duration = 0.1f,
                                                            .burst = 18,
                                                            .lifetime = {0.5f, 0.9f},
                                                            .speed = {300, 700},
                                                            .drag = 3,
                                                            .size = {34, 70},
                                                            .spin = {-180, 180},
                                                            .palette = {Theme::white, Theme::gold}});
    boosterParticle->Destroy(particleLifeSeconds);
}

}  // namespace PL
