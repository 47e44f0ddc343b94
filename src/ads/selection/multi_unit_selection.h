#pragma once

#include <string>

#include "ads/selection/ads_conditions.h"
#include "ads/selection/postbid_controller.h"
#include "ads/units/ad_units.h"

namespace PL {

/// Finds the ready unit whose ad pays most, and writes its reasoning into a report.
class AdUnitRevenueCompetition {
public:
    enum class Ordering { Less = -1, Equal, Greater };

    void Contest(IFullscreenAdUnit& candidate, std::string& report, bool replaceOnDraw);
    bool HasWinner() const { return best != nullptr; }
    void ReportWinner(std::string& report) const;
    /// The leader; without one the first unit that entered, so that a command has a unit whose failure it can report.
    IFullscreenAdUnit* GetWinner(std::string& report) const;

private:
    IFullscreenAdUnit* best = nullptr;
    IFullscreenAdUnit* firstUnit = nullptr;
};

/// Chooses the unit to show when a format has several. A chosen unit need not be ready; the answer is null only when
/// the conditions permit none.
class MultiUnitSelection {
public:
    MultiUnitSelection(const AdUnits& adUnits, const IAdsConditions& adsConditions,
                       const PostbidController& postbidController);

    IFullscreenAdUnit* SelectMainWithPostbid(Ad type, const AdShowContext& context, bool verbose = true) const;
    IFullscreenAdUnit* SelectWithStrategy(Ad type, PostbidStrategy strategy, const AdShowContext& context,
                                          bool verbose) const;
    IFullscreenAdUnit* Select(Ad type, AdChannel channel, const AdShowContext& context, bool verbose = true) const;
    bool IsReady(Ad type, AdChannel channel, const AdShowContext& context) const;
    AdUnits::List<IFullscreenAdUnit> GetPermittedUnits(Ad type, AdChannel channel, const AdShowContext& context) const;

private:
    const AdUnits& adUnits;
    const IAdsConditions& adsConditions;
    const PostbidController& postbidController;
};

}  // namespace PL
