/*
 * Builds the game's analytics events and hands events, consent and ad reports to every registered
 * back end. All events are assembled in one shared builder, so a returned reference must be
 * finished with `Track` before another event is requested. The level methods also update the level
 * statistics, which means that asking for an event has effects even if it is never tracked.
 * `Initialize` must run first, since it registers the back ends that the forwarding loops visit.
 */
#include "analytics/basic_event_tracker.h"

#include "api/analytics/analytics_data.h"
#include "engine/services/device.h"

namespace PL {
namespace {

// The longest event built here, `LevelFinishEvent`, adds seven parameters, which leaves room for
// three more.
constexpr size_t usualParameterCount = 10;

}  // namespace

// The back ends are taken as plain pointers and are not owned, so they must outlive this tracker.
// They are merely set aside here; `Initialize` puts them to use.
BasicEventTracker::BasicEventTracker(const AnalyticsData& analyticsData, LevelStats& levelStats, const Device& device,
                                     std::vector<IAnalyticsEventTracker*> backEnds)
    : analyticsData(analyticsData),
      levelStats(levelStats),
      device(device),
      backEnds(std::move(backEnds)),
      eventBuilder(usualParameterCount, *this),
      levelStatsTracker(levelStats, *this) {}

void BasicEventTracker::Initialize() {
    eventTrackers = backEnds;
    // The back ends get their data before the level statistics start, because a back end such as
    // Adjust's reads that data when it tracks an ad report.
    Init(analyticsData);
    levelStatsTracker.Initialize();
    isInitialized = true;
}

TrackEventBuilder& BasicEventTracker::LevelStartEvent(ParameterText levelId, ParameterText position,
                                                      ParameterText placement, ParameterText levelState) {
    // This comes before the event is built. `levelStatsTracker` refers back to this tracker, and
    // an event that it requested later would clear the shared builder halfway through.
    levelStatsTracker.OnLevelEnter(levelId, position, placement);
    return LevelEvent(analyticsData.eventLevelStarted, levelId, position)
        .Add(AnalyticsData::paramPlacement, placement)
        .Add(AnalyticsData::paramLevelState, levelState)
        .Add(AnalyticsData::InternetConnectionParameter(device.IsOnline()));
}

// Reports the `LevelStats` figures, where the exit and finish events report the `Level` ones. The
// statistics are only read here, not changed.
TrackEventBuilder& BasicEventTracker::LevelStatsEvent(ParameterText levelId, ParameterText position,
                                                      ParameterText placement) {
    return LevelEvent(analyticsData.eventLevelStats, levelId, position)
        .Add(AnalyticsData::paramTimeSpent, levelStats.LevelStatsTimeInSeconds())
        .Add(AnalyticsData::paramHintUsed, levelStats.LevelStatsHintUsed())
        .Add(AnalyticsData::paramPlacement, placement);
}

TrackEventBuilder& BasicEventTracker::LevelExitEvent(ParameterText levelId, ParameterText position,
                                                     ParameterText placement) {
    // The level is closed before its time and hints are read, so the figures below are those that
    // stand after the exit.
    levelStatsTracker.OnLevelExit();
    return LevelEvent(analyticsData.eventLevelExited, levelId, position)
        .Add(AnalyticsData::paramPlacement, placement)
        .Add(AnalyticsData::paramTimeSpent, levelStats.LevelTimeInSeconds())
        .Add(AnalyticsData::paramHintUsed, levelStats.LevelHintUsed());
}

TrackEventBuilder& BasicEventTracker::LevelFinishEvent(ParameterText levelId, ParameterText position,
                                                       ParameterText result, ParameterText placement) {
    // As on exit, the statistics are brought up to date first and read afterwards. The connection
    // state is taken when the event is built, not when it is sent.
    levelStatsTracker.OnLevelFinish();
    return LevelEvent(analyticsData.eventLevelFinished, levelId, position)
        .Add(AnalyticsData::paramResult, result)
        .Add(AnalyticsData::paramPlacement, placement)
        .Add(AnalyticsData::paramTimeSpent, levelStats.LevelTimeInSeconds())
        .Add(AnalyticsData::paramHintUsed, levelStats.LevelHintUsed())
        .Add(AnalyticsData::InternetConnectionParameter(device.IsOnline()));
}

TrackEventBuilder& BasicEventTracker::ButtonTapEvent(ParameterText buttonName) {
    return NewEvent(analyticsData.eventButtonTap).Add(AnalyticsData::paramButtonName, buttonName);
}

TrackEventBuilder& BasicEventTracker::SessionStartEvent(int sessionCount, ParameterText sessionType) {
    return NewEvent(analyticsData.eventSessionStart)
        .Add(AnalyticsData::paramSessionCount, sessionCount)
        .Add(AnalyticsData::paramSessionType, sessionType);
}

TrackEventBuilder& BasicEventTracker::HintUseEvent(ParameterText levelId, ParameterText hintType) {
    // The hint is counted as soon as the event is requested. Calling this twice for one hint
    // counts it twice, even if just one of the events is tracked.
    levelStats.TrackHintUse();
    return NewEvent(analyticsData.eventHintUse)
        .Add(AnalyticsData::paramLevelId, levelId)
        .Add(AnalyticsData::paramHintType, hintType)
        .Add(AnalyticsData::paramTimeSpent, levelStats.LevelTimeInSeconds());
}

// Clearing first keeps parameters of an earlier event, tracked or abandoned, out of this one. It
// also invalidates the content behind any reference that was returned before.
TrackEventBuilder& BasicEventTracker::NewEvent(const AnalyticEvent& analyticEvent) {
    eventBuilder.Clear();
    return eventBuilder.SetEvent(analyticEvent);
}

TrackEventBuilder& BasicEventTracker::LevelEvent(const AnalyticEvent& analyticEvent, ParameterText levelId,
                                                 ParameterText position) {
    return NewEvent(analyticEvent)
        .Add(AnalyticsData::paramLevelId, levelId)
        .Add(AnalyticsData::paramPosition, position);
}

// Most callers need not know the milestones: a level index without one sends nothing. A milestone
// is tracked at once and, like any new event, replaces what the shared builder held.
void BasicEventTracker::TrackLevelReachedIfNecessary(int levelIndex) {
    if (const auto milestone = analyticsData.GetLevelReachedEvent(levelIndex)) {
        NewEvent(*milestone).Track();
    }
}

void BasicEventTracker::Init(const AnalyticsData& data) {
    for (auto* backEnd : eventTrackers) {
        backEnd->Init(data);
    }
}

// Consent given before `Initialize` is not kept for later, as there is nothing here that stores
// it.
void BasicEventTracker::SetConsent(bool hasConsent) {
    for (auto* backEnd : eventTrackers) {
        backEnd->SetConsent(hasConsent);
    }
}

void BasicEventTracker::TrackAdNotShown(const AdFailInfo& adFailInfo) {
    for (auto* backEnd : eventTrackers) {
        backEnd->TrackAdNotShown(adFailInfo);
    }
}

// No filtering happens at this point; a back end decides for itself, as Adjust's does with
// `IsRevenueWanted`.
void BasicEventTracker::TrackRevenue(const AdShowInfo& adShowInfo) {
    for (auto* backEnd : eventTrackers) {
        backEnd->TrackRevenue(adShowInfo);
    }
}

void BasicEventTracker::TrackAdClick(const AdClickInfo& adClickInfo) {
    for (auto* backEnd : eventTrackers) {
        backEnd->TrackAdClick(adClickInfo);
    }
}

// The parameters are a view that the back ends share in turn, so one that keeps them beyond the
// call has to copy them, as Adjust's does.
void BasicEventTracker::TrackEvent(const AnalyticEvent& analyticEvent, std::span<const AnalyticParameter> parameters) {
    for (auto* backEnd : eventTrackers) {
        backEnd->TrackEvent(analyticEvent, parameters);
    }
}

}  // namespace PL
