#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "api/economy/rewards.h"
#include "engine/canvas/image.h"

namespace PL {

class CurrenciesOverlayContainer;
class GiftAnimation;
class ICurrencyViewPrefabsProvider;
class UICurrencyView;

/// A row of thumbnails of what a gift holds, which flies them away to the overlay's destination.
class GiftContent final : public Widget {
public:
    GiftContent(Node& parent, const ICurrencyViewPrefabsProvider& currencyViewPrefabsProvider,
                CurrenciesOverlayContainer& currenciesContainer);

    void ShowInnerContent(const std::vector<CurrencyInfo>& filling);
    void Clear();
    /// They fly together, so the first to arrive ends them all.
    void FlyToPointWithEffect();

    const std::vector<Handle<UICurrencyView>>& ShowedViews() const { return showedViews; }

    float degreesToRotateBooster = 15;
    float sideBoosterIndent = 35;
    /// Between the centres of two thumbnails.
    float spacing = 190;

private:
    const ICurrencyViewPrefabsProvider& prefabs;
    CurrenciesOverlayContainer& currenciesContainer;
    Widget& boosterContainer;
    std::vector<Handle<UICurrencyView>> showedViews;
};

/// A box that shows a configured gift's content as it opens, as the leaderboard's results do.
class GiftWidget final : public Widget {
public:
    GiftWidget(Node& parent, GiftVisualType giftVisualType, const ICurrencyViewPrefabsProvider& prefabs,
               CurrenciesOverlayContainer& currenciesContainer);

    GiftVisualType VisualType() const { return giftVisualType; }
    void Setup(GiftConfiguration configuration) { giftConfiguration = std::move(configuration); }
    void Appear();
    void Open();
    void Hide();

    GiftAnimation& Animations() const { return giftAnimations; }
    GiftContent& Content() const { return giftContent; }

private:
    const GiftVisualType giftVisualType;
    GiftAnimation& giftAnimations;
    GiftContent& giftContent;
    GiftConfiguration giftConfiguration;
};

using GiftWidgetTemplate = std::function<GiftWidget&(Node& parent)>;

/// Pours the pictures' own shades over them, greyed, as far as `colorFactor` goes: how a gift that is not won yet
/// looks. With `gradientEnabled` they show their own colours, as a won gift does under its badge. The
/// pictures after the first take its tint, so that one colour tints a box and its lid alike.
class UIColorFillEffect final : public Node {
public:
    /// The `targets` must outlive the effect; each one's fill is drawn just over it.
    UIColorFillEffect(Node& parent, std::vector<Image*> targets);

    float colorFactor = 0;
    bool gradientEnabled = false;

protected:
    void OnLateUpdate() override;

private:
    std::vector<std::pair<Image*, Image*>> fills;
};

class GiftBoxPicture;

/// The small picture of the day's gift on the goals panel, with its shadow and its fill: the box that opens, closed.
class GiftPreview final : public Widget {
public:
    explicit GiftPreview(Node& parent);

    /// The box's body, whose tint its lid takes.
    Image& PreviewImage() const { return previewImage; }
    Image& ShadowImage() const { return shadowImage; }
    Widget& RewardTransform() const { return containerTransform; }
    UIColorFillEffect& Effect() const { return effect; }

private:
    Widget& containerTransform;
    Image& shadowImage;
    GiftBoxPicture& box;
    Image& previewImage;
    UIColorFillEffect& effect;
};

using GiftPreviewTemplate = std::function<GiftPreview&(Node& parent)>;

/// The badge that a day's gift wears once it is won, such as the goals panel's check mark. Its picture is the
/// screen's to choose.
class GiftDailyTrophyBadge final : public Node {
public:
    /// `image` must live as long as this node: it is usually its parent.
    GiftDailyTrophyBadge(Node& parent, Image& image) : Node(parent), image(image) {}

    void SetSprite(const PictureRef& sprite) { image.SetImage(sprite); }

    Image& image;
};

}  // namespace PL
