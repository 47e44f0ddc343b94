/*
 * Builds a column's stick out of layered sprites and keeps their heights, positions and visibility
 * in step with how many parts are open. The part counts from SetPartCount drive everything that is
 * measured: the height of the stick, the ghost, the closing line and the place of the cap. Setters
 * that change a picture or the line widths run the matching update again, because sizes are worked
 * out from the current images and counts. The cap has its own node inside a container, so its drop
 * can animate around zero while the container holds the real height.
 */
#include "board/view/stick_view.h"

#include "board/gameplay_settings.h"
#include "board/view/board_art.h"
#include "engine/effects/line.h"
#include "engine/scene/sprite.h"

namespace PL {
namespace {

constexpr float ghostOpacity = 0.25f;

// Takes the width from the current image, so it has to run again after an image is swapped, or the
// sprite keeps the width of the old one.
void SetHeight(Sprite& sprite, float height) {
    sprite.size = Vec2(sprite.image.WorldSize().x, height);
}

}  // namespace

StickCapView::StickCapView(Node& parent)
    : Node(parent, {.order = BoardArt::cap, .active = false}), ball(Add<Sprite>()), shine(Add<Sprite>()) {}

void StickCapView::SetSprite(const Picture& sprite, const Picture& shineSprite) {
    ball.image = sprite;
    shine.image = shineSprite;
}

void StickCapView::SetColor(Color color) {
    ball.color = color;
}

void StickCapView::Animate() {
    // Ends a drop that is still running before the start pose is set; otherwise two sequences
    // would move the same position and scale.
    appearance.Complete();
    position.y = 0.26f;
    scale = Vec3(0, 0, 1);
    appearance = NewSequence()
                     .Append(ScaleTo(Vec3(1.1f, 1.1f, 1), 0.1f).SetEase(Ease::OutBack))
                     .Append(MoveTo({0, -0.03f, 0}, 0.09f).SetEase(Ease::InQuad))
                     .Append(ScaleTo(Vec3(1.25f, 0.78f, 1), 0.05f))
                     .Append(ScaleTo(1, 0.4f).SetEase(Ease::OutElastic, 1, 0.45f))
                     .Join(MoveTo(Vec3(0), 0.15f).SetEase(Ease::OutBack));
}

StickView::StickView(Node& parent, const ColumnSettings& settings)
    : Node(parent),
      settings(settings),
      bottom(Add<Sprite>({.order = BoardArt::stickBottom})),
      ghost(Add<Sprite>({.color = Color().WithAlpha(ghostOpacity)})),
      stick(Add<Sprite>()),
      closedOverlay(Add<Sprite>({.order = BoardArt::stickInFront, .active = false})),
      topLine(Add<Line>({.width = 0.016f, .order = BoardArt::stickInFront})),
      capContainer(Add()),
      cap(capContainer.Add<StickCapView>()) {
    for (Sprite*& end : lineEnds) {
        end = &topLine.Add<Sprite>({.image = "board/dot", .scale = Vec3(0.42f)});
    }
}

void StickView::SetPartCount(int count, int maxCount) {
    partCount = count;
    maxPartCount = maxCount;
    UpdateStick();
    UpdateCupPosition();
}

void StickView::SetClosedCap(bool isClosed, Color color, bool animated) {
    closed = isClosed;
    closedOverlay.SetActive(closed || viewType == StickViewType::Both);
    cap.SetColor(color);
    cap.SetActive(closed);
    // The cap is activated above, before the drop starts, since it is inactive while the column is
    // open.
    if (closed && animated) {
        cap.Animate();
    }
}

void StickView::SetMainStickSprite(const Picture& stickSprite, const Picture& stickBottom, StickViewType type) {
    if (stickSprite == stick.image) {
        return;
    }
    stick.image = ghost.image = stickSprite;
    bottom.image = stickBottom;
    viewType = type;
    // The Both type keeps the stick behind and relies on the overlay below for the part in front.
    stick.sortingOrder = ghost.sortingOrder =
        viewType == StickViewType::Front ? BoardArt::stickInFront : BoardArt::stickBehind;
    closedOverlay.SetActive(closed || viewType == StickViewType::Both);
    UpdateStick();
}

void StickView::SetClosedOverlaySprite(const Picture& sprite) {
    closedOverlay.image = sprite;
    SetHeight(closedOverlay, FlaskHeight());
}

void StickView::SetClosingLinePartsWidths(Color color, std::vector<float> widths) {
    topLine.startColor = topLine.endColor = color;
    closingLinePartWidths = std::move(widths);
    UpdateTopLine();
}

float StickView::FlaskHeight() const {
    return settings.flaskPartHeight * static_cast<float>(maxPartCount) + settings.baseFlaskHeight;
}

float StickView::MaskHeight() const {
    return settings.maskPartHeight * static_cast<float>(partCount) + settings.baseMaskHeight;
}

// Widths are stored from one part up: with widths {0.5, 0.7}, two open parts give 0.7, while zero
// or three parts give 0, as does an empty list.
float StickView::GetLineWidth() const {
    return partCount >= 1 && partCount <= std::ssize(closingLinePartWidths) ? closingLinePartWidths[partCount - 1] : 0;
}

void StickView::UpdateStick() {
    // The usable part is a shorter stick with a tip of its own, which reads better than one cut off.
    SetHeight(stick, IsFullPartsUnlocked() ? FlaskHeight() : 2 * MaskHeight() + settings.baseFlaskHeight);
    SetHeight(ghost, FlaskHeight());
    SetHeight(closedOverlay, FlaskHeight());
    ghost.SetActive(!IsFullPartsUnlocked());
    UpdateTopLine();
}

void StickView::UpdateTopLine() {
    topLine.SetActive(!IsFullPartsUnlocked());
    const float y = settings.topLineOffset + settings.baseMaskHeight * static_cast<float>(partCount) + 2 * MaskHeight();
    topLine.points = {{-GetLineWidth() / 2, y, 0}, {GetLineWidth() / 2, y, 0}};
    for (size_t i = 0; i < lineEnds.size(); ++i) {
        // The dots are children of the line, so its points serve as their local positions. At zero
        // width both would meet in the middle, hence they are hidden.
        lineEnds[i]->position = topLine.points[i];
        lineEnds[i]->color = topLine.startColor;
        lineEnds[i]->visible = GetLineWidth() > 0;
    }
}

void StickView::UpdateCupPosition() {
    capContainer.position.y =
        settings.capOffsetY + (settings.itemHeight + settings.baseMaskHeight / 2) * static_cast<float>(maxPartCount);
}

}  // namespace PL
