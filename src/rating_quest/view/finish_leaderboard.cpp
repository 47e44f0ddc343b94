/*
 * Shows the standings around the player in a scrolling list and animates the player's row climbing
 * when its place improves. A refresh notes the old entry, applies the points, rebuilds the list,
 * and then either jumps to the row or runs the climb. Items hold position and data, while the row
 * views are lent to them from a pool on late update. A rebuild destroys the old items, so a climb,
 * which holds references to them, has to be stopped first.
 */
#include "rating_quest/view/finish_leaderboard.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "api/device/feedback_service.h"
#include "rating_quest/quest_services.h"
#include "rating_quest/rating_quest_model.h"

namespace PL {

namespace {

/// Halves go to the even number, so that the counters never hesitate between two values.
int RoundEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

float EaseInOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}

}  // namespace

FinishLeaderboardListItem::FinishLeaderboardListItem(Node& parent, float width)
    : Widget(parent, {.size = {width, 112}, .anchor = Anchor::top, .pivot = {0.5f, 1}}),
      glow(Add<Image>({.image = "ui/soft/glow", .size = {width + 160, 260}, .color = Theme::gold})) {
    glow.additive = true;
    glow.opacity = 0;
}

// Data and height are kept even without a view, since the layout sums the heights and AddContent
// fills the view from here.
void FinishLeaderboardListItem::SetData(const LeaderboardEntryView::Configuration& configuration) {
    data = configuration;
    size.y = configuration.style.height;
    if (content != nullptr) {
        content->SetData(configuration);
    }
}

void FinishLeaderboardListItem::AddContent(LeaderboardEntryView& row) {
    content = &row;
    row.SetParent(*this, false);
    row.anchor = Anchor::center;
    row.SetAt({0, 0});
    row.scale = Vec3(1);
    row.SetActive(true);
    row.SetData(data);
}

// Only forgets the view, which stays a child of this item until the caller gives it another
// parent.
LeaderboardEntryView* FinishLeaderboardListItem::RemoveContent() {
    return std::exchange(content, nullptr);
}

FinishLeaderboardList::FinishLeaderboardList(Node& parent, const Props& props, float rowWidth)
    : Widget(parent, props),
      rowWidth(rowWidth),
      content(Add<Widget>({.anchor = Anchor::alongTop, .pivot = {0.5f, 1}})) {
    clipsChildren = true;
    clipFade = edgeBand;
    ScrollTo(0);
}

// Views go back to the pool before their items are destroyed, as they are children of them.
// Pointers taken from Items() earlier are dead afterwards.
void FinishLeaderboardList::SetItems(const std::vector<LeaderboardEntryView::Configuration>& configurations) {
    for (FinishLeaderboardListItem* item : items) {
        if (LeaderboardEntryView* row = item->RemoveContent()) {
            row->SetParent(*this, false);
            row->SetActive(false);
            pool.push_back(row);
        }
        item->DestroyNow();
    }
    items.clear();
    for (const auto& configuration : configurations) {
        auto& item = content.Add<FinishLeaderboardListItem>(rowWidth);
        item.SetData(configuration);
        items.push_back(&item);
    }
    Rebuild();
}

// The index counts without the moved row: taking D out of A B C D and putting it at 1 gives A D B
// C. An index past the end appends.
void FinishLeaderboardList::Move(const FinishLeaderboardListItem& item, size_t index) {
    const auto at = std::ranges::find(items, &item);
    if (at == items.end()) {
        return;
    }
    FinishLeaderboardListItem* moved = *at;
    items.erase(at);
    items.insert(items.begin() + static_cast<ptrdiff_t>(std::min(index, items.size())), moved);
}

// With rows 112 high and 12 apart, index 2 gives 248. Index 3 of three rows gives 372 with a
// trailing gap, which ContentHeight takes off to get 360.
float FinishLeaderboardList::RowTop(size_t index) const {
    float top = 0;
    for (size_t i = 0; i < index && i < items.size(); ++i) {
        top += items[i]->size.y + spacing;
    }
    return top;
}

