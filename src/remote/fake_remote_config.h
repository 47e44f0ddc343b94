#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "remote/remote_config.h"

namespace PL {

class PackagedFiles;

/// A key with a text that is written in place or, when it is long, kept in a shipped file.
struct DictionaryObject {
    std::optional<std::string> Value(const PackagedFiles& files) const;
    void MapJson(JsonFields& f);

    std::string keyString{};
    std::optional<std::string> valueString{};
    bool useTextAsset = false;
    std::string valueTextAsset{};
};

/// The values that a developer forces, and the switch for all of them. Of two entries with one key the first counts.
class FakeRemoteConfigValuesSO {
public:
    explicit FakeRemoteConfigValuesSO(const PackagedFiles& files) : files(files) {}

    /// Null for a key that is not listed; one that is may still lack a text.
    const std::optional<std::string>* TryGetValue(std::string_view key) const;
    /// Puts into effect the edits made to the list since its first use.
    void Update();
    void MapJson(JsonFields& f);

    bool overrideRemoteConfigValues = false;
    std::vector<DictionaryObject> fakeConfigValues;
    Event<> changed;

private:
    void CreateFakeConfigValuesMap() const;

    const PackagedFiles& files;
    mutable std::optional<std::map<std::string, std::optional<std::string>, std::less<>>> fakeConfigValuesMap;
};

/// A debugging aid that stands before another source and answers for the listed keys. A forced text that does not fit
/// a scalar read throws std::invalid_argument; one that does not fit a record gives none.
class FakeRemoteConfigService final : public TypedRemoteValues<FakeRemoteConfigService, IRemoteConfigService> {
public:
    /// `fakeRemoteConfigValues` may be null.
    FakeRemoteConfigService(const FakeRemoteConfigValuesSO* fakeRemoteConfigValues,
                            IRemoteConfigService& remoteConfigService, ErrorSink& errors, TimeZone zone = {});

    bool IsFakeConfigValuesEnabled() const;

    /// Throws JsonError where the read of the key would fail on the forced text, or would find no record in it where
    /// the game needs one. Nothing stands behind a forced value, so such a one must be refused before the game runs.
    template <class T>
    static void Check(RemoteConfigKey<T> key, const std::optional<std::string>& text) {
        if constexpr (std::is_arithmetic_v<T>) {
            try {
                Forced<T>(key.rawValue, text.value_or(""));
            } catch (const std::invalid_argument&) {
                throw JsonError(ScalarRule<T>());
            }
        } else if constexpr (!std::is_same_v<T, std::string>) {
            if (text && !IsBlank(*text)) {
                CheckRecord(*text, [](const JsonReader& in) { TakeRecord<T>(in); });
            }
        }
    }
    template <class T>
    static void Check(NeededRemoteConfigKey<T> /*key*/, const std::optional<std::string>& text) {
        if (text && IsBlank(*text)) {
            throw JsonError("it holds no record");
        }
        if (text) {
            CheckRecord(*text, [](const JsonReader& in) { TakeNeededRecord<T>(in); });
        }
    }

    Task<> Configure() override { return remoteConfigService.Configure(); }
    using TypedRemoteValues::operator[];
    Json operator[](RemoteConfigKeyList key) const final;
    Json operator[](RemoteConfigKeyDictionary key) const final;
    void ReadRecord(std::string_view key, const RecordReader& read) const override;

private:
    friend TypedRemoteValues;

    template <class T>
    auto ReadTyped(RemoteConfigKey<T> key) const {
        auto value = remoteConfigService[key];
        if (const auto* fake = TryGetFakeStringValue(key.rawValue)) {
            value = Forced<decltype(value)>(key.rawValue, fake->value_or(""));
        }
        return value;
    }

    /// The forced text as a value of the key's type.
    template <class V>
    static V Forced(std::string_view key, std::string_view text) {
        std::optional<V> value;
        if constexpr (std::is_same_v<V, bool>) {
            value = ParseBool(text);
        } else if constexpr (std::is_same_v<V, int>) {
            value = ParseInt(text);
        } else if constexpr (std::is_integral_v<V>) {
            value = ParseInt64(text);
        } else if constexpr (std::is_floating_point_v<V>) {
            value = ParseDouble(text);
        } else if constexpr (std::is_same_v<V, std::string>) {
            value = std::string(text);
        }
        if (!value) {
            ThrowUnfit(key);
        }
        return *value;
    }

    [[noreturn]] static void ThrowUnfit(std::string_view key);
    /// Hands `read` the JSON of a forced text, for a check: the zone only places dates, and moves no value out of its
    /// range.
    static void CheckRecord(std::string_view text, const RecordReader& read);
    const std::optional<std::string>* TryGetFakeStringValue(std::string_view key) const;

    const FakeRemoteConfigValuesSO* fakeRemoteConfigValues;
    IRemoteConfigService& remoteConfigService;
    ErrorSink& errors;
    TimeZone zone;
    Connections connections;
};

}  // namespace PL
