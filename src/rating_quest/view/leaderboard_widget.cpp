/*
 * Shows a quest's standings in two parts: fixed rows for the top places and a recycling list for
 * everyone after them. Setup turns the participants into row data, fills both parts and then
 * decides whether the player's row needs following. One spare entry view, `stickedEntry`, does the
 * following: it moves between an overlay above the list and the player's own cell, and
 * RefreshSticky picks the place again whenever the list scrolls. A countdown label at the end
 * rewrites its own text on update until its end time has passed.
 */
#include "rating_quest/view/leaderboard_widget.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "api/device/sound_service.h"
#include "core/time/time_source.h"
#include "engine/canvas/panel.h"
#include "rating_quest/quest_records.h"

namespace PL {

LeaderboardWidget::LeaderboardWidget(Node& parent, const Props& props, ISoundService& sound)
    : Widget(parent, props),
      sound(sound),
      list(Add<RecyclingList>({.anchor = Anchor::fill})),
      aboveScroll(Add<Widget>({.anchor = Anchor::fill})),
      stickedEntry(aboveScroll.Add<LeaderboardEntryView>(props.size.x)),
      gapMark(aboveScroll.Add<Widget>({.at = {LeaderboardEntryView::plateX, stickedEntry.Size().y + list.spacing / 2},
                                       .anchor = Anchor::bottomLeft})) {
    const float width = props.size.x;
    // The pitch of a row: the smallest entry height plus one gap. The last row needs no gap below
    // it, so the height gains one spacing before the division and loses one after it. With a pitch
    // of 110, 10 of it spacing, a height of 500 gives floor(510 / 110) = 4 rows and a final 430.
    // The lower bound of 1 keeps a single row even in a height too small for it.
    const float rowHeight = styles.GetSmallestEntryHeight() + list.spacing;
    for (const float y : {-14.0f, 0.0f, 14.0f}) {
        gapMark.Add<Panel>(
            {.at = {0, y}, .size = Vec2(10), .style = PanelStyle::Pill, .color = Theme::violet, .radius = 5});
    }
    // Whole rows only, so that the player's pinned row covers the last of them and the list ends on a whole row
    // above it.
    size.y = std::max(1.0f, std::floor((props.size.y + list.spacing) / rowHeight)) * rowHeight - list.spacing;
    for (int place = 0; place < topPlacesCount; ++place) {
        auto& row = Add<LeaderboardEntryView>(width);
        row.anchor = Anchor::top;
        row.pivot = {0.5f, 1};
        row.SetAt({0, -rowHeight * static_cast<float>(place)});
        topPlaces.push_back(&row);
    }
    // The list begins under the fixed rows, so that both share one spacing.
    list.anchor = {{0, 0}, {1, 1}};
    // The anchors stretch the list over the whole widget, so a negative size is what it lacks: at
    // a pitch of 110 it is 330 shorter than the widget. The pivot at the bottom edge leaves that
    // room at the top.
    list.size = {0, -rowHeight * topPlacesCount};
    list.pivot = {0.5f, 0};
    list.SetAt({0, 0});
    // Index 0 of the list is the first place after the fixed rows. The callbacks read `entries`
    // when they are called, so after a change of `entries` the list has to be reloaded.
    list.SetSource({
        .count = [this] { return static_cast<int>(entries.size()); },
        .height = [this](int index) { return entries[static_cast<size_t>(index)].style.height; },
        .make = [width](Widget& parent) -> Widget& { return parent.Add<LeaderboardEntryView>(width); },
        .fill =
            [this](Widget& cell, int index) {
                auto& row = static_cast<LeaderboardEntryView&>(cell);
                row.SetData(entries[static_cast<size_t>(index)]);
                // A recycled cell may last have been hidden as the player's row, and would
                // otherwise stay hidden for the next participant.
                row.Show();
            },
    });
    Listen(list.scrolled, [this] {
        RefreshSticky();
        PlayScrollSound();
    });
    ResetSticky();
}

void LeaderboardWidget::Setup(const Configuration& configuration) {
    std::vector<LeaderboardEntryView::Configuration> rows;
    const auto& participants = configuration.participantsSortedByPosition;
    for (size_t index = 0; index < participants.size(); ++index) {
        const int place = static_cast<int>(index) + 1;
        rows.push_back({participants[index].playerName, participants[index].points, place,
                        styles.GetStyleByPosition(place, place == configuration.selectedPlayerPosition),
                        styles.GetRewardDefaultIcon(place)});
    }
    // A quest of fewer participants than top places leaves the spare rows empty.
    for (size_t index = 0; index < topPlaces.size(); ++index) {
        // A spare row is switched off rather than removed, so a later Setup with more participants
        // can bring it back.
        topPlaces[index]->SetActive(index < rows.size());
        if (index < rows.size()) {
            topPlaces[index]->SetData(rows[index]);
        }
    }
    // The clamp keeps the start within the vector: 2 rows leave `entries` empty, and 10 rows leave
    // it the 7 from place 4 on.
    entries.assign(rows.begin() + std::min<ptrdiff_t>(topPlacesCount, std::ssize(rows)), rows.end());
    // Comes before Stick, which asks the list for the position and the cell of the player's row.
    list.ReloadData();
    // A position of 0, the default, also ends here and leaves no row to follow.
    if (configuration.selectedPlayerPosition <= topPlacesCount) {
        ResetSticky();
    } else {
        // From a place counted from 1 to an index into `entries`: place 4 gives 0 and place 10
        // gives 6. A position past the last participant makes `at` throw.
        const int dataId = configuration.selectedPlayerPosition - topPlacesCount - 1;
        Stick(dataId, entries.at(static_cast<size_t>(dataId)));
    }
}

const LeaderboardEntryView* LeaderboardWidget::PinnedRow() const {
    // Both tests are needed, since a row gone above is also parented to the overlay, but inactive.
    return stickedEntry.IsActive() && stickedEntry.Parent() == &aboveScroll ? &stickedEntry : nullptr;
}

void LeaderboardWidget::Stick(int dataId, const LeaderboardEntryView::Configuration& row) {
    stickableEntryId = dataId;
    stickedEntry.SetData(row);
    RefreshSticky();
}

void LeaderboardWidget::ResetSticky() {
    stickableEntryId = -1;
    if (stickedEntry.Parent() != &aboveScroll) {
        // The view may be sitting in a list cell, which will go on to serve other participants.
        stickedEntry.SetParent(aboveScroll, false);
    }
    stickedEntry.SetActive(false);
    gapMark.SetActive(false);
}

// Chooses among three states of the player's row: gone above, where nothing is pinned; below or
// without a cell, where the copy is pinned; and fully in view, where the copy sits in the cell
// itself.
void LeaderboardWidget::RefreshSticky() {
    if (stickableEntryId < 0) {
        return;
    }
    const auto pinBelow = [this](bool shown) {
        if (stickedEntry.Parent() != &aboveScroll) {
            stickedEntry.SetParent(aboveScroll, false);
        }
        stickedEntry.anchor = Anchor::bottom;
        stickedEntry.pivot = {0.5f, 0};
        stickedEntry.SetAt({0, 0});
        stickedEntry.SetActive(shown);
        // The pinned row covers the last whole row of the list, so that at least that one is skipped.
        gapMark.SetActive(shown);
    };
    // The row's edges as seen from the top of the list's window. A row at 500 with a height of
    // 100, in a list 350 high, spans 300 to 400 at scroll 200 and is pinned; at scroll 250 it
    // spans 250 to 350 and just fits.
    const float top = list.RowTop(stickableEntryId) - list.ScrollPosition();
    const float bottom = top + stickedEntry.Size().y;
    // The cast holds because `make` creates nothing but LeaderboardEntryView cells.
    auto* cell = static_cast<LeaderboardEntryView*>(list.CellAt(stickableEntryId));
    if (top < 0) {
        // Gone above: the row shows itself as it leaves.
        pinBelow(false);
        if (cell != nullptr) {
            cell->Show();
        }
    } else if (bottom > list.Size().y || cell == nullptr) {
        pinBelow(true);
        if (cell != nullptr) {
            cell->Hide();
        }
    } else if (stickedEntry.Parent() != cell) {
        // Runs once on arrival in a cell; further scrolling with the same cell leaves the view
        // alone, as it moves along with its parent.
        stickedEntry.SetParent(*cell, false);
        stickedEntry.anchor = Anchor::center;
        stickedEntry.pivot = {0.5f, 0.5f};
        stickedEntry.SetAt({0, 0});
        stickedEntry.SetActive(true);
        gapMark.SetActive(false);
        cell->Hide();
    }
}

void LeaderboardWidget::PlayScrollSound() {
    // One sound for each new first row while the list scrolls, however many scroll events arrive
    // in between. The index starts at -1, so the first scroll sounds even at row 0.
    if (const int first = list.FirstActiveIndex(); list.IsScrolling() && first != lastSoundIndex) {
        lastSoundIndex = first;
        sound.Play(Sound::RatingScroll);
    }
}

TimerText::TimerText(Node& parent, const Props& props, const ITimeSource& timeSource)
    : Label(parent, props), timeSource(timeSource) {}

void TimerText::SetEndTime(DateTime time) {
    endTime = time;
    // Shown at once, so that the label does not keep its old text until the next update.
    Show(time - timeSource.Now());
}

void TimerText::OnUpdate() {
    if (!endTime) {
        return;
    }
    const TimeSpan remaining = *endTime - timeSource.Now();
    Show(remaining);
    // The reset follows the last Show, so the text of the finished countdown stays and later
    // updates return early.
    if (remaining <= TimeSpan()) {
        endTime.reset();
    }
}

void TimerText::Show(TimeSpan remaining) {
    // 90 minutes left read 01:30 and 59 minutes 59 seconds read 59:59.
    const std::string time = remaining.Format(remaining.TotalHours() >= 1 ? "hh\\:mm" : "mm\\:ss");
    // A point in every locale, as the markup wants it.
    SetText(monospace ? fmt::format("<mspace={:.2f}em>{}</mspace>", monospaceAmount, time) : time);
}

}  // namespace PL