float FinishLeaderboardList::ContentHeight() const {
    return items.empty() ? 0 : RowTop(items.size()) - spacing;
}

void FinishLeaderboardList::Rebuild(const FinishLeaderboardListItem* lifted) {
    float top = 0;
    for (FinishLeaderboardListItem* item : items) {
        if (item != lifted) {
            item->SetAt({0, -top});
        }
        top += item->size.y + spacing;
    }
    content.size.y = ContentHeight();
}

void FinishLeaderboardList::ScrollTo(float position) {
    scroll = std::clamp(position, 0.0f, std::max(0.0f, ContentHeight() - RowsHeight()));
    content.SetAt({0, scroll - edgeBand});
}

void FinishLeaderboardList::OnLateUpdate() {
    // Judges by where the item stands now, since a climb moves rows between slots. A row 112 high
    // with its top at -152 ends at -40 and gives its view back. The targeted row keeps its view,
    // because the climb writes its counters.
    for (FinishLeaderboardListItem* item : items) {
        // From the top of the rows' room; the window shows the bands on either side of it too.
        const float top = -item->At().y - scroll;
        const bool onScreen = top < RowsHeight() + edgeBand && top + item->size.y > -edgeBand;
        if (onScreen && !item->HasContent()) {
            LeaderboardEntryView* row = nullptr;
            if (pool.empty()) {
                row = &Add<LeaderboardEntryView>(rowWidth);
            } else {
                row = pool.back();
                pool.pop_back();
            }
            item->AddContent(*row);
        } else if (!onScreen && item->HasContent() && !item->IsTargeted()) {
            LeaderboardEntryView* row = item->RemoveContent();
            row->SetParent(*this, false);
            row->SetActive(false);
            pool.push_back(row);
        }
    }
}

void FinishLeaderboardList::Release(FinishLeaderboardListItem& item) {
    std::erase(items, &item);
}

void FinishLeaderboardList::Dispose() {
    for (LeaderboardEntryView* row : std::exchange(pool, {})) {
        row->Destroy();
    }
}

LeaderboardScrollAnimation::LeaderboardScrollAnimation(Node& parent, FinishLeaderboardList& list)
    : Node(parent), list(list) {}

void LeaderboardScrollAnimation::ScrollImmediate(size_t index) {
    list.Rebuild();
    list.ScrollTo(list.RowTop(index) - startScrollOffset);
}

