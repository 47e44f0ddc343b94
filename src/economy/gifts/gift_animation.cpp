/*
 * Builds the gift box from layered images and plays its clips on one animator. Starting the open
 * or drop clip stores a callback; the clip's "dropped" mark fires the sparkles and that callback,
 * and the later "displayed" mark raises an event for whoever runs the opening. The awards'
 * container is a sibling of the box, so the box's squashing and shrinking never touch the awards.
 * The closed picture of a gift shares the images and proportions but has no clips.
 */
#include "economy/gifts/gift_animation.h"

#include <algorithm>

#include "engine/canvas/theme.h"
#include "engine/effects/particle_system.h"

namespace PL {
namespace {

constexpr Vec3 lidRest{0, 100, 0};
/// Lifted off to the side and tipped, so that it leaves the way up clear for the awards.
constexpr Vec3 lidLifted{260, 330, 0};
constexpr float lidTilt = -24;
// From here to awardRest an award climbs 390 units, growing from a fifth of its size to full size
// on the way.
constexpr Vec3 awardStart{0, 40, 0};
constexpr Vec3 awardRest{0, 430, 0};
/// Where the body stands at rest, of a full-sized box: its front's bottom edge is the lowest point.
constexpr Vec2 footprintCentre{0, -28};
// Multiplied by the look's size at use: a small box gets 224.64 by 156.96, centred at -20.16.
constexpr Vec2 footprintSize{312, 218};

/// Every look has the same shape, so that the clips fit them all; the sizes tell the boxes apart.
float SizeOf(GiftVisualType look) {
    // There is no default case, so a compiler that checks switches over enums can point out a look
    // that was added without a size. The large box leaves the switch for the shared return.
    switch (look) {
    case GiftVisualType::SmallBox:
        return 0.72f;
    case GiftVisualType::MediumBox:
        return 0.86f;
    case GiftVisualType::LargeBox:
        break;
    }
    return 1;
}

}  // namespace

// The result is only a prefix: the users here add "_body" or "_lid" to get an image name.
std::string GiftArtOf(GiftVisualType look) {
    switch (look) {
    case GiftVisualType::SmallBox:
        return "gifts/small";
    case GiftVisualType::MediumBox:
        return "gifts/medium";
    case GiftVisualType::LargeBox:
        break;
    }
    return "gifts/large";
}

/// Of the closed box in the art's units, from the bottom of the body to the top of the bow and across the lid.
constexpr Vec2 closedBoxSize{350, 350};
// With a height of 350 this spans -145 to 205 in the art's units, measured from the middle of the
// body.
constexpr Vec2 closedBoxCentre{0, 30};

GiftBoxPicture::GiftBoxPicture(Node& parent, const Props& place, GiftVisualType look)
    : Widget(parent, place),
      body(Add<Image>({.size = {400, 300}})),
      lid(Add<Image>({.at = Vec2(lidRest), .size = {400, 300}})) {
    const Vec2 room = Widget::Size();
    // The tighter side decides, so the box keeps its shape: a room of 700 by 350 gives min(2, 1) =
    // 1.
    const float fit = std::min(room.x / closedBoxSize.x, room.y / closedBoxSize.y);
    for (Image* part : {&body, &lid}) {
        part->scale = Vec3(fit, fit, 1);
        // Taking off the centre first puts the middle of the whole closed box, not of its body, on
        // the widget's middle. In a room of 175 by 175 the fit is 0.5, so the body moves to -15
        // and the lid to 35.
        part->SetAt((part->At() - closedBoxCentre) * fit);
    }
    SetLook(look);
}

// Only the images change. The fit worked out in the constructor stays right because the looks
// share one shape.
void GiftBoxPicture::SetLook(GiftVisualType look) {
    body.SetImage(GiftArtOf(look) + "_body");
    lid.SetImage(GiftArtOf(look) + "_lid");
}

GiftAnimation::GiftAnimation(Node& parent, GiftVisualType look)
    : Widget(parent),
      box(Add<Widget>()),
      halo(box.Add<Image>(
          {.image = "ui/soft/rays", .at = {0, 120}, .size = Vec2(900), .color = Theme::gold.WithAlpha(0.6f)})),
      shadow(box.Add<Image>({.image = "gifts/shadow", .at = {10, -126}, .size = {400, 84}})),
      body(box.Add<Image>({.image = GiftArtOf(look) + "_body", .size = {400, 300}})),
      lid(box.Add<Image>({.image = GiftArtOf(look) + "_lid", .at = Vec2(lidRest), .size = {400, 300}})),
      rewardContainer(Add<Widget>()),
      sparkles(box.Add<ParticleSystem>({.images = {"ui/sparkle"},
                                        .at = {0, 50, 0},
                                        .duration = 0.1f,
                                        .burst = 26,
                                        .area = {260, 20},
                                        .direction = 90,
                                        .spread = 150,
                                        .lifetime = {0.6f, 1.1f},
                                        .speed = {450, 1000},
                                        .gravity = 900,
                                        .drag = 1.5f,
                                        .size = {30, 64},
                                        .spin = {-200, 200},
                                        .palette = {Theme::white, Theme::gold, Color::Hex(0xffe873)}})),
      director(Add<Animator>()),
      footprint(Add<Widget>({.at = footprintCentre * SizeOf(look), .size = footprintSize * SizeOf(look)})) {
    // The box takes its size from its scale. The footprint stands outside it, so that the clips
    // leave it alone, and therefore had to be multiplied by the same size itself.
    box.scale = Vec3(SizeOf(look));
    // Hidden until the open clip lets it grow, just as the lid lifts.
    halo.scale = Vec3(0);
    // The award comes out from behind the lid, but stands in front of the box once it is out.
    rewardContainer.SetSiblingIndex(0);
    // Reads box.scale, so it has to follow the scaling above.
    AddClips();
    Listen(director.markerReached, [this](const std::string& marker) { OnMarker(marker); });
}

void GiftAnimation::AddClips() {
    // Keys hold absolute scales, so each one has to include the look's size. For a small box
    // squash(1.16, 0.84) gives 0.8352 by 0.6048; without the factor the clip would blow it up to
    // the large box's size.
    const Vec3 size = box.scale;
    const auto squash = [size](float x, float y) { return Vec3(size.x * x, size.y * y, 1); };
    // The box falls in until 0.35 and squashes on landing, then ducks at 0.8 just before the lid
    // lifts. The award's container starts from its first key at the very time of the "dropped"
    // mark, so a new widget begins inside the box. It reaches its rest at 1.2, and the "displayed"
    // mark at 1.25 must stay behind that, because the award is then taken out of the container.
    // The lid goes on moving until 1.5.
    director.AddClip("open")
        .Track(box.position, {{0, {0, 900, 0}}, {0.35f, {0, 0, 0}, Ease::InQuad}})
        .Track(box.scale, {{0.35f, squash(1, 1)},
                           {0.42f, squash(1.16f, 0.84f)},
                           {0.52f, squash(0.95f, 1.06f)},
                           {0.6f, squash(1, 1)},
                           {0.8f, squash(1.08f, 0.9f)},
                           {0.9f, squash(0.96f, 1.05f)},
                           {1.0f, squash(1, 1)}})
        // The lid rattles, then lifts and tips away while the first award rises out of the open box.
        .Track(lid.rotation, {{0.6f, Vec3(0)},
                              {0.66f, {0, 0, -7}},
                              {0.72f, {0, 0, 7}},
                              {0.78f, {0, 0, -5}},
                              {0.84f, Vec3(0)},
                              {1.5f, {0, 0, lidTilt}, Ease::OutCubic}})
        .Track(lid.position, {{0.84f, lidRest}, {1.5f, lidLifted, Ease::OutCubic}})
        .Track(lid.opacity, {{0.9f, 1}, {1.4f, 0, Ease::InSine}})
        .Track(halo.scale, {{0.84f, Vec3(0)}, {1.15f, Vec3(1), Ease::OutBack}})
        .Track(rewardContainer.position, {{droppedAt, awardStart}, {1.2f, awardRest, Ease::OutBack}})
        .Track(rewardContainer.scale, {{droppedAt, Vec3(0.2f)}, {1.2f, Vec3(1), Ease::OutBack}})
        .Marker(droppedAt, "dropped")
        .Marker(displayedAt, "displayed");
    // Has no lid tracks, as the open clip has already taken the lid away. The container is brought
    // back to the start for the new award, so the previous one must have left it by then. As in
    // the open clip, "displayed" at 0.5 follows the rest at 0.45.
    director.AddClip("drop")
        .Track(box.scale,
               {{0, squash(1, 1)}, {0.1f, squash(1.08f, 0.9f)}, {0.22f, squash(0.97f, 1.04f)}, {0.32f, squash(1, 1)}})
        .Track(halo.scale, {{0, Vec3(1)}, {0.15f, Vec3(1.12f)}, {0.45f, Vec3(1)}})
        .Track(rewardContainer.position, {{dropDroppedAt, awardStart}, {0.45f, awardRest, Ease::OutBack}})
        .Track(rewardContainer.scale, {{dropDroppedAt, Vec3(0.2f)}, {0.45f, Vec3(1), Ease::OutBack}})
        .Marker(dropDroppedAt, "dropped")
        .Marker(dropDisplayedAt, "displayed");
    // Has no marks and no track for the reward container, so the last award stays in view while
    // the box swells by 6 percent and shrinks to nothing.
    director.AddClip("hide")
        .Track(box.scale, {{0, size}, {0.12f, size * 1.06f}, {0.4f, Vec3(0), Ease::InBack}})
        .Track(halo.opacity, {{0, 1}, {0.3f, 0}});
}

void GiftAnimation::PlayOpenAnimation(std::function<void()> onRewardDropped) {
    // Stored before the clip starts, so that it is in place when the mark comes. It replaces a
    // callback that has not been called yet.
    rewardDroppedCallback = std::move(onRewardDropped);
    director.Play("open");
}

void GiftAnimation::PlayDropAnimation(std::function<void()> onRewardDropped) {
    rewardDroppedCallback = std::move(onRewardDropped);
    director.Play("drop");
}

void GiftAnimation::PlayHideAnimation() {
    director.Play("hide");
}

void GiftAnimation::SkipCurrentAnimation() {
    // Callers need not know whether a clip is running; with none this does nothing.
    if (director.IsPlaying()) {
        director.SkipToEnd();
    }
}

void GiftAnimation::RewardDroppedHandler() {
    // The member is emptied before the call. The callback thus runs once at most, and one that
    // starts another clip keeps the new callback it stores.
    if (auto callback = std::exchange(rewardDroppedCallback, {})) {
        callback();
    }
}

// In both clips "dropped" comes before "displayed", so the award has been made by the time
// listeners of onAwardDisplayed look for it.
void GiftAnimation::OnMarker(const std::string& marker) {
    if (marker == "dropped") {
        sparkles.Play();
        RewardDroppedHandler();
    } else if (marker == "displayed") {
        RewardDisplayedHandler();
    }
}

}  // namespace PL
