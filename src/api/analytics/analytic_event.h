#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PL {

class JsonFields;

/// The back ends that an event goes to. Only the first two exist; the other bits may be set and are ignored.
enum class AffectedAnalytics : uint32_t {
    None = 0,
    Firebase = 1,
    Adjust = 2,
    AppMetrica = 4,
    ByteBrew = 8,
    Engine = 16
};

constexpr AffectedAnalytics operator|(AffectedAnalytics left, AffectedAnalytics right) {
    return static_cast<AffectedAnalytics>(static_cast<uint32_t>(left) | static_cast<uint32_t>(right));
}

constexpr bool Includes(AffectedAnalytics flags, AffectedAnalytics target) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(target)) != 0;
}

constexpr bool IncludesFirebase(AffectedAnalytics flags) {
    return Includes(flags, AffectedAnalytics::Firebase);
}
constexpr bool IncludesAdjust(AffectedAnalytics flags) {
    return Includes(flags, AffectedAnalytics::Adjust);
}

/// Where an event goes and what it is called there: the analytics service knows it by name, attribution by token.
struct AnalyticEvent {
    /// Both forgive stray blanks in the settings.
    std::string_view EventName() const;
    std::string_view GetAdjustToken() const;

    void MapJson(JsonFields& f);

    AffectedAnalytics affectedAnalytics = AffectedAnalytics::None;
    std::string eventName{};
    std::string adjustToken{};
};

/// A text that may be missing. An event leaves a missing text out, and sends an empty one.
using ParameterText = std::optional<std::string_view>;

enum class ParameterType { String, Long, Double };

/// One named value of an event. `stringValue` is always filled, for the back ends that take nothing but text.
struct AnalyticParameter {
    AnalyticParameter(std::string_view name, std::string_view value);
    AnalyticParameter(std::string_view name, int64_t value);
    AnalyticParameter(std::string_view name, int value) : AnalyticParameter(name, int64_t{value}) {}
    AnalyticParameter(std::string_view name, double value);
    AnalyticParameter(std::string_view name, std::same_as<bool> auto value) = delete;
    AnalyticParameter(std::string_view name, std::nullptr_t) = delete;

    bool operator==(const AnalyticParameter&) const = default;

    ParameterType type = ParameterType::String;
    std::string name;
    std::string stringValue;
    int64_t longValue = 0;
    double doubleValue = 0;
};

}  // namespace PL
