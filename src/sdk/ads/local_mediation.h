#pragma once

#include <map>
#include <set>
#include <utility>

#include "base/scope.h"
#include "sdk/ads/house_ad_screen.h"
#include "sdk/ads/house_ads_settings.h"
#include "sdk/ads/mediation.h"
#include "sdk/journal.h"

namespace PL {

class PreferenceStore;
struct Device;

/// A mediation whose only advertiser is the game itself. It behaves as a real one would: it needs the network to load,
/// honours price floors and bids, and shows one fullscreen ad at a time. What it is asked goes to the journal under
/// "mediation", where "show" means that an ad came on screen. The privacy flags are kept between runs, since the game
/// sets them only when they change.
class LocalMediation final : public IMediation {
public:
    LocalMediation(Scheduler& scheduler, const Device& device, PreferenceStore& store, Journal& journal,
                   const HouseAdsSettings& settings, IHouseAdScreen& screen);

    void SetSdkKey(std::string key) override { hasKey = !key.empty(); }
    void Initialize(std::vector<std::string> adUnitIds) override;
    void SetUserId(std::string userId) override;
    void SetMuted(bool muted) override;
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetVerboseLogging(bool verbose) override { isVerbose = verbose; }
    bool IsVerboseLogging() const override { return isVerbose; }
    void ShowDebugger() override;
    bool IsTablet() const override;

    void SetExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, BidOutcome value) override;

    void Load(MediationFormat format, const std::string& adUnitId) override;
    bool IsReady(MediationFormat format, const std::string& adUnitId) const override;
    void Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    float AdaptiveBannerHeight() const override { return screen.BannerHeight(); }

private:
    using UnitKey = std::pair<MediationFormat, std::string>;

    struct Parameters {
        double floor = 0;  ///< For one impression.
        double refreshSeconds = 30;
        std::optional<BidResponse> bid;
    };

    /// The screen has room for one.
    struct Banner {
        std::string adUnitId;
        std::string placement;
        Color background{0, 0, 0, 0};
        std::optional<MediationAdInfo> ad;
        int serial = 0;
        bool isWanted = false;
        bool isOnScreen = false;
        bool isPaid = false;
        Connection nextLoad;
    };

    std::optional<MediationErrorInfo> FindLoadError(MediationFormat format, const std::string& adUnitId);
    MediationAdInfo RunAuction(MediationFormat format, const std::string& adUnitId);
    double HouseRevenue(MediationFormat format, const std::string& adUnitId) const;
    void FinishLoad(const UnitKey& unit);
    void Display(MediationFormat format, const MediationAdInfo& ad);
    void FailToDisplay(MediationFormat format, const MediationAdInfo& ad, int code);
    void LoadBanner();
    void UpdateBanner();
    void Record(std::string_view name, JournalParams params = {});
    /// Runs `action` in the next frame, in the order of the calls.
    void Later(Scope::Callback action) { scope.After(0, std::move(action), Clock::Real); }

    const Device& device;
    PreferenceStore& store;
    Journal& journal;
    const HouseAdsSettings& settings;
    IHouseAdScreen& screen;

    bool hasKey = false;
    bool isStarted = false;
    bool isVerbose = false;
    bool isFullscreenUp = false;
    std::set<std::string> knownUnits;
    std::map<std::string, Parameters> parameters;
    std::set<UnitKey> loading;
    std::map<UnitKey, MediationAdInfo> loadedAds;
    Banner banner;
    Scope scope;
};

}  // namespace PL
