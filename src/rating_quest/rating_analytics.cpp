/*
 * Reports what the player does in the quest to the analytics tracker. Each event is started from
 * its entry in the settings, gets its parameters in one chain and goes out with the closing Track
 * call. Place and points come either from the caller or from the quest's model, and the star count
 * of the restart events comes from the stars bar. Nothing is stored between events, so each one
 * shows the state at the moment of the call.
 */
#include "rating_quest/rating_analytics.h"

#include <stdexcept>
#include <string>

#include "api/analytics/analytics_tracker.h"
#include "api/puzzle/levels_controller.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"

namespace PL {

using namespace RatingQuestConstants;

// These keys are the settings' own names; the names that the back ends see are inside the fields,
// so renaming an event does not touch this list.
void RatingQuestAnalytics::Settings::MapJson(JsonFields& f) {
    f("StarsPopupContinue", starsPopupContinue);
    f("StarsPopupShow", starsPopupShow);
    f("RatingRulesTap", ratingRulesTap);
    f("RatingRulesShow", ratingRulesShow);
    f("RatingRulesContinue", ratingRulesContinue);
    f("RatingOpen", ratingOpen);
    f("RatingClose", ratingClose);
    f("RatingStarsTap", ratingStarsTap);
    f("RatingFinalShow", ratingFinalShow);
    f("RatingFinalSkip", ratingFinalSkip);
    f("RatingGiftClaim", ratingGiftClaim);
}

// The settings are the object's own copy, while the other four are references and must outlive it.
RatingQuestAnalytics::RatingQuestAnalytics(IAnalyticsTracker& tracker, const ILevelsController& levels,
                                           const RatingQuestModel& model,
                                           const ILeaderboardProgressBarModel& progressBar, Settings settings)
    : tracker(tracker), levels(levels), model(model), progressBar(progressBar), settings(std::move(settings)) {}

std::string_view RatingQuestAnalytics::GetOpenPointValue(OpenPoint openPoint) {
    switch (openPoint) {
    case OpenPoint::Gameplay:
        return "gameplay";
    case OpenPoint::MainMenu:
        return "main_menu";
    }
    // Reached only by a number outside the enum, such as 2 cast to it. Without a default case, a
    // compiler can warn when a new open point has no text.
    throw std::out_of_range("openPoint");
}

// Place and points are sent as the caller gives them. The model is not asked, so the caller must
// pass the standing that the gift was won with.
void RatingQuestAnalytics::TrackRatingGiftClaim(std::string_view giftId, int points, int place) {
    Begin(settings.ratingGiftClaim)
        .Add(paramRatingPlace, place)
        .Add(paramRatingStars, points)
        .Add(paramGiftId, giftId)
        .Add("position", Position())
        .Track();
}

void RatingQuestAnalytics::TrackRatingStarsTap(int starsAmount) {
    Begin(settings.ratingStarsTap).Add(paramRatingStars, starsAmount).Add("position", Position()).Track();
}

void RatingQuestAnalytics::TrackRatingFinalShow(int place, int points) {
    Begin(settings.ratingFinalShow)
        .Add(paramRatingPlace, place)
        .Add(paramRatingStars, points)
        .Add("position", Position())
        .Track();
}

TrackEventBuilder& RatingQuestAnalytics::Begin(const AnalyticEvent& event) const {
    return tracker.NewEvent(event);
}

void RatingQuestAnalytics::TrackPosition(const AnalyticEvent& event) const {
    Begin(event).Add("position", Position()).Track();
}

void RatingQuestAnalytics::TrackStanding(const AnalyticEvent& event) const {
    // Null without an entry for the player, hence the fallback to 0 below.
    const PlayerRatingInfo* self = model.SelfInfo();
    Begin(event)
        .Add(paramRatingPlace, model.MainPlayerPosition())
        .Add(paramRatingStars, self != nullptr ? self->points : 0)
        .Add("position", Position())
        .Track();
}

void RatingQuestAnalytics::TrackRestart(const AnalyticEvent& event) const {
    // Empty when the bar has no values; the stars are then sent as 0, and otherwise as the number
    // of the star state.
    const auto values = progressBar.Values();
    Begin(event)
        .Add("level_id", levels.CurrentLevelIndex().id)
        .Add("position", Position())
        .Add(paramRatingStars, values ? static_cast<int>(values->currentStarState) : 0)
        .Track();
}

// Sent as text, so position 12 goes out as "12", unlike place and stars, which are numbers.
std::string RatingQuestAnalytics::Position() const {
    return std::to_string(levels.Position());
}

}  // namespace PL
