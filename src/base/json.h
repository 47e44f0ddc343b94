#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "base/enum.h"
#include "base/math.h"
#include "base/time_zone.h"

// Records to JSON and back. A record names its members once, for both directions:
//
//     void MapJson(JsonFields& f) {
//         f("Amount", amount);
//         f("Items", items);
//     }
//
// Members may be numbers, bools, strings, enumerations, dates, colours ("#rrggbb"), vectors ([x, y]), `Json`, other
// records, and `optional`s, `shared_ptr`s, `vector`s, `array`s, sets and maps of these. A `vector` of pairs is a map
// that keeps its order. For another form, overload `ReadJson` and `WriteJson` beside the type.
//
// Names match in any letter case, a missing member keeps its default, and unknown ones are passed over. Null empties
// an `optional`, a pointer, a string or a collection; for anything else it is an error.
namespace PL {

using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value of the wrong shape. The message leads with the path of the member.
class JsonError final : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& path = "");
    JsonError Under(std::string_view parent) const;

private:
    std::string problem;
    std::string path;
};

inline constexpr int maxJsonDepth = 64;
inline constexpr int maxJsonMembers = 4096;

/// Skips a byte-order mark, and throws `JsonError` for text that is malformed or beyond the limits above.
Json ParseJson(std::string_view text);
/// Compact unless an indent is given. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json, int indent = -1);

/// A value being read. The accessors throw `JsonError` for a value of another type, but as the files of other tools
/// may quote numbers, scalars convert where nothing is lost.
class JsonReader {
public:
    JsonReader(const Json& json, const TimeZone& zone) : json(json), zone(zone) {}

    bool IsNull() const;
    bool IsArray() const;
    bool IsObject() const;
    bool IsString() const;
    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max) const;
    double Number() const;
    std::string String() const;
    void ForEachItem(const std::function<void(const JsonReader&)>& read) const;
    void ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& read) const;
    /// Calls `read` if there is such a member.
    bool WithMember(std::string_view name, const std::function<void(const JsonReader&)>& read) const;

    const Json& json;
    const TimeZone& zone;
};

/// A value being written, null at first. A writer of an item or member is good until the next one is added.
class JsonWriter {
public:
    JsonWriter(Json& json, const TimeZone& zone) : json(json), zone(zone) {}

    void Bool(bool value) const;
    void Integer(int64_t value) const;
    void Number(double value) const;
    void String(std::string_view value) const;
    void BeginArray() const;
    void BeginObject() const;
    JsonWriter AddItem() const;
    JsonWriter AddMember(std::string_view name) const;

    Json& json;
    const TimeZone& zone;
};

/// What a record's `MapJson` lists its members to.
class JsonFields {
public:
    explicit JsonFields(const JsonReader& reader) : reader(&reader) {}
    explicit JsonFields(const JsonWriter& writer) : writer(&writer) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (reader) {
            reader->WithMember(name, [&field](const JsonReader& member) { ReadJson(member, field); });
        } else {
            WriteJson(writer->AddMember(name), std::as_const(field));
        }
    }

    /// A member that is left out, not written as null, while it is empty.
    template <class T>
    void OmitEmpty(std::string_view name, std::optional<T>& field) {
        if (reader || field) {
            (*this)(name, field);
        }
    }

    bool IsReading() const { return reader != nullptr; }

private:
    const JsonReader* reader = nullptr;
    const JsonWriter* writer = nullptr;
};

namespace Detail {

template <class T>
concept JsonRecord = requires(T record, JsonFields& fields) { record.MapJson(fields); };

template <class T>
concept JsonCollection = !JsonRecord<T> && !std::same_as<T, Json> && !std::convertible_to<T, std::string_view> &&
                         requires(T items) { items.insert(items.end(), *items.begin()); };

template <class T>
concept JsonMap = JsonCollection<T> && requires { typename T::value_type::second_type; };

template <class Key>
Key ParseJsonKey(const std::string& name) {
    std::optional<Key> key;
    if constexpr (std::is_enum_v<Key>) {
        key = ParseEnum<Key>(name);
    } else if constexpr (std::is_integral_v<Key>) {
        key = ParseInt(name);
    } else {
        key = name;
    }
    return key ? *key : throw JsonError("unknown name");
}

template <class Key>
std::string JsonKeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

void ReadJsonText(std::string_view text, const TimeZone& zone, const std::function<void(const JsonReader&)>& read);
std::string WriteJsonText(const TimeZone& zone, const std::function<void(const JsonWriter&)>& write);

}  // namespace Detail

void ReadJson(const JsonReader& in, bool& value);
void ReadJson(const JsonReader& in, float& value);
void ReadJson(const JsonReader& in, double& value);
void ReadJson(const JsonReader& in, std::string& value);
void ReadJson(const JsonReader& in, DateTime& value);
void ReadJson(const JsonReader& in, Color& value);
void ReadJson(const JsonReader& in, Vec2& value);
void ReadJson(const JsonReader& in, Vec3& value);
void CopyJson(const Json& from, Json& to);

void WriteJson(const JsonWriter& out, float value);
void WriteJson(const JsonWriter& out, double value);
void WriteJson(const JsonWriter& out, std::string_view value);
void WriteJson(const JsonWriter& out, DateTime value);
void WriteJson(const JsonWriter& out, Color value);
void WriteJson(const JsonWriter& out, Vec2 value);
void WriteJson(const JsonWriter& out, Vec3 value);

void ReadJson(const JsonReader& in, std::same_as<Json> auto& value) {
    CopyJson(in.json, value);
}

