/*
 * Connects one column model to its view, sounds, haptics and analytics. Start copies the present
 * state of the model into the view, Enable subscribes to later changes, and Disable drops the
 * subscriptions together with a pending solved effect. The solved state is also cached here, so
 * that removing a ring can tell whether there are effects to stop. QuestionColumnPresenter extends
 * the same flow with rings that can be hidden.
 */
#include "board/presenters/column_presenter.h"

#include "api/analytics/game_analytics.h"
#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "api/puzzle/hidden_content_service.h"
#include "base/scheduler.h"

namespace PL {
namespace {

constexpr double solvedEffectsDelay = 0.5;

}  // namespace

void ColumnPresenter::Start() {
    isSolved = model->IsSolved();
    solvedColorId = model->SolvedColorId();
    view.Setup(model->Items(), model->AvailableItemsCount(), model->MaxItemsCount());
    // Passes false for animated, and plays neither sound nor confetti, because the column was
    // solved before it came on screen. Only the stars are started.
    view.SetSolved(isSolved, false, solvedColorId);
    if (isSolved) {
        view.PlayColumnStarsEffect(solvedColorId);
    }
    // Virtual, so a question column applies its hidden rings here instead of the plain materials.
    UpdateItemsMaterials();
    view.UpdateStickMaterial();
    view.SetupOverlayColorId(model->LockByColor());
    view.SetReceiveOnly(model->IsReceiveOnly());
    view.SetLockedByNeighbors(model->IsLockedByNeighbors());
}

void ColumnPresenter::Enable() {
    // The handlers capture this, so they must not outlive the presenter. Calling Enable again
    // without Disable would add a second set and handle events twice.
    connections += model->columnDeselected.Connect([this] { view.AnimateDeselection(); });
    connections += model->columnSelected.Connect([this] { OnColumnSelected(); });
    connections += model->columnSolved.Connect([this] { OnColumnSolved(); });
    connections += model->columnSizeUpdated.Connect(
        [this] { view.UpdateStick(model->AvailableItemsCount(), model->MaxItemsCount()); });
    connections +=
        model->columnOverlayEnabledChanged.Connect([this] { view.SetupOverlayColorId(model->LockByColor()); });
    connections += model->columnLockedByNeighborsChanged.Connect(
        [this] { view.SetLockedByNeighbors(model->IsLockedByNeighbors()); });
    connections += model->columnTouchBlocked.Connect([this] { OnColumnTouchBlocked(); });
    // The ring itself is not passed on, since the view takes it from the transfer queue; only its
    // place in the move matters.
    connections += model->itemAdded.Connect([this](Item, int index) { view.AddItem(index); });
    connections += model->itemRemoved.Connect([this] { OnItemRemoved(); });
    connections += model->itemsMoved.Connect([this] { OnItemsMoved(); });
    connections += services.hiddenContentService.showAll.Connect([this] { ShowAllHidden(); });
}

void ColumnPresenter::Disable() {
    connections.Clear();
    // The delayed call is kept apart from the other connections and has to be cancelled
    // separately, or it could still reach the view after Disable.
    solvedDelay.Disconnect();
}

void ColumnPresenter::ShowAllHidden() {
    // Only the view is changed. The model keeps its locks, and OnItemRemoved shows its state
    // again.
    view.SetReceiveOnly(false);
    view.SetLockedByNeighbors(false);
    view.SetupOverlayColorId(noColorLock);
}

void ColumnPresenter::OnColumnSelected() {
    view.AnimateSelection();
    services.soundService.Play(Sound::ItemMoveUp);
    services.feedbackService.CustomVibrate(FeedbackType::Selection);
}

void ColumnPresenter::OnColumnSolved() {
    isSolved = true;
    solvedColorId = model->SolvedColorId();
    // The effects wait, but isSolved is already true, so a ring removed in the meantime is handled
    // as leaving a solved column.
    solvedDelay = services.scheduler.After(solvedEffectsDelay, [this] { UpdateSolved(); });
}

void ColumnPresenter::OnColumnTouchBlocked() {
    // The model is asked first, so no shake is tried for a lock that isn't there. A refused shake
    // also skips sound and vibration, which keeps quick taps from piling them up. A column with
    // both locks can react twice.
    if (model->IsReceiveOnly() && view.TryAnimateFrozenShake()) {
        services.soundService.Play(Sound::ItemFrozen);
        services.feedbackService.CustomVibrate(FeedbackType::LightImpact);
    }
    if (model->IsLockedByNeighbors() && view.TryAnimateBushShake()) {
        services.soundService.PlayBushAccent();
        services.feedbackService.CustomVibrate(FeedbackType::LightImpact);
    }
}

void ColumnPresenter::OnItemRemoved() {
    // When three rings leave a solved column, only the first stops the effects, because isSolved
    // is cleared at the end of this method.
    if (isSolved) {
        view.StopColumnConfettiEffect();
        view.StopColumnStarsEffect();
    }
    view.RemoveLastItem();
    // Uses the cached colour, the one the column was solved with, and animates the change back.
    view.SetSolved(false, true, solvedColorId);
    view.SetReceiveOnly(model->IsReceiveOnly());
    view.SetLockedByNeighbors(model->IsLockedByNeighbors());
    isSolved = false;
}

void ColumnPresenter::OnItemsMoved() {
    view.UpdateReceiveOnlyView(true);
    services.analytics.IncrementMovesCount();
}

void ColumnPresenter::UpdateSolved() {
    // An undo within the delay must show nothing, so the model is asked again.
    isSolved = model->IsSolved();
    solvedColorId = model->SolvedColorId();
    // Leaving here keeps isSolved false, so a later removal doesn't try to stop effects that never
    // began.
    if (!isSolved) {
        return;
    }
    view.SetSolved(true, true, solvedColorId);
    services.soundService.Play(Sound::ColumnComplete);
    services.feedbackService.CustomVibrate(FeedbackType::ColumnComplete);
    view.PlayColumnConfettiEffect(solvedColorId);
    view.PlayColumnStarsEffect(solvedColorId);
}

void QuestionColumnPresenter::Enable() {
    // The base class makes the shared subscriptions, and those added below join the same
    // collection, so the inherited Disable drops them too.
    ColumnPresenter::Enable();
    connections += model->columnUpdated.Connect([this] { UpdateItemsMaterials(); });
    connections += services.hiddenContentService.visibilityChanged.Connect([this] { UpdateItemsMaterials(); });
}

void QuestionColumnPresenter::UpdateItemsMaterials() {
    const bool isHidden = services.hiddenContentService.IsHidden();
    // An empty list shows all rings, so turning the hiding off needs no separate call.
    questionView.UpdateMaterials(isHidden ? questionModel.HiddenItemIndexes() : std::span<const int>());
}

void QuestionColumnPresenter::ShowAllHidden() {
    ColumnPresenter::ShowAllHidden();
    // Shows the rings whatever the service's IsHidden says, unlike UpdateItemsMaterials. The base
    // handler for showAll gets here through the virtual call.
    questionView.UpdateMaterials({});
}

}  // namespace PL
