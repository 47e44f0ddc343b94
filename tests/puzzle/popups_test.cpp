#include "puzzle/levels_fixture.h"
#include "puzzle/services/new_mechanics_tutor_service.h"
#include "puzzle/services/special_mode_popup_provider.h"
#include "support/stage.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

/// Stands in for any popup, and notes the mechanic that it is told to explain.
class NotingPopup final : public UIPopupView, public IPopupViewWithParameters<NewMechanicsTutorViewParams> {
public:
    NotingPopup(Node& parent, UIPopup id, EventLog& log) : UIPopupView(parent, id), log(log) {}

    // The note is made when parameters arrive, so the log holds the mechanics in the order in
    // which their popups were opened. A popup opened without parameters leaves no note.
    void SetParams(NewMechanicsTutorViewParams params) override { log.Note(EnumName(params.mechanicType)); }

private:
    EventLog& log;
};

class PuzzlePopupsTest : public LevelsFixture {
protected:
    PuzzlePopupsTest() {
        for (const UIPopup id : {UIPopup::Finish, UIPopup::EnterSpecialLevel, UIPopup::NewMechanicTutor}) {
            factory.BindSingle(id, [this, id](Node& root) -> UIPopupView& { return root.Add<NotingPopup>(id, log); });
        }
        // This replaces the question levels by a single board with cloth (#), ice (*) and bush (%)
        // together. It has to be written before the game starts and reads the file.
        WriteFile(folder / "Question", EncodeLevelLine(SketchLevel("AB B* B#A A% -")));
        Start();
        // The provider is built from parts of the running game, so it can't be made before
        // `Start`, and another `Start` would call for a new one.
        offers.emplace(Levels(), popups, Special(), remote, preferences);
        SetOfferFrequency(3);
    }

    ISpecialModeService& Special() { return game->specialMode; }
    // `Create` returns the popup that is already open under this id, so hiding its result closes
    // the one on screen.
    void Dismiss(UIPopup id) { factory.Create(id).Hide(); }

    void SetOfferFrequency(int frequency) {
        remote.Set(Keys::specialModeConfig,
                   fmt::format(R"({{"show_popup":true,"popup_first_show":7,"popup_frequency":{}}})", frequency));
    }

    // Positions count from 1 and level indexes from 0. The level is loaded first because the offer
    // depends on where the player stands. The popup is hidden again so that the next call starts
    // with none open; hiding it neither accepts nor skips the offer.
    bool IsOfferedAt(int position) {
        LoadAt(position - 1);
        const bool offered = offers->TryToShowPopup();
        EXPECT_EQ(popups.IsPopupActive(UIPopup::EnterSpecialLevel), offered);
        Dismiss(UIPopup::EnterSpecialLevel);
        return offered;
    }

    Stage stage;
    UIPopupFactory factory{stage.Popups()};
    UIPopupManager popups{factory};
    std::optional<SpecialModePopupProvider> offers;
};

// Index 3 has no mechanic and opens nothing, while the board at index 9 has three. Loading it
// twice still notes "Cloth" once, and the key for ice stays unset while its popup is waiting, so a
// mechanic counts as explained when it is shown, not when it is queued.
TEST_F(PuzzlePopupsTest, SeveralNewMechanicsAreExplainedOneAfterAnotherAndOnlyOnce) {
    std::optional<NewMechanicsTutorService> tutor(std::in_place, persistence, Levels(), popups);
    LoadAt(3);
    EXPECT_EQ(log.Take(), "");
    LoadAt(9);
    Load();
    EXPECT_EQ(log.Take(), "Cloth");
    EXPECT_FALSE(persistence.HasKey("mechanics.ice.tutorial_showed"));

    Dismiss(UIPopup::NewMechanicTutor);
    // The next popup follows in a later frame, so the stage has to run before it can be seen.
    stage.RunFor(1);
    EXPECT_EQ(log.Take(), "Ice");
    EXPECT_TRUE(factory.Create(UIPopup::NewMechanicTutor).IsVisible());

    // The game is closed with the second popup open: only the third is still owed.
    tutor.reset();
    // With the tutor gone, hiding the ice popup can't bring up the next one. The new tutor learns
    // from the store what was explained already, which leaves "Bush".
    Dismiss(UIPopup::NewMechanicTutor);
    tutor.emplace(persistence, Levels(), popups);
    Load();
    Dismiss(UIPopup::NewMechanicTutor);
    Load();
    EXPECT_EQ(log.Take(), "Bush");
    EXPECT_FALSE(popups.IsAnyPopupActive());
}

TEST_F(PuzzlePopupsTest, SpecialLevelsAreOfferedAtTheRemoteFrequency) {
    // The first offer is due at 7. A frequency of 3 repeats it at 10 and 13, 0 gives no repeat,
    // and -1 offers at each position from 7 on. The loop starts at 4, which would fit a step of 3
    // but lies before the first offer.
    for (const auto& [frequency, expected] : {std::pair{3, "7 10 13"}, {0, "7"}, {-1, "7 8 9 10 11 12 13"}}) {
        SetOfferFrequency(frequency);
        Special().MarkCurrentLevelAsNotCompleted();
        for (int position = 4; position <= 13; ++position) {
            if (IsOfferedAt(position)) {
                log.Note(std::to_string(position));
                // Without the skip the offer would stay open, as the next test shows.
                Special().SkipLevel();
            }
        }
        EXPECT_EQ(log.Take(), expected);
    }
    remote.Remove(Keys::specialModeConfig);
    EXPECT_FALSE(IsOfferedAt(10));
}

TEST_F(PuzzlePopupsTest, AnOfferStandsUntilTheSpecialLevelIsFinishedOrLeft) {
    EXPECT_TRUE(IsOfferedAt(10));
    // Finishing an ordinary level leaves the offer as it was. After `Play`, the same popup closes
    // the special level and uses the offer up.
    popups.Create(UIPopup::Finish).Hide();
    EXPECT_TRUE(IsOfferedAt(10));

    Special().Play();
    EXPECT_EQ(Level().Id(), "SpecialHorizontal 0");
    EXPECT_TRUE(Special().IsLevelInProgress());
    EXPECT_FALSE(IsOfferedAt(7));
    popups.Create(UIPopup::Finish).Hide();
    EXPECT_FALSE(Special().IsLevelInProgress());
    SwitchTo(GameType::Default);
    EXPECT_FALSE(IsOfferedAt(10));

    EXPECT_TRUE(IsOfferedAt(13));
    Special().Play();
    Special().Exit();
    EXPECT_EQ(Level().Id(), "Standard 9");
    EXPECT_FALSE(Special().IsLevelInProgress());
    EXPECT_FALSE(IsOfferedAt(13));
}

}  // namespace
}  // namespace PL
