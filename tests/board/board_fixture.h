#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/board_stage.h"
#include "support/boards.h"

namespace PL {

using Heard = std::vector<std::string>;

/// Every `T` of a subtree that can be seen.
template <class T>
std::vector<T*> Shown(Node& root) {
    std::vector<T*> found;
    root.ForEach<T>([&](T& node) {
        if (node.IsEnabled()) {
            found.push_back(&node);
        }
    });
    return found;
}

class BoardTest : public testing::Test, public BoardStage {
protected:
    void Play(std::string_view sketch, int maxExtraColumnsCount = 1) {
        LevelData level = SketchLevel(sketch);
        level.maxExtraColumnsCount = maxExtraColumnsCount;
        Load(level);
    }

    /// How many sprites of a subtree show that picture.
    int CountShown(Node& root, const Picture& picture) const;
    int CountShown(Node& root, std::string_view address) { return CountShown(root, assets.GetPicture(address)); }
    /// Since the last look at the sounds.
    auto TimesHeard(const std::string& sound) { return std::ranges::count(sounds.Take(), sound); }
    bool DrawsEveryFrame() const { return display.renderFrameInterval == 1; }
    /// Once all has come to rest.
    void ExpectViewsShowModel();
};

}  // namespace PL
