#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace PL {

/// One remote value in every form that it can take, converted once so that reading it is a lookup.
struct RemoteValue {
    /// A text may spell a number, a truth value or a nested value; null counts as the empty text.
    explicit RemoteValue(const Json& value);

    bool operator==(const RemoteValue& other) const { return text == other.text; }

    std::string text;
    std::optional<int64_t> integer;
    std::optional<double> number;
    std::optional<bool> boolean;
    /// Missing when the text is not JSON. A blank text is JSON null.
    std::shared_ptr<const Json> json;
};

using RemoteValueMap = std::map<std::string, RemoteValue, std::less<>>;

void ReadJson(const JsonReader& in, RemoteValueMap& values);
void WriteJson(const JsonWriter& out, const RemoteValueMap& values);

/// The values in force: the activated ones over the defaults. A value that lacks the form asked for gives way to the
/// default, and that to zero.
struct RemoteValueSet {
    int64_t GetLong(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    bool GetBool(std::string_view key) const;

    const RemoteValue* Find(std::string_view key) const;
    const RemoteValue* FindDefault(std::string_view key) const;

    RemoteValueMap active;
    RemoteValueMap defaults;
};

}  // namespace PL
