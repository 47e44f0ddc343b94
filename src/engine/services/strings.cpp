/*
 * Serves texts by key in the current language, then in the default one, and gives back the key
 * itself where neither has it. The files are all read at the start but parsed a language at a
 * time: `TableOf` moves a language from `unread` to `tables` when it is first needed.
 */
#include "engine/services/strings.h"

#include <algorithm>
#include <stdexcept>

#include "base/json.h"
#include "engine/services/files.h"

namespace PL {
namespace {

constexpr std::string_view folder = "strings/";

void AddFile(Strings::Table& table, const std::string& name, const std::string& content) {
    std::map<std::string, std::string> texts;
    try {
        texts = FromJson<std::map<std::string, std::string>>(content);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
    // Merging leaves keys that the table already has, so the first file to give a key wins.
    table.merge(texts);
}

}  // namespace

Strings::Strings(const PackagedFiles& files, const std::vector<std::string>& languages) {
    // Makes an entry for the default language even if it has no files, so that its table always
    // exists.
    unread[defaultLocale];
    for (const auto& name : files.List(folder, ".json")) {
        // "strings/en/ui.json" is filed under "en".
        unread[name.substr(folder.size(), name.find('/', folder.size()) - folder.size())][name] = files.Read(name);
    }
    for (const auto& [code, names] : unread) {
        locales.push_back(code);
    }
    for (const auto& language : languages) {
        // "de-AT" is looked up as "de", and the first language with files wins. `unread` still
        // lists them all here, as `TableOf` has taken none out yet.
        if (const auto code = language.substr(0, language.find('-')); unread.contains(code)) {
            locale = code;
            break;
        }
    }
    // `Find` uses both tables without checking that they are there.
    TableOf(defaultLocale);
    TableOf(locale);
}

const Strings::Table& Strings::TableOf(const std::string& code) const {
    if (const auto texts = unread.find(code); texts != unread.end()) {
        Table table;
        for (const auto& [name, content] : texts->second) {
            AddFile(table, name, content);
        }
        tables[code] = std::move(table);
        unread.erase(texts);
    }
    return tables.at(code);
}

std::string Strings::operator[](std::string_view key) const {
    const auto* text = Find(key);
    return text ? *text : std::string(key);
}

void Strings::SetLocale(std::string_view code) {
    if (code != locale && std::ranges::find(locales, code) != locales.end()) {
        // Parsed before the switch, so a file that fails to parse leaves the old language in
        // place. Listeners are told last and find the new texts.
        TableOf(std::string(code));
        locale = code;
        localeChanged.Raise();
    }
}

const std::string* Strings::Find(std::string_view key) const {
    for (const std::string_view code : {std::string_view(locale), std::string_view(defaultLocale)}) {
        const Table& table = tables.find(code)->second;
        if (const auto entry = table.find(key); entry != table.end()) {
            return &entry->second;
        }
    }
    return nullptr;
}

}  // namespace PL
