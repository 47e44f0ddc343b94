/*
 * Converts a JSON value into its text, number, integer, truth value and nested JSON when it is
 * built, and looks such values up in two layers. The typed getters go through Scalar, which skips
 * a layer whose value lacks the wanted form, while Find goes by the key alone.
 */
#include "sdk/remote_value.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace PL {
namespace {

std::string TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_null() ? "" : DumpJson(value);
}

// The exact parse comes first because a double loses digits beyond 2^53: "9007199254740993" would
// end in 2. The fallback takes whole numbers spelled otherwise, so "1e3" gives 1000 and "2.5"
// gives nothing. The bound keeps the cast defined and shuts out infinity; NaN fails the comparison
// with its own truncation.
std::optional<int64_t> IntegerOf(std::string_view text, std::optional<double> number) {
    if (const auto exact = ParseInt64(text)) {
        return exact;
    }
    const bool isWhole = number && *number == std::trunc(*number) && std::abs(*number) < 0x1p63;
    return isWhole ? std::optional(static_cast<int64_t>(*number)) : std::nullopt;
}

std::optional<bool> BooleanOf(std::string_view text) {
    return text == "1" || text == "0" ? text == "1" : ParseBool(text);
}

// A value that is no string is copied as it is. Only a string is parsed, and a null pointer marks
// one that is not JSON, as distinct from JSON null.
std::shared_ptr<const Json> JsonOf(const Json& value, std::string_view text) {
    if (!value.is_string()) {
        return std::make_shared<Json>(value);
    }
    try {
        return IsBlank(text) ? std::make_shared<Json>() : std::make_shared<Json>(ParseJson(text));
    } catch (const JsonError&) {
        return nullptr;
    }
}

const RemoteValue* FindIn(const RemoteValueMap& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

// `form` picks the member to read. With "abc" active and "5" as the default, GetLong gives 5; with
// neither usable, it gives 0.
template <class T>
T Scalar(const RemoteValueSet& values, std::string_view key, std::optional<T> RemoteValue::* form) {
    for (const RemoteValueMap* layer : {&values.active, &values.defaults}) {
        if (const RemoteValue* value = FindIn(*layer, key); value && value->*form) {
            return *(value->*form);
        }
    }
    return {};
}

}  // namespace

// The initialisers read `text`, so it must stay declared first. `integer` is declared before
// `number` but needs it, and is therefore set in the body.
RemoteValue::RemoteValue(const Json& value)
    : text(TextOf(value)), number(ParseDouble(text)), boolean(BooleanOf(text)), json(JsonOf(value, text)) {
    integer = IntegerOf(text, number);
}

void ReadJson(const JsonReader& in, RemoteValueMap& values) {
    values.clear();
    in.ForEachMember(
        [&values](const std::string& key, const JsonReader& member) { values.emplace(key, RemoteValue(member.json)); });
}

void WriteJson(const JsonWriter& out, const RemoteValueMap& values) {
    out.BeginObject();
    for (const auto& [key, value] : values) {
        // The text alone is enough, as reading it back derives the same forms again.
        out.AddMember(key).String(value.text);
    }
}

int64_t RemoteValueSet::GetLong(std::string_view key) const {
    return Scalar(*this, key, &RemoteValue::integer);
}

double RemoteValueSet::GetDouble(std::string_view key) const {
    return Scalar(*this, key, &RemoteValue::number);
}

bool RemoteValueSet::GetBool(std::string_view key) const {
    return Scalar(*this, key, &RemoteValue::boolean);
}

// An active value hides the default here even if it lacks the form that the caller wants.
const RemoteValue* RemoteValueSet::Find(std::string_view key) const {
    const RemoteValue* value = FindIn(active, key);
    return value ? value : FindDefault(key);
}

const RemoteValue* RemoteValueSet::FindDefault(std::string_view key) const {
    return FindIn(defaults, key);
}

}  // namespace PL
