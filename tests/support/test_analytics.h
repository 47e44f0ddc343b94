#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/adjust_event_tracker.h"
#include "analytics/analytics_settings.h"
#include "analytics/firebase_event_tracker.h"
#include "sdk/analytics_service.h"
#include "sdk/attribution_service.h"
#include "sdk/journal.h"

namespace PL {

/// The game's own tracker with the shipped event names, ready at once, and a record of what it sent.
struct TestAnalytics {
    /// `host` is a `TestServices` or a `Stage`. Hand `tracker` to the code under test.
    template <class Host>
    explicit TestAnalytics(Host& host, bool initialize = true)
        : settings(AnalyticsSettings::Load(host.settings)),
          service(host.scheduler, journal),
          attribution(host.scheduler, journal, "", 1),
          levelStats(host.scheduler, host.store),
          tracker(settings.data, levelStats, host.device, {&firebase, &adjust}) {
        if (initialize) {
            tracker.Initialize();
        }
    }

    std::vector<JournalEntry> Events(std::string_view name = {}) const { return journal.Entries("analytics", name); }

    /// What a service was sent since the last call, each as in "shop_tap position=12".
    std::vector<std::string> Take(std::string_view to = "analytics") {
        std::vector<std::string> lines;
        for (const JournalEntry& entry : journal.Entries(to)) {
            lines.push_back(entry.name);
            for (const auto& [name, value] : entry.params) {
                lines.back() += " " + name + "=" + value;
            }
        }
        journal.Clear();
        return lines;
    }

    Journal journal;
    AnalyticsSettings settings;
    LocalAnalyticsService service;
    LocalAttributionService attribution;
    FirebaseImpressionRevenueTracker firebaseRevenue{service, settings.trackOriginalImpression};
    FirebaseEventTracker firebase{service, firebaseRevenue};
    AdjustRevenueTracker adjustRevenue{attribution};
    AdjustEventTracker adjust{attribution, adjustRevenue};
    LevelStats levelStats;
    BasicEventTracker tracker;
};

}  // namespace PL
