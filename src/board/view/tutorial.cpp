/*
 * Runs the lessons drawn over the board during the first levels. The controller listens for levels
 * being loaded and completed, picks a lesson by total level index, enables it and forwards the
 * level's selection and move events to it. A lesson resets itself in OnEnable, reacts to those
 * events by switching fingers, message or hints, and puts its widgets over the columns again in
 * OnLateUpdate.
 */
#include "board/view/tutorial.h"

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "board/view/game_view.h"
#include "engine/canvas/panel.h"
#include "engine/scene/camera.h"
#include "puzzle/rules/level_model.h"

namespace PL {
namespace {

constexpr Vec3 fingerOffset{0.05f, 0.26f, 0};
constexpr Vec3 columnOffset{0, 1.58f, 0};
constexpr Vec2 hiddenHintPosition{0, 90};
constexpr float animationTime = 0.2f;

/// A line of advice that pops up whenever it is enabled.
class TutorialMessage final : public Panel {
public:
    TutorialMessage(Node& parent, const char* key)
        : Panel(parent, {.at = {0, -306}, .size = {900, 184}, .anchor = Anchor::top, .style = PanelStyle::Bubble}),
          key(key),
          label(Add<Label>({.at = {0, 6}, .size = {820, 150}, .fontSize = 54})) {}

private:
    // The text is looked up at each showing, and an unfinished pop is stopped before the scale
    // starts again from 0.8.
    void OnEnable() override {
        label.SetText(Localize(key));
        KillTweens();
        scale = Vec3(0.8f);
        ScaleTo(1, 0.25f).SetEase(Ease::OutBack);
    }

    const char* key;
    Label& label;
};

/// A hand that taps at its own origin, over and over.
class TutorialFinger final : public Widget {
public:
    TutorialFinger(Node& parent, std::string fingerName)
        : Widget(parent, {.name = std::move(fingerName)}),
          ripple(Add<Image>({.image = "tutorial/tap"})),
          hand(Add<Image>({.image = "tutorial/finger"})) {
        hand.pivot = hand.image.pivot;
        hand.rotation.z = 18;
    }

private:
    void OnEnable() override {
        // Sets the first pose at once, so that nothing is left over from where an earlier run
        // stopped.
        Pose(0);
        WhileEnabled().Animate(1.1f, [this](float t) { Pose(t); }).SetEase(Ease::Linear).SetLoops(endless);
    }

    void Pose(float t) {
        // Runs from 1 through 0 and back to 1: at t = 0 the hand is fully drawn back, at t = 0.5
        // it touches the origin, and at t = 1 it is back where the next loop begins, so there is
        // no jump.
        const float away = (1 + std::cos(2 * pi * t)) / 2;
        hand.SetAt(Vec2(22, -54) * away);
        hand.scale = Vec3(1.05f + 0.15f * away);
        // The ripple starts just before the touch at t = 0.5, where spread is about 0.09 and
        // opacity about 0.91. It has faded out by t = 1, and until t = 0.45 it is invisible.
        const float spread = InverseLerp(0.45f, 1, t);
        ripple.scale = Vec3(0.3f + 1.2f * Evaluate(Ease::OutQuad, spread));
        ripple.opacity = spread > 0 ? 1 - spread : 0;
    }

