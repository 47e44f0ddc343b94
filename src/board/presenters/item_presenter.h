#pragma once

#include "base/math.h"
#include "puzzle/rules/level_data.h"

namespace PL {

class ItemSettingsProvider;
struct RingSprite;

/// What a ring's presenter needs of its view.
class IItemView {
public:
    virtual ~IItemView() = default;

    virtual void UseMainSprite(const RingSprite& sprite, Color shineColor) = 0;
    /// Degrees about the upright axis.
    virtual void UseRotation(float rotation) = 0;
};

/// Gives a ring the look of its colour in the selected skin.
class ItemPresenter {
public:
    ItemPresenter(IItemView& view, Item model, const ItemSettingsProvider& settingsProvider)
        : view(view), model(model), settingsProvider(settingsProvider) {}

    void SetupView();
    /// A hidden ring is given the question mark instead, which no rotation sets apart from the others.
    void SetVisibility(bool hidden);

    int ColorId() const { return model.colorId; }
    bool IsHidden() const { return isHidden; }

private:
    IItemView& view;
    Item model;
    const ItemSettingsProvider& settingsProvider;
    bool isHidden = false;
};

}  // namespace PL
