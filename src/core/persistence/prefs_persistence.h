#pragma once

#include <exception>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/services/preference_store.h"

namespace PL {

/// Typed access to everything that outlives a run. A write is on disk when it returns, and a stored value that can't
/// be read as the type asked for gives the default. Such a value may be all that is left of the player's coins or
/// place, so the first write over one keeps a copy of the store first.
class IPrefsPersistence {
public:
    virtual ~IPrefsPersistence() = default;

    virtual void Save(std::string_view key, int value) = 0;
    virtual void Save(std::string_view key, double value) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;
    virtual void Save(std::string_view key, bool value) = 0;
    virtual void Save(std::string_view key, DateTime value) = 0;
    /// Without it a literal would be saved as a bool.
    void Save(std::string_view key, const char* value) { Save(key, std::string_view(value)); }

    virtual std::optional<int> LoadInt(std::string_view key) const = 0;
    virtual std::optional<std::string> LoadString(std::string_view key) const = 0;
    virtual double LoadDouble(std::string_view key, double defaultValue) const = 0;
    virtual DateTime LoadDateTime(std::string_view key, DateTime defaultValue) const = 0;
    int LoadInt(std::string_view key, int defaultValue) const { return LoadInt(key).value_or(defaultValue); }
    bool LoadBool(std::string_view key, bool defaultValue) const { return LoadInt(key, defaultValue ? 1 : 0) == 1; }
    std::string LoadString(std::string_view key, std::string_view defaultValue) const;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeletePrefByKey(std::string_view key) = 0;
    /// For a stored text that could not be read in full: keeps it under `<key>_damaged`, and the store as it was
    /// beside the store, of which the player is told. The caller then saves what it could read over the key.
    virtual void SetAside(std::string_view key, std::string_view text) = 0;

    /// Keep the result while making writes that must reach the disk together, such as a price paid and its goods.
    virtual PreferenceStore::Transaction BeginTransaction(
        PreferenceStore::Survives survives = PreferenceStore::Survives::PowerCut) = 0;

    /// The zone in which stored local dates are read.
    virtual const TimeZone& Zone() const = 0;

    template <class T>
    void SaveJson(std::string_view key, const T& data) {
        try {
            Save(key, ToJson(data, Zone()));
        } catch (const std::exception& error) {
            ReportJsonError("Save", key, error);
        }
    }

    /// Nothing when the text is absent, empty, null or unreadable.
    template <class T>
    std::optional<T> LoadJson(std::string_view key) const {
        try {
            const auto text = LoadString(key, "");
            return text.empty() ? std::nullopt : FromJson<std::optional<T>>(text, Zone());
        } catch (const std::exception& error) {
            ReportJsonError("Load", key, error);
            return std::nullopt;
        }
    }

    template <class T>
    T LoadJson(std::string_view key, T defaultValue) const {
        return LoadJson<T>(key).value_or(std::move(defaultValue));
    }

protected:
    /// A stored value was there but could not be read.
    virtual void NoteUnreadable(std::string_view key) const = 0;

private:
    void ReportJsonError(std::string_view operation, std::string_view key, const std::exception& error) const;
};

/// The encodings of the typed values in the engine's store. None of them depends on the system's locale.
class PlayerPrefsPersistence final : public IPrefsPersistence {
public:
    PlayerPrefsPersistence(PreferenceStore& store, const WallClock& clock) : store(store), clock(clock) {}

    using IPrefsPersistence::LoadInt;
    using IPrefsPersistence::LoadString;
    using IPrefsPersistence::Save;

    void Save(std::string_view key, int value) override;
    void Save(std::string_view key, double value) override;
    void Save(std::string_view key, std::string_view value) override;
    void Save(std::string_view key, bool value) override;
    void Save(std::string_view key, DateTime value) override;

    std::optional<int> LoadInt(std::string_view key) const override;
    std::optional<std::string> LoadString(std::string_view key) const override;
    double LoadDouble(std::string_view key, double defaultValue) const override;
    DateTime LoadDateTime(std::string_view key, DateTime defaultValue) const override;

    bool HasKey(std::string_view key) const override;
    void DeletePrefByKey(std::string_view key) override;
    void SetAside(std::string_view key, std::string_view text) override;
    PreferenceStore::Transaction BeginTransaction(PreferenceStore::Survives survives) override;
    const TimeZone& Zone() const override { return clock.zone; }

private:
    void NoteUnreadable(std::string_view key) const override { unreadable.emplace(key); }
    template <class T>
    std::optional<T> LoadNumber(std::string_view key) const;
    void BeforeWrite(std::string_view key);

    PreferenceStore& store;
    const WallClock& clock;
    mutable std::set<std::string, std::less<>> unreadable;
};

}  // namespace PL
