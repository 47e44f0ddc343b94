#pragma once

#include <functional>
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

/// A tint that pours a colour over a picture, or a golden gradient, as far as `colorFactor` goes. It reads the
/// picture's own colour, so a translucent black picture gives a shadow of the box.
class UIColorFillEffect final : public Node {
public:
    /// `target` must outlive the effect; the fill is drawn just over it.
    UIColorFillEffect(Node& parent, Image& target, const PictureRef& silhouette, const PictureRef& gradient);

    float colorFactor = 0;
    bool gradientEnabled = false;

protected:
    void OnLateUpdate() override;

private:
    Image& target;
    Image& fill;
    Picture silhouette;
    Picture gradient;
};

/// The small picture of the day's gift on the goals panel, with its shadow and its fill.
class GiftPreview final : public Widget {
public:
    explicit GiftPreview(Node& parent);

    Image& PreviewImage() const { return previewImage; }
    Image& ShadowImage() const { return shadowImage; }
    Widget& RewardTransform() const { return containerTransform; }
    UIColorFillEffect& Effect() const { return effect; }

private:
    Widget& containerTransform;
    Image& shadowImage;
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
