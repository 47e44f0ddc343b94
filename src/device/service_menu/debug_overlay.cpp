#include "device/service_menu/debug_overlay.h"

#include <memory>

#include "api/device/service_menu.h"
#include "api/puzzle/hidden_content_service.h"
#include "api/puzzle/level_signals.h"
#include "api/puzzle/levels_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/toggle.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

constexpr Vec2 buttonSize{300, 96};
constexpr float gap = 16;
constexpr int columns = 3;
/// Above whatever the board and the game's screen draw, such as the tutorial's finger, and still within the screens'
/// share of the canvas's orders, so that a popup covers the tools as it covers the game.
constexpr int overTheScreens = 900;

}  // namespace

UIDebugView::UIDebugView(Node& parent, Services services)
    : Widget(parent, {.anchor = Anchor::fill}),
      services(std::move(services)),
      turnOnDebugToggle(Add<Toggle>({.name = "debug.toggle",
                                     .at = {124, Theme::bannerHeight + 400},
                                     .anchor = Anchor::bottomLeft,
                                     .isOn = false})),
      debugContainer(Add<Panel>({.at = {0, Theme::bannerHeight + 560},
                                 .size = {columns * buttonSize.x + (columns + 1) * gap, 3 * buttonSize.y + 4 * gap},
                                 .anchor = Anchor::bottom,
                                 .pivot = {0.5f, 0},
                                 .style = PanelStyle::Dialog})) {
    blocksRaycasts = true;
    sortingOrder = overTheScreens;
    turnOnDebugToggle.Add<Label>({.text = "Debug", .at = {0, 76}, .style = TextStyle::Light, .markup = false});
    debugContainer.SetActive(false);
    Listen(turnOnDebugToggle.toggled, [this](bool isOn) {
        // Made when first unfolded, since every start would otherwise lay out tools that players never see.
        if (isOn && !hasButtons) {
            AddButtons();
        }
        debugContainer.SetActive(isOn);
    });
    SetActive(this->services.serviceMenu.IsMenuEnabled());
    Listen(this->services.serviceMenu.serviceMenuUpdated,
           [this] { SetActive(this->services.serviceMenu.IsMenuEnabled()); });
}

void UIDebugView::AddButtons() {
    struct Tool {
        const char* name;
        const char* text;
        std::function<void()> onClick;
    };
    const std::vector<Tool> buttons = {
        {"complete_level", "Complete", [this] { services.signals.debugLevelComplete.Raise(); }},
        {"complete_100_levels", "+100 levels", [this] { PassLevels(100); }},
        {"back_20_levels", "-20 levels", [this] { PassLevels(-20); }},
        {"skip_tutorial", "Skip tutorial", [this] { services.signals.debugSkipTutorial.Raise(); }},
        {"previous_level", "Previous", [this] { Seek(-1); }},
        {"next_level", "Next", [this] { Seek(1); }},
        {"rate_us", "Rate us", [this] { services.popups.Create(UIPopup::RateUs); }},
        {"special_level", "Special level", [this] { services.enterSpecialLevel(); }},
        {"show_balls", "Show balls", [this] { services.hiddenContent.ShowBalls(); }},
    };
    hasButtons = true;
    // The tools' names show at one size, that of the longest.
    const auto names = std::make_shared<TextSizeGroup>();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const auto& [name, text, onClick] = buttons[i];
        const int row = i / columns;
        const Vec2 cell{static_cast<float>(i % columns), static_cast<float>(row)};
        auto& button = debugContainer.Add<Button>(
            {.name = std::string("debug.") + name,
             .at = {gap + cell.x * (buttonSize.x + gap), -gap - cell.y * (buttonSize.y + gap)},
             .size = buttonSize,
             .anchor = Anchor::topLeft,
             .pivot = {0, 1},
             .color = ButtonColor::Violet,
             .text = text,
             .onClick = onClick});
        button.label.JoinGroup(names);
    }
}

void UIDebugView::Seek(int by) {
    // The controller's own place: the special mode's flag outlives its level, and an index below 0 loads nothing.
    const int index = services.levels.TotalLevelIndex() + by;
    if (index < 0) {
        return;
    }
    services.signals.debugBeforeLoadNewLevel.Raise(index);
    services.signals.debugMoveToLevel.Raise(index);
}

void UIDebugView::PassLevels(int count) {
    services.signals.debugBeforeLoadNewLevel.Raise(count);
    services.signals.debugPassLevels.Raise(count);
}

}  // namespace PL
