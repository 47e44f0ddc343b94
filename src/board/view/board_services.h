#pragma once

#include <string>
#include <vector>

#include "base/scope.h"
#include "board/presenters/column_presenter.h"
#include "board/skins/settings_providers.h"

namespace PL {

class IOnDemandRendering;
class IPreferences;
class ItemViewBase;
class Node;
class Sprite;
struct GameplaySettings;
struct LevelSignals;

/// The queue in which ring views pass from the column they leave to the one that receives them. It is empty again by
/// the end of the call that made the move.
class ItemTransferService {
public:
    /// Oldest first.
    const std::vector<ItemViewBase*>& Items() const { return items; }
    size_t Count() const { return items.size(); }
    /// Null if there is none.
    ItemViewBase* First() const { return items.empty() ? nullptr : items.front(); }

    void Add(ItemViewBase& view) { items.push_back(&view); }
    void Remove(const ItemViewBase& view) { std::erase(items, &view); }

private:
    std::vector<ItemViewBase*> items;
};

/// What the board tells the game screen about the extra column.
struct BoardSignals {
    /// Carries the foot of an extra column that has just been set up, in the world.
    Event<Vec3> extraColumnSpawned;
    /// Asks the game screen for a slot. A tap on the board takes `LevelSignals::tryUseExtraColumn` instead.
    Event<> extraColumnTap;
    /// Carries each world sprite that a seasonal look may dress as it is built, with the id that skins know it by.
    Event<Sprite&, const std::string&> dressableSpriteBuilt;
};

/// Knows the view of the newest extra column, for controls that point at it.
class ExtraColumnTarget {
public:
    /// Null once that column has gone.
    Node* ColumnTarget() const;
    void SetColumnTarget(Node& column);

    Event<Node&> extraColumnTargetChanged;

private:
    Handle<Node> target;
};

/// All that columns and rings need from outside.
struct BoardServices : ColumnPresenterServices {
    const GameplaySettings& settings;
    const ItemSettingsProvider& itemSettings;
    const StickSettingsProvider& stickSettings;
    IOnDemandRendering& onDemandRendering;
    const IPreferences& preferences;
    ItemTransferService& transferService;
    LevelSignals& levelSignals;
    BoardSignals& signals;
};

}  // namespace PL