void WriteJson(const JsonWriter& out, const std::same_as<Json> auto& value) {
    CopyJson(value, out.json);
}

template <std::integral T>
void ReadJson(const JsonReader& in, T& value) {
    constexpr auto max = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
    value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), max));
}

template <std::integral T>
void WriteJson(const JsonWriter& out, T value) {
    if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else {
        out.Integer(static_cast<int64_t>(value));
    }
}

/// By name or by number. A number need not be an enumerator's; `IsEnumerator` tells.
template <class E>
    requires std::is_enum_v<E>
void ReadJson(const JsonReader& in, E& value) {
    if (in.IsString()) {
        value = Detail::ParseJsonKey<E>(in.String());
    } else {
        std::underlying_type_t<E> number{};
        ReadJson(in, number);
        value = static_cast<E>(number);
    }
}

template <class E>
    requires std::is_enum_v<E>
void WriteJson(const JsonWriter& out, E value) {
    out.Integer(static_cast<int64_t>(value));
}

template <Detail::JsonRecord T>
void ReadJson(const JsonReader& in, T& record) {
    if (!in.IsObject()) {
        throw JsonError("expected an object");
    }
    JsonFields fields(in);
    record.MapJson(fields);
}

template <Detail::JsonRecord T>
void WriteJson(const JsonWriter& out, const T& record) {
    out.BeginObject();
    JsonFields fields(out);
    // One function lists the members for both directions; writing only reads them.
    const_cast<T&>(record).MapJson(fields);
}

template <class T>
void ReadJson(const JsonReader& in, std::optional<T>& value) {
    value.reset();
    if (!in.IsNull()) {
        value = T();
        ReadJson(in, *value);
    }
}

template <class T>
void WriteJson(const JsonWriter& out, const std::optional<T>& value) {
    if (value) {
        WriteJson(out, *value);
    }
}

template <class T>
void ReadJson(const JsonReader& in, std::shared_ptr<T>& value) {
    std::optional<std::remove_const_t<T>> target;
    ReadJson(in, target);
    value = target ? std::make_shared<T>(std::move(*target)) : nullptr;
}

template <class T>
void WriteJson(const JsonWriter& out, const std::shared_ptr<T>& value) {
    if (value) {
        WriteJson(out, *value);
    }
}

template <Detail::JsonCollection T>
void ReadJson(const JsonReader& in, T& items) {
    items.clear();
    if (in.IsNull()) {
        return;
    }
    using Item = typename T::value_type;
    if constexpr (Detail::JsonMap<T>) {
        in.ForEachMember([&items](const std::string& name, const JsonReader& member) {
            Item entry{Detail::ParseJsonKey<std::remove_const_t<typename Item::first_type>>(name), {}};
            ReadJson(member, entry.second);
            items.insert(items.end(), std::move(entry));
        });
    } else {
        in.ForEachItem([&items](const JsonReader& source) {
            Item item{};
            ReadJson(source, item);
            items.insert(items.end(), std::move(item));
        });
    }
}

template <Detail::JsonCollection T>
void WriteJson(const JsonWriter& out, const T& items) {
    Detail::JsonMap<T> ? out.BeginObject() : out.BeginArray();
    for (const typename T::value_type& item : items) {
        if constexpr (Detail::JsonMap<T>) {
            WriteJson(out.AddMember(Detail::JsonKeyText(item.first)), item.second);
        } else {
            WriteJson(out.AddItem(), item);
        }
    }
}

/// A list, as a member or a value, that leaves out each item that does not fit instead of failing as a whole: one bad
/// entry of a remote list must not take the good ones with it. Anything but an array or null still fails.
template <class T>
struct LenientList {
    std::vector<T>& items;
};

template <class T>
void ReadJson(const JsonReader& in, const LenientList<T>& list) {
    list.items.clear();
    if (in.IsNull()) {
        return;
    }
    in.ForEachItem([&list](const JsonReader& source) {
        try {
            T item{};
            ReadJson(source, item);
            list.items.push_back(std::move(item));
        } catch (const JsonError&) {
            // Left out, as promised.
        }
    });
}

template <class T>
void WriteJson(const JsonWriter& out, const LenientList<T>& list) {
    WriteJson(out, std::as_const(list.items));
}

template <class T, size_t count>
void ReadJson(const JsonReader& in, std::array<T, count>& items) {
    std::vector<T> read;
    ReadJson(in, read);
    if (read.size() != count) {
        throw JsonError("expected " + std::to_string(count) + " items");
    }
    std::move(read.begin(), read.end(), items.begin());
}

template <class T, size_t count>
void WriteJson(const JsonWriter& out, const std::array<T, count>& items) {
    WriteJson(out, std::vector(items.begin(), items.end()));
}

/// Throws `JsonError`. To accept "null", read an `optional`. The zone matters only to local dates.
template <class T>
T FromJson(std::string_view text, const TimeZone& zone = {}) {
    T value{};
    Detail::ReadJsonText(text, zone, [&value](const JsonReader& in) { ReadJson(in, value); });
    return value;
}

/// Like `FromJson`, from what is parsed already.
template <class T>
T FromJsonValue(const Json& json, const TimeZone& zone = {}) {
    T value{};
    ReadJson(JsonReader(json, zone), value);
    return value;
}

/// Compact text, with the members in the order of `MapJson`.
template <class T>
std::string ToJson(const T& value, const TimeZone& zone = {}) {
    return Detail::WriteJsonText(zone, [&value](const JsonWriter& out) { WriteJson(out, value); });
}

}  // namespace PL
