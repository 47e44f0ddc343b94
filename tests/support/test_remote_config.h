#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/services/files.h"
#include "remote/keys.h"
#include "remote/remote_config_reader.h"
#include "sdk/remote_value.h"

namespace PL {

/// The game's own reads over the shipped defaults, ready at once, with the test in the place of the fetch.
class TestRemoteConfig final : public RemoteConfigReader {
public:
    TestRemoteConfig() : RemoteConfigReader(values, zone, faults) {
        values.defaults = FromJson<RemoteValueMap>(PackagedFiles().Read(defaultRemoteConfigFilename));
    }

    /// `Set(Keys::undoSteps, 3)`. A record is given as JSON text. Raises nothing: see `Announce`.
    template <class T, class Value>
    void Set(RemoteConfigKey<T> key, const Value& value) {
        values.active.insert_or_assign(std::string(key.rawValue),
                                       FromJson<RemoteValueMap>("{\"\":" + ToJson(value) + "}").at(""));
    }

    /// As if the key were neither fetched nor shipped.
    template <class T>
    void Remove(RemoteConfigKey<T> key) {
        values.active.erase(std::string(key.rawValue));
        values.defaults.erase(std::string(key.rawValue));
    }

    /// As after a fetch that brought new values.
    void Announce() { remoteConfigChanged.Raise(); }

    Task<> Configure() override { co_return; }

    TimeZone zone;
    RemoteValueSet values;
    /// A read that fails for a reason other than its value is a fault that no test expects.
    struct Faults final : ErrorSink {
        Faults() = default;
        Faults(const Faults&) = delete;
        Faults& operator=(const Faults&) = delete;
        virtual ~Faults() = default;
        void Report(const std::exception_ptr& error) noexcept override { ADD_FAILURE() << Describe(error); }
    } faults;
};

}  // namespace PL
