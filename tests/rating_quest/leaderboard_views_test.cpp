#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "core/time/time_source.h"
#include "quest_fixture.h"
#include "rating_quest/quest_records.h"
#include "rating_quest/view/finish_leaderboard.h"
#include "rating_quest/view/leaderboard_widget.h"
#include "support/fake_device_services.h"
#include "support/stage.h"

namespace PL {
namespace {

class LeaderboardViews : public testing::Test {
protected:
    LeaderboardWidget& Standings(int count, int playerPlace) {
        auto& widget = stage.Popups().Add<LeaderboardWidget>(Widget::Props{.size = {880, 1000}}, sound);
        LeaderboardWidget::Configuration configuration{.selectedPlayerPosition = playerPlace};
        for (int place = 1; place <= count; ++place) {
            configuration.participantsSortedByPosition.push_back(
                {place == playerPlace ? "You" : "Bot " + std::to_string(place), place == playerPlace ? 0 : place,
                 count - place, 100 - place});
        }
        widget.Setup(configuration);
        stage.RunFrames(2);
        return widget;
    }

    Stage stage{{.size = {1080, 1920}}};
    FakeSound sound;
};

TEST_F(LeaderboardViews, PinThePlayersRowBelowUntilItScrollsIntoView) {
    LeaderboardWidget& top = Standings(20, 2);
    EXPECT_EQ(top.PinnedRow(), nullptr);
    top.SetActive(false);

    LeaderboardWidget& far = Standings(20, 20);
    ASSERT_NE(far.PinnedRow(), nullptr);
    EXPECT_EQ(far.PinnedRow()->RatingNumber(), 20);
    far.List().SetScrollPosition(far.List().ScrollSize());
    stage.RunFrames(1);
    EXPECT_EQ(far.PinnedRow(), nullptr);
    // The copy rides on the row's own cell, whose content steps aside for it.
    const auto* cell = static_cast<const LeaderboardEntryView*>(far.List().CellAt(16));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsShown());
    EXPECT_EQ(std::ranges::count(stage.canvas.VisibleTexts(), "You"), 1);