// The target has to be in the list, not before toIndex. Items keep the old order until the
// landing, so RowTop gives the old slots throughout the climb.
Task<> LeaderboardScrollAnimation::Swap(FinishLeaderboardListItem& target, size_t toIndex,
                                        LeaderboardEntryView::Configuration toData,
                                        std::vector<LeaderboardEntryView::Configuration> overtaken) {
    list.Rebuild();
    const auto& items = list.Items();
    const size_t fromIndex = static_cast<size_t>(std::ranges::find(items, &target) - items.begin());
    const float fromTop = list.RowTop(fromIndex);
    const float endTop = list.RowTop(toIndex);
    const int fromPlace = target.Data().ratingNumber;
    const int toPlace = toData.ratingNumber;
    const int fromPoints = target.Data().playerPoints;
    // The root keeps long climbs short: with a multiplier of 0.3, one place gives 0.3 and nine
    // give 0.9.
    const float duration = scrollDurationMultiplier * std::sqrt(static_cast<float>(std::max(1, fromPlace - toPlace)));
    // The row starts 372 below the top of the rows' room and ends 248 below, unless ScrollTo
    // clamps. With steps of 124, a climb of one place makes both scroll positions equal, so the
    // list stands still. The minimum keeps it from scrolling down when no row is passed.
    const float startScroll = fromTop - startScrollOffset;
    // The list follows the row, which lands a little lower on screen than it rose.
    const float endScroll = std::min(startScroll, endTop + endScrollOffset);
    const float shift = target.size.y + list.spacing;
    target.MoveToFront();
    list.ScrollTo(startScroll);

    landed.emplace();
    const Completion<> done = *landed;
    const auto climb = [this, &target, fromIndex, toIndex, fromTop, endTop, startScroll, endScroll, shift, fromPlace,
                        toPlace, fromPoints, toData, overtaken](float linear) {
        // The easing is applied here and not by the tween, because the glow follows the raw
        // progress and is full after a third of it.
        const float t = EaseInOutQuad(linear);
        const float top = Lerp(fromTop, endTop, t);
        target.SetAt({0, -top});
        target.Glow().opacity = std::min(1.0f, linear * 3);
        for (size_t index = toIndex; index < fromIndex; ++index) {
            FinishLeaderboardListItem& row = *list.Items()[index];
            // A row steps down into the place below only while the player's row goes past it, so that the rows
            // close up behind the moving one. It crosses in the middle half of the passing, which keeps the hole
            // about the two brief.
            const float restTop = list.RowTop(index);
            // For a slot at 0 and a shift of 124, passing is 0 until the player's top reaches 93,
            // 0.5 at 62 and 1 from 31 on. The cubic puts the row at 0, 62 and 124, with a soft
            // start and stop.
            const float passing = std::clamp((restTop + shift - top) / shift * 2 - 0.5f, 0.0f, 1.0f);
            const float rowTop = restTop + shift * passing * passing * (3 - 2 * passing);
            row.SetAt({0, -rowTop});
            // Each place is shown once: a row gives up its place as the player's row goes past it.
            const size_t passed = index - toIndex;
            // The rows are level at 62 in that example, and the number changes just after.
            // Comparing the numbers keeps SetData from running again on later steps.
            if (top < rowTop && passed < overtaken.size() &&
                row.Data().ratingNumber != overtaken[passed].ratingNumber) {
                row.SetData(overtaken[passed]);
            }
        }
        list.ScrollTo(Lerp(startScroll, endScroll, t));
        if (LeaderboardEntryView* row = target.Content()) {
            row->SetRatingNumber(RoundEven(Lerp(static_cast<float>(fromPlace), static_cast<float>(toPlace), t)));
            row->SetPlayerPoints(
                RoundEven(Lerp(static_cast<float>(fromPoints), static_cast<float>(toData.playerPoints), t)));
        }
    };
    // The waiter goes on only after the glow has faded, 1.75 plus the climb's duration with the
    // default timings. The items are reordered once the climb is over, when rows of equal height
    // already stand in their new slots, so Rebuild causes no jump.
    swapTween = NewSequence()
                    .AppendInterval(animationDelay)
                    .Append(target.ScaleTo(Vec3(pickUpScale), pickUpScaleDuration))
                    .AppendInterval(scrollDelay)
                    .Append(Animate(duration, climb).SetEase(Ease::Linear))
                    .AppendCallback([this, &target, toIndex, toData] {
                        list.Move(target, toIndex);
                        target.SetData(toData);
                        list.Rebuild();
                    })
                    .Append(target.ScaleTo(Vec3(putScaleIn), putScaleInDuration))
                    .Append(target.ScaleTo(Vec3(1), putScaleOutDuration).SetEase(Ease::OutBounce))
                    .Append(target.Glow().FadeTo(0, glowDuration))
                    .AppendCallback([this, done] {
                        landed.reset();
                        done.Set();
                    });
    // Nothing may use the target after this, since a refresh that stopped the climb may have
    // destroyed its rows before waking the waiter.
    co_await done;
}

std::optional<Completion<>> LeaderboardScrollAnimation::StopSwap() {
    swapTween.Kill();
    return std::exchange(landed, std::nullopt);
}

LeaderboardEntriesView::LeaderboardEntriesView(Node& parent, const Props& props, const Services& services)
    : Widget(parent, props),
      services(services),
      // Room on either side for the player's row to swell into.
      leaderboardList(Add<FinishLeaderboardList>(Widget::Props{.anchor = Anchor::fill},
                                                 Size().x / LeaderboardScrollAnimation::largestScale)),
      scrollAnimation(Add<LeaderboardScrollAnimation>(leaderboardList)) {}

