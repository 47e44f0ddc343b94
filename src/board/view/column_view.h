#pragma once

#include <memory>
#include <vector>

#include "board/presenters/column_presenter.h"
#include "board/view/input_controller.h"
#include "engine/scene/node.h"

namespace PL {

class ColumnLockByColorOverlayView;
class ColumnLockedByNeighborsOverlayView;
class ColumnReceiveOnlyView;
class ItemViewBase;
class Sprite;
class StickView;
class VfxPlayerWithCallback;
struct BoardServices;
struct ColumnSettings;

/// A stick with its rings, its locks and its celebration, standing on the node's origin. It shows its model from its
/// first frame on, so that whoever made it can place it first. Locks are built only for the columns that have them.
class ColumnViewBase : public Node, public IColumnView, public ITouchable {
public:
    /// Stays where it is on screen for `delay` seconds, deaf to taps.
    void DestroySelf(float delay);
    void Touch() override;

    void Setup(std::span<const Item> items, int availableItemsCount, int maxItemsCount) override;
    void UpdateStick(int availableItemsCount, int maxItemsCount) override;
    void UpdateItemsMaterials() override;
    void UpdateStickMaterial() override;
    void AnimateSelection() override;
    void AnimateDeselection() override;
    void RemoveLastItem() override;
    void AddItem(int queueIndex) override;
    void SetSolved(bool solved, bool animated, int colorId) override;
    void PlayColumnConfettiEffect(int colorId) override;
    void StopColumnConfettiEffect() override;
    void PlayColumnStarsEffect(int colorId) override;
    void StopColumnStarsEffect() override;
    void SetupOverlayColorId(int colorId) override;
    void SetReceiveOnly(bool receiveOnly) override;
    void UpdateReceiveOnlyView(bool animate) override;
    void SetLockedByNeighbors(bool locked) override;
    bool TryAnimateFrozenShake() override;
    bool TryAnimateBushShake() override;

    int MaxItemsCount() const { return capacity; }
    /// These two are in the world.
    Vec3 ItemPositionForIndex(int index) const;
    Vec3 HoverPosition() const;
    int ItemRotationTimesForIndex(int index) const { return capacity - index < 2 ? 1 : 2; }
    /// Bottom first. A ring in flight belongs to the column it is bound for.
    const std::vector<ItemViewBase*>& ItemViews() const { return itemViews; }
    const StickView& Stick() const { return stick; }
    bool IsMoveAnimationPlaying() const;
    /// Not before its rings are in place, nor while a lock is opening.
    bool IsTouchable() const;

    /// Has the rings drop in one by one at the start, with sound if it is to notify.
    bool animationEnabled = false;
    bool showAnimationNotifySound = false;

protected:
    /// The derived view sets `presenter` in its constructor.
    ColumnViewBase(Node& parent, const BoardServices& services);

    virtual ItemViewBase& CreateItem(Item item);
    void OnEnable() override { presenter->Enable(); }
    void OnStart() override;
    void OnDisable() override { presenter->Disable(); }

    const BoardServices& services;
    const ColumnSettings& settings;
    std::unique_ptr<ColumnPresenter> presenter;
    StickView& stick;
    Node& elementsRoot;

private:
    int ItemCount() const { return static_cast<int>(itemViews.size()); }
    /// Of the stick above its base.
    float StickHeight() const;
    void Take(ItemViewBase& item);
    void SetupCollider();
    void SetupItems();
    void OnMoveFinished(const ItemViewBase& landed);
    Task<> CloseOnceLanded(int colorId);
    void Celebrate(Color color);
    void PlayRipple(Vec3 at, Color color);
    void SetTrailsEnabled(bool isEnabled);

    std::vector<ItemViewBase*> itemViews;
    Sprite& halo;
    VfxPlayerWithCallback& confettiEffect;
    VfxPlayerWithCallback& starsEffect;
    ColumnLockByColorOverlayView* lockByColorOverlay = nullptr;
    ColumnLockedByNeighborsOverlayView* lockedByNeighborsOverlay = nullptr;
    ColumnReceiveOnlyView* receiveOnlyBlocker = nullptr;
    Tween frozenShake;
    int capacity = 0;
    int itemsToPlace = 0;
    bool isSetUp = false;
    bool isLeaving = false;
    bool isSolved = false;
    bool isReceiveOnly = false;
};

/// An ordinary column.
class DefaultColumnView final : public ColumnViewBase {
public:
    DefaultColumnView(Node& parent, std::shared_ptr<ColumnModelBase> model, const BoardServices& services);
};

/// A column of a question level, whose rings can be hidden.
class QuestionColumnView final : public ColumnViewBase, public IQuestionColumnView {
public:
    QuestionColumnView(Node& parent, const std::shared_ptr<QuestionColumnModel>& model, const BoardServices& services);

    void UpdateMaterials(std::span<const int> hiddenItemIndexes) override;

private:
    ItemViewBase& CreateItem(Item item) override;
};

}  // namespace PL
