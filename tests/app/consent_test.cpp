/*
 * Plays the consent flows of the start and of the running game on a stage, and checks what is
 * stored and what the ads are told. A start is imitated by building the installer anew over the
 * same store, so what one start saved decides what the next one asks. The tests hold the returned
 * task, tap the controls that it waits for, and then look at the task, the preferences and the
 * recorded calls to the ads.
 */
#include <gtest/gtest.h>

#include "api/ads/ads_consent.h"
#include "app/consent/att_presenter.h"
#include "app/consent/consent_installer.h"
#include "app/consent/gdpr_presenter.h"
#include "app/consent/view/ui_gdpr_view.h"
#include "core/persistence/prefs_persistence.h"
#include "support/log_capture.h"
#include "support/stage.h"
#include "support/test_analytics.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

// Keeps the answers in order, repeats included, so a test can tell an answer given once from one
// given twice.
struct AdsConsentRecorder final : IAdsConsent {
    void SetHasUserConsent(bool value) override { consents.push_back(value); }
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}

    std::vector<bool> consents;
};

struct BrokenConsentService final : IConsentService {
    void Reset() override {}
    Task<std::optional<FormError>> Update(ConsentRequestParameters) override {
        // The flag picks the way to fail: a throw, or an ordinary answer that holds an error.
        co_return throws ? throw std::runtime_error("broken") : FormError{2, "offline"};
    }
    Task<std::optional<FormError>> LoadAndShowConsentFormIfRequired() override { co_return std::nullopt; }
    ConsentRequirement Status() const override { return ConsentRequirement::Unknown; }
    bool CanRequestAds() const override { return true; }

    bool throws = false;
};

struct Consent : testing::Test {
    /// Makes what a start of the game makes, over the same store.
    ConsentInstaller& Start(bool isRequired) {
        stage.settings.Merge(isRequired ? R"({"consent": {"required": true}})" : "{}", "test");
        ads.consents.clear();
        // `emplace` destroys the installer of the start before, so references taken from that one
        // are no longer valid after this.
        return installer.emplace(
            ConsentInstaller::Setup{stage, persistence, preferences, analytics.tracker, ads, [] {}});
    }

    void Tap(const char* control) {
        ASSERT_TRUE(stage.RunUntil([&] { return stage.CanTap(control); })) << control;
        stage.RunFor(0.4);
        EXPECT_EQ(stage.canvas.OverflowingTexts(), std::vector<std::string>()) << control;
        EXPECT_TRUE(stage.TapControl(control));
    }

    bool Finishes(const Task<>& task) {
        // The result is taken before the extra step, which lets work that follows the end of the
        // task run before the test looks.
        const bool isDone = stage.RunUntil([&] { return task.IsDone(); }, 1);
        stage.Step();
        return isDone;
    }

    Stage stage;
    PlayerPrefsPersistence persistence{stage.store, stage.clock};
    Preferences preferences{persistence, stage.clock, "1.0.0"};
    TestAnalytics analytics{stage};
    AdsConsentRecorder ads;
    std::optional<ConsentInstaller> installer;
};

TEST_F(Consent, TheTermsHoldTheStartUntilAgreedAndTheirLinksOpenThePages) {
    for (const char* locale : {"en", "es"}) {
        stage.strings.SetLocale(locale);
        // The second round finds the 1 of the first round's agreement in the store; the 2 makes
        // the terms come again.
        stage.store.SetInt("att_terms_accepted", 2);
        const auto terms = Start(false).attPresenter.ProcessTermsOfUsePopup();
        for (const auto& [link, title] :
             {std::pair("terms.terms", "terms_page.title"), std::pair("terms.privacy", "privacy_page.title")}) {
            Tap(link);
            EXPECT_FALSE(stage.CanTap("terms.agree"));
            stage.RunFor(0.3);
            EXPECT_TRUE(stage.Shows(stage.strings[title]));
            Tap("page.close");
        }
        EXPECT_TRUE(terms.IsPending());
        Tap("terms.agree");
        EXPECT_TRUE(terms.IsDone());
        EXPECT_EQ(stage.store.GetInt("att_terms_accepted"), 1);
        stage.RunFor(0.5);
        EXPECT_TRUE(stage.canvas.VisibleTexts().empty());
    }
    EXPECT_TRUE(Start(false).attPresenter.ProcessTermsOfUsePopup().IsDone());
}

TEST_F(Consent, WithoutAFormTheAdsHearOnceThatThereIsNoConsent) {
    EXPECT_TRUE(Finishes(Start(false).notice.CheckConsentStatus()));
    EXPECT_EQ(ads.consents, std::vector{false});
    EXPECT_EQ(preferences.ConsentStatus(), ConsentStatus::NotDetermined);

    EXPECT_TRUE(Finishes(Start(false).notice.CheckConsentStatus()));
    // `Start` emptied the recorder, so this shows that the second start told the ads nothing,
    // although the status is still undetermined.
    EXPECT_TRUE(ads.consents.empty());
}

