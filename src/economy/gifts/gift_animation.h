#pragma once

#include <functional>
#include <string>

#include "api/economy/rewards.h"
#include "engine/canvas/image.h"
#include "engine/effects/animator.h"

namespace PL {

class ParticleSystem;

/// The box that opens, drawn closed and at rest with its lid on, for a picture of a gift that is not opened there.
/// The box, bow and all, fits the rectangle that it is given, which is square at best.
class GiftBoxPicture final : public Widget {
public:
    GiftBoxPicture(Node& parent, const Props& place, GiftVisualType look);

    void SetLook(GiftVisualType look);

    Image& body;
    Image& lid;
};

/// The box itself, drawn in one of its looks, and its three clips: it drops in and opens, it throws out one more
/// award, it shrinks away. Two marks in the clips drive the awards: "dropped" when one comes out of the box, and
/// "displayed" when it has come to rest above it.
class GiftAnimation final : public Widget {
public:
    GiftAnimation(Node& parent, GiftVisualType look);

    /// A new award's widget goes here, and the clips carry it out of the box.
    Widget& RewardContainer() const { return rewardContainer; }
    bool IsPlaying() const { return director.IsPlaying(); }
    /// All of the box but the awards.
    Widget& Box() const { return box; }
    /// The rectangle of the box at rest, which its clips leave where it is: what stands under the box lines up on it.
    Widget& Footprint() const { return footprint; }
    Image& Lid() const { return lid; }

    /// `onRewardDropped` is called once, at the clip's "dropped" mark.
    void PlayOpenAnimation(std::function<void()> onRewardDropped);
    void PlayDropAnimation(std::function<void()> onRewardDropped);
    void PlayHideAnimation();
    /// Jumps to the end of the clip, still passing both marks, so that a skipped award is made all the same.
    void SkipCurrentAnimation();

    void RewardDroppedHandler();
    void RewardDisplayedHandler() { onAwardDisplayed.Raise(); }

    Event<> onAwardDisplayed;

    static constexpr float droppedAt = 0.86f;
    static constexpr float displayedAt = 1.25f;
    static constexpr float dropDroppedAt = 0.02f;
    static constexpr float dropDisplayedAt = 0.5f;

private:
    void AddClips();
    void OnMarker(const std::string& marker);

    Widget& box;
    Image& halo;
    Image& shadow;
    Image& body;
    Image& lid;
    Widget& rewardContainer;
    ParticleSystem& sparkles;
    Animator& director;
    Widget& footprint;
    std::function<void()> rewardDroppedCallback;
};

/// The pictures of a box of this look, such as "gifts/large".
std::string GiftArtOf(GiftVisualType look);

}  // namespace PL
