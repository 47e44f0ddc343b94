/*
 * Draws one row of the standings with its place, name, points and reward, and supplies the styles
 * that go with each place. SetData puts a configuration on screen at once, while
 * SetDataWithAnimation runs from the values now shown to the new ones. Both cancel a running
 * animation first, as it would go on writing to the same widgets. The settings build the styles
 * for the first three places and the rest, each plain and selected, and look them up by place.
 */
#include "rating_quest/view/leaderboard_entry.h"

#include <cmath>

#include "base/ease.h"

namespace PL {
namespace {

constexpr float plateSize = 84;
constexpr float giftSize = 76;

Color Mix(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

LeaderboardEntryView::Style PlaceStyle(Color shape, Color plate, Color number) {
    return {.shapeColor = shape, .positionPlateTintColor = plate, .ratingNumberColor = number, .isRewardPlate = true};
}

// Works on a copy, so the base style stays as it was. The plate tint, number colour and reward
// plate carry over, which keeps the first three places recognisable when selected.
LeaderboardEntryView::Style Selected(LeaderboardEntryView::Style style) {
    style.shapeColor = Theme::mint;
    style.withFrame = true;
    style.frameColor = Theme::green;
    style.playerNameLabelColor = Color::Hex(0x2a7a22);
    return style;
}

}  // namespace

// Everything drawn hangs under dummy, so the swelling scales dummy and leaves the scale of the row
// itself to its owner. The name starts at 128 and ends 300 short of the right edge, so a row 1000
// wide gives it 572.
LeaderboardEntryView::LeaderboardEntryView(Node& parent, float width)
    : Widget(parent, {.size = {width, 112}}),
      dummy(Add<Widget>({.anchor = Anchor::fill})),
      shape(dummy.Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Card, .radius = 30})),
      shapeFade(dummy.Add<Image>({.image = "ui/rounded", .anchor = Anchor::fill})),
      shapeFrame(dummy.Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Frame, .radius = 30})),
      defaultPlate(dummy.Add<Image>(
          {.image = "rating/place_plate", .at = {plateX, 0}, .size = {plateSize, plateSize}, .anchor = Anchor::left})),
      rewardPlate(dummy.Add<Image>({.image = "rating/reward_plate",
                                    .at = {plateX, 0},
                                    .size = {plateSize + 8, plateSize + 8},
                                    .anchor = Anchor::left})),
      ratingNumber(dummy.Add<Label>({.at = {plateX, 2},
                                     .size = {plateSize, plateSize - 20},
                                     .anchor = Anchor::left,
                                     .style = TextStyle::Title,
                                     .wrap = false})),
      playerName(dummy.Add<Label>({.at = {128, 0},
                                   .size = {width - 128 - 300, 70},
                                   .anchor = Anchor::left,
                                   .pivot = {0, 0.5f},
                                   .style = TextStyle::Heading,
                                   .align = TextAlign::Left,
                                   .wrap = false})),
      starsIcon(dummy.Add<Image>({.image = "ui/star", .at = {-236, 0}, .size = {54, 54}, .anchor = Anchor::right})),
      playerPoints(dummy.Add<Label>({.at = {-200, 0},
                                     .size = {110, 70},
                                     .anchor = Anchor::right,
                                     .pivot = {0, 0.5f},
                                     .style = TextStyle::Heading,
                                     .align = TextAlign::Left,
                                     .wrap = false})),
      rewardIcon(dummy.Add<Image>(
          {.at = {-58, 4}, .size = {giftSize, giftSize}, .anchor = Anchor::right, .preserveAspect = true})),
      shine(dummy.Add<Image>({.image = "ui/rounded", .anchor = Anchor::fill, .color = Theme::white})) {
    shine.opacity = 0;
    shine.additive = true;
}

// The value is kept as a number too, so that SetDataWithAnimation can count on from what is shown,
// even from half way through a climb.
void LeaderboardEntryView::SetRatingNumber(int value) {
    ratingNumberValue = value;
    ratingNumber.SetText(std::to_string(value));
}

void LeaderboardEntryView::SetPlayerPoints(int value) {
    playerPointsValue = value;
    playerPoints.SetText(std::to_string(value));
}

// Rows are reused for different participants, so this also undoes the scale and shine that a
// cancelled animation may leave behind.
void LeaderboardEntryView::SetData(const Configuration& configuration) {
    animation.Kill();
    const Style& style = configuration.style;
    SetRatingNumber(configuration.ratingNumber);
    playerName.SetText(configuration.playerName);
    SetPlayerPoints(configuration.playerPoints);
    ApplyRewardIcon(configuration, style.isRewardPlate);
    size.y = style.height;
    ApplyPlates(style);
    shapeFade.SetActive(style.isFadeEnabledOnShape);
    playerName.look.color = style.playerNameLabelColor;
    playerPoints.fontSize = style.pointsFontSize;
    ratingNumber.look.color = style.ratingNumberColor;
    ratingNumber.fontSize = style.positionFontSize;
    dummy.scale = Vec3(1);
    shine.opacity = 0;
}

