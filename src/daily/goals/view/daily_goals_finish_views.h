#pragma once

#include "api/daily/daily_goals.h"
#include "daily/goals/view/daily_goals_widget.h"
#include "daily/goals/view/gift_popup_provider.h"

namespace PL {

class IOnDemandRendering;

/// Springs the goals panel in with its finish screen, and clears the rest of the screen while the gift shows.
class UIDailyGoalsFinishViewAnimation final : public Node, public IDailyGoalsFinishViewAnimation {
public:
    /// `layout` and `panel` must outlive this node; what else `layout` holds, but the gift, is faded for the gift.
    UIDailyGoalsFinishViewAnimation(Node& parent, Widget& layout, Widget& panel, IOnDemandRendering& rendering)
        : Node(parent), layout(layout), panel(panel), rendering(rendering) {}

    void PlayStartAnimation() override;
    void PlayHideElementsAnimation() override;
    void PlayShowElementsAnimation(std::function<void()> completeCallback) override;

    float elastixAmplitude = 0.7f;
    /// Also the length of the fades.
    float elastixPeriod = 0.5f;
    float anchorPositionDuration = 1;

private:
    /// The animation is counted for `seconds`, whichever way the sequence ends.
    Sequence Counted(Sequence sequence, float seconds);
    std::vector<Widget*> ActiveElements() const;

    Widget& layout;
    Widget& panel;
    IOnDemandRendering& rendering;
    Sequence startSequence;
    Sequence disappearSequence;
    Sequence appearSequence;
};

/// Makes the goals panel, the gift and their animation for each finish screen.
class DailyGoalsFinishViewsFactory final : public IDailyGoalsFinishViewsFactory {
public:
    DailyGoalsFinishViewsFactory(const DailyGoalsWidget::Services& widget, const UIGiftPopupProvider::Services& gifts,
                                 IOnDemandRendering& rendering)
        : widget(widget), gifts(gifts), rendering(rendering) {}

    DailyGoalsFinishViews Create(Widget& layout, Widget& goalsSlot) override;

    DailyGoalsWidget::AnimationConfiguration animationConfiguration{
        .animated = true,
        .animation = RewardGiftDecorator::AnimationType::Unlock,
        .delayForUpdateGoalsInfoAnimation = 0.6f};

private:
    const DailyGoalsWidget::Services widget;
    const UIGiftPopupProvider::Services gifts;
    IOnDemandRendering& rendering;
};

}  // namespace PL
