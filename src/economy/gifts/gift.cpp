/*
 * Runs the opening of a gift box as one coroutine that steps through the awards. For each award
 * the strategy starts a clip, the clip's "dropped" mark makes the widget through the box, and its
 * "displayed" mark moves that widget out of the moving container to its resting parent. Between
 * awards the routine waits for a delay or a tap, then sends the old award off before the next one
 * starts. The strategy keeps a pointer to the current award's entry in its own configuration, so
 * that list must stay unchanged during an opening.
 */
#include "economy/gifts/gift.h"

namespace PL {
namespace {

constexpr float fadeSeconds = 0.3f;
constexpr float exitSeconds = 0.4f;
constexpr float exitRise = 100;

}  // namespace

Gift::Gift(Node& parent, GiftVisualType look)
    : Widget(parent),
      giftAnimation(Add<GiftAnimation>(look)),
      awardsContainer(Add<Widget>()),
      giftOpenStrategy(std::make_unique<GiftOpenStrategy>(
          defaultMoveNextDelay, giftAnimation, awardsContainer, [this](Widget& reward) { MoveUpAndHide(reward); },
          [this](const AwardInfo& awardInfo) -> Widget& { return CreateAwardInstance(awardInfo); })) {}

// The routine refers to the strategy, and the box's scope ends it only after the members are gone.
Gift::~Gift() {
    CancelTasks();
}

Gift::OpenState Gift::State() const {
    return giftOpenStrategy->State();
}

void Gift::Open(Configuration configuration) {
    // The strategy took its copy at construction, so a delay set on the box since then has to be
    // handed over before the routine reads it.
    giftOpenStrategy->defaultMoveNextDelay = defaultMoveNextDelay;
    Run(giftOpenStrategy->OpenRoutine(std::move(configuration), [this] { onGiftOpened.Raise(); }));
}

void Gift::MoveNext() {
    giftOpenStrategy->MoveNext();
}

void Gift::Fade(std::function<void()> onCompleted) {
    FadeTo(0, fadeSeconds).SetEase(Ease::OutSine).OnComplete(std::move(onCompleted));
}

Widget& Gift::CreateAwardInstance(const AwardInfo& awardInfo) {
    Widget& award = awardInfo.createAward(giftAnimation.RewardContainer());
    // The maker may leave the widget under another parent or with a placement of its own. Parent
    // and transform are reset so that only the container's clip decides where the award appears;
    // the callback comes afterwards, so its own changes to the widget last.
    award.SetParent(giftAnimation.RewardContainer(), false);
    award.position = Vec3(0);
    award.rotation = Vec3(0);
    award.scale = Vec3(1);
    if (awardInfo.onAwardDroppedOut) {
        awardInfo.onAwardDroppedOut(award);
    }
    return award;
}

// The default exit: the award rises 100 units while it fades, both within 0.4 seconds. It is then
// switched off, not destroyed, and stays a child of the awards container.
void Gift::MoveUpAndHide(Widget& reward) {
    reward.NewSequence()
        .Append(reward.MoveTo(reward.At() + Vec2(0, exitRise), exitSeconds))
        .Join(reward.FadeTo(0, exitSeconds))
        .OnComplete([&reward] { reward.SetActive(false); });
}

Task<> GiftOpenStrategy::OpenRoutine(Gift::Configuration newConfiguration, std::function<void()> completeCallback) {
    // Moved into the member first, because awardInfo will point into this list across all the
    // waits that follow.
    configuration = std::move(newConfiguration);
    moveNextDelay = configuration.moveNextDelay.value_or(defaultMoveNextDelay);
    rewardTransform = {};
    awardInfo = nullptr;
    Connection displayed = giftAnimation.onAwardDisplayed.Connect([this] { AwardDroppedHandler(); });
    openState = Gift::OpenState::InOpeningProcess;
    // An empty list takes neither branch: no clip plays, and the box counts as opened straight
    // away.
    if (configuration.rewards.size() == 1) {
        co_await ShowOne();
    } else if (configuration.rewards.size() > 1) {
        co_await ShowFirst();
        co_await ShowMiddle();
        co_await ShowLast();
    }
    // Set before the callback, so a listener of onGiftOpened already reads Opened from State().
    openState = Gift::OpenState::Opened;
    displayed = {};
    if (completeCallback) {
        completeCallback();
    }
}

void GiftOpenStrategy::MoveNext() {
    // Covers both cases of a tap: the flag ends WaitForNextStep, which also clears it, and the
    // skip finishes a clip that is still running.
    skipRequested = true;
    giftAnimation.SkipCurrentAnimation();
}

Task<> GiftOpenStrategy::ShowOne() {
    Drop(0, true);
    co_await WaitWhilePlaying();
    if (configuration.hideWithLast) {
        giftAnimation.PlayHideAnimation();
    }
}

Task<> GiftOpenStrategy::ShowFirst() {
    Drop(0, true);
    co_await WaitForNextStep();
}

Task<> GiftOpenStrategy::ShowMiddle() {
    // Leaves out the first and the last: four rewards give indexes 1 and 2 here, two rewards give
    // none.
    for (size_t index = 1; index + 1 < configuration.rewards.size(); ++index) {
        ExitRewardHandler();
        Drop(index, false);
        co_await WaitForNextStep();
        // A configured delay can be shorter than the clip. Finishing the clip here passes its
        // marks, so the award exists and has been displayed before it is sent off.
        giftAnimation.SkipCurrentAnimation();
    }
}

Task<> GiftOpenStrategy::ShowLast() {
    // Must come before Drop, which points awardInfo at the next award, while the exit callback
    // wanted here belongs to the one that leaves.
    ExitRewardHandler();
    Drop(configuration.rewards.size() - 1, false);
    co_await WaitWhilePlaying();
    if (configuration.hideWithLast) {
        giftAnimation.PlayHideAnimation();
    }
}

void GiftOpenStrategy::Drop(size_t index, bool first) {
    // Set before the clip starts, since makeAward reads it only later, at the "dropped" mark.
    awardInfo = &configuration.rewards[index];
    auto makeAward = [this] { rewardTransform = &createAward(*awardInfo); };
    if (first) {
        giftAnimation.PlayOpenAnimation(std::move(makeAward));
    } else {
        giftAnimation.PlayDropAnimation(std::move(makeAward));
    }
}

Task<> GiftOpenStrategy::WaitForNextStep() {
    const Scheduler& scheduler = giftAnimation.scheduler;
    // Taken right after Drop, so the delay includes the clip's own time: with a delay of 2, a clip
    // started at 10 lets the next award come at 12, or earlier on a tap.
    const double start = scheduler.Now();
    co_await giftAnimation.WaitUntil(
        [this, &scheduler, start] { return skipRequested || scheduler.Now() - start >= moveNextDelay; });
    skipRequested = false;
}

Task<> GiftOpenStrategy::WaitWhilePlaying() const {
    co_await giftAnimation.WaitUntil([this] { return !giftAnimation.IsPlaying(); });
}

void GiftOpenStrategy::ExitRewardHandler() {
    Widget* reward = rewardTransform.Get();
    if (reward == nullptr || awardInfo == nullptr) {
        return;
    }
    // The next clip sends the reward container back into the box, and an award still inside would
    // go with it.
    reward->SetParent(awardsContainer);
    if (awardInfo->onAwardExit) {
        awardInfo->onAwardExit(*reward);
    } else {
        defaultExitAwardHandler(*reward);
    }
}

void GiftOpenStrategy::AwardDroppedHandler() const {
    if (Widget* reward = rewardTransform.Get()) {
        reward->SetParent(awardsContainer);
    }
}

}  // namespace PL
