#pragma once

#include "core/persistence/migration.h"
#include "core/persistence/preferences.h"

namespace PL {

/// Gives the starting undos to a player who came from an older version without ever having used one.
class UndoInitialCountMigration final : public MigrationBase {
public:
    UndoInitialCountMigration(IPrefsPersistence& persistence, IPreferences& preferences)
        : MigrationBase(persistence, "not_used_undo_fix"), preferences(preferences) {}

private:
    void Migration() override;

    IPreferences& preferences;
};

/// Counts the levels that were won before there were statistics.
class LevelsCompletedStatsMigration final : public MigrationBase {
public:
    LevelsCompletedStatsMigration(IPrefsPersistence& persistence, IPreferences& preferences)
        : MigrationBase(persistence, "levels_competed_stats"), preferences(preferences) {}

private:
    void Migration() override;

    IPreferences& preferences;
};

}  // namespace PL
