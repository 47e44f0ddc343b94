/*
 * Drives two buttons for the extra column: one with a fixed place in the layout and one that
 * floats over the column itself. Both redraw on extraColumnStateChanged while enabled, and both
 * use ShowStock for the badge. The floating one also works in each late update: once SetPosition
 * has given it the column's foot, it projects a point above that foot to the screen, then fades
 * away if the last column is selected.
 */
#include "screens/game/extra_column_button.h"

#include <fmt/format.h>

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "board/gameplay_settings.h"
#include "engine/scene/camera.h"
#include "puzzle/rules/level_model.h"
#include "ui/animations/view_animations.h"

namespace PL {
namespace {

// Icons are loaded for 0 up to and including this number, which makes 13 pictures, indexed
// directly by slot count.
constexpr int tallestColumn = 12;

// The badge is set first and hidden afterwards, so an unavailable booster shows no number even if
// SetBadge has just displayed one.
void ShowStock(UIIconBadgeButton& button, const IExtraColumnService& extraColumn) {
    button.SetBadge(extraColumn.ExtraItemsLeft());
    if (!extraColumn.IsExtraItemsAvailable()) {
        button.HideBadge();
    }
}

}  // namespace

UIAddItemButton::UIAddItemButton(Node& parent, const Widget::Props& place, const IExtraColumnService& extraColumn)
    : UIIconBadgeButton(parent, {.name = "hud.extra",
                                 .at = place.at,
                                 .size = place.size,
                                 .anchor = place.anchor,
                                 .icon = "ui/icon_extra_stick"}),
      extraColumn(extraColumn) {}

void UIAddItemButton::UpdateState() {
    ShowStock(*this, extraColumn);
    SetInteractable(extraColumn.IsExtraItemsAvailable());
}

void UIAddItemButton::OnEnable() {
    UIIconBadgeButton::OnEnable();
    WhileEnabled().Listen(extraColumn.extraColumnStateChanged, [this] { UpdateState(); });
    // State changes are heard only while enabled, so the button catches up here on whatever
    // happened before.
    UpdateState();
}

UIExtraColumnButton::UIExtraColumnButton(Node& parent, const IExtraColumnService& extraColumn,
                                         const ILevelsController& levels, const Camera& camera,
                                         const ColumnSettings& columnSettings)
    : Widget(parent),
      button(Add<UIIconBadgeButton>({.name = "hud.extra_slot", .size = {120, 96}})),
      extraColumn(extraColumn),
      levels(levels),
      camera(camera),
      columnSettings(columnSettings),
      appearAnimation(button.Add<UIButtonAppearAnimation>(button)) {
    button.badge.scale = Vec3(0.7f);
    for (int slots = 0; slots <= tallestColumn; ++slots) {
        iconSprites.push_back(Load(fmt::format("ui/icon_slots_{}", slots)));
    }
}

void UIExtraColumnButton::OnEnable() {
    WhileEnabled().Listen(extraColumn.extraColumnStateChanged, [this] { UpdateState(); });
    UpdateState();
}

void UIExtraColumnButton::OnLateUpdate() {
    if (columnFoot) {
        // The board keeps this place free for a ring lifted off the full-grown column.
        const Vec3 overTheTip = *columnFoot + Vec3(0, columnSettings.HoverHeight(extraColumn.ExtraMaxItemsCount()), 0);
        SetWorldPosition({Vec2(camera.WorldToScreen(overTheTip)), 0});
    }
    MakeWayForLiftedRing();
}

void UIExtraColumnButton::MakeWayForLiftedRing() {
    const auto level = levels.CurrentLevel();
    const ColumnModelBase* selected = level ? level->SelectedColumn() : nullptr;
    // With nothing selected the test stops early, so the last column is looked up only when the
    // level has a selected one.
    const bool isClear = !selected || selected != level->Columns().back().get();
    // blocksRaycasts doubles as the remembered state, so a fade starts only when the answer
    // changes, and clicks stop as soon as the fade-out begins. The old tween is killed first, or
    // two fades would pull at the same opacity. Coming back waits 0.15 s; leaving starts at once.
    if (std::exchange(blocksRaycasts, isClear) != isClear) {
        fade.Kill();
        fade = isClear ? FadeTo(1, 0.15f).SetDelay(0.15f) : FadeTo(0, 0.06f);
    }
}

void UIExtraColumnButton::UpdateState() {
    ShowStock(button, extraColumn);
    const int slots = extraColumn.ExtraItemsCount();
    // A count outside the loaded range keeps the previous icon.
    if (slots >= 0 && slots < std::ssize(iconSprites)) {
        button.SetIcon(iconSprites[static_cast<size_t>(slots)]);
    }
    // Show plays only on the change from hidden to shown. As isHidden starts false, a button whose
    // first update finds it usable appears without the animation.
    if (slots == 0 || !extraColumn.IsExtraItemsAvailable()) {
        isHidden = true;
        appearAnimation.Hide();
    } else if (std::exchange(isHidden, false)) {
        appearAnimation.Show();
    }
}

}  // namespace PL
