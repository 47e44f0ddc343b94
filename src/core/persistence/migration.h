#pragma once

#include <string>
#include <string_view>

#include "core/persistence/one_time_invoker.h"

namespace PL {

class IMigration {
public:
    virtual ~IMigration() = default;

    virtual void Run() = 0;
};

/// A step that runs once for each installation. One that throws is tried again at the next start.
class MigrationBase : public IMigration {
public:
    MigrationBase(IPrefsPersistence& persistence, std::string_view migrationId)
        : invoker(persistence, "migrations." + std::string(migrationId), [this] { Migration(); }) {}
    MigrationBase(const MigrationBase&) = delete;
    MigrationBase& operator=(const MigrationBase&) = delete;

    const std::string& Id() const { return invoker.Id(); }
    bool IsMigrationOccurredInCurrentSession() const { return invoker.IsMethodInvokedInCurrentSession(); }

    void Run() final { invoker.Invoke(); }

protected:
    virtual void Migration() = 0;

private:
    OneTimeInvoker invoker;
};

/// Has no step: its marker alone tells the first start of a version from the later ones.
class AppVersionMigration final : public MigrationBase {
public:
    AppVersionMigration(IPrefsPersistence& persistence, const std::string& version)
        : MigrationBase(persistence, "app_version_updated_to_" + version) {}

private:
    void Migration() override {}
};

}  // namespace PL
