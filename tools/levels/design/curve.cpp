#include "levels/design/curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "api/puzzle/game_type.h"
#include "puzzle/rules/board_rules.h"

namespace PL {
namespace {

constexpr int tutorialCount = 3;
constexpr int firstQuestionPosition = 10;
constexpr int questionFrequency = 5;
constexpr int mostColumns = 14;

/// Each begins a wave, so its board is an easy one, and none is a question's slot.
constexpr int clothDebut = 21;
constexpr int iceDebut = 36;
constexpr int bushDebut = 51;
constexpr int mixedFrom = 90;
constexpr int doubledFrom = 300;

/// The position from which the hardest levels have 4, 5 ... 12 colours.
constexpr std::array colorSteps{6, 9, 17, 28, 43, 63, 88, 118, 148};

/// Effort by position modulo 10: a small wave and a large one. Question levels fall on 5 and 0, right after the crests.
constexpr std::array wave{0.2, 0.0, 0.3, 0.55, 0.8, 0.2, 0.1, 0.45, 0.7, 1.0};

int MostColorsAt(int position) {
    return 3 + static_cast<int>(std::ranges::upper_bound(colorSteps, position) - colorSteps.begin());
}

/// The dead-end rate of a crest: it climbs quickly while the player is learning, and slowly ever after.
double CrestAt(int position) {
    return 0.55 * std::min(position / 150.0, 1.0) + 0.25 * std::min(position / 1000.0, 1.0);
}

/// Keeps the choices made for one position independent of each other.
enum class Topic { Cloth, Ice, Bush, Mechanic, Doubled, Loose, Effort, Depth };

/// A choice that looks random along the list but belongs to the design, not to the seed.
int Vary(int position, Topic topic, int choices) {
    return static_cast<int>(Scramble(position, static_cast<int>(topic)) % choices);
}

Recipe WaveRecipe(int position, double effort) {
    const int most = MostColorsAt(position);
    // Troughs differ in depth, so that now and then a late level is a real rest.
    const double depth = 0.25 + 0.1 * Vary(position, Topic::Depth, 5);
    const int relief = static_cast<int>(std::lround((1 - effort) * (most - 3) * depth));
    const double tangle = (0.25 + 0.65 * effort) * std::min(0.3 + position / 30.0, 1.0);
    return {.colors = most - relief, .tangle = tangle, .deadEndRate = CrestAt(position) * effort};
}

bool IsPractising(int position, int debut) {
    return position == debut || position == debut + 1 || position == debut + 6;
}

/// Left to chance, a mechanic just learnt can stay away for forty levels. A turn in seven also drifts along the wave.
bool HasItsTurn(int position, int mechanic) {
    return (position + 2) % 7 == 2 * mechanic;
}

void AddMechanics(Recipe& recipe, int position) {
    constexpr std::array debuts{clothDebut, iceDebut, bushDebut};
    const std::array counts{&recipe.clothColumns, &recipe.iceColumns, &recipe.bushColumns};
    for (int mechanic = 0; mechanic < 3; ++mechanic) {
        const bool isKnown = position > debuts[mechanic] + 6;
        const bool isDue = position < mixedFrom ? HasItsTurn(position, mechanic)
                                                : Vary(position, static_cast<Topic>(mechanic), 5) == 0;
        *counts[mechanic] = isKnown && isDue ? 1 : 0;
    }
    for (int mechanic = 0; mechanic < 3; ++mechanic) {
        if (IsPractising(position, debuts[mechanic])) {
            recipe.clothColumns = recipe.iceColumns = recipe.bushColumns = 0;
            *counts[mechanic] = 1;
        }
    }
}

/// Every mechanic takes room to manoeuvre away, which an easy level has to give back.
void MakeRoomForMechanics(Recipe& recipe, double effort) {
    const int locks = recipe.clothColumns + recipe.bushColumns;
    if (recipe.iceColumns > 0 || (locks > 0 && effort < 0.4) || locks > 1) {
        ++recipe.spareColumns;
        recipe.colors = std::min(recipe.colors, mostColumns - recipe.spareColumns);
    }
    recipe.candidates += 48 * locks;
}

Recipe StandardRecipe(int index) {
    const int position = StandardPosition(index);
    const double effort = wave[position % wave.size()];
    Recipe recipe = WaveRecipe(position, effort);
    AddMechanics(recipe, position);
    if (position >= doubledFrom && effort > 0.4 && Vary(position, Topic::Doubled, 3) == 0) {
        recipe.clothColumns *= 2;
        recipe.iceColumns *= recipe.bushColumns + recipe.clothColumns == 0 ? 2 : 1;
    }
    MakeRoomForMechanics(recipe, effort);
    const bool isPlain = recipe.clothColumns + recipe.iceColumns + recipe.bushColumns == 0;
    recipe.loose = isPlain && position > 12 && Vary(position, Topic::Loose, 4) == 0;
    return recipe;
}

Recipe QuestionRecipe(int index) {
    const int position = QuestionPosition(index);
    Recipe recipe = WaveRecipe(position, index == 0 ? 0 : 0.2 + 0.1 * Vary(position, Topic::Effort, 3));
    recipe.hidden = true;
    if (position >= doubledFrom && Vary(position, Topic::Mechanic, 4) == 0) {
        (Vary(position, Topic::Ice, 2) == 0 ? recipe.iceColumns : recipe.bushColumns) = 1;
        MakeRoomForMechanics(recipe, 0);
    }
    return recipe;
}

/// From 0 to 1 along a side list: a steady climb with a ripple of three.
double Climb(int index, int count) {
    return 0.7 * index / (count - 1) + 0.15 * (index % 3);
}

int Between(int least, int most, double share) {
    return least + static_cast<int>(std::lround((most - least) * share));
}

constexpr int specialCount = 40;
constexpr int dailyCount = 90;

/// The shaped layout needs all of its places filled, so the easy levels have more spare columns instead of fewer.
Recipe SpecialCustomRecipe(int index) {
    const double effort = Climb(index, specialCount);
    const int colors = index < 2 ? 5 : effort < 0.3 ? 6 : 7;
    return {.colors = colors,
            .capacity = 5,
            .spareColumns = customLayoutSlots - 1 - colors,
            .layout = static_cast<int>(LevelLayoutType::Custom),
            .loose = colors < 7,
            .tangle = effort,
            .deadEndRate = 0.6 * effort * effort};
}

/// Towers of few colours take turns with two rows of somewhat shorter columns.
Recipe SpecialHorizontalRecipe(int index) {
    const double effort = Climb(index, specialCount);
    const bool isTower = index % 2 == 0;
    return {.colors = isTower ? 3 : Between(4, 7, effort),
            .capacity = isTower ? Between(8, 12, effort) : Between(6, 8, effort * effort),
            .layout = static_cast<int>(LevelLayoutType::Horizontal),
            .tangle = 0.7 * effort,
            .deadEndRate = (isTower ? 0.2 : 0.6) * effort};
}

/// The budget is the challenge here, so the boards are small and forgiving. Each run of three rises.
Recipe LimitMovesRecipe(int index) {
    const double effort = Climb(index, dailyCount);
    return {.colors = 4 + index % 3 + index / 30, .tangle = 0.4 + 0.6 * effort, .deadEndRate = 0.2 * effort};
}

Recipe ExtraHardRecipe(int index) {
    return {
        .colors = paletteSize, .tangle = 1, .deadEndRate = 0.97 + 0.03 * Climb(index, dailyCount), .candidates = 600};
}

Recipe KittyQuestionRecipe(int index) {
    const double effort = Climb(index, dailyCount);
    return {.colors = Between(7, paletteSize, effort),
            .hidden = true,
            .tangle = 0.5 + 0.5 * effort,
            .deadEndRate = 0.15 + 0.5 * effort};
}

constexpr LevelList generatedLists[] = {
    {"standard", 1000, StandardRecipe},
    {"question", 200, QuestionRecipe},
    {"special_custom", specialCount, SpecialCustomRecipe},
    {"special_horizontal", specialCount, SpecialHorizontalRecipe},
    {"limit_moves", dailyCount, LimitMovesRecipe},
    {"extra_hard", dailyCount, ExtraHardRecipe},
    {"kitty_question", dailyCount, KittyQuestionRecipe},
};

LevelData HandMade(std::initializer_list<std::initializer_list<int>> columns) {
    LevelData level;
    for (const auto& colors : columns) {
        Column& column = level.columns.emplace_back(Column{.maxItemsCount = 4});
        for (const int color : colors) {
            column.items.push_back({color});
        }
    }
    return level;
}

}  // namespace

std::vector<LevelData> TutorialLevels() {
    constexpr int blue = 0;
    constexpr int yellow = 1;
    constexpr int orange = 4;
    constexpr int red = 5;
    constexpr int green = 11;
    return {
        HandMade({{orange}, {orange, orange, orange}}),
        // Whichever column is picked up, one other takes its rings and one refuses them, and no move can go wrong.
        HandMade({{blue, blue, yellow}, {yellow, yellow}, {yellow, blue}, {blue}}),
        HandMade({{red, green, red, green}, {green, red, green, red}, {}, {}}),
    };
}

std::span<const LevelList> GeneratedLists() {
    return generatedLists;
}

int StandardPosition(int index) {
    return tutorialCount + index + 1;
}

int QuestionPosition(int index) {
    return firstQuestionPosition + index * questionFrequency;
}

bool IsQuestionPosition(int position) {
    return position >= firstQuestionPosition && (position - firstQuestionPosition) % questionFrequency == 0;
}

}  // namespace PL