void LeaderboardEntriesView::Show() {
    SetActive(true);
    opacity = 1;
    services.feedback.CustomVibrate(FeedbackType::LightImpact);
}

void LeaderboardEntriesView::OnEnable() {
    WhileEnabled().Listen(services.management.onRefreshLeaderboard, [this] { OnRefreshLeaderboard(); });
}

void LeaderboardEntriesView::OnDisable() {
    leaderboardList.Dispose();
}

LeaderboardEntryView::Configuration LeaderboardEntriesView::GetEntry(int place) const {
    const PlayerRatingInfo& participant = services.model.GetPlayerRatingAtPosition(place);
    return {participant.playerName, participant.points, place, styles.GetStyleByPosition(place, participant.id == 0),
            styles.GetRewardDefaultIcon(place)};
}

// After a climb from 7 to 4, the participant now at 5 appears as 4, with that place's style and
// reward. The points are the current ones.
LeaderboardEntryView::Configuration LeaderboardEntriesView::GetEntryBeforeTheClimb(int place) const {
    LeaderboardEntryView::Configuration entry = GetEntry(place);
    entry.ratingNumber = place - 1;
    entry.style = styles.GetStyleByPosition(place - 1, false);
    entry.rewardIcon = styles.GetRewardDefaultIcon(place - 1);
    return entry;
}

// Returns a zero-based start and a count. With 6 rows to a screen, places 10 to 14 and 50
// participants it gives {3, 17}, which is places 4 to 20: a screenful on either side.
std::pair<int, int> LeaderboardEntriesView::GetVisibleListRange(int upPlace, int downPlace, int lastPlace) const {
    const int n = static_cast<int>(std::ceil(leaderboardList.ViewportHeight() / styles.GetSmallestEntryHeight()));
    const int start = std::max(0, upPlace - n - 1);
    const int end = std::min(downPlace + n - 1, lastPlace - 1);
    return {start, end - start + 1};
}

Task<> LeaderboardEntriesView::RefreshLeaderboard() {
    if (!services.model.IsQuestRun()) {
        co_return;
    }
    // Read before the points are applied, since that can change the player's place.
    const LeaderboardEntryView::Configuration prevData = GetEntry(services.model.MainPlayerPosition());
    services.players.TryToApplyPointsToPlayer();
    co_await RefreshEntries(prevData);
}

// A smaller number is a better place, so only a rise climbs; otherwise the list opens on the row
// and a second passes. The entry is taken by value, because lastSelfData, which RefreshAfterStop
// passes in, is overwritten on the way.
Task<> LeaderboardEntriesView::RefreshEntries(LeaderboardEntryView::Configuration prevData) {
    if (!services.model.IsQuestRun()) {
        co_return;
    }
    if (services.model.MainPlayerPosition() < prevData.ratingNumber) {
        co_await SetEntriesAndSwap(prevData);
    } else {
        SetEntries();
        co_await Delay(millisecondsDelay / 1000);
    }
}

void LeaderboardEntriesView::SetEntries() {
    const int place = services.model.MainPlayerPosition();
    const auto [start, count] = GetVisibleListRange(place, place, services.model.ParticipantsCount());
    std::vector<LeaderboardEntryView::Configuration> rows;
    for (int index = start; index < start + count; ++index) {
        rows.push_back(GetEntry(index + 1));
    }
    ReplaceRows(rows);
    const auto& items = leaderboardList.Items();
    const auto found = std::ranges::find_if(
        items.rbegin(), items.rend(),
        [place](const FinishLeaderboardListItem* item) { return item->Data().ratingNumber == place; });
    if (found == items.rend()) {
        return;
    }
    scrollAnimation.ScrollImmediate(static_cast<size_t>(items.rend() - found - 1));
    lastSelfData = (*found)->Data();
    targetItem = *found;
    targetItem->SignItemAsTarget();
}

