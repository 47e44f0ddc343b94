/*
 * Compares pulled data with the local export key by key, and passes what differs to the handler of
 * its key. It also holds the shared report for values that failed to decode or to be stored.
 */
#include "remote/saves/remote_data_applier.h"

#include "core/dev_log.h"
#include "sdk/crash_reporter.h"

namespace PL::RemoteSaves {

void RemoteDataApplyService::Apply(const SaveData& data) {
    // This is a copy taken before the loop, so nothing that an applier stores changes the
    // comparison. An uninitialized manager gives an empty one, and then no key is skipped.
    const SaveData local = manager.GetLocalData().value_or(SaveData());
    for (const auto& [key, value] : data) {
        // A missing text and an empty text are different values here, although both are logged as
        // "".
        if (const auto known = local.find(key); known != local.end() && known->second == value) {
            DevLog::Info(LogCategory::RemoteSaves, "Skipping {} with value {}", key, value.value_or(""));
        } else if (IRemoteDataApplier* applier = handlers.GetHandler(key)) {
            applier->Apply(key, value);
            DevLog::Info(LogCategory::RemoteSaves, "Applied {} with value {}", key, value.value_or(""));
        } else {
            DevLog::Info(LogCategory::RemoteSaves, "No handler found for key {}", key);
        }
    }
    DevLog::Info(LogCategory::RemoteSaves, "Save applying done");
}

void ReportApplyFailure(ICrashReporter& crashReporter, std::string_view key, const SaveText& value,
                        std::string_view typeName) {
    const InvalidOperationError error(fmt::format("Failed to deserialize value '{}' to type {} with key : {}",
                                                  value.value_or("_null"), typeName, key));
    DevLog::Error(LogCategory::RemoteSaves, FullText(error));
    crashReporter.RecordException(error);
}

}  // namespace PL::RemoteSaves
