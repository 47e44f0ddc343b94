#include "remote/fake_remote_config.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/dev_log.h"
#include "engine/services/files.h"

namespace PL {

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
                                                 IRemoteConfigService& remoteConfigService, ErrorSink& errors,
                                                 TimeZone zone)
    : fakeRemoteConfigValues(fakeRemoteConfigValues),
      remoteConfigService(remoteConfigService),
      errors(errors),
      zone(std::move(zone)) {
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

Json FakeRemoteConfigService::operator[](RemoteConfigKeyList key) const {
    return ReadTyped(key);
}

Json FakeRemoteConfigService::operator[](RemoteConfigKeyDictionary key) const {
    return ReadTyped(key);
}

void FakeRemoteConfigService::ThrowUnfit(std::string_view key) {
    throw std::invalid_argument(fmt::format("The forced value of {} does not fit its type", key));
}

void FakeRemoteConfigService::CheckRecord(std::string_view text, const RecordReader& read) {
    static const TimeZone anyZone;
    read(JsonReader(ParseJson(text), anyZone));
}

void FakeRemoteConfigService::ReadRecord(std::string_view key, const RecordReader& read) const {
    try {
        if (const auto* fake = TryGetFakeStringValue(key); !fake || !*fake) {
            remoteConfigService.ReadRecord(key, read);
        } else if (!IsBlank(**fake)) {
            read(JsonReader(ParseJson(**fake), zone));
        }
    } catch (const JsonError& error) {
        // A forced text that does not read gives no record, as the developer who forced it is told.
        DevLog::LogException(LogCategory::RemoteConfig, error);
    } catch (const std::exception&) {
        errors.Report(std::current_exception());
    }
}

}  // namespace PL