TEST_F(Consent, TheFormIsAskedUntilAnsweredAndTheAnswerReachesTheAds) {
    for (const bool accepts : {true, false}) {
        stage.strings.SetLocale(accepts ? "en" : "es");
        // Without this deletion the second round would finish without a form, as the repeated
        // start at the end of the first one does.
        stage.store.DeleteKey("migrations.sfbx_consent_migration");
        auto check = Start(true).notice.CheckConsentStatus();
        stage.RunFor(0.2);
        EXPECT_FALSE(stage.CanTap("consent.accept")) << "a double tap would answer the form";
        Tap("consent.privacy");
        Tap("page.close");
        EXPECT_TRUE(check.IsPending());
        Tap(accepts ? "consent.accept" : "consent.decline");
        EXPECT_TRUE(Finishes(check));
        EXPECT_EQ(ads.consents, std::vector{accepts});
        EXPECT_EQ(preferences.ConsentStatus(), accepts ? ConsentStatus::Accepted : ConsentStatus::OptedOut);

        EXPECT_TRUE(Finishes(Start(true).notice.CheckConsentStatus()));
        stage.RunFor(0.5);
    }
}

TEST_F(Consent, AFailingServiceLetsTheStartGoOnAndChangesNothing) {
    for (const bool throws : {false, true}) {
        std::vector<std::string> errors;
        const Connection reported = stage.scheduler.errorCaught.Connect(
            [&](const std::exception_ptr& error) { errors.push_back(Describe(error)); });
        BrokenConsentService service;
        service.throws = throws;
        // The installer's setup takes no consent service, so the notice is built directly to be
        // given the broken one.
        UMPConsentNotice notice({stage.scheduler, service, preferences, persistence, analytics.tracker, ads});
        auto check = notice.CheckConsentStatus();
        ASSERT_TRUE(Finishes(check));
        // `Finishes` tells just that the task is done, so its result is taken as well.
        check.Result();
        EXPECT_TRUE(ads.consents.empty());
        EXPECT_FALSE(stage.store.HasKey("att_consent_status"));
        // The service's own answer of a failure is its business; a throw is a fault, and reported.
        EXPECT_EQ(errors.size(), throws ? 1U : 0U);
    }
}

TEST_F(Consent, TheInGameNoticeStoresEitherAnswerAndThenStaysAway) {
    UIPopupFactory factory(stage.canvas.Root(CanvasLayer::Popups));
    // The popup is given the legal pages of the current installer, so no further `Start` may come
    // while this factory is in use.
    factory.BindNew(UIPopup::Gdpr, PopupTemplate<UIGdprView>(Start(false).legalPages));
    UIPopupManager popups(factory);
    GdprPresenter presenter(preferences, popups, ads, analytics.tracker);

    const auto agreed = presenter.Process();
    Tap("gdpr.agree");
    EXPECT_TRUE(agreed.IsPending());
    EXPECT_TRUE(Finishes(agreed));
    EXPECT_EQ(preferences.ConsentStatus(), ConsentStatus::Accepted);
    EXPECT_TRUE(presenter.Process().IsDone());

    // Undoing the stored answer brings the notice back; with an answer stored, `Process` is done
    // at once, as checked above.
    preferences.SetConsentStatus(ConsentStatus::NotDetermined);
    const auto declined = presenter.Process();
    for (const char* control : {"gdpr.read_more", "gdpr.privacy", "page.close", "gdpr.decline"}) {
        Tap(control);
    }
    // The answer is already stored when the tap returns, with no wait for `declined` to finish.
    EXPECT_EQ(preferences.ConsentStatus(), ConsentStatus::OptedOut);

    preferences.SetConsentStatus(ConsentStatus::NotDetermined);
    const auto agreedAfterReading = presenter.Process();
    Tap("gdpr.read_more");
    Tap("gdpr.accept");
    EXPECT_TRUE(Finishes(agreedAfterReading));
    EXPECT_EQ(preferences.ConsentStatus(), ConsentStatus::Accepted);
    // `Start` ran once in this test, so the recorder holds all three answers: agreed, declined,
    // and accepted after reading. Resetting the status told the ads nothing.
    EXPECT_EQ(ads.consents, (std::vector{true, false, true}));
    EXPECT_FALSE(popups.IsAnyPopupActive());
}

TEST(ConsentStandIns, AskNothingAndLetTheStartGoOnAtOnce) {
    const LogCapture log;
    NoopAttPresenter terms;
    EXPECT_TRUE(terms.ProcessTermsOfUsePopup().IsDone());
    EXPECT_TRUE(terms.ProcessTrackingAuthorization().IsDone());
    NoopConsentNotice notice;
    EXPECT_TRUE(notice.CheckConsentStatus().IsDone());
    EXPECT_EQ(notice.Status(), ConsentStatus::Accepted);
    EXPECT_TRUE(log.Has("Cant show consent notice in edit mode"));
}

}  // namespace
}  // namespace PL
