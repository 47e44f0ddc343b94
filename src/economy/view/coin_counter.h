#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/panel.h"

namespace PL {

class ILevelsController;
class IOnDemandRendering;
class ISoundService;
class SafeAreaSource;
class UIFlyAnimationPlayer;
class UIShopCurrencyHandlerStatesBehaviour;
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

    State CurrentState() const;
    void SetState(State value);
    /// Dimmed during the tutorial.
    void SetMenuState();
    void SetPopupState() { SetState(State::Popup); }

    Panel& Plate() const { return plate; }
    Image& Coin() const { return coin; }

private:
    void OnEnable() override;
    void ShowAmount(double amount);
    void Bounce();

    const ILevelsController& levelsController;
    UIShopCurrencyHandlerStatesBehaviour& states;
    Panel& plate;
    Image& coin;
    Label& currencyAmountText;
    UIFlyAnimationPlayer& flyAnimationPlayer;
    double currentAmount = 0;
    /// Rises with every new amount from outside, so that an older flight can tell it is out of date.
    int revision = 0;
    Tween bounce;
};

/// Shows the counter's state: how solid it is, which of its parts are on, and whether it stands above the popups.
class UIShopCurrencyHandlerStatesBehaviour final : public Node {
public:
    using State = UIShopCurrencyHandler::State;

    /// `counter` is what changes parents, and `common` all that it shows but the parts of the disabled state, which
    /// stand beside it with its size so that they keep their strength while it fades.
    UIShopCurrencyHandlerStatesBehaviour(Node& counter, Widget& common, Widget& disabledStateRoot, Node& popupViewRoot);

    State CurrentState() const { return state; }
    void SetState(State value);

    Widget& common;
    /// As large as `common`, for parts that belong to one state only.
    Widget& disabledStateRoot;
    Widget& enabledStateRoot;
    Widget& menuStateRoot;
    Widget& popupStateRoot;

private:
    Node& gameViewRoot;
    Node& popupViewRoot;
    State state = State::None;
};

}  // namespace PL