// The name text, font sizes and height aren't set here, so they have to be right already. The
// plates change only when the animation completes.
void LeaderboardEntryView::SetDataWithAnimation(const Configuration& configuration) {
    animation.Kill();
    ApplyRewardIcon(configuration, configuration.ratingNumber < 4);
    const int fromPlace = ratingNumberValue;
    const int fromPoints = playerPointsValue;
    const Color fromName = playerName.look.color;
    const Color fromFrame = shapeFrame.color;
    const Style target = configuration.style;
    const float d = animationDuration;
    // The frame is switched on at the start so that its colour can be seen changing; a frame that
    // goes away is hidden by ApplyPlates at the end.
    if (target.withFrame) {
        shapeFrame.SetActive(true);
    }
    animation = Animate(d, [this, configuration, fromPlace, fromPoints, fromName, fromFrame](float t) {
        // The first half swells, the second settles; the counters and colours run over the whole.
        const float half = t < 0.5f ? t * 2 : (t - 0.5f) * 2;
        // OutBack overshoots its end value, so the row goes slightly past 1.1 before it settles
        // there, and slightly below 1 on the way back.
        const float swell = Evaluate(Ease::OutBack, half);
        dummy.scale = Vec3(t < 0.5f ? Lerp(1.0f, 1.1f, swell) : Lerp(1.1f, 1.0f, swell));
        // Rises to 0.35 at the middle and falls back to 0: at 0.25 and at 0.75 it is 0.175.
        shine.opacity = t < 0.5f ? half * 0.35f : (1 - half) * 0.35f;
        playerName.look.color = Mix(fromName, configuration.style.playerNameLabelColor, t);
        shapeFrame.color = Mix(fromFrame, configuration.style.frameColor, t);
        SetRatingNumber(static_cast<int>(
            std::lround(Lerp(static_cast<float>(fromPlace), static_cast<float>(configuration.ratingNumber), t))));
        SetPlayerPoints(static_cast<int>(
            std::lround(Lerp(static_cast<float>(fromPoints), static_cast<float>(configuration.playerPoints), t))));
        // Shakes in the second half only, by at most 10 either way, and dies out as half reaches
        // 1.
        rewardPlate.rotation.z = t < 0.5f ? 0 : 10 * std::sin(half * 40) * (1 - half);
    });
    animation.OnComplete([this, configuration] {
        rewardPlate.rotation.z = 0;
        ApplyPlates(configuration.style);
    });
}

void LeaderboardEntryView::ApplyRewardIcon(const Configuration& configuration, bool shown) {
    rewardIcon.SetActive(shown);
    rewardIcon.SetImage(configuration.rewardIcon);
}

// Shows one of the two plates and tints only that one.
void LeaderboardEntryView::ApplyPlates(const Style& style) {
    shape.color = style.shapeColor;
    shapeFade.color = style.fadeColor;
    defaultPlate.SetActive(!style.isRewardPlate);
    rewardPlate.SetActive(style.isRewardPlate);
    (style.isRewardPlate ? rewardPlate : defaultPlate).color = style.positionPlateTintColor;
    shapeFrame.SetActive(style.withFrame);
    shapeFrame.color = style.frameColor;
}

// The base styles are filled in before Selected copies them. The selected default style also gets
// a green plate, while the first three places keep their own tint.
LeaderboardStylesSettings LeaderboardStylesSettings::Default() {
    LeaderboardStylesSettings settings;
    settings.defaultStyle = {};
    settings.selectedStyleForDefault = Selected(settings.defaultStyle);
    settings.selectedStyleForDefault.positionPlateTintColor = Theme::green;
    settings.firstPlaceEntryStyle = PlaceStyle(Color::Hex(0xfff1c2), Theme::gold, Color::Hex(0x8a5a00));
    settings.secondPlaceEntryStyle = PlaceStyle(Color::Hex(0xeef1f7), Color::Hex(0xb9c3d6), Color::Hex(0x4c5670));
    settings.thirdPlaceEntryStyle = PlaceStyle(Color::Hex(0xfbe6d6), Color::Hex(0xe59a62), Color::Hex(0x6e3a12));
    settings.selectedStyleForFirstPlace = Selected(settings.firstPlaceEntryStyle);
    settings.selectedStyleForSecondPlace = Selected(settings.secondPlaceEntryStyle);
    settings.selectedStyleForThirdPlace = Selected(settings.thirdPlaceEntryStyle);
    settings.rewardPositions = {{"rating/gift_1", 1}, {"rating/gift_2", 2}, {"rating/gift_3", 3}};
    return settings;
}

// Any position outside 1 to 3 gets the default pair. The reference points into these settings, so
// a caller that may outlive them has to copy the style.
const LeaderboardEntryView::Style& LeaderboardStylesSettings::GetStyleByPosition(int position,
                                                                                 bool isSelectedStyle) const {
    switch (position) {
    case 1:
        return isSelectedStyle ? selectedStyleForFirstPlace : firstPlaceEntryStyle;
    case 2:
        return isSelectedStyle ? selectedStyleForSecondPlace : secondPlaceEntryStyle;
    case 3:
        return isSelectedStyle ? selectedStyleForThirdPlace : thirdPlaceEntryStyle;
    default:
        return isSelectedStyle ? selectedStyleForDefault : defaultStyle;
    }
}

// The first matching row wins, and a place without one gives an empty string: with the default
// rows, 2 gives "rating/gift_2" and 4 gives nothing.
std::string LeaderboardStylesSettings::GetRewardIcon(const std::vector<RewardPositionConfiguration>& rows,
                                                     int position) {
    for (const RewardPositionConfiguration& row : rows) {
        if (row.giftedPosition == position) {
            return row.rewardSprite;
        }
    }
    return {};
}

}  // namespace PL
