#pragma once

namespace PL {

/// The most moves with which a level still earns one, two and three stars.
class ILeaderboardStarsStepsConfig {
public:
    virtual ~ILeaderboardStarsStepsConfig() = default;

    virtual int OneStarStepsAmount() const = 0;
    virtual int TwoStarsStepsAmount() const = 0;
    virtual int ThreeStarsStepsAmount() const = 0;
};

}  // namespace PL
