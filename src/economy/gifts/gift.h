#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/gifts/gift_animation.h"

namespace PL {

class GiftOpenStrategy;

/// The box of the gift popup. Opened once with a list of awards, it shows them one after another: a single award at
/// once, or a first, any number of middle ones and a last, with a wait between them that a tap cuts short.
class Gift final : public Widget {
public:
    /// One award of a box.
    struct AwardInfo {
        /// Makes the award's widget under `parent`; called once per showing.
        std::function<Widget&(Node& parent)> createAward;
        /// Called right after the widget is made.
        std::function<void(Widget&)> onAwardDroppedOut;
        /// Takes the place of the default exit when the next award comes.
        std::function<void(Widget&)> onAwardExit;
        /// The coins of the whole gift, the same in every award of it.
        int coinsAmount = 0;
    };

    /// What one opening shows.
    struct Configuration {
        /// In order; at least one.
        std::vector<AwardInfo> rewards;
        bool hideWithLast = false;
        /// Seconds between awards, counted from the start of each clip; the box's own value when absent.
        std::optional<float> moveNextDelay;
    };

    enum class OpenState { NotOpened, InOpeningProcess, Opened };

    explicit Gift(Node& parent, GiftVisualType look = GiftVisualType::LargeBox);
    ~Gift() override;

    OpenState State() const;
    /// Where the awards rest once they are out, and where coins fly from.
    Widget& AwardTransform() const { return awardsContainer; }
    GiftAnimation& Animation() const { return giftAnimation; }

    void Open(Configuration configuration);
    /// Ends the wait between awards, or shortens the running clip.
    void MoveNext();
    /// The box's tween; `onCompleted` may be empty.
    void Fade(std::function<void()> onCompleted);

    /// Longer than each clip's way to its "displayed" mark, so that an award always comes to rest before the next.
    float defaultMoveNextDelay = 2;
    Event<> onGiftOpened;

private:
    Widget& CreateAwardInstance(const AwardInfo& awardInfo);
    void MoveUpAndHide(Widget& reward);

    GiftAnimation& giftAnimation;
    Widget& awardsContainer;
    std::unique_ptr<GiftOpenStrategy> giftOpenStrategy;
};

/// The steps of one opening of a box, run as a task of the box.
class GiftOpenStrategy {
public:
    using ExitHandler = std::function<void(Widget&)>;
    using AwardMaker = std::function<Widget&(const Gift::AwardInfo&)>;

    GiftOpenStrategy(float defaultMoveNextDelay, GiftAnimation& giftAnimation, Widget& awardsContainer,
                     ExitHandler defaultExitAwardHandler, AwardMaker createAward)
        : defaultMoveNextDelay(defaultMoveNextDelay),
          giftAnimation(giftAnimation),
          awardsContainer(awardsContainer),
          defaultExitAwardHandler(std::move(defaultExitAwardHandler)),
          createAward(std::move(createAward)) {}

    const std::vector<Gift::AwardInfo>& Awards() const { return configuration.rewards; }
    Gift::OpenState State() const { return openState; }

    /// `completeCallback` may be empty.
    Task<> OpenRoutine(Gift::Configuration newConfiguration, std::function<void()> completeCallback);
    void MoveNext();

    float defaultMoveNextDelay;

private:
    Task<> ShowOne();
    Task<> ShowFirst();
    Task<> ShowMiddle();
    Task<> ShowLast();
    Task<> WaitForNextStep();
    Task<> WaitWhilePlaying() const;
    void Drop(size_t index, bool first);
    void ExitRewardHandler();
    void AwardDroppedHandler() const;

    GiftAnimation& giftAnimation;
    Widget& awardsContainer;
    ExitHandler defaultExitAwardHandler;
    AwardMaker createAward;
    Gift::OpenState openState = Gift::OpenState::NotOpened;
    float moveNextDelay = 0;
    Handle<Widget> rewardTransform;
    const Gift::AwardInfo* awardInfo = nullptr;
    bool skipRequested = false;
    Gift::Configuration configuration;
};

}  // namespace PL
