#pragma once

#include <memory>
#include <span>

#include "base/event.h"
#include "puzzle/rules/column_model.h"

namespace PL {

class HiddenContentService;
class IFeedbackService;
class IGameAnalytics;
class ISoundService;
class Scheduler;

/// What a column's presenter needs of its view.
class IColumnView {
public:
    virtual ~IColumnView() = default;

    /// `items` are bottom first.
    virtual void Setup(std::span<const Item> items, int availableItemsCount, int maxItemsCount) = 0;
    virtual void UpdateStick(int availableItemsCount, int maxItemsCount) = 0;
    virtual void UpdateItemsMaterials() = 0;
    virtual void UpdateStickMaterial() = 0;

    virtual void AnimateSelection() = 0;
    virtual void AnimateDeselection() = 0;
    /// Hands the top ring to the transfer queue.
    virtual void RemoveLastItem() = 0;
    /// Flies in the next ring of the transfer queue, which is the one at `queueIndex` of its move.
    virtual void AddItem(int queueIndex) = 0;

    virtual void SetSolved(bool solved, bool animated, int colorId) = 0;
    virtual void PlayColumnConfettiEffect(int colorId) = 0;
    virtual void StopColumnConfettiEffect() = 0;
    virtual void PlayColumnStarsEffect(int colorId) = 0;
    virtual void StopColumnStarsEffect() = 0;

    virtual void SetupOverlayColorId(int colorId) = 0;
    virtual void SetReceiveOnly(bool receiveOnly) = 0;
    virtual void UpdateReceiveOnlyView(bool animate) = 0;
    virtual void SetLockedByNeighbors(bool locked) = 0;
    /// These two refuse while their last shake is still going.
    virtual bool TryAnimateFrozenShake() = 0;
    virtual bool TryAnimateBushShake() = 0;
};

/// The view of a column that can hide rings.
class IQuestionColumnView {
public:
    virtual ~IQuestionColumnView() = default;

    /// Hides the rings at these places and shows all others.
    virtual void UpdateMaterials(std::span<const int> hiddenItemIndexes) = 0;
};

struct ColumnPresenterServices {
    Scheduler& scheduler;
    IGameAnalytics& analytics;
    ISoundService& soundService;
    IFeedbackService& feedbackService;
    HiddenContentService& hiddenContentService;
};

/// Turns the events of one column model into animation, sound and haptics. It shares the model, since a board may stay
/// on screen for a moment after its level has gone.
class ColumnPresenter {
public:
    ColumnPresenter(IColumnView& view, std::shared_ptr<ColumnModelBase> model, const ColumnPresenterServices& services)
        : view(view), model(std::move(model)), services(services) {}
    virtual ~ColumnPresenter() = default;

    /// Shows the model as it is now.
    void Start();
    virtual void Enable();
    void Disable();
    void Touch() { model->Touch(); }

protected:
    virtual void UpdateItemsMaterials() { view.UpdateItemsMaterials(); }
    virtual void ShowAllHidden();

    IColumnView& view;
    const std::shared_ptr<ColumnModelBase> model;
    const ColumnPresenterServices services;
    Connections connections;

private:
    void OnColumnSelected();
    void OnColumnSolved();
    void OnColumnTouchBlocked();
    void OnItemRemoved();
    void OnItemsMoved();
    void UpdateSolved();

    bool isSolved = false;
    int solvedColorId = 0;
    Connection solvedDelay;
};

/// Also keeps the question marks of a column in step with the rings that its model hides.
class QuestionColumnPresenter final : public ColumnPresenter {
public:
    QuestionColumnPresenter(IColumnView& view, IQuestionColumnView& questionView,
                            const std::shared_ptr<QuestionColumnModel>& model, const ColumnPresenterServices& services)
        : ColumnPresenter(view, model, services), questionView(questionView), questionModel(*model) {}

    void Enable() override;

private:
    void UpdateItemsMaterials() override;
    void ShowAllHidden() override;

    IQuestionColumnView& questionView;
    const QuestionColumnModel& questionModel;
};

}  // namespace PL
