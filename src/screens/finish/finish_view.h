#pragma once

#include <functional>
#include <map>

#include "api/puzzle/game_type.h"
#include "ui/popup_view.h"

namespace PL {

class AdsAppValues;
class IAdsPresenter;
class IGameTypeController;
class ILevelsController;
class IRatingQuestModel;
class IShopService;
class Label;
class UIPopupManager;
class UIShopCurrencyHandler;

/// One layout of the finish screen. It says what was earned and when it is done; the popup pays and moves on.
class UIGameTypeFinishViewBase : public Widget {
public:
    explicit UIGameTypeFinishViewBase(Node& parent) : Widget(parent, {.anchor = Anchor::fill}) {}

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void OnCompleteCoinsAnimation() {}
    /// Takes the coins of the level off the screen once the popup has paid them, each layout in its own way.
    virtual void HideRewardContainer() = 0;

    Event<int> onReceivedCoins;
    Event<> onClaimCoinsAnimation;
    Event<> onHideView;
    Event<bool> onActiveCoinsHandler;
    float delayToHideRewardContainer = 0.1f;

protected:
    Widget& AddRewardContainer(Widget& parent, const Widget::Props& props = {}) {
        rewardContainer = &parent.Add<Widget>(props);
        return *rewardContainer;
    }

    /// The coins of the level and their count, which every layout shows.
    Widget* rewardContainer = nullptr;
    Label* rewardText = nullptr;
};

/// The popup after a won level. The reward is credited as it opens, so that quitting here loses nothing; closing it
/// asks for an interstitial and loads the next level.
class UIFinishView final : public UIPopupView {
public:
    enum class FinishScreenType { Default, Daily, DefaultWithRating };

    /// The layouts by type. `Default` must be there, and stands in for those that are not.
    using Templates = std::map<FinishScreenType, std::function<UIGameTypeFinishViewBase&(Node& parent)>>;

    struct Services {
        ILevelsController& levels;
        const IGameTypeController& gameTypeController;
        AdsAppValues& adsAppValues;
        IAdsPresenter& ads;
        UIPopupManager& popups;
        IShopService& shop;
        UIShopCurrencyHandler& currencyHandler;
        const IRatingQuestModel& ratingQuest;
    };

    UIFinishView(Node& parent, const Services& services, Templates gameTypeMap);

    using UIPopupView::Show;
    void Show() override;

    FinishScreenType SelectFinishScreenTypeByGameType(GameType gameType) const;

    float hideDelay = 0.1f;
    bool isAnimatedHide = true;

protected:
    void Dismiss() override;

private:
    void AddCoinsToBalance(int coinReward) const;
    void ProcessCoinsAnimationRewardAndAnimation();
    void SetActiveStateOnCoinsHandler(bool isActive) const;
    Task<> Leave();

    const Services services;
    const Templates gameTypeMap;
    Widget* viewSpawnPos;
    Widget* coinsSpawnPositionTransform;
    Handle<UIGameTypeFinishViewBase> currentView;
    Connections viewListeners;
};

}  // namespace PL
