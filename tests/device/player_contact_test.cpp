/*
 * Checks the request for a rating, the review flow and the support tickets through one installer
 * that connects them to a stage, the preferences and the popups. Start builds that installer and,
 * called again, replaces it over the same preferences, which stands for the next run of the game.
 * AsksAt moves the level and Tap works the form as the player would. Results are read from the
 * preferences, the journal and the files in a temporary folder.
 */
#include <gtest/gtest.h>

#include "api/analytics/adjust_id_config.h"
#include "core/persistence/preferences.h"
#include "core/persistence/prefs_persistence.h"
#include "device/player_contact_installer.h"
#include "device/shim_linux.h"
#include "sdk/journal.h"
#include "support/fake_levels_controller.h"
#include "support/stage.h"
#include "support/temp_folder.h"
#include "support/test_remote_config.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

struct FixedAttributionId final : IAdjustIdConfig {
    std::optional<std::string> CachedAdId() const override { return "attribution"; }
    void SetupAdId(const std::string&) override {}
    void Initialize() override {}
};

// Turns the request down at once, so the flow has to stop there; a launch after that fails the
// test.
struct RefusingStore final : IReviewManager {
    Task<ReviewInfo> RequestReviewFlow() override { co_return ReviewInfo{ReviewErrorCode::ErrorRequestingFlow}; }
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo) override {
        ADD_FAILURE() << "launched without a ticket";
        co_return ReviewErrorCode::NoError;
    }
};

struct SavedTicket {
    void MapJson(JsonFields& f) {
        f("message", message);
        f("fields", fields);
    }

    std::string message;
    std::map<std::string, std::string> fields;
};

struct PlayerContact : testing::Test {
    PlayerContact() {
        factory.BindSingle(UIPopup::RateUs, [](Node& root) -> auto& { return root.Add<UIPopupView>(UIPopup::RateUs); });
    }

    // Emplacing destroys the installer of the run before, so references taken from it end here,
    // while the preferences live on.
    PlayerContactInstaller& Start() {
        return installer.emplace(
            PlayerContactInstaller::Setup{stage, journal, preferences, shim, remote, attribution, levels, popups});
    }

    // A player at position 6 has index 5, so a listed 5 asks at 6 and not at 5. Start has to come
    // first.
    bool AsksAt(int position) {
        levels.totalLevelIndex = position - 1;
        return installer->rateUsPopupProvider.TryToShowRateUsPopup();
    }

    // Waits before tapping, as a control may refuse taps just after it appears, and checks on the
    // way that no text overflows.
    void Tap(const char* control) {
        stage.RunFor(0.4);
        EXPECT_EQ(stage.canvas.OverflowingTexts(), std::vector<std::string>()) << control;
        EXPECT_TRUE(stage.TapControl(control)) << control;
    }

    // Comes before the stage that works in it, and the installer comes last, so that it is
    // destroyed before all it was given.
    TempFolder folder;
    Stage stage{{.dataDirectory = folder.path}};
    Journal journal;
    PlayerPrefsPersistence persistence{stage.store, stage.clock};
    Preferences preferences{persistence, stage.clock, "1.0.0"};
    ShimLinux shim{stage.device, stage.files, 1};
    TestRemoteConfig remote;
    FixedAttributionId attribution;
    FakeLevelsController levels;
    UIPopupFactory factory{stage.canvas.Root(CanvasLayer::Popups)};
    UIPopupManager popups{factory};
    std::optional<PlayerContactInstaller> installer;
};

