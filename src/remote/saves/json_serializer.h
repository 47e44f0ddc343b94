/*
 * Turns values into the texts that the saves carry, and back. The type picks the branch at compile
 * time, and both directions must pick matching ones for a value to survive the round trip.
 * Whatever fails to decode leaves as InvalidOperationError, the one error that RemoteDataApplier
 * catches.
 */
#pragma once

#include <string>
#include <type_traits>

#include "base/json.h"
#include "remote/errors.h"
#include "remote/saves/remote_saves.h"

namespace PL::RemoteSaves {

/// The texts under which values travel: plain for texts, numbers, truth values and dates, JSON for all else.
class JsonSerializer {
public:
    explicit JsonSerializer(TimeZone zone = {}) : zone(std::move(zone)) {}

    template <class T>
    std::string Serialize(const T& value) const {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, float>) {
            // Only float is written this way; a double or an int takes the JSON branch.
            return FormatNumber(value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return DateText(value);
        } else {
            return ToJson(value, zone);
        }
    }

    /// Throws InvalidOperationError for a text that `Serialize` would not have written for a `T`.
    template <class T>
    T Deserialize(const SaveText& text) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Expect(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            // The inner Expect refuses a missing text, the outer one a text that is no truth
            // value.
            return Expect(ParseBool(Expect(text)));
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return Expect(zone.ParseIso(Expect(text)));
        } else {
            try {
                // A missing text is read as JSON null, so T decides whether that is acceptable.
                return FromJson<T>(text.value_or("null"), zone);
            } catch (const JsonError& error) {
                throw InvalidOperationError(error.what());
            }
        }
    }

private:
    template <class T>
    static T Expect(const std::optional<T>& value) {
        return value ? *value : throw InvalidOperationError("The text does not fit the type");
    }

    std::string DateText(DateTime date) const;

    TimeZone zone;
};

}  // namespace PL::RemoteSaves
