#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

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
class FakeRemoteConfigService final : public IRemoteConfigService {
public:
    /// `fakeRemoteConfigValues` may be null.
    FakeRemoteConfigService(const FakeRemoteConfigValuesSO* fakeRemoteConfigValues,
                            IRemoteConfigService& remoteConfigService, TimeZone zone = {});

    bool IsFakeConfigValuesEnabled() const;

    Task<> Configure() override { return remoteConfigService.Configure(); }
    int operator[](RemoteConfigKeyInt key) const override;
    int64_t operator[](RemoteConfigKeyLong key) const override;
    bool operator[](RemoteConfigKeyBool key) const override;
    float operator[](RemoteConfigKeyFloat key) const override;
    double operator[](RemoteConfigKeyDouble key) const override;
    std::string operator[](RemoteConfigKeyString key) const override;
    Json operator[](RemoteConfigKeyList key) const override;
    Json operator[](RemoteConfigKeyDictionary key) const override;
    void ReadRecord(std::string_view key, const RecordReader& read) const override;

private:
    const std::optional<std::string>* TryGetFakeStringValue(std::string_view key) const;

    template <class T, class Convert>
    auto Read(RemoteConfigKey<T> key, Convert convert) const;

    const FakeRemoteConfigValuesSO* fakeRemoteConfigValues;
    IRemoteConfigService& remoteConfigService;
    TimeZone zone;
    Connections connections;
};

}  // namespace PL
