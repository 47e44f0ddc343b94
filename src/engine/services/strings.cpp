#include "engine/services/strings.h"

#include <stdexcept>

#include "base/json.h"
#include "engine/services/files.h"

namespace PL {
namespace {

constexpr std::string_view folder = "strings/";

void AddFile(Strings::Table& table, const PackagedFiles& files, const std::string& name) {
    std::map<std::string, std::string> texts;
    try {
        texts = FromJson<std::map<std::string, std::string>>(files.Read(name));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
    table.merge(texts);
}

}  // namespace

Strings::Strings(const PackagedFiles& files, const std::vector<std::string>& languages) {
    tables[defaultLocale];
    for (const auto& name : files.List(folder, ".json")) {
        AddFile(tables[name.substr(folder.size(), name.find('/', folder.size()) - folder.size())], files, name);
    }
    for (const auto& [code, table] : tables) {
        locales.push_back(code);
    }
    for (const auto& language : languages) {
        if (const auto code = language.substr(0, language.find('-')); tables.contains(code)) {
            locale = code;
            break;
        }
    }
}

std::string Strings::operator[](std::string_view key) const {
    const auto* text = Find(key);
    return text ? *text : std::string(key);
}

void Strings::SetLocale(std::string_view code) {
    if (code != locale && tables.contains(code)) {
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
