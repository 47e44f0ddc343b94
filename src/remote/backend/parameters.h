#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace PL {

/// The value of a request parameter: anything that can be written as JSON, or null.
class ParameterValue {
public:
    ParameterValue(std::nullopt_t = std::nullopt) : ParameterValue(std::optional<int>()) {}

    template <class T>
        requires(!std::same_as<T, ParameterValue> && !std::same_as<T, std::nullopt_t>)
    ParameterValue(const T& value) : json(Write([&value](const JsonWriter& out) { WriteJson(out, value); })) {}

    const Json& AsJson() const { return *json; }
    bool IsNull() const;
    /// A text as it is, null as nothing, and anything else as its JSON.
    std::string Text() const;

private:
    static std::shared_ptr<const Json> Write(const std::function<void(const JsonWriter&)>& write);

    std::shared_ptr<const Json> json;
};

struct Parameter {
    std::string ToString() const { return name + "=" + value.Text(); }

    std::string name;
    ParameterValue value;
};

/// Parameters in the order in which they were first set, which is their order on the wire.
class ParameterMap {
public:
    ParameterMap() = default;
    ParameterMap(std::initializer_list<Parameter> parameters);

    /// One that is there already keeps its place.
    void Set(Parameter parameter);
    bool Contains(std::string_view name) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Parameter> entries;
};

/// Names that each carry several texts.
using MultiValueMap = std::vector<std::pair<std::string, std::vector<std::string>>>;

}  // namespace PL
