#pragma once

#include <functional>
#include <string>

#include "api/economy/rewards.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace PL {

/// The flight of a reward to where it is kept: it turns and backs off, then shoots to the target and shrinks away.
struct BoosterToPointMovement {
    /// The flight ends, without the callback, if `mover` dies.
    void PlayMoveRoutine(Node& mover, const Node& destination, std::function<void()> onComplete) const;

    float duration = 1;
    float rotateDuration = 0.3f;
    Ease startEase = Ease::InSine;
    Ease moveEase = Ease::OutSine;
    /// How far it backs off.
    float backMoveCoefficient = 300;
};

/// One line of a reward: a picture with its amount.
class UICurrencyView final : public Widget {
public:
    /// `icon` stands on `plate`, if there is one.
    UICurrencyView(Node& parent, const PictureRef& icon, const PictureRef& plate = {});

    void Setup(const CurrencyInfo& currencyInfo);
    /// The form for thumbnails, which leaves out an amount of 1.
    void Refresh(int amount);
    void MoveToPoint(const Node& destination, std::function<void()> onComplete);

    /// All that shows, for a row of rewards to tilt.
    Widget& dummy;
    std::string extraSign = "+";
    BoosterToPointMovement boosterToPointMovement;

private:
    Label* amountText = nullptr;
    Widget* amountBadge = nullptr;
};

using CurrencyViewTemplate = std::function<UICurrencyView&(Node& parent)>;

class ICurrencyViewPrefabsProvider {
public:
    virtual ~ICurrencyViewPrefabsProvider() = default;

    /// Logs a currency that has no look, and gives an empty template for it.
    virtual CurrencyViewTemplate GetCurrencyPrefab(Currency type) const = 0;
};

/// The looks of coins and of the two boosters.
class CurrencyViewPrefabsProvider final : public ICurrencyViewPrefabsProvider {
public:
    CurrencyViewTemplate GetCurrencyPrefab(Currency type) const override;
};

/// Makes the widgets that show a reward.
class CurrencyWidgetsFactory {
public:
    explicit CurrencyWidgetsFactory(const ICurrencyViewPrefabsProvider& prefabs) : prefabs(prefabs) {}

    /// Null for a currency that has no look.
    UICurrencyView* GetCurrencyWidget(Node& parent, const CurrencyInfo& currencyInfo) const;

private:
    const ICurrencyViewPrefabsProvider& prefabs;
};

/// The sheet on which rewards fly, with the point that they head for.
class CurrenciesOverlayContainer final : public Widget {
public:
    explicit CurrenciesOverlayContainer(Node& parent);

    /// Rewards that arrive together share one burst.
    void PlayCompleteParticleEffect();

    Widget& destinationPoint;

private:
    Handle<Node> boosterParticle;
};

}  // namespace PL
