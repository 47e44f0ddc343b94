/*
 * Turns text into a JSON tree and back, and converts single values between that tree and C++
 * types. Reading checks the limits, parses, and hands a `JsonReader` on the root to a callback;
 * the `ReadJson` overloads then pull values out through its accessors. A failure starts as a bare
 * problem and gains a piece of its path at each level it passes on the way out. Writing runs the
 * other way: a `JsonWriter` fills a tree in place, which is dumped at the end. Readers and writers
 * only refer to the tree and the zone, so both must outlive them.
 */
#include "base/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace PL {
namespace {

/// Checked before parsing: copying and writing a value recurse as deep as it is nested, and an ordered object takes
/// time by the square of its members.
void CheckLimits(std::string_view text) {
    // One count for each array or object that is open, so its size is the current depth.
    std::vector<int> memberCounts;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            inString = c != '"';
            // Skips the escaped character, so that the quote in \" does not end the string.
            i += c == '\\' ? 1 : 0;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stray closing brackets are ignored here and left for the parser to refuse.
            memberCounts.push_back(0);
        } else if ((c == ']' || c == '}') && !memberCounts.empty()) {
            memberCounts.pop_back();
        } else if (c == ':' && !memberCounts.empty() && ++memberCounts.back() > maxJsonMembers) {
            // Outside strings a colon stands for one member, so the 4097th in one object throws.
            // Colons in nested objects go to their own counts.
            throw JsonError("too many members");
        }
        if (memberCounts.size() > maxJsonDepth) {
            throw JsonError("nested too deeply");
        }
    }
}

template <class F>
void ReadUnder(std::string_view name, F read) {
    try {
        read();
    } catch (const JsonError& error) {
        throw error.Under(name);
    }
}

// Gives failed conversions one form of message, "expected ...", to which the callers' levels add
// the path.
template <class T>
T Expect(const std::optional<T>& value, std::string_view what) {
    return value ? *value : throw JsonError(fmt::format("expected {}", what));
}

// Empty for anything that is not exactly a whole number within int64_t: 2.0 gives 2, while 2.5,
// true and null give nothing.
std::optional<int64_t> AsInteger(const Json& json) {
    if (json.is_string()) {
        return ParseInt64(json.get_ref<const std::string&>());
    }
    // Checked as unsigned first, as the conversion below would wrap a larger value to a negative
    // one.
    if (json.is_number_unsigned() && json.get<uint64_t>() > std::numeric_limits<int64_t>::max()) {
        return std::nullopt;
    }
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        // The bound is strict because 2^63 itself does not fit; converting it would be undefined.
        return number == std::trunc(number) && std::abs(number) < 0x1p63 ? std::optional(json.get<int64_t>())
                                                                         : std::nullopt;
    }
    return json.is_number() ? std::optional(json.get<int64_t>()) : std::nullopt;
}

/// An object's members lie in a vector whose names are constant, so that growing it copies each member's whole value:
/// room for all of a record's members up front keeps it from growing.
void ReserveMembers(Json& object) {
    // More members still work, at the price of the copying.
    constexpr size_t members = 16;
    object.get_ref<Json::object_t&>().reserve(members);
}

}  // namespace

// The problem and the path are also kept apart, so that `Under` can lengthen the path and build
// the message anew.
JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), problem(problem), path(path) {}

JsonError JsonError::Under(std::string_view parent) const {
    // A dot goes only between names: "Amount" under "[2]" and then "Items" becomes "[2].Amount"
    // and then "Items[2].Amount".
    return JsonError(problem, fmt::format("{}{}{}", parent, path.empty() || path.starts_with('[') ? "" : ".", path));
}

Json ParseJson(std::string_view text) {
    CheckLimits(text);
    // The parser takes a NUL for the end of the text, and would pass over all that follows it. JSON holds none, not
    // even in a string.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        // Counted from 1, as the parser counts its bytes.
        throw JsonError(fmt::format("not valid JSON at byte {}", nul + 1));
    }
    // The parser's own messages quote the text, which may hold a secret.
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // Must come before the handler for `Json::exception`, which is its base class.
        throw JsonError(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        // Reached by a number such as 1e999, which is well formed but too large for a double.
        throw JsonError("a number is out of range");
    }
}

std::string DumpJson(const Json& json, int indent) {
    // Text beyond ASCII is written as it is, not escaped. Without `replace`, a string with invalid
    // UTF-8 would make `dump` throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonReader::IsNull() const {
    return json.is_null();
}

bool JsonReader::IsArray() const {
    return json.is_array();
}

bool JsonReader::IsObject() const {
    return json.is_object();
}

bool JsonReader::IsString() const {
    return json.is_string();
}

// Takes true and false also as text in any letter case, and otherwise any whole number, quoted or
// not, where all but 0 are true.
bool JsonReader::Bool() const {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    const std::string text = json.is_string() ? ToLower(String()) : "";
    if (text == "true" || text == "false") {
        return text == "true";
    }
    return Expect(AsInteger(json), "true or false") != 0;
}

// Both bounds are included.
int64_t JsonReader::Integer(int64_t min, int64_t max) const {
    const int64_t value = Expect(AsInteger(json), "a whole number");
    return value >= min && value <= max ? value : throw JsonError("the number is out of range");
}

double JsonReader::Number() const {
    return json.is_number() ? json.get<double>()
                            : Expect(json.is_string() ? ParseDouble(String()) : std::nullopt, "a number");
}

