/*
 * Offers the service menu's options for advertising: the mediation's debugger and logs, the count
 * of interstitials shown, the retention day and a line for ad cheats. Options work through
 * callbacks that go to the services when called, so they show current values and not those from
 * when the list was made. The callbacks refer to this menu and its services, which must outlive
 * the options.
 */
#include "ad_networks/ads_service_menu.h"

#include "ad_networks/retention.h"
#include "api/ads/ads_controller.h"
#include "core/dev_log.h"
#include "core/persistence/preferences.h"
#include "sdk/ads/mediation.h"

namespace PL {
namespace {

std::string Category() {
    return std::string(ServiceMenuCategories::ads);
}

}  // namespace

std::vector<DebugOption> AdsServiceMenu::GetOptions() {
    IAdsController& ads = services.ads;
    IMediation& mediation = services.mediation;
    IPreferences& preferences = services.preferences;
    std::vector<DebugOption> options = {
        DebugAction(Category(), "Mediation Debugger", [&ads] { ads.OpenDebugMenu(); }),
        DebugToggle(
            Category(), "Applovin Verbose Logs", [&mediation] { return mediation.IsVerboseLogging(); },
            [&mediation](bool on) { mediation.SetVerboseLogging(on); }),
        DebugNumber(
            Category(), "Interstitials Shown Count",
            [&preferences] { return preferences.TotalInterstitialsShownCount(); },
            [&preferences](int count) { preferences.SetTotalInterstitialsShownCount(count); }),
        DebugNumber(
            Category(), "Retention Day",
            [this] {
                // Loaded anew at each call, so a day saved meanwhile shows up. No record reads as
                // day 0, just like a record of day 0.
                const auto record = RetentionTracking(services.store, services.clock.zone).LoadRetentionData();
                return record ? static_cast<int>(record->retentionDay) : 0;
            },
            [this](int day) { SetRetentionDay(day); }),
    };
    std::ranges::move(CheatOptions(), std::back_inserter(options));
    return options;
}

void AdsServiceMenu::SetRetentionDay(int day) {
    // The day is stored unsigned, so -1 would turn into 4294967295.
    if (day < 0) {
        return;
    }
    RetentionTracking(services.store, services.clock.zone)
        .SaveRetentionData(RetentionUserData{static_cast<uint32_t>(day), services.clock.Today()});
    DevLog::Info(LogCategory::Ads, "Retention day : {}", day);
}

// The three options share two fields: the text typed in the first is what the second runs, and the
// third shows how that went. The answer stays until the next run, even if the code is edited.
std::vector<DebugOption> AdsServiceMenu::CheatOptions() {
    std::vector<DebugOption> options = {
        DebugText(
            Category(), "Ad Cheat", [this] { return cheatCode; },
            [this](std::string code) { cheatCode = std::move(code); }),
        DebugAction(Category(), "Run Ad Cheat",
                    [this] { cheatAnswer = services.ads.Cheat(cheatCode) ? "done" : "refused"; }),
        DebugText(Category(), "Ad Cheat Answer", [this] { return cheatAnswer; }),
    };
    // The note belongs to the text field, which therefore has to stay first in the list.
    options.front().note = "burn, cpi or fail, then a unit such as mi";
    return options;
}

}  // namespace PL
