#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/persistence/prefs_persistence.h"
#include "engine/services/preference_store.h"
#include "support/temp_folder.h"

namespace PL {

/// What the store at `path` holds on the disk at this moment, which is all that a kill now would leave of it. Read
/// from a copy, so that reading it folds nothing of the log into the file that the game still writes.
inline PreferenceStore::Values OnDisk(const std::string& path) {
    const std::string copy = path + ".killed";
    const auto removeCopy = [&copy] {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(copy + suffix);
        }
    };
    removeCopy();
    for (const char* suffix : {"", "-wal"}) {
        if (std::filesystem::exists(path + suffix)) {
            std::filesystem::copy_file(path + suffix, copy + suffix);
        }
    }
    PreferenceStore::Values values = PreferenceStore(copy).All();
    removeCopy();
    return values;
}

/// A stored value as text, whatever its type; nothing for an absent key.
inline std::optional<std::string> TextOf(const PreferenceStore::Values& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else {
                return std::to_string(value);
            }
        },
        found->second);
}

/// A folder for a store on disk, to be made before the store: a fixture takes it as its first base.
struct StoreFolder {
    TempFolder folder;
    const std::string path = folder / "prefs.db";
};

/// Forwards to a persistence, and calls `beforeWrite` with the key as each write comes, when the disk holds all that a
/// kill at that moment would leave; what it throws fails the write. It keeps no copy of damaged values, which are no
/// concern of its tests.
class WatchedPersistence final : public IPrefsPersistence {
public:
    explicit WatchedPersistence(IPrefsPersistence& inner) : inner(inner) {}

    using IPrefsPersistence::LoadInt;
    using IPrefsPersistence::LoadString;
    using IPrefsPersistence::Save;

    void Save(std::string_view key, int value) override {
        Write(key, [&] { inner.Save(key, value); });
    }
    void Save(std::string_view key, double value) override {
        Write(key, [&] { inner.Save(key, value); });
    }
    void Save(std::string_view key, std::string_view value) override {
        Write(key, [&] { inner.Save(key, value); });
    }
    void Save(std::string_view key, bool value) override {
        Write(key, [&] { inner.Save(key, value); });
    }
    void Save(std::string_view key, DateTime value) override {
        Write(key, [&] { inner.Save(key, value); });
    }
    void DeletePrefByKey(std::string_view key) override {
        Write(key, [&] { inner.DeletePrefByKey(key); });
    }
    void SetAside(std::string_view key, std::string_view text) override {
        Write(key, [&] { inner.SetAside(key, text); });
    }

    std::optional<int> LoadInt(std::string_view key) const override { return inner.LoadInt(key); }
    std::optional<std::string> LoadString(std::string_view key) const override { return inner.LoadString(key); }
    double LoadDouble(std::string_view key, double fallback) const override { return inner.LoadDouble(key, fallback); }
    DateTime LoadDateTime(std::string_view key, DateTime fallback) const override {
        return inner.LoadDateTime(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    PreferenceStore::Transaction BeginTransaction(PreferenceStore::Survives survives) override {
        return inner.BeginTransaction(survives);
    }
    const TimeZone& Zone() const override { return inner.Zone(); }

    std::function<void(std::string_view key)> beforeWrite;

private:
    void NoteUnreadable(std::string_view /*key*/) const override {}
    void Write(std::string_view key, const std::function<void()>& write) {
        if (beforeWrite) {
            beforeWrite(key);
        }
        write();
    }

    IPrefsPersistence& inner;
};

}  // namespace PL
