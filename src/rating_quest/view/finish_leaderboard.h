#pragma once

#include <optional>
#include <vector>

#include "base/task.h"
#include "rating_quest/view/leaderboard_entry.h"

namespace PL {

class IFeedbackService;
class PlayerManagementService;
class QuestManagementService;
class RatingQuestModel;

/// One row of the finish screen's list. Its content is lent from the list's pool while the row is on screen.
class FinishLeaderboardListItem final : public Widget {
public:
    FinishLeaderboardListItem(Node& parent, float width);

    void SetData(const LeaderboardEntryView::Configuration& configuration);
    const LeaderboardEntryView::Configuration& Data() const { return data; }
    void AddContent(LeaderboardEntryView& content);
    LeaderboardEntryView* RemoveContent();
    LeaderboardEntryView* Content() const { return content; }
    bool HasContent() const { return content != nullptr; }
    void SignItemAsTarget() { isTargeted = true; }
    bool IsTargeted() const { return isTargeted; }
    Image& Glow() { return glow; }

private:
    Image& glow;
    LeaderboardEntryView* content = nullptr;
    LeaderboardEntryView::Configuration data;
    bool isTargeted = false;
};

/// The rows of a window of the standings in a viewport that scrolls. Only the rows on screen hold a row view, which
/// they borrow from a pool and give back as they leave. The rows are narrower than the viewport, so that the player's
/// row keeps its edges while it swells. The viewport reaches `edgeBand` beyond the rows' room at its top and bottom,
/// and a row fades out there as it scrolls away.
class FinishLeaderboardList final : public Widget {
public:
    FinishLeaderboardList(Node& parent, const Props& props, float rowWidth);

    void SetItems(const std::vector<LeaderboardEntryView::Configuration>& configurations);
    const std::vector<FinishLeaderboardListItem*>& Items() const { return items; }
    /// Puts a row at another place in the order; `Rebuild` lays them out anew.
    void Move(const FinishLeaderboardListItem& item, size_t index);
    float ViewportHeight() const { return Size().y; }
    /// The height that whole rows rest in, between the bands.
    float RowsHeight() const { return ViewportHeight() - 2 * edgeBand; }
    /// Places the rows one under another, skipping `lifted`, which flies on its own.
    void Rebuild(const FinishLeaderboardListItem* lifted = nullptr);
    /// The distance of a row's top below the content's top, in the current order.
    float RowTop(size_t index) const;
    void ScrollTo(float position);
    float ContentHeight() const;
    const Widget& Content() const { return content; }
    /// Gives up a row that has moved elsewhere, with the content it holds.
    void Release(FinishLeaderboardListItem& item);
    void Dispose();

    float spacing = 12;
    static constexpr float edgeBand = 40;

protected:
    void OnLateUpdate() override;

private:
    const float rowWidth;
    Widget& content;
    std::vector<FinishLeaderboardListItem*> items;
    std::vector<LeaderboardEntryView*> pool;
    float scroll = 0;
};

/// The climb of the player's row from its old place to its new one, with the list following it.
class LeaderboardScrollAnimation final : public Node {
public:
    LeaderboardScrollAnimation(Node& parent, FinishLeaderboardList& list);

    void ScrollImmediate(size_t index);
    /// Completes when the row has landed. The rows from `toIndex` on that the row overtakes take their data from
    /// `overtaken`, in order, as it goes past them. A stopped climb leaves its waiter to whoever stopped it.
    Task<> Swap(FinishLeaderboardListItem& target, size_t toIndex, LeaderboardEntryView::Configuration toData,
                std::vector<LeaderboardEntryView::Configuration> overtaken);
    /// Kills a running climb where it stands, and hands over what its waiter waits for; none without a climb.
    std::optional<Completion<>> StopSwap();

    float animationDelay = 0.3f;
    float pickUpScale = 1.1f;
    float pickUpScaleDuration = 0.3f;
    float scrollDelay = 0.2f;
    float scrollDurationMultiplier = 0.3f;
    /// The most that the row swells, as it lands.
    static constexpr float largestScale = 1.2f;

    float putScaleIn = largestScale;
    float putScaleInDuration = 0.15f;
    float putScaleOutDuration = 0.5f;
    float glowDuration = 0.3f;
    /// Where the row rises from and lands, below the top of the rows' room: whole rows, so that none rests in a band.
    float startScrollOffset = 372;
    float endScrollOffset = -248;

private:
    FinishLeaderboardList& list;
    Tween swapTween;
    std::optional<Completion<>> landed;
};

/// The finish screen's standings around the player: the row climbs to its new place when the level's stars lift it,
/// or the list opens on it.
class LeaderboardEntriesView final : public Widget {
public:
    struct Services {
        QuestManagementService& management;
        PlayerManagementService& players;
        RatingQuestModel& model;
        IFeedbackService& feedback;
    };

    LeaderboardEntriesView(Node& parent, const Props& props, const Services& services);

    void Show();
    Task<> RefreshLeaderboard();
    LeaderboardEntryView::Configuration GetEntry(int place) const;
    /// The entry of a place as its holder stood before the player overtook them, one place higher.
    LeaderboardEntryView::Configuration GetEntryBeforeTheClimb(int place) const;
    /// Moves the player's row under `parent`, where it stays on screen, and hides the list.
    FinishLeaderboardListItem* CreateCurrentPanel(Widget& parent);
    const FinishLeaderboardList& List() const { return leaderboardList; }

    static constexpr double millisecondsDelay = 1000;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> RefreshEntries(LeaderboardEntryView::Configuration prevData);
    void SetEntries();
    Task<> SetEntriesAndSwap(LeaderboardEntryView::Configuration prevData);
    /// Stops a climb that is still in flight, since it moves rows of the old list.
    void ReplaceRows(const std::vector<LeaderboardEntryView::Configuration>& rows);
    std::pair<int, int> GetVisibleListRange(int upPlace, int downPlace, int lastPlace) const;
    void OnRefreshLeaderboard();
    Task<> RefreshAfterStop(std::optional<Completion<>> stopped);

    const Services services;
    const LeaderboardStylesSettings styles = LeaderboardStylesSettings::Default();
    FinishLeaderboardList& leaderboardList;
    LeaderboardScrollAnimation& scrollAnimation;
    LeaderboardEntryView::Configuration lastSelfData;
    FinishLeaderboardListItem* targetItem = nullptr;
};

}  // namespace PL