    // Scrolled so that its top passes the list's top, the row shows itself and the copy goes.
    LeaderboardWidget& near = Standings(20, 4);
    EXPECT_EQ(near.PinnedRow(), nullptr);
    near.List().SetScrollPosition(40);
    stage.RunFrames(1);
    EXPECT_EQ(near.PinnedRow(), nullptr);
    EXPECT_TRUE(static_cast<LeaderboardEntryView*>(near.List().CellAt(0))->IsShown());
}

TEST_F(LeaderboardViews, ThePinnedRowCoversAWholeRowSoThatTheListEndsOnOneAboveIt) {
    LeaderboardWidget& standings = Standings(20, 20);
    const LeaderboardEntryView* pinned = standings.PinnedRow();
    ASSERT_NE(pinned, nullptr);
    const float pinTop = pinned->ScreenBounds().max.y;
    const float listTop = standings.List().ScreenBounds().max.y;
    int whole = 0;
    for (int index = 0; index < 20; ++index) {
        if (const Widget* cell = standings.List().CellAt(index); cell != nullptr && cell->IsEnabled()) {
            const Rect row = cell->ScreenBounds();
            // Either wholly above the pinned row or wholly under it.
            EXPECT_TRUE(row.min.y >= pinTop - 0.5f || row.max.y <= pinTop + 0.5f) << index;
            whole += row.min.y >= pinTop - 0.5f && row.max.y <= listTop + 0.5f ? 1 : 0;
        }
    }
    EXPECT_GE(whole, 3);
}

TEST_F(LeaderboardViews, CountARowUpToItsNewPlaceAndPointsWhileItSwells) {
    auto& row = stage.Popups().Add<LeaderboardEntryView>(880);
    row.SetData({.playerName = "You", .playerPoints = 40, .ratingNumber = 9});
    LeaderboardEntryView::Configuration better{.playerName = "You", .playerPoints = 60, .ratingNumber = 3};
    better.style.withFrame = true;
    row.SetDataWithAnimation(better);
    stage.RunFor(row.animationDuration / 2);
    EXPECT_GT(row.PlayerPoints(), 40);
    EXPECT_LT(row.PlayerPoints(), 60);
    EXPECT_GT(row.RatingNumber(), 3);
    EXPECT_LT(row.RatingNumber(), 9);

    stage.RunFor(row.animationDuration);
    EXPECT_EQ(row.PlayerPoints(), 60);
    EXPECT_EQ(row.RatingNumber(), 3);
    EXPECT_EQ(std::ranges::count(stage.canvas.VisibleTexts(), "60"), 1);
}

TEST_F(LeaderboardViews, FillAQuestOfFewerParticipantsThanTopPlaces) {
    LeaderboardWidget& small = Standings(2, 1);
    EXPECT_EQ(small.List().ContentHeight(), 0);
    EXPECT_TRUE(stage.Shows("Bot 2"));
}

TEST_F(LeaderboardViews, CountDownInHoursAndMinutesThenMinutesAndSeconds) {
    RealTimeSource time(stage.clock);
    auto& timer = stage.Popups().Add<TimerText>(Label::Props{.size = {300, 80}}, time);
    timer.monospace = false;
    for (const auto& [left, shown] :
         std::vector<std::pair<TimeSpan, std::string>>{{TimeSpan::FromMinutes(125), "02:05"},
                                                       {TimeSpan::FromSeconds(59 * 60 + 30), "59:30"},
                                                       {TimeSpan::FromHours(26), "02:00"}}) {
        timer.SetEndTime(time.Now() + left);
        EXPECT_EQ(timer.Text(), shown);
    }
    timer.monospace = true;
    timer.SetEndTime(time.Now() + TimeSpan::FromMinutes(125));
    EXPECT_EQ(timer.Text(), "<mspace=0.57em>02:05</mspace>");
}

class FinishListClimb : public testing::Test, protected QuestGame {
protected:
    /// The finish list of a quest of fifty, with the player at 40 and pending stars that lift them to 30.
    LeaderboardEntriesView& ClimbFrom40To30() {
        remote.Set(RatingQuestRemoteKeys::leaderboardSize, 50);
        Start();
        levels.Load(10);
        ui->rating.TryToShowInfoPopup();
        auto& participants = Model().CurrentQuest()->Participants();
        for (PlayerRatingInfo& participant : participants) {
            participant.points = participant.id == 0 ? 61 : 140 - participant.id * 2;
        }
        PlayerUtilities::SortPlayers(participants);
        EXPECT_EQ(Model().MainPlayerPosition(), 40);
        Model().CurrentQuest()->SaveStarsAmount(20);

        auto& view = stage.Popups().Add<LeaderboardEntriesView>(
            Widget::Props{.size = {860, 616}},
            LeaderboardEntriesView::Services{ui->management, ui->players, Model(), views.feedback});
        view.Show();
        return view;
    }
};

TEST_F(FinishListClimb, ClimbsFromTheOldPlaceWithAWindowAroundBoth) {
    LeaderboardEntriesView& view = ClimbFrom40To30();
    Task<> refresh = view.RefreshLeaderboard();
    const auto places = [&view](bool withThePlayer) {
        std::vector<int> shown;
        for (const FinishLeaderboardListItem* item : view.List().Items()) {
            if (withThePlayer || !item->IsTargeted()) {
                shown.push_back(item->Data().ratingNumber);
            }
        }
        return shown;
    };
    const auto everyPlaceOnce = [] {
        std::vector<int> all(23);
        std::iota(all.begin(), all.end(), 24);
        return all;
    }();
    EXPECT_EQ(Model().MainPlayerPosition(), 30);
    // Before the climb the overtaken rows keep their old places, and the player's row its own at 40.
    EXPECT_EQ(places(true), everyPlaceOnce);
    EXPECT_TRUE(view.List().Items()[16]->IsTargeted());
    // The rows stand in the list's content, which scrolls them as one.
    for (const FinishLeaderboardListItem* item : view.List().Items()) {
        EXPECT_EQ(item->Parent(), &view.List().Content());
    }
    // Halfway up, the rows that it has passed have given up their places to the next, and none shows twice.
    stage.RunFor(0.8 + 0.3 * std::sqrt(10.0) / 2);
    std::vector<int> midway = places(false);
    std::ranges::sort(midway);
    EXPECT_EQ(std::ranges::adjacent_find(midway), midway.end());

    // A return from the background stops the climb, and the screen goes on once the rebuilt list has settled, with
    // its row rather than the one that was in flight.
    ui->management.onRefreshLeaderboard.Raise();
    EXPECT_FALSE(refresh.IsDone());
    stage.RunFor(1.2);
    ASSERT_TRUE(refresh.IsDone());
    const FinishLeaderboardListItem* panel = view.CreateCurrentPanel(stage.Popups());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Data().ratingNumber, 30);
    EXPECT_EQ(panel->scale, Vec3(1));
}

