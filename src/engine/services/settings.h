#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/json.h"

namespace PL {

class PackagedFiles;

/// A settings file that can't be used. The message names the file and the member.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's settings as one object. Each shipped `settings/<name>.json` is the member `<name>`, and the player's file
/// is merged over them, member by member.
class Settings {
public:
    explicit Settings(const PackagedFiles& files);
    /// One shipped member from its text, for a program that carries it without the game's package.
    Settings(std::string_view name, std::string_view shippedText);
    ~Settings();

    /// Both throw SettingsError. `source` names the text in messages.
    void MergeFile(const std::string& path);
    void Merge(std::string_view text, const std::string& source);

    /// Reads a member into a struct that carries the defaults. Throws SettingsError if it does not fit.
    template <class T>
    T Get(std::string_view name) const {
        const Json* member = Find(name);
        try {
            return member ? FromJsonValue<T>(*member) : T{};
        } catch (const std::exception& error) {
            Reject(name, error.what());
        }
    }

    const Json* Find(std::string_view name) const;

    /// For a value of the right type that is still unusable: throws the SettingsError that blames the right file.
    [[noreturn]] void Reject(std::string_view member, std::string_view reason) const;

private:
    struct Contents;

    std::unique_ptr<Contents> contents;
};

}  // namespace PL
