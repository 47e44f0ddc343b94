#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "levels/design/dealer.h"

namespace PL {

/// One of the generated level files, and what each of its levels should be like.
struct LevelList {
    std::string_view name;
    int count;
    Recipe (*recipeAt)(int index);
};

inline constexpr std::string_view tutorialListName = "tutorial";

/// The first levels, made by hand because the tutorial's overlays point at their columns.
std::vector<LevelData> TutorialLevels();

std::span<const LevelList> GeneratedLists();

/// Where the main progression plays a level of its two lists, with the shipped remote values.
int StandardPosition(int index);
int QuestionPosition(int index);
bool IsQuestionPosition(int position);

}  // namespace PL
