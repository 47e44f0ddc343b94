/*
 * Answers ad requests without a network by finishing the work inside the call itself. A load marks
 * the unit alive, answers the callback and raises `loaded`; a full-screen show raises `shown`,
 * answers the callback and, with autoload on, loads again. The provider and the preloader reply to
 * their own callbacks in the same synchronous way. Callers must therefore have their state in
 * order before they call, because the answer arrives before the call returns.
 */
#include "ads/units/no_ads_provider.h"

namespace PL {
namespace {

// A callback is optional here: the units' own loads pass null, so it is tested before it is
// called.
template <class Callback, class... Args>
void CallIfGiven(const Callback& callback, const Args&... args) {
    if (callback) {
        callback(args...);
    }
}

template <class Interface>
class NoopUnit : public Interface {
public:
    // The details are filled here and not by a load, so they can be read before the first one.
    NoopUnit(const std::string& id, AdChannel adChannel) : Interface(id, adChannel) {
        this->loadedAdDetails = AdDetails{.adUnit = id, .network = "TestNetwork"};
    }

    bool IsReady() const override { return true; }

protected:
    // `isAlive` is set first, so that the callback and the listeners of `loaded` both find the
    // unit alive.
    void CompleteLoad(const AdCallback& callback) {
        this->isAlive = true;
        CallIfGiven(callback, AdCallbackResult::Completed());
        this->loaded.Raise(*this);
    }
};

template <class Interface>
class NoopFullscreenUnit : public NoopUnit<Interface> {
public:
    using NoopUnit<Interface>::NoopUnit;

    // Readiness is not checked: the result is `Completed` in every state. Listeners of `shown`
    // hear it before the caller does, and the reload comes last, so `loaded` is raised after the
    // caller has its answer.
    void Show(const std::string& placement, AdCallback callback) override {
        this->shown.Raise(*this, placement, AdCallbackResult::Completed());
        CallIfGiven(callback, AdCallbackResult::Completed());
        if (this->autoload) {
            this->CompleteLoad(nullptr);
        }
    }
};

class NoopInterstitialAdUnit final : public NoopFullscreenUnit<IInterstitialAdUnit> {
public:
    using NoopFullscreenUnit::NoopFullscreenUnit;

    std::string_view ClassName() const override { return "NoopInterstitialAdUnit"; }
    void Load() override { CompleteLoad(nullptr); }
};

class NoopRewardedAdUnit final : public NoopFullscreenUnit<IRewardedAdUnit> {
public:
    using NoopFullscreenUnit::NoopFullscreenUnit;

    std::string_view ClassName() const override { return "NoopRewardedAdUnit"; }
    // Unlike the other units here, this one can be made to look unready, through
    // `isNotReadyDebug`. Loading does not touch that flag.
    bool IsReady() const override { return !isNotReadyDebug; }
    void Load(AdCallback callback) override { CompleteLoad(callback); }
    void StopLoading() override {}
};

class NoopBannerAdUnit final : public NoopUnit<IBannerAdUnit> {
public:
    using NoopUnit::NoopUnit;

    std::string_view ClassName() const override { return "NoopBannerAdUnit"; }
    void Load() override { CompleteLoad(nullptr); }
    void Show(const std::string&) override {}
    void Hide() override {}
    void SetRefreshRate(double) override {}
};

}  // namespace

void NoAdsProvider::Initialize(Reply<bool> callback) {
    CallIfGiven(callback, true);
}

std::unique_ptr<IInterstitialAdUnit> NoAdsProvider::CreateInterstitialAdUnit(const std::string& adUnitId,
                                                                             AdChannel channel) {
    return std::make_unique<NoopInterstitialAdUnit>(adUnitId, channel);
}

std::unique_ptr<IRewardedAdUnit> NoAdsProvider::CreateRewardedAdUnit(const std::string& adUnitId, AdChannel channel) {
    return std::make_unique<NoopRewardedAdUnit>(adUnitId, channel);
}

std::unique_ptr<IBannerAdUnit> NoAdsProvider::CreateBannerAdUnit(const std::string& adUnitId, AdChannel channel) {
    return std::make_unique<NoopBannerAdUnit>(adUnitId, channel);
}

void NoopAdsPreloader::Initialize(Reply<bool> callback) {
    CallIfGiven(callback, true);
}

void NoopAdsPreloader::PreloadBanner(Reply<> adPreloaded) {
    CallIfGiven(adPreloaded);
}

void NoopAdsPreloader::PreloadInterstitial(Reply<> adPreloaded) {
    CallIfGiven(adPreloaded);
}

void NoopAdsPreloader::PreloadRewardedAd(Reply<> adPreloaded) {
    CallIfGiven(adPreloaded);
}

}  // namespace PL
