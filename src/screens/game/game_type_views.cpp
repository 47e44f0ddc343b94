/*
 * Gives the game type views a common way in and out: Enter shows the view before calling OnEnter,
 * and Exit hides it before calling OnExit, so the hooks run once visibility has changed.
 */
#include "screens/game/game_type_views.h"

#include "board/gameplay_settings.h"

namespace PL {

UIGameTypeViewBase::UIGameTypeViewBase(Node& parent, GameType gameType, const GameSettings& gameSettings)
    : UIView(parent), gameType(gameType), gameSettings(gameSettings) {
    // Overrides in derived classes cannot run during base construction, so a derived Hide has no
    // part in this first hiding.
    UIView::Hide();
}

void UIGameTypeViewBase::Enter() {
    Show();
    OnEnter();
}

void UIGameTypeViewBase::Exit() {
    Hide();
    OnExit();
}

Task<> UIGameTypeViewBase::LevelCompleted() {
    return Delay(gameSettings.levelFinishDelay);
}

UISpecialGameTypeView::UISpecialGameTypeView(Node& parent, const GameSettings& gameSettings, Parts parts)
    : UIGameTypeViewBase(parent, GameType::Special, gameSettings), parts(std::move(parts)) {
    // Puts the controls in their ordinary state before the first Enter, by the same path as
    // OnExit.
    ShowSpecialControls(false);
}

void UISpecialGameTypeView::ShowSpecialControls(bool isSpecial) const {
    (isSpecial ? parts.menuButton : parts.specialModeBackButton).Hide();
    (isSpecial ? parts.specialModeBackButton : parts.menuButton).Show();
    for (Widget* object : parts.hideObjects) {
        object->SetActive(!isSpecial);
    }
}

}  // namespace PL
