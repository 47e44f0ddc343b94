#pragma once

namespace PL {

class IPreferences;
class IPrefsPersistence;
class ITimeSource;

/// What the game keeps of the player, and the time by which it dates what it keeps: a feature that stores a state
/// nearly always stores when, too, so the three travel together.
struct Keeping {
    IPrefsPersistence& persistence;
    IPreferences& preferences;
    const ITimeSource& timeSource;
};

}  // namespace PL
