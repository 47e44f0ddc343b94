#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/gameplay_context.h"
#include "app/project_context.h"
#include "app/ui_context.h"
#include "drive/player.h"
#include "support/temp_folder.h"

namespace PL {

using Names = std::vector<std::string>;

/// The whole game, played by taps. Any error that it catches fails the test.
class GameFixture : public testing::Test {
protected:
    /// Starts a new installation with these settings, and taps nothing.
    void Launch(const std::string& settings, const std::string& language);
    /// Starts a new installation at a level, past the terms. `remoteValues` replace shipped defaults. The shop
    /// reminder stays away unless they bring their own "shop_data".
    void StartAt(int position, std::string_view remoteValues = "{}", const std::string& language = "en");
    /// Starts at level 9, past the rules of a quest that begins at `firstShow`, on its board.
    void StartOnAQuestLevel(int firstShow = 5);
    void TearDown() override;
    /// Starts the game again on what the disk holds now, as after the process was killed: nothing that the game does
    /// as it quits reaches the copy. Ends at the board.
    void KillAndStartAgain();

    ProjectContext& Project() const { return session->GetGame().Project(); }
    GameplayContext& Gameplay() const { return *session->GetGame().Gameplay(); }
    UIContext& UI() const { return *session->GetGame().UI(); }
    ILevelsController& Levels() const { return Gameplay().levels.facade; }
    Canvas& Screen() const { return session->GetEngine().canvas; }

    bool Appears(const std::string& control, double seconds = 10);
    /// Waits for the control, taps it, and tells where it was.
    Vec2 Tap(const std::string& control);
    /// Taps a control, and then its place again and again for `seconds`.
    void Hammer(const std::string& control, double seconds);
    bool Shows(const std::string& text) const;
    /// Whether the screen stops changing once nobody has touched it for a while, so that the game can doze. The ad
    /// banner is left out: it changes by itself, whatever the game does.
    bool ComesToRest();
    double Balance() const { return UI().shop.service.GoldBalance(); }

    /// What has been handed to an outside service since the last call, as "name" or, with `param`, "name value".
    /// Only names that contain `filter` count.
    Names Sent(std::string_view to, std::string_view filter = "", const std::string& param = "");

    /// Read by `StartAt`.
    bool hasAds = true;
    TempFolder folder;
    /// The folders of the games started after a kill, which outlive the session that runs on the last.
    std::list<TempFolder> copies;
    std::optional<Session> session;

private:
    size_t journalRead = 0;
    std::string language;
};

}  // namespace PL
