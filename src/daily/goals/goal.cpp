/*
 * Ties each goal type to its word in the pack data and to its text key, and gives definitions the
 * ids that saved packs refer to. One table serves both directions, from word to type and from type
 * to key. An id is made of the word's hash, the numeric type and the target, so changing any of
 * them cuts saved goals off from their definitions. `GoalsSource` holds both sets of packs, with a
 * flat list of the goals of the chosen set for lookups by id.
 */
#include "daily/goals/goal.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/dev_log.h"
#include "engine/text/utf8.h"

namespace PL {
namespace {

struct GoalTexts {
    GoalType type;
    std::string_view word;
    std::string_view key;
};

// A new goal type needs a row here: without one its word reads as `None` and its description key
// throws.
constexpr std::array goalTexts{
    GoalTexts{GoalType::FinishLevel, "complete_levels", "finish.level"},
    GoalTexts{GoalType::CompleteColumns, "complete_columns", "complete.columns"},
    GoalTexts{GoalType::UseUndoBooster, "use_undo", "use.undo"},
    GoalTexts{GoalType::UseExtraBooster, "use_extra", "use.extra"},
    GoalTexts{GoalType::CollectCrimsonBalls, "collect_balls_crimson", "collect.crimson.flask"},
    GoalTexts{GoalType::CollectYellowBalls, "collect_balls_yellow", "collect.yellow.flask"},
    GoalTexts{GoalType::CollectOrangeBalls, "collect_balls_orange", "collect.orange.flask"},
    GoalTexts{GoalType::CollectLightBlueBalls, "collect_balls_lightblue", "collect.lightblue.flask"},
    GoalTexts{GoalType::CollectBeigeBalls, "collect_balls_beige", "collect.beige.flask"},
    GoalTexts{GoalType::CollectRedBalls, "collect_balls_red", "collect.red.flask"},
    GoalTexts{GoalType::CollectLightPinkBalls, "collect_balls_lightpink", "collect.lightpink.flask"},
    GoalTexts{GoalType::CompleteLevelsWithTreeStars, "complete_levels_with_3stars", "complete.level.three.stars"},
    GoalTexts{GoalType::CompleteSpecials, "complete_specials", "complete.specials"},
    GoalTexts{GoalType::WinStreak, "win_streak", "win.streak"},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means that
// the type has no row.
const GoalTexts* TextsOf(GoalType goalType) {
    for (const GoalTexts& texts : goalTexts) {
        if (texts.type == goalType) {
            return &texts;
        }
    }
    return nullptr;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // Characters beyond 16 bits become a surrogate pair: 0x1f600 less 0x10000 is 0xf600,
            // whose upper bits give 0xd83d and whose lower ten give 0xde00.
            units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + ((character - 0x10000) & 0x3ff));
        }
    }
    return units;
}

/// Two's-complement arithmetic, which signed overflow would not give.
int32_t Wrap(uint32_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

// Units at even places go into `h1` and those at odd places into `h2`. For "ab", 5381 * 33 is
// 177573, which gives 177604 with 'a' and 177607 with 'b'; the last line then joins the two.
int32_t StringHash(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    // A zero unit ends the text, so whatever follows it does not count.
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33) ^ units[i];
        // With an odd number of units the last one goes into `h1` alone, and `h2` stays as it was.
        if (i + 1 >= units.size() || units[i + 1] == 0) {
            break;
        }
        h2 = (h2 * 33) ^ units[i + 1];
    }
    return Wrap(h1 + h2 * 1566083941U);
}

GoalType GetGoalType(std::string_view line) {
    for (const GoalTexts& texts : goalTexts) {
        if (texts.word == line) {
            return texts.type;
        }
    }
    DevLog::Warn(LogCategory{"CSV Exporter"}, "Unknown goal type: {} in GoalsPacksCSVExporter.GetGoalType()", line);
    return GoalType::None;
}

std::string DescriptionKeyOf(GoalType goalType) {
    const GoalTexts* texts = TextsOf(goalType);
    if (texts == nullptr) {
        throw std::out_of_range("goalType");
    }
    // For `FinishLevel` this gives "daily.goals.finish.level.description".
    return fmt::format("daily.goals.{}.description", texts->key);
}

std::string GoalDefinition::UniqId() const {
    return fmt::format("{}_{}", uniqId, targetRetries);
}

int32_t GoalDefinition::Id() const {
    // Added as unsigned values, so that the sum wraps instead of overflowing. The same word and
    // type with targets 3 and 5 gives ids that lie 2 apart.
    return Wrap(static_cast<uint32_t>(StringHash(uniqId)) + static_cast<uint32_t>(goalType) +
                static_cast<uint32_t>(targetRetries));
}

GoalsSource::GoalsSource(std::vector<GoalsPackDefinition> defaultPacks, std::vector<GoalsPackDefinition> hardPacks)
    : defaultPacks(std::move(defaultPacks)), hardPacks(std::move(hardPacks)) {
    // Fills the flat list, which the member initializers leave empty.
    SetCurrentGoalPacks(true);
}

void GoalsSource::SetCurrentGoalPacks(bool isDefault) {
    // The pack pointer and the flat list must change together, or ids would be looked up in the
    // other set.
    currentGoalPacks = isDefault ? &defaultPacks : &hardPacks;
    currentGoalsDefinicions = isDefault ? DefaultGoals() : HardGoals();
}

std::vector<GoalDefinition> GoalsSource::Flatten(const std::vector<GoalsPackDefinition>& packs) {
    std::vector<GoalDefinition> goals;
    for (const GoalsPackDefinition& pack : packs) {
        goals.insert(goals.end(), pack.goals.begin(), pack.goals.end());
    }
    return goals;
}

DailyGoals::TimeRange DailyGoals::TimeRange::FullDay(DateTime day) {
    const DateTime midnight = day.Date();
    // The time of day is dropped first: 14:30 on 5 March gives 00:00 to 23:59:59.999 of that day.
    return {midnight, midnight.AddDays(1) - TimeSpan::FromMilliseconds(1)};
}

std::string GetAnalytics(GoalsPackType type) {
    switch (type) {
    case GoalsPackType::Default:
        return "default";
    case GoalsPackType::Hard:
        return "bonus";
    }
    // Reached only by a value outside the two cases, such as one cast from a number.
    throw std::out_of_range("type");
}

}  // namespace PL
