/*
 * Turns typed values into the integers and texts of a PreferenceStore and back. A read that finds
 * a value it can't use puts the key in the shared set unreadable, and the next write to that key
 * copies the store before replacing the value. This works only while each write calls BeforeWrite
 * ahead of touching the store, so a new kind of write must do so too.
 */
#include "core/persistence/prefs_persistence.h"

#include <utility>

#include <fmt/core.h>

#include "core/dev_log.h"
#include "engine/services/engine_log.h"

namespace PL {

std::string IPrefsPersistence::LoadString(std::string_view key, std::string_view defaultValue) const {
    auto text = LoadString(key);
    return text ? std::move(*text) : std::string(defaultValue);
}

void IPrefsPersistence::ReportJsonError(std::string_view operation, std::string_view key,
                                        const std::exception& error) const {
    EngineLog::Error(fmt::format("{} Json key: {} error \n {}", operation, key, FullText(error)));
    // Only a failed load marks the key; a failed save says nothing about the text already stored.
    if (operation == "Load") {
        NoteUnreadable(key);
    }
}

void PlayerPrefsPersistence::Save(std::string_view key, int value) {
    BeforeWrite(key);
    store.SetInt(key, value);
}

void PlayerPrefsPersistence::Save(std::string_view key, double value) {
    BeforeWrite(key);
    // Seventeen significant digits bring back exactly the same double: 0.1 is stored as
    // 0.10000000000000001.
    store.SetString(key, fmt::format("{:.17G}", value));
}

void PlayerPrefsPersistence::Save(std::string_view key, std::string_view value) {
    BeforeWrite(key);
    store.SetString(key, value);
}

void PlayerPrefsPersistence::Save(std::string_view key, bool value) {
    BeforeWrite(key);
    // LoadBool takes only 1 as true, so a stored 2 would read as false.
    store.SetInt(key, value ? 1 : 0);
}

void PlayerPrefsPersistence::Save(std::string_view key, DateTime value) {
    BeforeWrite(key);
    // Kept as decimal text because the packed value is read back as 64 bits, more than an int
    // entry holds.
    store.SetString(key, std::to_string(clock.zone.Pack(value)));
}

std::optional<int> PlayerPrefsPersistence::LoadInt(std::string_view key) const {
    return LoadNumber<int>(key);
}

template <class T>
std::optional<T> PlayerPrefsPersistence::LoadNumber(std::string_view key) const {
    auto value = store.FindNumber<T>(key);
    // An empty text is how a value is cleared.
    if (!value && store.HasKey(key) && store.GetString(key) != "") {
        NoteUnreadable(key);
    }
    return value;
}

std::optional<std::string> PlayerPrefsPersistence::LoadString(std::string_view key) const {
    auto text = store.GetString(key);
    // The key exists but holds no text, so it is marked; a missing key is not.
    if (!text && store.HasKey(key)) {
        NoteUnreadable(key);
    }
    return text;
}

double PlayerPrefsPersistence::LoadDouble(std::string_view key, double defaultValue) const {
    return LoadNumber<double>(key).value_or(defaultValue);
}

DateTime PlayerPrefsPersistence::LoadDateTime(std::string_view key, DateTime defaultValue) const {
    const auto packed = LoadNumber<int64_t>(key);
    return packed ? clock.zone.Unpack(*packed).value_or(defaultValue) : defaultValue;
}

bool PlayerPrefsPersistence::HasKey(std::string_view key) const {
    return store.HasKey(key);
}

void PlayerPrefsPersistence::DeletePrefByKey(std::string_view key) {
    BeforeWrite(key);
    store.DeleteKey(key);
}

void PlayerPrefsPersistence::SetAside(std::string_view key, std::string_view text) {
    const std::string asideKey = fmt::format("{}_damaged", key);
    EngineLog::Warning(fmt::format("{} can't be read in full; kept it under {}", key, asideKey));
    // The copy is made just below, so the mark goes first and the caller's next save over the key
    // doesn't make a second one.
    unreadable.erase(std::string(key));
    // Must come before the save, so that the copy shows the store without the new entry.
    store.KeepCopy();
    Save(asideKey, text);
}

void PlayerPrefsPersistence::BeforeWrite(std::string_view key) {
    if (const auto found = unreadable.find(key); found != unreadable.end()) {
        // Dropping the mark limits this to one copy, until another failed read marks the key
        // again.
        unreadable.erase(found);
        store.KeepCopy();
    }
}

PreferenceStore::Transaction PlayerPrefsPersistence::BeginTransaction(PreferenceStore::Survives survives) {
    return PreferenceStore::Transaction(store, survives);
}

}  // namespace PL
