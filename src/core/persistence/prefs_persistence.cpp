#include "core/persistence/prefs_persistence.h"

#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "core/dev_log.h"
#include "engine/services/engine_log.h"

namespace PL {

std::string IPrefsPersistence::LoadString(std::string_view key, std::string_view defaultValue) const {
    auto text = LoadString(key);
    return text ? std::move(*text) : std::string(defaultValue);
}

void IPrefsPersistence::ReportJsonError(std::string_view operation, std::string_view key, const std::exception& error) {
    EngineLog::Error(fmt::format("{} Json key: {} error \n {}", operation, key, FullText(error)));
}

void PlayerPrefsPersistence::Save(std::string_view key, int value) {
    store.SetInt(key, value);
}

void PlayerPrefsPersistence::Save(std::string_view key, double value) {
    store.SetString(key, fmt::format("{:.17G}", value));
}

void PlayerPrefsPersistence::Save(std::string_view key, std::string_view value) {
    store.SetString(key, value);
}

void PlayerPrefsPersistence::Save(std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

void PlayerPrefsPersistence::Save(std::string_view key, DateTime value) {
    store.SetString(key, std::to_string(clock.zone.Pack(value)));
}

std::optional<int> PlayerPrefsPersistence::LoadInt(std::string_view key) const {
    return store.FindInt(key);
}

std::optional<std::string> PlayerPrefsPersistence::LoadString(std::string_view key) const {
    return store.GetString(key);
}

double PlayerPrefsPersistence::LoadDouble(std::string_view key, double defaultValue) const {
    return ParseDouble(LoadString(key, "")).value_or(defaultValue);
}

DateTime PlayerPrefsPersistence::LoadDateTime(std::string_view key, DateTime defaultValue) const {
    const auto packed = ParseInt64(LoadString(key, ""));
    return packed ? clock.zone.Unpack(*packed).value_or(defaultValue) : defaultValue;
}

bool PlayerPrefsPersistence::HasKey(std::string_view key) const {
    return store.HasKey(key);
}

void PlayerPrefsPersistence::DeletePrefByKey(std::string_view key) {
    store.DeleteKey(key);
}

PreferenceStore::Transaction PlayerPrefsPersistence::BeginTransaction() {
    return PreferenceStore::Transaction(store);
}

}  // namespace PL
