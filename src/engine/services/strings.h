#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "base/event.h"
#include "base/text.h"

namespace PL {

class PackagedFiles;

/// The game's texts in the selected language: all files of `strings/<locale>/` as one table. A text that the language
/// lacks comes from the default language, and a key that is nowhere stands for itself. A language's files are parsed
/// when it is first used, so that a start parses no more than two.
class Strings {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr char defaultLocale[] = "en";

    /// Selects the first of the player's `languages` ("es-MX" finds "es") that the game has.
    explicit Strings(const PackagedFiles& files, const std::vector<std::string>& languages = {});

    std::string operator[](std::string_view key) const;

    template <class... Arguments>
    std::string Format(std::string_view key, const Arguments&... arguments) const {
        const std::initializer_list<std::string> texts = {fmt::format("{}", arguments)...};
        return FillPlaceholders((*this)[key], texts);
    }

    const std::vector<std::string>& Locales() const { return locales; }
    const std::string& Locale() const { return locale; }
    /// A locale that the game does not have changes nothing.
    void SetLocale(std::string_view code);
    const Table& TableOf(const std::string& code) const;

    Event<> localeChanged;

private:
    const std::string* Find(std::string_view key) const;

    /// Each locale's files by name, with their text, until its table is made.
    mutable std::map<std::string, std::map<std::string, std::string>, std::less<>> unread;
    mutable std::map<std::string, Table, std::less<>> tables;
    std::vector<std::string> locales;
    std::string locale = defaultLocale;
};

}  // namespace PL
