/*
 * Gathers one event's parameters in call order and lends them to the tracker; neither `SetEvent`
 * nor `Track` empties the list, so `Clear` has to come between unrelated events.
 */
#include "api/analytics/analytics_tracker.h"

#include <utility>

namespace PL {

TrackEventBuilder::TrackEventBuilder(size_t capacity, IAnalyticsEventBaseTracker& tracker) : tracker(tracker) {
    paramsToTrack.reserve(capacity);
}

TrackEventBuilder& TrackEventBuilder::SetEvent(const AnalyticEvent& event) {
    analyticsEvent = event;
    return *this;
}

// A value that tests false adds nothing, and the chain goes on.
TrackEventBuilder& TrackEventBuilder::Add(std::string_view name, ParameterText value) {
    return value ? Add(AnalyticParameter(name, *value)) : *this;
}

TrackEventBuilder& TrackEventBuilder::Add(AnalyticParameter parameter) {
    paramsToTrack.push_back(std::move(parameter));
    return *this;
}

// `parameters` must not view this builder's own list, because a vector can't insert its own range.
TrackEventBuilder& TrackEventBuilder::Add(std::span<const AnalyticParameter> parameters) {
    paramsToTrack.insert(paramsToTrack.end(), parameters.begin(), parameters.end());
    return *this;
}

void TrackEventBuilder::Track() {
    tracker.TrackEvent(analyticsEvent, paramsToTrack);
}

}  // namespace PL
