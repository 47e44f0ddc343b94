#pragma once

#include <string_view>

#include "api/analytics/analytic_event.h"

namespace PL {

class IAnalyticsTracker;
class ILeaderboardProgressBarModel;
class ILevelsController;
class RatingQuestModel;
class TrackEventBuilder;

/// The quest's analytics events, each with the level's position and, where it has a meaning, the player's place and
/// points.
class RatingQuestAnalytics {
public:
    /// The events' names and back ends.
    struct Settings {
        void MapJson(JsonFields& f);

        AnalyticEvent starsPopupContinue{AffectedAnalytics::Firebase, "stars_popup_continue"};
        AnalyticEvent starsPopupShow{AffectedAnalytics::Firebase, "stars_popup_show"};
        AnalyticEvent ratingRulesTap{AffectedAnalytics::Firebase, "rating_rules_tap"};
        AnalyticEvent ratingRulesShow{AffectedAnalytics::Firebase, "rating_rules_show"};
        AnalyticEvent ratingRulesContinue{AffectedAnalytics::Firebase, "rating_rules_continue"};
        AnalyticEvent ratingOpen{AffectedAnalytics::Firebase, "rating_open"};
        AnalyticEvent ratingClose{AffectedAnalytics::Firebase, "rating_close"};
        AnalyticEvent ratingStarsTap{AffectedAnalytics::Firebase, "rating_stars_tap"};
        AnalyticEvent ratingFinalShow{AffectedAnalytics::Firebase, "rating_final_show"};
        AnalyticEvent ratingFinalSkip{AffectedAnalytics::Firebase, "rating_final_skip"};
        AnalyticEvent ratingGiftClaim{AffectedAnalytics::Firebase, "rating_gift_claim"};
    };

    enum class OpenPoint { Gameplay = 0, MainMenu = 1 };

    RatingQuestAnalytics(IAnalyticsTracker& tracker, const ILevelsController& levels, const RatingQuestModel& model,
                         const ILeaderboardProgressBarModel& progressBar, Settings settings);

    static std::string_view GetOpenPointValue(OpenPoint openPoint);

    void TrackRestartPopupContinue() { TrackRestart(settings.starsPopupContinue); }
    void TrackRestartPopupShow() { TrackRestart(settings.starsPopupShow); }
    void TrackRatingRulesTap() { TrackPosition(settings.ratingRulesTap); }
    void TrackRatingRulesShow() { TrackPosition(settings.ratingRulesShow); }
    void TrackRatingRulesContinue() { TrackPosition(settings.ratingRulesContinue); }
    void TrackRatingGiftClaim(std::string_view giftId, int points, int place);
    /// Without a quest, as after the last one ended while the list was open, the place and points are 0.
    void TrackRatingClose() { TrackStanding(settings.ratingClose); }
    void TrackRatingStarsTap(int starsAmount);
    /// The open point has no parameter of its own in the event.
    void TrackRatingOpen(OpenPoint /*openPoint*/) { TrackStanding(settings.ratingOpen); }
    void TrackRatingFinalShow(int place, int points);
    void TrackRatingFinalSkip() { TrackPosition(settings.ratingFinalSkip); }

private:
    TrackEventBuilder& Begin(const AnalyticEvent& event) const;
    void TrackPosition(const AnalyticEvent& event) const;
    void TrackStanding(const AnalyticEvent& event) const;
    void TrackRestart(const AnalyticEvent& event) const;
    std::string Position() const;

    IAnalyticsTracker& tracker;
    const ILevelsController& levels;
    const RatingQuestModel& model;
    const ILeaderboardProgressBarModel& progressBar;
    const Settings settings;
};

}  // namespace PL
