#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/panel.h"

namespace PL {

class ILevelsController;
class IOnDemandRendering;
class ISoundService;
class SafeAreaSource;
class UIFlyAnimationPlayer;
struct UIFlyAnimationSettingsSO;

/// The coin counter in the top left corner. There is only one: it moves between the game screen and the top of the
/// popups, so that coins can fly into it wherever they are won. It shows what it is told, not the balance itself.
class UIShopCurrencyHandler final : public Widget {
public:
    enum class State { None, Disabled, Menu, Popup };

    struct Services {
        Widget& popupViewRoot;
        const SafeAreaSource& safeArea;
        const ILevelsController& levelsController;
        IOnDemandRendering& rendering;
        ISoundService& sound;
        const Event<bool>& focusChanged;
    };

    /// Its parent is where it stands while no popup needs it.
    UIShopCurrencyHandler(Node& gameViewRoot, const Services& services, const UIFlyAnimationSettingsSO& flySettings);

    double CurrentAmount() const { return currentAmount; }
    /// Coins that are still in the air fly on, but no longer count.
    void SetAmount(double amount);
    /// Counts to `amount` as coins arrive from `coinsSpawnPosition`. `onFinished` runs in any case, and at once if
    /// there is nothing to count.
    void SetAmountAnimated(double amount, const Node& coinsSpawnPosition, Callback onFinished = {});

    State CurrentState() const { return state; }
    void SetState(State value);
    /// Dimmed during the tutorial.
    void SetMenuState();
    void SetPopupState() { SetState(State::Popup); }

    /// The counter's own rectangle, and all that it shows.
    Widget& common;
    Panel& plate;
    Image& coin;
    /// As large as `common`, for controls that belong to one state only.
    Widget& disabledStateRoot;
    Widget& enabledStateRoot;
    Widget& menuStateRoot;
    Widget& popupStateRoot;

private:
    void OnEnable() override;
    void ShowAmount(double amount);
    void Bounce();

    Node& gameViewRoot;
    Widget& popupViewRoot;
    const ILevelsController& levelsController;
    Label& currencyAmountText;
    UIFlyAnimationPlayer& flyAnimationPlayer;
    State state = State::None;
    double currentAmount = 0;
    /// Rises with every new amount from outside, so that an older flight can tell it is out of date.
    int revision = 0;
    Tween bounce;
};

}  // namespace PL
