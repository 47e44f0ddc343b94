/*
 * Holds no value of its own: reads and writes go straight to the preferences, and the cap is
 * applied when writing, not when reading.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "core/persistence/prefs_persistence.h"

namespace PL {

/// A counter with a cap, kept in the preferences.
class Multiplier {
public:
    Multiplier(IPrefsPersistence& prefsPersistence, std::string savableKey, int maxValue, int defaultValue)
        : prefsPersistence(prefsPersistence),
          savableKey(std::move(savableKey)),
          maxValue(maxValue),
          defaultValue(defaultValue) {}

    int Value() const { return prefsPersistence.LoadInt(savableKey, defaultValue); }
    int MaxValue() const { return maxValue; }

    void SetValueUncapped(int value) { prefsPersistence.Save(savableKey, value); }
    void SetValue(int newValue) { SetValueUncapped(std::min(newValue, maxValue)); }
    // Capping before adding keeps the sum from overflowing and pulls an uncapped value back: with
    // a maximum of 5, 4 becomes 5, and so do 5 and 9.
    void Increase() { SetValueUncapped(std::min(Value(), maxValue - 1) + 1); }
    void Reset() { SetValue(defaultValue); }

private:
    IPrefsPersistence& prefsPersistence;
    std::string savableKey;
    int maxValue;
    int defaultValue;
};

}  // namespace PL
