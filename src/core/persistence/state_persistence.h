#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/dev_log.h"
#include "core/persistence/prefs_persistence.h"

namespace PL {

/// One record, kept between runs.
template <class T>
class IStatePersistence {
public:
    virtual ~IStatePersistence() = default;

    virtual void SaveState(const T& state) = 0;
    /// Nothing when no usable record is stored.
    virtual std::optional<T> LoadState() const = 0;
    virtual void ResetState() = 0;
};

/// Keeps the record as JSON under one key. Failures are logged and never reach the caller.
template <class T>
class StatePersistence final : public IStatePersistence<T> {
public:
    StatePersistence(IPrefsPersistence& persistence, std::string key)
        : persistence(persistence), saveKey(std::move(key)) {}

    void SaveState(const T& state) override {
        try {
            persistence.Save(saveKey, ToJson(state, persistence.Zone()));
        } catch (const std::exception& error) {
            DevLog::LogException(error);
        }
    }

    std::optional<T> LoadState() const override {
        try {
            const auto text = persistence.LoadString(saveKey, "");
            return text.empty() ? std::nullopt : FromJson<std::optional<T>>(text, persistence.Zone());
        } catch (const std::exception& error) {
            DevLog::LogException(error);
            return std::nullopt;
        }
    }

    void ResetState() override { persistence.Save(saveKey, ""); }

private:
    IPrefsPersistence& persistence;
    std::string saveKey;
};

}  // namespace PL
