#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "rating_quest/view/leaderboard_entry.h"
#include "ui/controls/recycling_list.h"

namespace PL {

class ISoundService;
class ITimeSource;
struct PlayerRatingInfo;

/// The standings of a quest: the top places in fixed rows over a list of all the others that scrolls. The player's
/// row, when the list has moved it out of sight below, stays pinned at the list's bottom edge. It takes the most
/// whole rows that fit the height that it is given.
class LeaderboardWidget final : public Widget {
public:
    struct Configuration {
        /// Place 1 first.
        std::vector<PlayerRatingInfo> participantsSortedByPosition;
        int selectedPlayerPosition = 0;
    };

    static constexpr int topPlacesCount = 3;

    LeaderboardWidget(Node& parent, const Props& props, ISoundService& sound);

    void Setup(const Configuration& configuration);
    /// The pinned copy of the player's row, or null while it rides on its own row or is out of sight above.
    const LeaderboardEntryView* PinnedRow() const;
    RecyclingList& List() { return list; }

private:
    void Stick(int dataId, const LeaderboardEntryView::Configuration& row);
    void ResetSticky();
    void RefreshSticky();
    void PlayScrollSound();

    const LeaderboardStylesSettings styles = LeaderboardStylesSettings::Default();
    ISoundService& sound;
    std::vector<LeaderboardEntryView*> topPlaces;
    RecyclingList& list;
    Widget& aboveScroll;
    LeaderboardEntryView& stickedEntry;
    /// Dots over the top edge of the pinned row, in the column of the places, for the rows that it skips.
    Widget& gapMark;
    std::vector<LeaderboardEntryView::Configuration> entries;
    int stickableEntryId = -1;
    int lastSoundIndex = -1;
};

/// A countdown to a moment: hours and minutes while an hour or more is left, else minutes and seconds. The hours are
/// those of the day, so a day and two hours show as 02:00.
class TimerText final : public Label {
public:
    TimerText(Node& parent, const Props& props, const ITimeSource& timeSource);

    void SetEndTime(DateTime time);
    void Stop() { endTime.reset(); }

    bool monospace = true;
    float monospaceAmount = 0.57f;

protected:
    void OnUpdate() override;

private:
    void Show(TimeSpan remaining);

    const ITimeSource& timeSource;
    std::optional<DateTime> endTime;
};

}  // namespace PL
