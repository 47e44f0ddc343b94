/*
 * Picks the fullscreen unit to show by letting units compete on the revenue of their loaded ads. A
 * selection builds a Round, enters the units of one or two channels in an order set by the postbid
 * strategy, then logs the report and returns the winner. The order of entry matters: it settles
 * draws and decides which unit stands in when none is ready. The competition's state lives in the
 * Round, so nothing carries over to the next selection.
 */
#include "ads/selection/multi_unit_selection.h"

#include <algorithm>

#include "ads/ads_debug.h"
#include "base/enum.h"
#include "base/text.h"

namespace PL {
namespace {

using Ordering = AdUnitRevenueCompetition::Ordering;

// An unknown revenue ranks below any known one, even 0, because an empty optional compares as
// less; two unknown ones draw. Known prices in different currencies also draw, so the outcome
// depends on order: with USD 2, EUR 5, USD 3 and no replaceOnDraw, USD 2 holds against the euro ad
// and then loses to USD 3.
Ordering CompareRevenue(const AdDetails& a, const AdDetails& b) {
    if (a.revenue && b.revenue && !EqualsIgnoreCase(a.revenueCurrency, b.revenueCurrency)) {
        AdsDebug::LogWarning("Can't compare {} {} to {} {}: currencies don't match up.", *a.revenue, a.revenueCurrency,
                             *b.revenue, b.revenueCurrency);
        return Ordering::Equal;
    }
    if (a.revenue == b.revenue) {
        return Ordering::Equal;
    }
    return a.revenue > b.revenue ? Ordering::Greater : Ordering::Less;
}

std::string Describe(const IAdUnit& unit) {
    auto line = fmt::format("\tUnit {} isReady={}", unit.adUnitId, unit.IsReady());
    if (unit.IsReady()) {
        const auto details = unit.LoadedAdDetails().value_or(AdDetails{});
        line += fmt::format(" revenue={} {}", AdsDebug::Price(details.revenue, "unknown"), details.revenueCurrency);
    }
    return line + '\n';
}

/// One selection in progress.
struct Round {
    const AdUnits& adUnits;
    const IAdsConditions& conditions;
    Ad type;
    const AdShowContext& context;
    std::string report{};
    AdUnitRevenueCompetition competition{};

    // Refused units stay out of the competition altogether, so they cannot serve as the default
    // either.
    void Enter(AdChannel channel, bool replaceOnDraw = false) {
        for (auto* unit : adUnits.GetFullscreenAds(type, channel)) {
            if (conditions.CanShowAdUnit(unit->adUnitId, context)) {
                competition.Contest(*unit, report, replaceOnDraw);
            } else {
                report += fmt::format("\tUnit {} skipped - disabled by the conditions\n", unit->adUnitId);
            }
        }
    }

    // The backup channel enters unless a permitted preferred unit is ready and has ad details. If
    // neither channel yields a winner, the default is still the first permitted preferred unit, if
    // there is one.
    void EnterWithBackup(AdChannel preferred, AdChannel backup) {
        Enter(preferred);
        if (competition.HasWinner()) {
            report += fmt::format("Ignored {} units.\n", ToLogString(backup));
        } else {
            Enter(backup);
        }
    }

    IFullscreenAdUnit* Finish() {
        auto* winner = competition.GetWinner(report);
        AdsDebug::Log("{}", report);
        return winner;
    }
};

}  // namespace

void AdUnitRevenueCompetition::Contest(IFullscreenAdUnit& candidate, std::string& report, bool replaceOnDraw) {
    report += Describe(candidate);
    if (firstUnit == nullptr) {
        firstUnit = &candidate;
    }
    if (!candidate.IsReady() || !candidate.LoadedAdDetails()) {
        return;
    }
    // Whoever became best passed the check above, so its details can be dereferenced; the first
    // such candidate wins unopposed.
    const auto ordering =
        best ? CompareRevenue(*candidate.LoadedAdDetails(), *best->LoadedAdDetails()) : Ordering::Greater;
    // With replaceOnDraw the later unit wins a tie: main at USD 2.00, then postbid at USD 2.00,
    // gives postbid. A priced postbid ad in another currency counts as a tie too and displaces the
    // main leader.
    if (ordering == Ordering::Greater || (ordering == Ordering::Equal && replaceOnDraw)) {
        best = &candidate;
    }
}

void AdUnitRevenueCompetition::ReportWinner(std::string& report) const {
    report += best ? fmt::format("The winner is {}.\n", best->adUnitId)
                   : fmt::format("No suitable unit was found. Using {} as default.\n", AdsDebug::IdOf(firstUnit, ""));
}

IFullscreenAdUnit* AdUnitRevenueCompetition::GetWinner(std::string& report) const {
    ReportWinner(report);
    return best ? best : firstUnit;
}

MultiUnitSelection::MultiUnitSelection(const AdUnits& adUnits, const IAdsConditions& adsConditions,
                                       const PostbidController& postbidController)
    : adUnits(adUnits), adsConditions(adsConditions), postbidController(postbidController) {}

IFullscreenAdUnit* MultiUnitSelection::SelectMainWithPostbid(Ad type, const AdShowContext& context,
                                                             bool verbose) const {
    return SelectWithStrategy(type, postbidController.GetPostbidStrategy(type), context, verbose);
}

IFullscreenAdUnit* MultiUnitSelection::SelectWithStrategy(Ad type, PostbidStrategy strategy,
                                                          const AdShowContext& context, bool verbose) const {
    Round round{adUnits, adsConditions, type, context};
    if (verbose) {
        round.report =
            fmt::format("Selecting ad unit with highest revenue: (postbid strategy = {})\n", EnumName(strategy));
    }
    switch (strategy) {
    case PostbidStrategy::Disable:
        round.Enter(AdChannel::Main);
        break;
    // GetPostbidStrategy does not return this value, so it takes effect through a direct call of
    // SelectWithStrategy.
    case PostbidStrategy::Prioritize:
        round.EnterWithBackup(AdChannel::Postbid, AdChannel::Main);
        break;
    case PostbidStrategy::Compare:
        // Main enters first so that it supplies the default, and postbid, coming second, takes the
        // draws.
        round.Enter(AdChannel::Main);
        round.Enter(AdChannel::Postbid, /*replaceOnDraw=*/true);
        break;
    case PostbidStrategy::Fallback:
        round.EnterWithBackup(AdChannel::Main, AdChannel::Postbid);
        break;
    }
    return round.Finish();
}

IFullscreenAdUnit* MultiUnitSelection::Select(Ad type, AdChannel channel, const AdShowContext& context,
                                              bool verbose) const {
    Round round{adUnits, adsConditions, type, context};
    if (verbose) {
        round.report = "Selecting ad unit with highest revenue:\n";
    }
    round.Enter(channel);
    return round.Finish();
}

bool MultiUnitSelection::IsReady(Ad type, AdChannel channel, const AdShowContext& context) const {
    return std::ranges::any_of(adUnits.GetFullscreenAds(type, channel), [&](const auto* unit) {
        return unit->IsReady() && adsConditions.CanShowAdUnit(unit->adUnitId, context);
    });
}

AdUnits::List<IFullscreenAdUnit> MultiUnitSelection::GetPermittedUnits(Ad type, AdChannel channel,
                                                                       const AdShowContext& context) const {
    // This list is a copy, so erasing from it leaves the one in AdUnits untouched.
    auto units = adUnits.GetFullscreenAds(type, channel);
    std::erase_if(units, [&](const auto* unit) { return !adsConditions.CanShowAdUnit(unit->adUnitId, context); });
    return units;
}

}  // namespace PL