TEST_F(PlayerContact, ARatingIsAskedForOnceAfterEachListedLevelUntilOneIsGiven) {
    remote.Set(Keys::levelsToShowRateUs, std::vector{5, 15, 25});
    // Unreadable progress counts as nothing asked yet and is overwritten: in the end 5 and 15 are
    // stored.
    preferences.SetRateUsShowedLevelsJson("[broken");
    Start();
    EXPECT_FALSE(AsksAt(5));
    EXPECT_TRUE(AsksAt(6));
    EXPECT_TRUE(popups.IsPopupActive(UIPopup::RateUs));
    EXPECT_FALSE(AsksAt(6));

    auto& nextRun = Start();
    EXPECT_FALSE(AsksAt(6));
    EXPECT_TRUE(AsksAt(16));
    EXPECT_FALSE(nextRun.rateUs.IsUserRatedApp());
    nextRun.rateUs.SetUserRating(1);
    EXPECT_TRUE(nextRun.rateUs.IsUserRatedApp());
    // Level 25 is listed too, but a rating was given by then, so it is neither asked after nor
    // stored.
    EXPECT_FALSE(AsksAt(26));
    EXPECT_EQ(preferences.RateUsShowedLevelsJson(), "[5,15]");
}

TEST_F(PlayerContact, TheReviewFlowCallsBackOnceWhetherOrNotItWorks) {
    int callbacks = 0;
    Start().rateUs.ShowNativePopup([&] { ++callbacks; });
    stage.RunFor(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(journal.Entries("review", "launch").size(), 1);

    RefusingStore store;
    RateUsService(stage.scheduler, preferences, store).ShowNativePopup([&] { ++callbacks; });
    // The refused flow finishes within the call, so no time has to pass. The callback still comes,
    // or a caller that waits for it would be stuck.
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(preferences.IsUserRatedApp());
}

TEST_F(PlayerContact, EachTicketIsAFileOfItsOwnWithTheFieldsOfThatMoment) {
    auto& support = Start().support;
    std::string events;
    Scope listeners(stage.scheduler);
    listeners.Listen(support.opened, [&] { events += '('; });
    listeners.Listen(support.closed, [&] { events += ')'; });
    const DateTime moment = stage.clock.Now();

    for (const int level : {11, 12}) {
        stage.strings.SetLocale(level == 11 ? "en" : "es");
        // Sets the clock back to the same moment for each ticket, so a file name made from the
        // time alone would repeat.
        stage.clock.Advance(moment - stage.clock.Now());
        levels.totalLevelIndex = level;
        support.OpenSupport();
        // The second call finds the form open and does nothing, or events would hold two opening
        // brackets in a row.
        support.OpenSupport();
        stage.Type("  ");
        EXPECT_FALSE(stage.CanTap("support.save"));
        // Spaces alone are no message, yet they stay in the field and are saved untrimmed in front
        // of this text.
        stage.Type("A \"ring\" is stuck");
        Tap("support.save");
        EXPECT_FALSE(stage.CanTap("support.close")) << "a double tap would close the note of where the ticket went";
        Tap("support.close");
        stage.RunFor(0.5);

        const auto file = journal.Entries("support", "ticket").back().Param("file");
        const auto ticket = FromJson<SavedTicket>(ReadFile(folder / file).value());
        EXPECT_EQ(ticket.message, "  A \"ring\" is stuck");
        EXPECT_EQ(ticket.fields.size(), 7);
        EXPECT_EQ(ticket.fields.at("8001961338257"), std::to_string(level));
        EXPECT_EQ(ticket.fields.at("360027935258"), "new_user");
    }
    EXPECT_EQ(events, "()()");
    EXPECT_EQ(PackagedFiles(folder.path).List("support").size(), 2);
}

TEST_F(PlayerContact, ATicketThatCannotBeWrittenIsNotCalledSaved) {
    // A plain file takes the folder's name, so the ticket cannot be written there. The form then
    // keeps the text, and the player need not type it again.
    WriteFile(folder / "support", "a file in the folder's place");
    Start().support.OpenSupport();
    stage.Type("Help");
    Tap("support.save");

    EXPECT_TRUE(stage.Shows(stage.strings["support.failed"]));
    EXPECT_TRUE(stage.Shows("Help"));
    EXPECT_TRUE(journal.Entries("support", "ticket").empty());
}

}  // namespace
}  // namespace PL