// For a climb from 7 to 4, places 5, 6 and 7 are listed as 4, 5 and 6, place 4 is left out because
// the player holds it now, and the old entry goes in as 7. The final entries of the overtaken
// three go to Swap in the same order.
Task<> LeaderboardEntriesView::SetEntriesAndSwap(LeaderboardEntryView::Configuration prevData) {
    const int prevPlace = prevData.ratingNumber;
    const int currPlace = services.model.MainPlayerPosition();
    const int lastPlace = services.model.ParticipantsCount();
    const auto [start, count] = GetVisibleListRange(currPlace, prevPlace, lastPlace);
    // Until the player's row goes past them, the rows that it overtakes keep the places that they held before.
    std::vector<LeaderboardEntryView::Configuration> rows;
    std::vector<LeaderboardEntryView::Configuration> overtaken;
    for (int index = start; index < start + count; ++index) {
        const int place = index + 1;
        if (place > currPlace && place <= prevPlace) {
            rows.push_back(GetEntryBeforeTheClimb(place));
            overtaken.push_back(GetEntry(place));
        } else if (place != currPlace) {
            rows.push_back(GetEntry(place));
        }
    }
    auto insertAt = rows.end();
    if (prevPlace != lastPlace) {
        const auto next = std::ranges::find(rows, prevPlace + 1, &LeaderboardEntryView::Configuration::ratingNumber);
        insertAt = next;
    }
    const auto inserted = rows.insert(insertAt, prevData);
    const size_t targetIndex = static_cast<size_t>(inserted - rows.begin());
    ReplaceRows(rows);
    const auto& items = leaderboardList.Items();
    // The first overtaken row, now still at the player's new place, is where the player's row lands.
    const auto destination = std::ranges::find_if(items, [currPlace](const FinishLeaderboardListItem* item) {
        return item->Data().ratingNumber == currPlace && !item->IsTargeted();
    });
    targetItem = items[targetIndex];
    targetItem->SignItemAsTarget();
    const LeaderboardEntryView::Configuration selfData = GetEntry(currPlace);
    const size_t toIndex = static_cast<size_t>(destination - items.begin());
    // Set before the wait, so that a refresh during the climb starts from the place this climb
    // leads to.
    lastSelfData = selfData;
    co_await scrollAnimation.Swap(*targetItem, std::min(toIndex, targetIndex), selfData, std::move(overtaken));
}

void LeaderboardEntriesView::ReplaceRows(const std::vector<LeaderboardEntryView::Configuration>& rows) {
    // A climb still in flight moves rows that are about to go. Whoever waited for it has been overtaken by this
    // refresh, which settles the screen in its place.
    std::ignore = scrollAnimation.StopSwap();
    leaderboardList.SetItems(rows);
}

// The waiter is taken here, before the rebuild, so that the stop in ReplaceRows finds none left to
// drop.
void LeaderboardEntriesView::OnRefreshLeaderboard() {
    Run(RefreshAfterStop(scrollAnimation.StopSwap()));
}

// Stopping a climb from 7 to 4 leaves lastSelfData at 4, so a new place of 3 climbs from 4 and an
// unchanged place just rebuilds.
Task<> LeaderboardEntriesView::RefreshAfterStop(std::optional<Completion<>> stopped) {
    // Whoever awaited the stopped climb goes on only once the rebuilt list has settled, and then takes its row.
    co_await RefreshEntries(lastSelfData);
    if (stopped) {
        stopped->Set();
    }
}

// Returns null without a marked row, and so on a second call before another refresh. The row is
// moved out before the view is hidden, which keeps it visible, and is released so that a later
// SetItems doesn't destroy it.
FinishLeaderboardListItem* LeaderboardEntriesView::CreateCurrentPanel(Widget& parent) {
    if (targetItem == nullptr) {
        return nullptr;
    }
    // The row leaves the list, so a climb of it that a later refresh began can't go on.
    std::ignore = scrollAnimation.StopSwap();
    targetItem->SetParent(parent);
    leaderboardList.Release(*targetItem);
    FinishLeaderboardListItem* panel = std::exchange(targetItem, nullptr);
    SetActive(false);
    return panel;
}

}  // namespace PL
