#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/core.h>

namespace PL {

enum class LogLevel { All, Debug, Info, Warn, Error, Off };

/// Names the area that a message is about. Categories with the same text are the same, wherever they were made.
struct LogCategory {
    constexpr explicit LogCategory(std::string_view category) : category(category) {}
    bool operator==(const LogCategory&) const = default;

    // NOLINTBEGIN(readability-identifier-naming): they are used like enumerators
    static const LogCategory Default, Ads, Analytics, Quib, Content, RemoteConfig, RemoteSaves, Leaderboard, Reskin,
        Localization;
    // NOLINTEND(readability-identifier-naming)

    std::string_view category;
};

inline constexpr LogCategory LogCategory::Default{"default"};
inline constexpr LogCategory LogCategory::Ads{"ads"};
inline constexpr LogCategory LogCategory::Analytics{"analytics"};
inline constexpr LogCategory LogCategory::Quib{"quib"};
inline constexpr LogCategory LogCategory::Content{"content"};
inline constexpr LogCategory LogCategory::RemoteConfig{"remoteconfig"};
inline constexpr LogCategory LogCategory::RemoteSaves{"remote saves"};
inline constexpr LogCategory LogCategory::Leaderboard{"Leaderboard"};
inline constexpr LogCategory LogCategory::Reskin{"reskin"};
inline constexpr LogCategory LogCategory::Localization{"Localization"};

/// A destination for log messages. It receives those at its own level and above.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual LogLevel Level() const = 0;
    virtual void Log(LogLevel level, LogCategory category, std::string_view message) = 0;
    virtual void LogException(LogCategory category, const std::exception& exception) = 0;
};

/// Writes to standard error at the level of `DevLog`.
class EngineLogger final : public ILogger {
public:
    LogLevel Level() const override;
    void Log(LogLevel level, LogCategory category, std::string_view message) override;
    void LogException(LogCategory category, const std::exception& exception) override;
};

/// Stands for the system's own log, which the game leaves alone.
class SystemLogger final : public ILogger {
public:
    LogLevel Level() const override;
    void Log(LogLevel, LogCategory, std::string_view) override {}
    void LogException(LogCategory, const std::exception&) override {}
};

/// Routes messages to the loggers that want them. Main thread only.
class LogProvider {
public:
    /// The provider behind `DevLog`. It starts with an `EngineLogger`, which is silent at the default level.
    static LogProvider& Shared();

    /// The logger must be removed before it dies.
    void Add(ILogger& logger);
    void Remove(ILogger& logger);
    void SetCategoryLevel(LogCategory category, LogLevel level);
    LogLevel GetCategoryLevel(LogCategory category) const;

    bool IsWanted(LogLevel level, LogCategory category) const;
    void Log(LogLevel level, LogCategory category, std::string_view message) noexcept;
    void Log(LogCategory category, const std::exception& exception) noexcept;

private:
    template <class Delivery>
    void Deliver(LogLevel level, LogCategory category, const Delivery& delivery) noexcept;

    std::vector<ILogger*> loggers;
    std::map<std::string, LogLevel, std::less<>> categoryLevels;
};

/// With its namespaces.
std::string TypeName(const std::type_info& type);
/// The type of an exception and its message.
std::string FullText(const std::exception& exception);

/// The log that the whole game writes to; silent until a level is set. A message is a plain text, or a format with
/// arguments that is filled in only if someone listens: `DevLog::Warn(LogCategory::Ads, "No fill for {}", unit)`.
namespace DevLog {

LogLevel Level();
void SetLevel(LogLevel level);
void SetCategoryLevel(LogCategory category, LogLevel level);
LogLevel GetCategoryLevel(LogCategory category);

void Log(LogLevel level, LogCategory category, std::string_view message) noexcept;
void LogException(const std::exception& exception) noexcept;
void LogException(LogCategory category, const std::exception& exception) noexcept;

/// The ways to write at one level.
class Channel {
public:
    constexpr explicit Channel(LogLevel level) : level(level) {}

    void operator()(std::string_view message) const { Log(level, LogCategory::Default, message); }
    void operator()(LogCategory category, std::string_view message) const { Log(level, category, message); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        Write(LogCategory::Default, format, fmt::make_format_args(first, rest...));
    }

    template <class First, class... Rest>
    void operator()(LogCategory category, fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        Write(category, format, fmt::make_format_args(first, rest...));
    }

private:
    void Write(LogCategory category, fmt::string_view format, fmt::format_args arguments) const;

    LogLevel level;
};

// NOLINTBEGIN(readability-identifier-naming): they are called like functions
inline constexpr Channel Debug{LogLevel::Debug};
inline constexpr Channel Info{LogLevel::Info};
inline constexpr Channel Warn{LogLevel::Warn};
inline constexpr Channel Error{LogLevel::Error};
// NOLINTEND(readability-identifier-naming)

}  // namespace DevLog

}  // namespace PL
