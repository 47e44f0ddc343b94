/*
 * Writes user ids, custom keys, log lines and exceptions to the journal while collection is on,
 * and drops them while it is off, except that custom keys are still remembered.
 */
#include "sdk/crash_reporter.h"

#include "sdk/journal.h"

namespace PL {
namespace {

constexpr char service[] = "crash";

}  // namespace

void LocalCrashReporter::SetUserId(std::string_view id) {
    if (isCollecting) {
        journal.Write(service, "user_id", {{"id", std::string(id)}});
    }
}

void LocalCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    // Kept even while collection is off, so that exceptions recorded later carry it. A repeated
    // key replaces its old value.
    customKeys[std::string(key)] = value;
    if (isCollecting) {
        journal.Write(service, "custom_key", {{"key", std::string(key)}, {"value", std::string(value)}});
    }
}

void LocalCrashReporter::Log(std::string_view message) {
    if (isCollecting) {
        journal.Write(service, "log", {{"message", std::string(message)}});
    }
}

void LocalCrashReporter::RecordException(const std::exception& exception) {
    if (isCollecting) {
        // Works on a copy, so the message joins this report only.
        JournalParams params(customKeys.begin(), customKeys.end());
        params.emplace_back("message", exception.what());
        journal.Write(service, "exception", std::move(params));
    }
}

}  // namespace PL
