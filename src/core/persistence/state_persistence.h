#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/event.h"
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

/// Keeps the record as JSON under one key. Failures never reach the caller: a save that fails keeps the last one, a
/// record that can't be read counts as none, and either is handed to the game's error handler.
template <class T>
class StatePersistence final : public IStatePersistence<T> {
public:
    StatePersistence(IPrefsPersistence& persistence, ErrorSink& errors, std::string key)
        : persistence(persistence), errors(errors), saveKey(std::move(key)) {}

    void SaveState(const T& state) override {
        try {
            persistence.Save(saveKey, ToJson(state, persistence.Zone()));
        } catch (const std::exception&) {
            errors.Report(std::current_exception());
        }
    }

    std::optional<T> LoadState() const override {
        try {
            const auto text = persistence.LoadString(saveKey, "");
            return text.empty() ? std::nullopt : FromJson<std::optional<T>>(text, persistence.Zone());
        } catch (const std::exception&) {
            errors.Report(std::current_exception());
            return std::nullopt;
        }
    }

    void ResetState() override { persistence.Save(saveKey, ""); }

private:
    IPrefsPersistence& persistence;
    ErrorSink& errors;
    std::string saveKey;
};

}  // namespace PL