    Image& ripple;
    Image& hand;
};

}  // namespace

TutorialLevel::TutorialLevel(Node& parent, const TutorialServices& services, const char* messageKey)
    : Widget(parent, {.anchor = Anchor::fill}), services(services), message(Add<TutorialMessage>(messageKey)) {
    SetActive(false);
}

void TutorialLevel::PlaceOver(Widget& widget, int column, Vec3 offset) const {
    const GameFieldLayout& layout = services.gameView.Layout();
    // A column the layout does not have leaves the widget where it is. Negative indices are not
    // checked, so callers must pass zero or more.
    if (column < std::ssize(layout.positions)) {
        const Vec2 point(services.camera.WorldToScreen(layout.PositionForColumn(column) + offset));
        widget.SetWorldPosition({point, 0});
    }
}

TutorialFirstLevel::TutorialFirstLevel(Node& parent, const TutorialServices& services)
    : TutorialLevel(parent, services, "tutorial.first.message"),
      fingerLeft(Add<TutorialFinger>("fingerLeft")),
      fingerRight(Add<TutorialFinger>("fingerRight")) {}

void TutorialFirstLevel::OnSelectColumn(const ColumnModelBase& selected) {
    // A ring lifted from column 0 moves the finger to column 1; one lifted from any other column
    // sends it to column 0.
    fingerLeft.SetActive(selected.Index() != 0);
    fingerRight.SetActive(selected.Index() == 0);
    message.SetActive(true);
}

void TutorialFirstLevel::OnEnable() {
    fingerLeft.SetActive(true);
    fingerRight.SetActive(false);
    message.SetActive(false);
}

void TutorialFirstLevel::OnLateUpdate() {
    PlaceOver(fingerLeft, 0, fingerOffset);
    PlaceOver(fingerRight, 1, fingerOffset);
}

UITutorialIconHint::UITutorialIconHint(Node& parent) : Widget(parent), image(Add<Image>({.image = "tutorial/yes"})) {
    image.pivot = image.image.pivot;
}

void UITutorialIconHint::Show(bool isPossibleMove) {
    image.SetImage(isPossibleMove ? "tutorial/yes" : "tutorial/no");
    AnimateTo(1, Vec2(0));
}

void UITutorialIconHint::Hide(bool animate) {
    AnimateTo(0, hiddenHintPosition);
    if (!animate) {
        // Finishes the tweens that were just started, so the hint is hidden at once.
        KillTweens(true);
    }
}

void UITutorialIconHint::AnimateTo(float alpha, Vec2 at) {
    KillTweens();
    FadeTo(alpha, animationTime);
    // Moves the image inside the widget, not the widget itself, whose position is set by PlaceOver
    // in every frame.
    TweenTo(image.position, Vec3(at, 0), animationTime);
}

TutorialSecondLevel::TutorialSecondLevel(Node& parent, const TutorialServices& services)
    : TutorialLevel(parent, services, "tutorial.second.message") {}

void TutorialSecondLevel::OnSelectColumn(const ColumnModelBase& selected) {
    // Hints are kept from earlier plays and may outnumber the columns of this level, so both sizes
    // bound the loop.
    for (size_t i = 0; i < hints.size() && i < level->Columns().size(); ++i) {
        const ColumnModelBase& column = *level->Columns()[i];
        if (&column == &selected) {
            hints[i]->Hide(false);
        } else {
            hints[i]->Show(column.AcceptItemCount(selected.GetLastItem()) > 0);
        }
    }
}

void TutorialSecondLevel::OnEnable() {
    level = services.levelsController.CurrentLevel();
    // Adds just the hints that are lacking. They are hidden right below, before they can be seen
    // over the board.
    while (hints.size() < level->Columns().size()) {
        hints.push_back(&Add<UITutorialIconHint>());
    }
    HideHints(false);
    WhileEnabled().Listen(services.undoService.undoStateChanged, [this] { HideHints(false); });
    // The level says nothing when a tap on a column that refuses the ring puts it back.
    for (const auto& column : level->Columns()) {
        WhileEnabled().Listen(column->columnDeselected, [this] { HideHints(true); });
    }
}

void TutorialSecondLevel::OnLateUpdate() {
    for (int i = 0; i < std::ssize(hints); ++i) {
        PlaceOver(*hints[i], i, columnOffset);
    }
}

void TutorialSecondLevel::HideHints(bool animate) {
    for (UITutorialIconHint* hint : hints) {
        hint->Hide(animate);
    }
}

UITutorialController::UITutorialController(Node& parent, const TutorialServices& services)
    : Widget(parent, {.anchor = Anchor::fill}),
      levelsController(services.levelsController),
      tutorials{&Add<TutorialFirstLevel>(services), &Add<TutorialSecondLevel>(services)} {
    Listen(levelsController.levelLoaded, [this] { TryEnableTutorial(); });
    Listen(levelsController.levelCompleted, [this] { TryDisableTutorial(); });
}

void UITutorialController::TryEnableTutorial() {
    // Loading a level again, as on a restart, must switch the lesson off first, so that enabling
    // it runs OnEnable anew and listens to the new level.
    TryDisableTutorial();
    const int index = levelsController.TotalLevelIndex();
    if (!levelsController.IsTutorial() || index < 0 || index >= std::ssize(tutorials)) {
        return;
    }
    TutorialLevel* tutorial = currentTutorial = tutorials[index];
    tutorial->SetActive(true);
    const auto level = levelsController.CurrentLevel();
    // The listeners belong to the time the lesson is enabled, so it has to be activated before
    // they are added.
    Scope& lesson = tutorial->WhileEnabled();
    lesson.Listen(level->columnSelected, [tutorial](ColumnModelBase& column) { tutorial->OnSelectColumn(column); });
    lesson.Listen(level->columnDeselected, [tutorial] { tutorial->OnDeselectColumn(); });
    lesson.Listen(level->itemsMoved, [tutorial] { tutorial->OnItemsMoved(); });
}

void UITutorialController::TryDisableTutorial() {
    if (currentTutorial) {
        // The pointer is cleared before the lesson is switched off, so code that runs during the
        // switch finds no current tutorial.
        std::exchange(currentTutorial, nullptr)->SetActive(false);
    }
}

}  // namespace PL
