#pragma once

#include <vector>

#include "stage/vfx_player.h"

namespace PL {

class ISoundService;
class ItemSettingsProvider;
struct BoardSignals;
class Sprite;

/// The cloth over a column that waits for a colour to be solved, with a tag that shows a ring of that colour.
class ColumnLockByColorOverlayView final : public Node {
public:
    /// `height` is that of the stick above its base.
    ColumnLockByColorOverlayView(Node& parent, float height, ISoundService& soundService,
                                 const ItemSettingsProvider& itemSettings);

    /// Only a cloth that was on is lifted off with a show.
    void SetEnabled(bool value);
    void SetColor(int value);
    bool IsAnimating() const { return isAnimating; }

private:
    void LiftOff();
    void PullCloth();

    ISoundService& soundService;
    const ItemSettingsProvider& itemSettings;
    Sprite& cloth;
    Sprite& tag;
    Sprite& tagRing;
    Sprite& checkmark;
    VfxPlayer& hideTagVfxPlayer;
    int colorId = -1;
    bool isEnabled = false;
    bool isAnimating = false;
};

/// One of the bushes in front of a column.
class BushItemView final : public Node {
public:
    /// Offers its leaves to the seasonal look through `signals`.
    BushItemView(Node& parent, Vec3 at, Vec3 size, BoardSignals& signals);

    void HideAnimated();
    void PlayAccentVfx();

private:
    Sprite& bush;
    Sprite& glow;
    VfxPlayer& unlockVfxPlayer;
    VfxPlayer& accentVfxPlayer;
};

/// The bushes in front of a column that waits for a neighbour to be solved, with a sign that points to either side.
class ColumnLockedByNeighborsOverlayView final : public Node {
public:
    /// `height` is that of the stick above its base.
    ColumnLockedByNeighborsOverlayView(Node& parent, float height, ISoundService& soundService, BoardSignals& signals);

    /// Only bushes that were there burst with a show.
    void SetEnabled(bool value);
    /// Rustles, unless it is doing so already.
    bool TryPlayAccentAnimation();
    bool IsAnimating() const { return isAnimating; }

private:
    void AnimateAccent(int vfxCount);
    void Burst();

    ISoundService& soundService;
    Node& shakeTarget;
    /// From the top down, the order in which they burst.
    std::vector<BushItemView*> parts;
    Sprite* sign = nullptr;
    Tween shake;
    bool isEnabled = false;
    bool isAccentPlaying = false;
    bool isAnimating = false;
};

}  // namespace PL
