#pragma once

#include <memory>
#include <optional>

#include "puzzle/rules/level_model.h"

namespace PL {

/// What the field layouts have to say about the size of an extra column.
class IExtraColumnCapacity {
public:
    virtual ~IExtraColumnCapacity() = default;

    /// Nothing for a layout that leaves it to the level, and for an unknown one.
    virtual std::optional<int> CustomExtraColumnCapacity(int layoutId) const = 0;
};

/// Builds live levels, giving their extra columns the size that suits the layout.
class LevelModelFactory {
public:
    explicit LevelModelFactory(const IExtraColumnCapacity& layouts) : layouts(layouts) {}

    std::shared_ptr<ILevelModel> CreateModel(LevelState state, bool extraColumnAvailable) const {
        const int extraCapacity = GetExtraColumnMaxItemsCount(state.initialData);
        return std::make_shared<LevelModel>(std::move(state), extraColumnAvailable, extraCapacity);
    }

    int GetExtraColumnMaxItemsCount(const LevelData& data) const {
        return layouts.CustomExtraColumnCapacity(data.layoutType).value_or(data.LargestCapacity());
    }

private:
    const IExtraColumnCapacity& layouts;
};

}  // namespace PL
