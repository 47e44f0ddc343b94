/*
 * Carries log messages from the DevLog functions through one shared LogProvider to the loggers
 * registered with it. A message must first reach the level of its category and then the level of
 * each logger. Both logger classes take their level from one global value, which starts at Off, so
 * the engine logger writes nothing until SetLevel is called.
 */
#include "core/dev_log.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/services/engine_log.h"

namespace PL {
namespace {

// Off is the highest enumerator, so even an Error does not reach it.
LogLevel globalLevel = LogLevel::Off;

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it has to be released with free, not
    // delete. It returns null on failure, and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

// Since std::exception is polymorphic, typeid yields the thrown type even through the base
// reference, such as std::out_of_range.
std::string FullText(const std::exception& exception) {
    return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
}

LogLevel EngineLogger::Level() const {
    return DevLog::Level();
}

void EngineLogger::Log(LogLevel level, LogCategory category, std::string_view message) {
    const auto line = fmt::format("[{}] {}", category.category, message);
    if (level == LogLevel::Error) {
        EngineLog::Error(line);
    } else if (level == LogLevel::Warn) {
        EngineLog::Warning(line);
    } else {
        EngineLog::Info(line);
    }
}

// The category is dropped here, while an exception logged through DevLog arrives as an ordinary
// message and keeps it.
void EngineLogger::LogException(LogCategory, const std::exception& exception) {
    EngineLog::Error(FullText(exception));
}

LogLevel SystemLogger::Level() const {
    return DevLog::Level();
}

LogProvider& LogProvider::Shared() {
    // Constructed before the provider and therefore destroyed after it, so the pointer that the
    // provider holds never outlives the logger.
    static EngineLogger engineLogger;
    static LogProvider shared = [] {
        LogProvider provider;
        provider.Add(engineLogger);
        return provider;
    }();
    return shared;
}

// Duplicates are not filtered: a logger added twice gets each message twice, and Remove takes out
// one entry at a time.
void LogProvider::Add(ILogger& logger) {
    loggers.push_back(&logger);
}

void LogProvider::Remove(ILogger& logger) {
    if (const auto entry = std::find(loggers.begin(), loggers.end(), &logger); entry != loggers.end()) {
        loggers.erase(entry);
    }
}

void LogProvider::SetCategoryLevel(LogCategory category, LogLevel level) {
    categoryLevels[std::string(category.category)] = level;
}

LogLevel LogProvider::GetCategoryLevel(LogCategory category) const {
    const auto entry = categoryLevels.find(category.category);
    return entry == categoryLevels.end() ? LogLevel::All : entry->second;
}

// Off is refused explicitly because, as the highest value, it would otherwise pass every
// threshold. With a category at Warn, Info fails and Error goes on to the loggers' own levels.
bool LogProvider::IsWanted(LogLevel level, LogCategory category) const {
    return level != LogLevel::Off && level >= GetCategoryLevel(category) &&
           std::any_of(loggers.begin(), loggers.end(), [level](ILogger* logger) { return level >= logger->Level(); });
}

template <class Delivery>
void LogProvider::Deliver(LogLevel level, LogCategory category, const Delivery& delivery) noexcept {
    try {
        if (!IsWanted(level, category)) {
            return;
        }
        for (ILogger* logger : loggers) {
            // IsWanted only tells that at least one logger listens, so each is asked again.
            if (level >= logger->Level()) {
                delivery(*logger);
            }
        }
    } catch (const std::exception& failure) {
        // Logging happens in error handlers, which must not fail in turn.
        EngineLog::Error(failure.what());
    }
}

void LogProvider::Log(LogLevel level, LogCategory category, std::string_view message) noexcept {
    Deliver(level, category, [&](ILogger& logger) { logger.Log(level, category, message); });
}

void LogProvider::Log(LogCategory category, const std::exception& exception) noexcept {
    Deliver(LogLevel::Error, category, [&](ILogger& logger) { logger.LogException(category, exception); });
}

namespace DevLog {

LogLevel Level() {
    return globalLevel;
}

void SetLevel(LogLevel level) {
    globalLevel = level;
}

void SetCategoryLevel(LogCategory category, LogLevel level) {
    LogProvider::Shared().SetCategoryLevel(category, level);
}

LogLevel GetCategoryLevel(LogCategory category) {
    return LogProvider::Shared().GetCategoryLevel(category);
}

void Log(LogLevel level, LogCategory category, std::string_view message) noexcept {
    LogProvider::Shared().Log(level, category, message);
}

void LogException(const std::exception& exception) noexcept {
    LogException(LogCategory::Default, exception);
}

void LogException(LogCategory category, const std::exception& exception) noexcept {
    Log(LogLevel::Error, category, FullText(exception));
}

// Asking first saves the formatting when nobody listens. Log then repeats the check on its way to
// the loggers.
void Channel::Write(LogCategory category, fmt::string_view format, fmt::format_args arguments) const {
    if (LogProvider::Shared().IsWanted(level, category)) {
        Log(level, category, fmt::vformat(format, arguments));
    }
}

}  // namespace DevLog

}  // namespace PL
