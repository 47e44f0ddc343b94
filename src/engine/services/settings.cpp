/*
 * Builds one JSON object from the shipped texts, a top-level member for each, and merges further
 * texts over it in the order they are given, a later one winning. Beside the object it keeps which
 * source last touched each top-level member, and `Reject` uses that to blame the right file for a
 * value that turns out unusable. Parse errors and clashes of type leave as SettingsError with the
 * source in front.
 */
#include "engine/services/settings.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "engine/services/engine_log.h"
#include "engine/services/files.h"

namespace PL {
namespace {

constexpr std::string_view folder = "settings/";
constexpr std::string_view extension = ".json";

Json Parse(std::string_view text, std::string_view source) {
    try {
        return ParseJson(text);
    } catch (const std::exception& error) {
        throw SettingsError(fmt::format("{}: {}", source, error.what()));
    }
}

/// Records match their members in any letter case, so a merge has to as well.
template <class Object>
auto FindMember(Object& object, std::string_view name) {
    // An exact match wins; the slower search by letter case runs only without one, and stops at
    // the first hit.
    auto member = object.find(name);
    for (auto other = object.begin(); member == object.end() && other != object.end(); ++other) {
        if (EqualsIgnoreCase(other.key(), name)) {
            member = other;
        }
    }
    return member;
}

/// Texts and numbers may stand for each other, as an enumeration can be given either way.
bool CanReplace(const Json& shipped, const Json& given) {
    // The library gives 1 and 1.5 different number types, so comparing types alone would refuse
    // 1.5 over a shipped 1. A shipped null takes anything, but a given null replaces nothing
    // except a null.
    const auto isScalar = [](const Json& value) { return value.is_string() || value.is_number(); };
    return shipped.is_null() || shipped.type() == given.type() || (isScalar(shipped) && isScalar(given));
}

// Objects are merged member by member, while an array is replaced whole. The shipped spelling of a
// name stays, as the value is written through the iterator found. `prefix` grows with the depth,
// so a clash two levels down is reported as `a.b`.
void MergeObject(Json& target, const Json& patch, std::string_view source, const std::string& prefix) {
    for (const auto& [name, given] : patch.items()) {
        const auto shipped = FindMember(target, name);
        if (shipped == target.end()) {
            target[name] = given;
        } else if (!CanReplace(*shipped, given)) {
            throw SettingsError(fmt::format("{}: {}{}: expected {}, found {}", source, prefix, name,
                                            shipped->type_name(), given.type_name()));
        } else if (shipped->is_object()) {
            MergeObject(*shipped, given, source, prefix + name + ".");
        } else {
            *shipped = given;
        }
    }
}

}  // namespace

struct Settings::Contents {
    Json root = Json::object();
    /// For each top-level member, the file that touched it last.
    std::map<std::string, std::string, std::less<>> sources;
};

Settings::Settings(const PackagedFiles& files) : contents(std::make_unique<Contents>()) {
    for (const auto& file : files.List(folder, extension)) {
        // "settings/audio.json" gives "audio".
        const auto name = file.substr(folder.size(), file.size() - folder.size() - extension.size());
        contents->root[name] = Parse(files.Read(file), file);
        contents->sources[name] = file;
    }
}

Settings::Settings(std::string_view name, std::string_view shippedText) : contents(std::make_unique<Contents>()) {
    const std::string source = fmt::format("the shipped {}", name);
    contents->root[name] = Parse(shippedText, source);
    contents->sources[std::string(name)] = source;
}

Settings::~Settings() = default;

void Settings::MergeFile(const std::string& path) {
    const auto text = ReadFile(path);
    if (!text) {
        throw SettingsError(fmt::format("{}: the settings file can't be read", path));
    }
    Merge(*text, path);
}

void Settings::Merge(std::string_view text, const std::string& source) {
    const Json patch = Parse(text, source);
    // Going through the items of an array would yield its indices as names, so the root has to be
    // an object.
    if (!patch.is_object()) {
        throw SettingsError(fmt::format("{}: expected an object of settings, found {}", source, patch.type_name()));
    }
    // This must run before the merge, which adds unknown names to the root and would make them
    // look shipped. The source is kept under the shipped spelling, since `sources` is searched by
    // exact case.
    for (const auto& [name, value] : patch.items()) {
        const auto shipped = FindMember(contents->root, name);
        const bool isKnown = shipped != contents->root.end();
        if (!isKnown) {
            EngineLog::Warning(fmt::format("{}: {}: the game ships no such setting", source, name));
        }
        contents->sources[isKnown ? shipped.key() : name] = source;
    }
    MergeObject(contents->root, patch, source, "");
}

// The pointer leads into the merged object itself, so a later merge may change what it points to.
const Json* Settings::Find(std::string_view name) const {
    const auto member = FindMember(contents->root, name);
    return member == contents->root.end() ? nullptr : &*member;
}

// Sources are kept for top-level members, so "audio.volume" is looked up as "audio"; a name
// without a dot is taken whole.
void Settings::Reject(std::string_view member, std::string_view reason) const {
    const auto source = contents->sources.find(member.substr(0, member.find('.')));
    throw SettingsError(
        fmt::format("{}: {}: {}", source == contents->sources.end() ? "settings" : source->second, member, reason));
}

}  // namespace PL
