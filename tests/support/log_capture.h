/*
 * Adds itself to the shared log provider when made and removes itself when destroyed, so `text`
 * holds what was logged in between. Messages and exceptions go into that one string in the order
 * they come, each ended by a newline, and `Has` searches all of it.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/dev_log.h"

namespace PL {

/// Keeps all that is logged while it lives, at every level.
class LogCapture final : public ILogger {
public:
    LogCapture() { LogProvider::Shared().Add(*this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() override { LogProvider::Shared().Remove(*this); }

    bool Has(std::string_view part) const { return text.find(part) != std::string::npos; }

    LogLevel Level() const override { return LogLevel::All; }
    void Log(LogLevel, LogCategory, std::string_view message) override { text.append(message).append("\n"); }
    void LogException(LogCategory, const std::exception& exception) override { text += FullText(exception) + "\n"; }

    std::string text;
};

}  // namespace PL
