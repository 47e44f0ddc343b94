#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace PL {

class Journal;

/// Collects errors that the game has survived, with what is needed to make sense of them.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    /// The keys go with every later report.
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void RecordException(const std::exception& exception) = 0;
};

/// Files reports in the journal, under "crash": "user_id", "custom_key", "log" and "exception".
class LocalCrashReporter final : public ICrashReporter {
public:
    explicit LocalCrashReporter(Journal& journal) : journal(journal) {}

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void RecordException(const std::exception& exception) override;

private:
    Journal& journal;
    bool isCollecting = true;
    std::map<std::string, std::string> customKeys;
};

}  // namespace PL