// Numbers and booleans give their JSON spelling, so 12 becomes "12". Null, arrays and objects
// throw.
std::string JsonReader::String() const {
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return json.is_number() || json.is_boolean() ? json.dump() : throw JsonError("expected text");
}

void JsonReader::ForEachItem(const std::function<void(const JsonReader&)>& read) const {
    if (!json.is_array()) {
        throw JsonError("expected an array");
    }
    for (size_t i = 0; i < json.size(); ++i) {
        try {
            read({json[i], zone});
        } catch (const JsonError& error) {
            // Builds the index text only when an item has failed.
            throw error.Under(fmt::format("[{}]", i));
        }
    }
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& read) const {
    if (!json.is_object()) {
        throw JsonError("expected an object");
    }
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
        ReadUnder(name, [&] { read(name, {value, zone}); });
    }
}

// An exact match wins wherever it stands; otherwise the first that differs only in case is taken.
// Asked for "Amount", an object with "amount" and then "Amount" gives the second.
bool JsonReader::WithMember(std::string_view name, const std::function<void(const JsonReader&)>& read) const {
    if (!json.is_object()) {
        throw JsonError("expected an object");
    }
    const Json* found = nullptr;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        if (key == name || (!found && EqualsIgnoreCase(key, name))) {
            found = &value;
        }
    }
    if (found) {
        // The path shows the name asked for, which may differ in case from the one in the text.
        ReadUnder(name, [&] { read({*found, zone}); });
    }
    return found != nullptr;
}

void JsonWriter::Bool(bool value) const {
    json = value;
}

void JsonWriter::Integer(int64_t value) const {
    json = value;
}

void JsonWriter::Number(double value) const {
    json = value;
}

void JsonWriter::String(std::string_view value) const {
    json = value;
}

// Needed even if no item follows: the value would stay null instead of becoming [].
void JsonWriter::BeginArray() const {
    json = Json::array();
}

void JsonWriter::BeginObject() const {
    json = Json::object();
    ReserveMembers(json);
}

JsonWriter JsonWriter::AddItem() const {
    return {json.emplace_back(), zone};
}

JsonWriter JsonWriter::AddMember(std::string_view name) const {
    // Begun here if the caller has not, so that room is reserved in this case too.
    if (json.is_null()) {
        BeginObject();
    }
    // A name that is there already keeps its place and has its value reset to null.
    return {json[std::string(name)] = nullptr, zone};
}

// The parsed tree is a temporary that lives until `read` returns, so the callback must copy
// whatever it keeps.
void Detail::ReadJsonText(std::string_view text, const TimeZone& zone,
                          const std::function<void(const JsonReader&)>& read) {
    read({ParseJson(text), zone});
}

// If `write` sets nothing, as for an empty `optional`, the text is "null".
std::string Detail::WriteJsonText(const TimeZone& zone, const std::function<void(const JsonWriter&)>& write) {
    Json json;
    write({json, zone});
    return DumpJson(json);
}

void ReadJson(const JsonReader& in, bool& value) {
    value = in.Bool();
}

void ReadJson(const JsonReader& in, float& value) {
    const double number = in.Number();
    // Checked before the cast, as 1e39 fits a double but not a float.
    value = std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number)
                                                                  : throw JsonError("the number is out of range");
}

void ReadJson(const JsonReader& in, double& value) {
    value = in.Number();
}

void ReadJson(const JsonReader& in, std::string& value) {
    // Null has to be caught here, since `String` throws for it.
    value = in.IsNull() ? "" : in.String();
}

void ReadJson(const JsonReader& in, DateTime& value) {
    value = Expect(in.zone.ParseIso(in.String()), "an ISO 8601 date");
}

void ReadJson(const JsonReader& in, Color& value) {
    value = Expect(Color::Parse(in.String()), "a colour such as #4fd2f7");
}

void ReadJson(const JsonReader& in, Vec2& value) {
    // Null fails too: it reads as an empty list, which has not the two items required.
    const auto parts = FromJsonValue<std::array<float, 2>>(in.json);
    value = {parts[0], parts[1]};
}

void ReadJson(const JsonReader& in, Vec3& value) {
    const auto parts = FromJsonValue<std::array<float, 3>>(in.json);
    value = {parts[0], parts[1], parts[2]};
}

// Lives here because the header only forward-declares the JSON type, and its templates could not
// assign one.
void CopyJson(const Json& from, Json& to) {
    to = from;
}

void WriteJson(const JsonWriter& out, float value) {
    // By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
    out.Number(ParseDouble(FormatNumber(value)).value_or(value));
}

void WriteJson(const JsonWriter& out, double value) {
    out.Number(value);
}

void WriteJson(const JsonWriter& out, std::string_view value) {
    out.String(value);
}

void WriteJson(const JsonWriter& out, DateTime value) {
    out.String(out.zone.ToIso(value));
}

void WriteJson(const JsonWriter& out, Color value) {
    // Clamped first, so that each channel fits two digits: red 1, green 0.2, blue 0 and alpha 1
    // give #ff3300ff.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    out.String(fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a)));
}

void WriteJson(const JsonWriter& out, Vec2 value) {
    WriteJson(out, std::array{value.x, value.y});
}

void WriteJson(const JsonWriter& out, Vec3 value) {
    WriteJson(out, std::array{value.x, value.y, value.z});
}

}  // namespace PL
