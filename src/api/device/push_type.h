#pragma once

namespace PL {

/// The kinds of local notification. The number doubles as the notification's id.
enum class PushType {
    Default,
    DayZeroRetention,
    DayOneRetention,
    DayThreeRetention,
    DaySevenRetention,
    DayFourteenRetention,
    LeaderboardMasterOfColor,
    LeaderboardReclaimLeadership,
};

}  // namespace PL
