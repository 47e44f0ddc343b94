#pragma once

#include "api/daily/daily_goals.h"

namespace PL {

/// Brings a finish screen back once the goals' gift is closed, and moves the goals on: a closed first pack gives way to
/// the hard one with its bonus label, a closed hard pack shows itself claimed. Both finish screens share it, so that
/// the goals end the same way whichever screen a win opens.
void PlayGoalsGiftFollowUp(const DailyGoalsFinishViews& goals, IDailyGoalsService& dailyGoals,
                           IDailyGoalsAnalytics& analytics);

}  // namespace PL
