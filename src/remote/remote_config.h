#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/event.h"
#include "base/json.h"
#include "base/task.h"

namespace PL {

/// The exact text of a key, with the type that reading it yields.
template <class T>
struct RemoteConfigKey {
    std::string_view rawValue;
};

/// The key of a record that the game can't do without: where the value holds none, or one that does not fit, the
/// shipped record serves. Read it with `GetValueOrShipped`.
template <class T>
struct NeededRemoteConfigKey : RemoteConfigKey<T> {};

using RemoteConfigKeyInt = RemoteConfigKey<int>;
using RemoteConfigKeyLong = RemoteConfigKey<int64_t>;
using RemoteConfigKeyBool = RemoteConfigKey<bool>;
using RemoteConfigKeyFloat = RemoteConfigKey<float>;
using RemoteConfigKeyDouble = RemoteConfigKey<double>;
using RemoteConfigKeyString = RemoteConfigKey<std::string>;
using RemoteConfigKeyList = RemoteConfigKey<struct UntypedList>;
using RemoteConfigKeyDictionary = RemoteConfigKey<struct UntypedDictionary>;

/// What a scalar read of type T takes, as a check of a value that it would pass over says.
template <class T>
constexpr const char* ScalarRule() {
    if constexpr (std::is_same_v<T, bool>) {
        return "expected true or false";
    } else if constexpr (std::is_integral_v<T>) {
        return "expected a whole number";
    } else {
        return "expected a number";
    }
}

/// Logs that the shipped record of a key stood in for the value.
void ReportShippedRecord(std::string_view key);
/// An object without members, which would read as a record of zeros: no more of a record than "".
bool IsEmptyRecord(const JsonReader& in);

/// The record in a value, as the reads below take it: throws JsonError for a value that does not fit, which the reads
/// pass over and a check of the settings refuses. Nothing for an empty value.
template <class T>
std::optional<T> TakeRecord(const JsonReader& in) {
    return FromJsonValue<std::optional<T>>(in.json, in.zone);
}

/// As `TakeRecord`, for a needed key: an empty value, such as "", "null" or "{}", does not fit either.
template <class T>
T TakeNeededRecord(const JsonReader& in) {
    if (IsEmptyRecord(in)) {
        throw JsonError("it holds no record");
    }
    std::optional<T> record = TakeRecord<T>(in);
    return record ? std::move(*record) : throw JsonError("it holds no record");
}

/// Typed reads of the game's tunables: `remote[Keys::undoSteps]`, `remote.GetValue(Keys::storageConfig)`. They come
/// from memory, so read a key whenever its value is needed. One that is missing reads as zero, false or empty.
class IRemoteConfigValues {
public:
    /// Takes a record out of a value, and throws if the value does not fit.
    using RecordReader = std::function<void(const JsonReader&)>;

    virtual ~IRemoteConfigValues() = default;

    virtual int operator[](RemoteConfigKeyInt key) const = 0;
    virtual int64_t operator[](RemoteConfigKeyLong key) const = 0;
    virtual bool operator[](RemoteConfigKeyBool key) const = 0;
    virtual float operator[](RemoteConfigKeyFloat key) const = 0;
    virtual double operator[](RemoteConfigKeyDouble key) const = 0;
    virtual std::string operator[](RemoteConfigKeyString key) const = 0;
    virtual Json operator[](RemoteConfigKeyList key) const = 0;
    virtual Json operator[](RemoteConfigKeyDictionary key) const = 0;

    /// The record that the key holds as JSON. Never throws: nothing where no value fits, or the value is empty.
    template <class T>
    std::optional<T> GetValue(RemoteConfigKey<T> key) const {
        std::optional<T> record;
        ReadRecord(key.rawValue, [&record](const JsonReader& in) { record = TakeRecord<T>(in); });
        return record;
    }
    template <class T>
    std::optional<T> GetValue(NeededRemoteConfigKey<T> key) const = delete;

    /// As `GetValue`, for a record that the game can't do without: where the value holds none, such as "", "null" or
    /// "{}", or one that does not fit, the shipped record serves, and the log says so.
    template <class T>
    std::optional<T> GetValueOrShipped(NeededRemoteConfigKey<T> key) const {
        std::optional<T> record;
        int offers = 0;
        ReadRecord(key.rawValue, [&record, &offers](const JsonReader& in) {
            ++offers;
            record = TakeNeededRecord<T>(in);
        });
        if (record && offers > 1) {
            ReportShippedRecord(key.rawValue);
        }
        return record;
    }

    /// Offers `read` the source's values for the key, best first, until it accepts one.
    virtual void ReadRecord(std::string_view key, const RecordReader& read) const = 0;
};

/// The typed reads of the scalar keys, written once for every source: each asks the source's `ReadTyped`, one template
/// over the keys' types. A source derives from this in place of `Base`, and befriends it. Lists and dictionaries stay
/// with the source, whose file sees the whole of `Json`.
template <class Source, class Base>
class TypedRemoteValues : public Base {
public:
    int operator[](RemoteConfigKeyInt key) const final { return Read(key); }
    int64_t operator[](RemoteConfigKeyLong key) const final { return Read(key); }
    bool operator[](RemoteConfigKeyBool key) const final { return Read(key); }
    float operator[](RemoteConfigKeyFloat key) const final { return Read(key); }
    double operator[](RemoteConfigKeyDouble key) const final { return Read(key); }
    std::string operator[](RemoteConfigKeyString key) const final { return Read(key); }
    using Base::operator[];

private:
    template <class T>
    T Read(RemoteConfigKey<T> key) const {
        return static_cast<const Source&>(*this).ReadTyped(key);
    }
};

/// The source of the tunables that the game runs on.
class IRemoteConfigService : public IRemoteConfigValues {
public:
    /// New values are in force. Whoever keeps something derived from one reads it again.
    Event<> remoteConfigChanged;

    /// Completes when the defaults can be read; fetched values may follow.
    virtual Task<> Configure() = 0;
};

}  // namespace PL
