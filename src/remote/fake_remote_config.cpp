#include "remote/fake_remote_config.h"

#include <nlohmann/json.hpp>

#include "core/dev_log.h"
#include "engine/services/files.h"

namespace PL {
namespace {

std::optional<std::string> AsText(std::string_view text) {
    return std::string(text);
}

std::optional<Json> NeverFromText(std::string_view /*text*/) {
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DictionaryObject::Value(const PackagedFiles& files) const {
    const auto content = useTextAsset ? files.TryRead(valueTextAsset) : std::nullopt;
    return content ? content : valueString;
}

void DictionaryObject::MapJson(JsonFields& f) {
    f("keyString", keyString);
    f("valueString", valueString);
    f("useTextAsset", useTextAsset);
    f("valueTextAsset", valueTextAsset);
}

const std::optional<std::string>* FakeRemoteConfigValuesSO::TryGetValue(std::string_view key) const {
    if (!fakeConfigValuesMap) {
        CreateFakeConfigValuesMap();
    }
    const auto found = fakeConfigValuesMap->find(key);
    return found == fakeConfigValuesMap->end() ? nullptr : &found->second;
}

void FakeRemoteConfigValuesSO::Update() {
    CreateFakeConfigValuesMap();
    changed.Raise();
}

void FakeRemoteConfigValuesSO::MapJson(JsonFields& f) {
    f("overrideRemoteConfigValues", overrideRemoteConfigValues);
    f("fakeConfigValues", fakeConfigValues);
}

void FakeRemoteConfigValuesSO::CreateFakeConfigValuesMap() const {
    fakeConfigValuesMap.emplace();
    for (const auto& entry : fakeConfigValues) {
        fakeConfigValuesMap->emplace(entry.keyString, entry.Value(files));
    }
}

FakeRemoteConfigService::FakeRemoteConfigService(const FakeRemoteConfigValuesSO* fakeRemoteConfigValues,
                                                 IRemoteConfigService& remoteConfigService, TimeZone zone)
    : fakeRemoteConfigValues(fakeRemoteConfigValues), remoteConfigService(remoteConfigService), zone(std::move(zone)) {
    const auto forward = [this] { remoteConfigChanged.Raise(); };
    if (fakeRemoteConfigValues) {
        connections += fakeRemoteConfigValues->changed.Connect(forward);
    }
    connections += remoteConfigService.remoteConfigChanged.Connect(forward);
}

bool FakeRemoteConfigService::IsFakeConfigValuesEnabled() const {
    return fakeRemoteConfigValues && fakeRemoteConfigValues->overrideRemoteConfigValues;
}

const std::optional<std::string>* FakeRemoteConfigService::TryGetFakeStringValue(std::string_view key) const {
    return IsFakeConfigValuesEnabled() ? fakeRemoteConfigValues->TryGetValue(key) : nullptr;
}

template <class T, class Convert>
auto FakeRemoteConfigService::Read(RemoteConfigKey<T> key, Convert convert) const {
    auto value = remoteConfigService[key];
    if (const auto* fake = TryGetFakeStringValue(key.rawValue)) {
        const auto converted = convert(fake->value_or(""));
        if (!converted) {
            throw std::invalid_argument(fmt::format("The forced value of {} does not fit its type", key.rawValue));
        }
        value = static_cast<decltype(value)>(*converted);
    }
    return value;
}

int FakeRemoteConfigService::operator[](RemoteConfigKeyInt key) const {
    return Read(key, ParseInt);
}

int64_t FakeRemoteConfigService::operator[](RemoteConfigKeyLong key) const {
    return Read(key, ParseInt64);
}

bool FakeRemoteConfigService::operator[](RemoteConfigKeyBool key) const {
    return Read(key, ParseBool);
}

float FakeRemoteConfigService::operator[](RemoteConfigKeyFloat key) const {
    return Read(key, ParseDouble);
}

double FakeRemoteConfigService::operator[](RemoteConfigKeyDouble key) const {
    return Read(key, ParseDouble);
}

std::string FakeRemoteConfigService::operator[](RemoteConfigKeyString key) const {
    return Read(key, AsText);
}

Json FakeRemoteConfigService::operator[](RemoteConfigKeyList key) const {
    return Read(key, NeverFromText);
}

Json FakeRemoteConfigService::operator[](RemoteConfigKeyDictionary key) const {
    return Read(key, NeverFromText);
}

void FakeRemoteConfigService::ReadRecord(std::string_view key, const RecordReader& read) const {
    try {
        if (const auto* fake = TryGetFakeStringValue(key); !fake || !*fake) {
            remoteConfigService.ReadRecord(key, read);
        } else if (!IsBlank(**fake)) {
            read(JsonReader(ParseJson(**fake), zone));
        }
    } catch (const std::exception& error) {
        DevLog::LogException(LogCategory::RemoteConfig, error);
    }
}

}  // namespace PL
