#pragma once

#include <deque>
#include <vector>

#include "stage/vfx_player.h"

namespace PL {

class ISoundService;
class ItemSettingsProvider;
class Sprite;
struct ColumnSettings;

/// The ice around one ring. The top one of a column also has an upper face and a rim of icicles.
class ItemBlockerView final : public Node {
public:
    ItemBlockerView(Node& parent, float height, ISoundService& soundService, const ItemSettingsProvider& itemSettings);

    /// Only freezing is animated.
    void SetFrozen(bool value, bool isTop, bool animate);
    void AnimateUnlock();
    bool IsFrozen() const { return isFrozen; }
    /// Icicles would hang in the air around the one skin whose rings aren't round.
    bool BallBorderIsAvailable() const;

    Sprite& frontView;
    Sprite& topCorner;
    Sprite& ballBorder;

private:
    void Freeze();
    void SetDissolve(float amount);

    ISoundService& soundService;
    const ItemSettingsProvider& itemSettings;
    VfxPlayer& unlockVfxPlayer;
    Tween freezing;
    bool isFrozen = false;
    bool isTopItem = false;
};

/// The slab of ice on the base of an empty receive-only column.
class EmptyColumnBlockerView final : public Node {
public:
    explicit EmptyColumnBlockerView(Node& parent);

    void Activate();
    /// Melts away.
    void Deactivate();
    void Hide();

private:
    void SetDissolve(float amount);

    Sprite& topView;
    Sprite& frontView;
    Tween dissolveTween;
};

/// The ice of a column that only receives: each ring freezes as it lands, and all of it breaks when the column is
/// solved. An arrow on the base says which way rings go.
class ColumnReceiveOnlyView final : public Node {
public:
    ColumnReceiveOnlyView(Node& parent, int capacity, const ColumnSettings& settings, ISoundService& soundService,
                          const ItemSettingsProvider& itemSettings);

    /// With `animate`, the rings that aren't frozen yet wait for their `OnRingLanded`.
    void Show(int count, bool animate);
    void OnRingLanded();
    void AnimateUnlock();
    void HideAll();

    /// Bottom first.
    const std::vector<ItemBlockerView*>& Items() const { return items; }

private:
    EmptyColumnBlockerView& emptyColumnBlocker;
    Sprite& sign;
    std::vector<ItemBlockerView*> items;
    std::deque<ItemBlockerView*> animationQueue;
    int activeCount = 0;
};

}  // namespace PL
