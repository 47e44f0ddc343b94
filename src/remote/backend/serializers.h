#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "remote/backend/parameters.h"

namespace PL {

class ISerializer {
public:
    virtual ~ISerializer() = default;

    /// Without a text the request goes without a body, and its reply is not read.
    virtual std::optional<std::string> Serialize(const std::optional<ParameterMap>& parameters) const = 0;
};

/// Called on worker threads.
class IDeserializer {
public:
    virtual ~IDeserializer() = default;

    template <class T>
    T Deserialize(std::string_view response) const {
        T value{};
        Read(response, [&value](const JsonReader& in) { ReadJson(in, value); });
        return value;
    }

    virtual void Read(std::string_view response, const std::function<void(const JsonReader&)>& read) const = 0;
};

/// Compact JSON, with the members in the order of the parameters.
class DefaultJsonSerializer : public ISerializer, public IDeserializer {
public:
    std::optional<std::string> Serialize(const std::optional<ParameterMap>& parameters) const override;
    void Read(std::string_view response, const std::function<void(const JsonReader&)>& read) const override;
};

}  // namespace PL
