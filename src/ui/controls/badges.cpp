/*
 * Draws small badges from shared parts: a background, a play icon and a number. SetValue and
 * OnEnable both call the virtual UpdateBadge, where a badge type decides which parts to show and
 * leaves their layout to ShowParts. The state badge stands apart: it is a single image, picked
 * from a map by state.
 */
#include "ui/controls/badges.h"

#include <utility>

#include <fmt/core.h>

#include "base/json.h"
#include "base/text.h"

namespace PL {
namespace {

constexpr Vec2 roundSize{78, 78};
constexpr Vec2 longSize{146, 74};

}  // namespace

UIBadge::UIBadge(Node& parent, const Props& props)
    : Widget(parent, props),
      background(Add<Image>({.image = "ui/badge", .size = roundSize})),
      playIcon(Add<Image>({.image = "ui/icon_play", .size = {46, 46}})),
      countText(Add<Label>({.style = TextStyle::Light, .fontSize = 42, .wrap = false})) {
    size = roundSize;
}

void UIBadge::SetValue(int newValue) {
    value = newValue;
    UpdateBadge();
}

void UIBadge::UpdateBadge() {
    ShowParts(value <= 0, value > 0, std::to_string(value));
}

void UIBadge::ShowParts(bool showsIcon, bool showsNumber, std::string text) {
    playIcon.SetActive(showsIcon);
    countText.SetActive(showsNumber);
    if (showsNumber) {
        countText.SetText(std::move(text));
    }
    // Alone, a part sits at or near the middle. Together, the icon moves left to -39 and the
    // number right to 19, with its width raised from 54 to 76.
    const bool showsBoth = showsIcon && showsNumber;
    playIcon.SetAt({showsBoth ? -39 : 1, 0});
    countText.SetAt({showsBoth ? 19 : 0, 0});
    countText.size.x = showsBoth ? 76 : 54;
}

UILongBadge::UILongBadge(Node& parent, const Props& props) : UIBadge(parent, props) {
    background.SetImage("ui/badge_long");
    background.size = longSize;
}

void UILongBadge::UpdateBadge() {
    const std::string amount = std::to_string(Value());
    // With the default format a value of 5 reads "+5"; at zero or below both parts are hidden.
    ShowParts(Value() > 0, Value() > 0, FillPlaceholders(textFormat, {&amount, 1}));
}

UIProgressBadge::UIProgressBadge(Node& parent, const Props& props)
    : UIBadge(parent, props),
      shortBadgeBackground(background),
      longBadgeBackground(Add<Image>({.image = "ui/badge_long", .size = longSize})) {
    // Added last, the long plate would cover the icon and the number; index 0 puts it behind them.
    longBadgeBackground.SetSiblingIndex(0);
}

void UIProgressBadge::SetMaxValue(int newValue) {
    maxValue = newValue;
    UpdateBadge();
}

void UIProgressBadge::UpdateBadge() {
    const bool unfinished = Value() < maxValue;
    // A maximum of 3 and a value of 1 give the icon and "1/3" on the long plate. With a maximum of
    // 1 the icon stands alone on the round plate until the value reaches 1.
    ShowParts(unfinished, unfinished && maxValue > 1, fmt::format("{}/{}", Value(), maxValue));
    longBadgeBackground.SetActive(maxValue > 1);
    shortBadgeBackground.SetActive(unfinished && maxValue < 2);
}

void UIButtonsStateBadge::BadgeStates::MapJson(JsonFields& f) {
    f("state", state);
    f("icon", icon);
}

void UIButtonsStateBadge::Settings::MapJson(JsonFields& f) {
    f("alertThresholdDailyGameBtn", alertThresholdDailyGameBtn);
    f("alertThresholdDailyGoalsBtn", alertThresholdDailyGoalsBtn);
    f("badgeStates", badgeStates);
}

UIButtonsStateBadge::UIButtonsStateBadge(Node& parent, const Settings& settings)
    : Image(parent, {.at = {-8, -8}, .size = {56, 56}, .anchor = Anchor::topRight}) {
    for (const BadgeStates& record : settings.badgeStates) {
        // If the settings list a state twice, try_emplace keeps the first icon.
        icons.try_emplace(record.state, record.icon);
    }
    SetActive(false);
}

void UIButtonsStateBadge::SetState(State state) {
    if (state == State::None) {
        SetActive(false);
    } else if (const auto icon = icons.find(state); icon != icons.end()) {
        SetActive(true);
        SetImage(icon->second);
    }
}

}  // namespace PL
