#pragma once

#include "board/view/column_view.h"

namespace PL {

class IGameView;
class UIBadge;
class VfxExplosionPlayer;

/// The column that the booster opens. Until then it is the ghost of a stick with a plus on it and the count of the
/// player's uses, and a tap on it asks for one.
class ExtraColumnView final : public ColumnViewBase {
public:
    ExtraColumnView(Node& parent, std::shared_ptr<ColumnModelBase> model, const BoardServices& services,
                    const IGameView& gameView);

    void Touch() override;
    void Setup(std::span<const Item> items, int availableItemsCount, int maxItemsCount) override;
    void UpdateStick(int availableItemsCount, int maxItemsCount) override;
    void UpdateStickMaterial() override;

    bool IsOpen() const { return !inactiveStick.IsActive(); }

private:
    void OnEnable() override;
    void ShowOpen(bool isOpen);
    void PlaySpawnEffect();
    void RefreshBadge();

    const IGameView& gameView;
    Node& inactiveStick;
    StickView& inactiveStickView;
    Sprite& plus;
    UIBadge& badge;
    /// Sparkles and a flash of light along the stick as it opens.
    VfxExplosionPlayer& spawnVfxPlayer;
};

}  // namespace PL
