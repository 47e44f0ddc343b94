#pragma once

#include "remote/remote_config.h"
#include "sdk/remote_value.h"

namespace PL {

/// The typed reads of a source that keeps activated values over shipped defaults. An int is the low 32 bits of the
/// value. Lists and dictionaries are not offered: read a record instead.
class RemoteConfigReader : public TypedRemoteValues<RemoteConfigReader, IRemoteConfigService> {
public:
    static constexpr std::string_view defaultRemoteConfigFilename = "Config/default_config.android.json";

    using TypedRemoteValues::operator[];
    Json operator[](RemoteConfigKeyList key) const final;
    Json operator[](RemoteConfigKeyDictionary key) const final;
    void ReadRecord(std::string_view key, const RecordReader& read) const final;

    /// Throws JsonError where the read of the key would pass `value` over, as it does a fetched value that does not
    /// fit. A default has no shipped value behind it, so one that does not fit must be refused before the game runs on
    /// zeros.
    template <class T>
    static void Check(RemoteConfigKey<T> /*key*/, const RemoteValue& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Expect(value.boolean.has_value(), ScalarRule<T>());
        } else if constexpr (std::is_integral_v<T>) {
            Expect(value.integer.has_value(), ScalarRule<T>());
        } else if constexpr (std::is_floating_point_v<T>) {
            Expect(value.number.has_value(), ScalarRule<T>());
        } else if constexpr (!std::is_same_v<T, std::string>) {
            TakeRecord<T>(RecordIn(value));
        }
    }
    template <class T>
    static void Check(NeededRemoteConfigKey<T> /*key*/, const RemoteValue& value) {
        TakeNeededRecord<T>(RecordIn(value));
    }

protected:
    RemoteConfigReader(const RemoteValueSet& values, const TimeZone& zone, ErrorSink& errors)
        : values(values), zone(zone), errors(errors) {}

private:
    friend TypedRemoteValues;

    template <class T>
    T ReadTyped(RemoteConfigKey<T> key) const {
        if constexpr (std::is_same_v<T, bool>) {
            return values.GetBool(key.rawValue);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(values.GetLong(key.rawValue));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(values.GetDouble(key.rawValue));
        } else {
            const RemoteValue* value = values.Find(key.rawValue);
            return value ? value->text : "";
        }
    }

    static void Expect(bool fits, const char* rule);
    /// The JSON of a value, for a check: the zone only places dates, and moves no value out of its range.
    static JsonReader RecordIn(const RemoteValue& value);

    const RemoteValueSet& values;
    const TimeZone& zone;
    ErrorSink& errors;
};

}  // namespace PL
