#pragma once

#include <string>
#include <string_view>

#include "remote/saves/json_serializer.h"

namespace PL {
class ICrashReporter;
}

namespace PL::RemoteSaves {

class IRemoteDataApplier {
public:
    virtual ~IRemoteDataApplier() = default;

    virtual void Apply(const std::string& key, const SaveText& value) = 0;
};

class IRemoteSavableHandlersProvider {
public:
    virtual ~IRemoteSavableHandlersProvider() = default;

    /// Null for a key that nobody applies.
    virtual IRemoteDataApplier* GetHandler(std::string_view key) = 0;
};

/// Hands each pulled value to the applier of its key, unless this installation has the same value already.
class RemoteDataApplyService final : public IRemoteDataApplyService {
public:
    RemoteDataApplyService(const RemoteSavesManager& manager, IRemoteSavableHandlersProvider& handlers)
        : manager(manager), handlers(handlers) {}

    void Apply(const SaveData& data) override;

private:
    const RemoteSavesManager& manager;
    IRemoteSavableHandlersProvider& handlers;
};

void ReportApplyFailure(ICrashReporter& crashReporter, std::string_view key, const SaveText& value,
                        std::string_view typeName);

/// Decodes a pulled value, stores it and puts it into effect. A value that does not fit is reported and passed over,
/// so that it can't hold up the others.
template <class T>
class RemoteDataApplier : public IRemoteDataApplier {
public:
    void Apply(const std::string& key, const SaveText& value) final {
        try {
            const T decoded = serializer.Deserialize<T>(value);
            SaveToPrefs(key, decoded);
            Apply(decoded);
        } catch (const InvalidOperationError&) {
            ReportApplyFailure(crashReporter, key, value, typeName);
        }
    }

protected:
    /// `typeName` stands for `T` in reports.
    RemoteDataApplier(const JsonSerializer& serializer, ICrashReporter& crashReporter, std::string typeName)
        : serializer(serializer), crashReporter(crashReporter), typeName(std::move(typeName)) {}

    virtual void SaveToPrefs(const std::string& key, const T& value) = 0;
    virtual void Apply(const T& value) = 0;

private:
    const JsonSerializer& serializer;
    ICrashReporter& crashReporter;
    std::string typeName;
};

}  // namespace PL::RemoteSaves
