#pragma once

#include <functional>

#include "base/task.h"

namespace PL {

class IAnalyticsTracker;
class ILegalPages;
class IPreferences;
class Widget;

/// The two steps of the start-up that deal with the terms of use and with tracking.
class IAttPresenter {
public:
    virtual ~IAttPresenter() = default;

    /// Completes once the terms have been accepted, now or in an earlier run.
    virtual Task<> ProcessTermsOfUsePopup() = 0;
    virtual Task<> ProcessTrackingAuthorization() = 0;
};

/// Shows the terms popup at the first start. There is no way past it but to agree.
class AttPresenter final : public IAttPresenter {
public:
    struct Setup {
        Widget& popupParent;
        ILegalPages& legalPages;
        IPreferences& preferences;
        IAnalyticsTracker& analyticsTracker;
        /// Has the back-end client gather the device information again.
        std::function<void()> updateDeviceInfo;
    };

    explicit AttPresenter(Setup setup) : setup(std::move(setup)) {}

    Task<> ProcessTermsOfUsePopup() override;
    Task<> ProcessTrackingAuthorization() override;

private:
    Setup setup;
};

/// For a build that has nothing to ask.
class NoopAttPresenter final : public IAttPresenter {
public:
    Task<> ProcessTermsOfUsePopup() override { co_return; }
    Task<> ProcessTrackingAuthorization() override { co_return; }
};

}  // namespace PL
