/*
 * Turns a level's column models into views and keeps these in the order of the level. The layout
 * has to be set before columns are created, since each takes its place from it by its index. The
 * factory chooses the view class from the model's kind and the display type. Which calls come when
 * is up to the presenter, which the view enables, starts and disables along with itself.
 */
#include "board/view/game_view.h"

#include <algorithm>
#include <stdexcept>

#include "board/gameplay_settings.h"
#include "board/layout/board_framing.h"
#include "board/view/board_services.h"
#include "board/view/extra_column_view.h"
#include "engine/scene/camera.h"

namespace PL {

ColumnViewBase& ColumnViewFactory::Create(Node& parent, LevelDisplayType displayType,
                                          const std::shared_ptr<ColumnModelBase>& model, const IGameView& gameView) {
    // Tested before the display type, so the extra column gets the same view on every kind of
    // level.
    if (model->Kind() == ColumnKind::Extra) {
        auto& view = parent.Add<ExtraColumnView>(model, services, gameView);
        extraColumnTarget.SetColumnTarget(view);
        return view;
    }
    if (model->Kind() == ColumnKind::Default && displayType == LevelDisplayType::Default) {
        return CreateDefault(parent, model);
    }
    const auto question = std::dynamic_pointer_cast<QuestionColumnModel>(model);
    // The cast gives null for a model of another class, which then ends at the throw below.
    if (question && displayType == LevelDisplayType::Question) {
        return parent.Add<QuestionColumnView>(question, services);
    }
    throw std::out_of_range("displayType");
}

DefaultColumnView& ColumnViewFactory::CreateDefault(Node& parent, std::shared_ptr<ColumnModelBase> model) {
    return parent.Add<DefaultColumnView>(std::move(model), services);
}

// Members are built in the order of their declaration, so the presenter gets this view before
// `fieldLayout` and `columns` exist. Its constructor may keep the reference but must not call the
// view.
GameView::GameView(Node& parent, const Parts& parts)
    : Node(parent, {.name = "GameView", .active = false}),
      columnFactory(parts.columnFactory),
      gameFieldOffset(parts.gameFieldOffset),
      presenter(*this, parts.levelsController, columnFactory.services.onDemandRendering, parts.transitionConfig,
                parts.layoutFactory) {}

void GameView::Clear(float destroyDelay) {
    // The list is emptied first, so the next level's columns count from index 0 while the old ones
    // stay on screen for the delay.
    for (ColumnViewBase* column : std::exchange(columns, {})) {
        column->DestroySelf(destroyDelay);
    }
}

void GameView::SetLayout(const ILevelModel& level, GameFieldLayout layout) {
    fieldLayout = SpreadRows(level, std::move(layout), columnFactory.services.settings.columnSettings);
}

void GameView::CreateColumns(LevelDisplayType displayType, std::span<const std::shared_ptr<ColumnModelBase>> models) {
    // Only one column is to sound its rings. Of equals the first is found: counts of 3, 4 and 4
    // give the second column. With no models this is the end of the span, but then the loop
    // doesn't run and it isn't read.
    const auto fullest = std::ranges::max_element(models, {}, &ColumnModelBase::ItemCount);
    for (const auto& model : models) {
        CreateColumn(displayType, model, model == *fullest);
    }
}

void GameView::CreateColumn(LevelDisplayType displayType, const std::shared_ptr<ColumnModelBase>& model,
                            bool notifySoundOnShowAnimation) {
    // The size before the new column joins is its index, so a column added later gets the next
    // place in the layout.
    const Vec3 place = fieldLayout.PositionForColumn(static_cast<int>(columns.size()));
    ColumnViewBase& view = columnFactory.Create(*this, displayType, model, *this);
    // Must come before the column starts, as its rings are then placed in the world from where the
    // column stands.
    view.SetWorldPosition(place + gameFieldOffset.GetGameFieldOffset());
    view.showAnimationNotifySound = notifySoundOnShowAnimation;
    columns.push_back(&view);
}

std::optional<Vec2> GameView::ColumnScreenPoint(int index, int place) const {
    const Camera* camera = GetScene().MainCamera();
    // Without a main camera there is no point on the screen to give, even for a valid index.
    if (!camera || index < 0 || index >= std::ssize(columns)) {
        return std::nullopt;
    }
    return Vec2(camera->WorldToScreen(columns[index]->ItemPositionForIndex(place)));
}

void GameView::OnEnable() {
    presenter.Enable();
    const BoardServices& services = columnFactory.services;
    // The list is read when the signal comes, so one subscription also serves columns created
    // after it.
    WhileEnabled().Listen(services.itemSettings.settingsChanged,
                          [this] { std::ranges::for_each(columns, &ColumnViewBase::UpdateItemsMaterials); });
    WhileEnabled().Listen(services.stickSettings.settingsChanged,
                          [this] { std::ranges::for_each(columns, &ColumnViewBase::UpdateStickMaterial); });
}

}  // namespace PL
