#pragma once

#include <stdexcept>
#include <string_view>

namespace PL {

enum class AnalyticsButton { Menu };

constexpr std::string_view AnalyticsString(AnalyticsButton button) {
    if (button != AnalyticsButton::Menu) {
        throw std::out_of_range("button");
    }
    return "menu";
}

namespace HintTypes {
inline constexpr std::string_view undo = "undo";
}

/// The reports of play. It looks up the level, the game type and the measurements itself.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void IncrementMovesCount() = 0;
    virtual void TrackLevelStart(bool isNew) = 0;
    virtual void TrackLevelRestart() = 0;
    /// Call it after the levels controller has finished the level, so that the totals include this one.
    virtual void TrackLevelFinish() = 0;
    virtual void TrackRestartUse() = 0;
    virtual void TrackButtonUse(AnalyticsButton button) = 0;
    virtual void TrackExtraStandUse(int partNumber, int maxItemsCount) = 0;
    virtual void TrackHintUse(std::string_view hintType) = 0;
};

}  // namespace PL
