#pragma once

#include <string>
#include <vector>

#include "api/analytics/ad_reports.h"

namespace PL {

class IAnalyticsTracker;
class JsonFields;
class PreferenceStore;

/// The milestone to look out for. An eCPM is what a thousand impressions earn.
struct AdjustEcpmRemoteConfig {
    bool IsConfigValid() const { return tier >= 0 && ecpm >= 0; }
    std::string ToString() const;
    void MapJson(JsonFields& f);

    int completedLevels = 20;
    int shownInters = 5;
    int tier = -1;
    double ecpm = -1;
};

/// A milestone that the attribution service knows, with the token of its event.
struct AdjustEcpmEventData {
    bool operator==(const AdjustEcpmEventData&) const = default;
    void MapJson(JsonFields& f);

    int completedLevels = 0;
    double ecpm = 0;
    int tier = 0;
    std::string adjustToken;
};

struct AdjustEcpmSaveModel {
    void MapJson(JsonFields& f);

    bool isTrackAttempted = false;
    std::vector<double> interRevenues;
};

/// All that the verdict on an installation rests on.
struct AdjustEcpmModel {
    /// Null when the attribution service knows no event for the configuration.
    const AdjustEcpmEventData* FindMilestone() const;
    /// Over the first interstitials only, as many as the configuration asks for.
    double CurrentEcpm() const;

    bool isTrackAttempted = false;
    std::vector<double> interRevenues;
    std::vector<AdjustEcpmEventData> eventDatas;
    AdjustEcpmRemoteConfig config;
};

/// One impression's revenue, as a host of the tracker may collect it.
struct AdRevenueInfo {
    std::string placement;
    std::string adUnitIdentifier;
    double revenue = 0;
    std::string networkName;
    WaterfallInfo waterfallInfo;
    std::string networkPlacementId;
    std::string adReviewCreativeId;
    std::string adFormat;
};

struct AdRevenueInfoForAdjust {
    double revenue = 0;
    std::string adFormat;
};

class IAdjustEcpmEventsProvider {
public:
    virtual ~IAdjustEcpmEventsProvider() = default;

    virtual std::vector<AdjustEcpmEventData> GetEventDatas() const = 0;
};

class IAdjustEcpmUserProgress {
public:
    virtual ~IAdjustEcpmUserProgress() = default;

    virtual int CompletedLevels() const = 0;
};

class IAdjustEcpmEventTracker {
public:
    virtual ~IAdjustEcpmEventTracker() = default;

    virtual void UpdateConfig(AdjustEcpmRemoteConfig config) = 0;
    virtual void OnInterstitialShown(const AdRevenueInfoForAdjust& infoForAdjust) = 0;
    virtual void OnLevelCompleted() = 0;
};

/// Sends one attribution event if a new player's first interstitials earned enough by a certain level. An installation
/// is judged once, whichever way it goes.
class AdjustEcpmEventTracker final : public IAdjustEcpmEventTracker {
public:
    static constexpr char saveKey[] = "ADJUST_ECPM_SAVE";

    AdjustEcpmEventTracker(const IAdjustEcpmEventsProvider& eventsProvider, IAnalyticsTracker& eventTracker,
                           const IAdjustEcpmUserProgress& userProgress, PreferenceStore& store);

    void UpdateConfig(AdjustEcpmRemoteConfig config) override { model.config = config; }
    void OnInterstitialShown(const AdRevenueInfoForAdjust& infoForAdjust) override;
    void OnLevelCompleted() override { TryTrack(); }

private:
    void TryTrack();
    bool Judge(const AdjustEcpmEventData& milestone);
    void Save();

    IAnalyticsTracker& eventTracker;
    const IAdjustEcpmUserProgress& userProgress;
    PreferenceStore& store;
    AdjustEcpmModel model;
};

}  // namespace PL
