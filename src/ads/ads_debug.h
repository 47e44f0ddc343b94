#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/dev_log.h"

namespace PL {

class IAdUnit;

/// The log of all advertising code, and the ways in which its lines write values.
namespace AdsDebug {

template <class... Args>
void Write(LogLevel level, fmt::format_string<const Args&...> format, const Args&... args) {
    if (LogProvider::Shared().IsWanted(level, LogCategory::Ads)) {
        DevLog::Log(level, LogCategory::Ads, fmt::format(format, args...));
    }
}

template <class... Args>
void Log(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Info, format, args...);
}

template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Warn, format, args...);
}

template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Error, format, args...);
}

void LogException(const std::exception& exception);

/// Marks a value that is returned after an unexpected case.
template <class T>
T SoftFail(T value) {
    return value;
}

std::string_view OrNull(const std::string& text);
std::string_view IdOf(const IAdUnit* unit, std::string_view whenMissing);
std::string Price(std::optional<double> price, std::string_view whenMissing = "none");

}  // namespace AdsDebug

/// The analytics name of a mediation error code.
std::string GetAdErrorReason(int errorCode);

}  // namespace PL
