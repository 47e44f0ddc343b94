/*
 * Builds the goals panel, the gift provider and their animation for a finish screen, and plays the
 * panel's entrance and the fades around the gift. Each kind of animation has a sequence of its
 * own, killed before it is started anew, and reports itself to on-demand rendering through
 * `Counted`. Hiding and showing fade whatever `ActiveElements` finds in the layout at that moment.
 */
#include "daily/goals/view/daily_goals_finish_views.h"

#include "core/performance/on_demand_rendering.h"

namespace PL {
namespace {

// Covers the longest sequence at the default settings: the entrance moves for 1 second, the fades
// take 0.5. It is not derived from them, so longer durations need it raised too.
constexpr float countedSeconds = 1;
constexpr float fadeAmplitude = 0.1f;

}  // namespace

Sequence UIDailyGoalsFinishViewAnimation::Counted(Sequence sequence, float seconds) {
    // A wait of its own, since a killed sequence would hold the count for good.
    rendering.Track(DelayedCall(seconds, [] {}).SetUnscaled());
    return sequence;
}

std::vector<Widget*> UIDailyGoalsFinishViewAnimation::ActiveElements() const {
    std::vector<Widget*> elements;
    for (const auto& child : layout.Children()) {
        auto* element = dynamic_cast<Widget*>(child.get());
        // A child that holds the panel is left out, since fading it would fade the panel as well.
        // Children that are no widgets, such as this animation node, fail the cast.
        if (element != nullptr && !panel.IsWithin(*element) &&
            dynamic_cast<GiftsDistributionPopup*>(element) == nullptr) {
            elements.push_back(element);
        }
    }
    return elements;
}

void UIDailyGoalsFinishViewAnimation::PlayStartAnimation() {
    startSequence.Kill();
    // The start pose is set before the tweens are made, so they run from it to rest. The scale
    // settles in half the time of the move, 0.5 of 1 second by default.
    panel.SetAt({0, 90});
    panel.scale = Vec3(0.9f);
    startSequence =
        Counted(NewSequence(), countedSeconds)
            .Append(panel.MoveTo(Vec2(0), anchorPositionDuration)
                        .SetEase(Ease::OutElastic, elastixAmplitude, elastixPeriod))
            .Join(panel.ScaleTo(1, anchorPositionDuration / 2).SetEase(Ease::OutElastic, fadeAmplitude, elastixPeriod));
}

void UIDailyGoalsFinishViewAnimation::PlayHideElementsAnimation() {
    disappearSequence.Kill();
    disappearSequence = Counted(NewSequence(), countedSeconds);
    for (Widget* element : ActiveElements()) {
        disappearSequence.Join(element->FadeTo(0, elastixPeriod));
    }
}

void UIDailyGoalsFinishViewAnimation::PlayShowElementsAnimation(std::function<void()> completeCallback) {
    appearSequence.Kill();
    appearSequence = Counted(NewSequence(), countedSeconds);
    for (Widget* element : ActiveElements()) {
        appearSequence.Join(element->FadeTo(1, elastixPeriod));
    }
    appearSequence.AppendInterval(0).OnComplete(std::move(completeCallback));
}

DailyGoalsFinishViews DailyGoalsFinishViewsFactory::Create(Widget& layout, Widget& goalsSlot) {
    auto& goalsWidget = goalsSlot.Add<DailyGoalsWidget>(widget, animationConfiguration);
    auto& provider = layout.Add<UIGiftPopupProvider>(gifts, layout);
    // The animation keeps a reference to the goals panel, so the panel has to be made first.
    auto& animation = layout.Add<UIDailyGoalsFinishViewAnimation>(layout, goalsWidget, rendering);
    return {goalsWidget, provider, animation};
}

}  // namespace PL
