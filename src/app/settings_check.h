#pragma once

namespace PL {

class PackagedFiles;
class Settings;

/// Throws SettingsError for a bad value in a member that only the play scenes read. They are built after the terms,
/// which is too late to tell a player that the game can't start. The same for a remote default or a forced value that
/// the game's reading of its key would refuse.
void CheckSceneSettings(const Settings& settings, const PackagedFiles& files);

}  // namespace PL