TEST_F(FinishListClimb, TheRowsCloseUpBehindTheClimbingRowAndFadeAtTheWindowsEdges) {
    LeaderboardEntriesView& view = ClimbFrom40To30();
    const FinishLeaderboardList& list = view.List();
    EXPECT_GT(list.clipFade, 0);
    EXPECT_FLOAT_EQ(list.RowsHeight(), list.ViewportHeight() - 2 * list.clipFade);
    Task<> refresh = view.RefreshLeaderboard();
    // Spans of the rows below the content's top.
    const auto span = [](const FinishLeaderboardListItem& item) {
        return std::pair{-item.At().y, -item.At().y + item.size.y};
    };
    int frames = 0;
    while (!refresh.IsDone() && frames++ < 600) {
        stage.RunFrames(1);
        const FinishLeaderboardListItem* player = nullptr;
        std::vector<std::pair<float, float>> others;
        for (const FinishLeaderboardListItem* item : list.Items()) {
            item->IsTargeted() ? void(player = item) : others.push_back(span(*item));
        }
        ASSERT_NE(player, nullptr);
        std::ranges::sort(others);
        const auto [top, bottom] = span(*player);
        // A wider gap between two rows opens only about the row that the player's row is passing, never among
        // those that it has left behind or not yet reached.
        const float slot = bottom - top + list.spacing;
        for (size_t index = 0; index + 1 < others.size(); ++index) {
            const float gapTop = others[index].second;
            const float gapBottom = others[index + 1].first;
            if (gapBottom - gapTop > list.spacing + 1) {
                EXPECT_TRUE(top - slot <= gapBottom && bottom + slot >= gapTop)
                    << "a gap from " << gapTop << " to " << gapBottom << " with the player's row at " << top;
            }
        }
    }
    EXPECT_TRUE(refresh.IsDone());
}

TEST_F(FinishListClimb, ARefreshInMidClimbLetsTheClimbOfTheOldRowsGo) {
    LeaderboardEntriesView& view = ClimbFrom40To30();
    Task<> first = view.RefreshLeaderboard();
    stage.RunFor(0.8);
    // The finish screen shown again before its climb has landed, as a second win can have it.
    Task<> second = view.RefreshLeaderboard();
    stage.RunFor(3);
    ASSERT_TRUE(second.IsDone());
    std::vector<int> places;
    for (const FinishLeaderboardListItem* item : view.List().Items()) {
        places.push_back(item->Data().ratingNumber);
    }
    EXPECT_EQ(std::ranges::count(places, 30), 1);
    const FinishLeaderboardListItem* panel = view.CreateCurrentPanel(stage.Popups());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Data().ratingNumber, 30);
}

TEST_F(FinishListClimb, ThePlayersRowTakenForItsPanelInMidClimbEndsTheClimb) {
    LeaderboardEntriesView& view = ClimbFrom40To30();
    Task<> refresh = view.RefreshLeaderboard();
    stage.RunFor(0.8);
    const size_t rows = view.List().Items().size();
    ASSERT_NE(view.CreateCurrentPanel(stage.Popups()), nullptr);
    stage.RunFor(3);
    EXPECT_EQ(view.List().Items().size(), rows - 1);
}

}  // namespace
}  // namespace PL
