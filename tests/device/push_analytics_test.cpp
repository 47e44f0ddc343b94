/*
 * Checks that opening a local notification is tracked with a reason for a known kind, and not at
 * all for the default one.
 */
#include "device/push_analytics.h"

#include "support/service_fixture.h"
#include "support/test_analytics.h"

namespace PL {
namespace {

using PushAnalytics = ServiceFixture;

TEST_F(PushAnalytics, OnlyKnownKindsOfNotificationAreReported) {
    TestAnalytics analytics(*this);
    TrackLocalPushOpen(analytics.tracker, PushType::Default, "12");
    TrackLocalPushOpen(analytics.tracker, PushType::DayThreeRetention, "12");
    // The whole list is compared, so the first call may add nothing.
    EXPECT_EQ(analytics.Take(),
              std::vector<std::string>{"push_open reason=not_active_3_days position=12 push_type=local"});
}

}  // namespace
}  // namespace PL
