#pragma once

namespace PL {

class IDefaultLevelsController;
class IPreferences;

/// The facts about the player's progress that the interstitial show rules read.
class AdsAppValues {
public:
    explicit AdsAppValues(const IPreferences& preferences) : preferences(preferences) {}

    /// The number of completed main levels.
    int TotalLevelIndex() const;
    /// The number of the main level that was loaded last.
    int PositionOnDefaultLevel() const;
    /// The controller registers itself when it is made, and null when it dies.
    void SetLevelController(const IDefaultLevelsController* controller) { levelsController = controller; }

    /// True while the last interstitial shown was a restart's, which has a cooldown of its own. The finish screen
    /// clears it before it asks for its interstitial.
    bool isLevelRestarted = false;

private:
    const IPreferences& preferences;
    const IDefaultLevelsController* levelsController = nullptr;
};

}  // namespace PL
