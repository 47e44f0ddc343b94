#include "remote/backend/parameters.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace PL {

std::shared_ptr<const Json> ParameterValue::Write(const std::function<void(const JsonWriter&)>& write) {
    const TimeZone utc;
    auto value = std::make_shared<Json>();
    write(JsonWriter(*value, utc));
    return value;
}

bool ParameterValue::IsNull() const {
    return json->is_null();
}

std::string ParameterValue::Text() const {
    if (json->is_string()) {
        return json->get<std::string>();
    }
    return IsNull() ? "" : DumpJson(*json);
}

ParameterMap::ParameterMap(std::initializer_list<Parameter> parameters) {
    for (const Parameter& parameter : parameters) {
        Set(parameter);
    }
}

void ParameterMap::Set(Parameter parameter) {
    const auto known = std::ranges::find(entries, parameter.name, &Parameter::name);
    if (known == entries.end()) {
        entries.push_back(std::move(parameter));
    } else {
        *known = std::move(parameter);
    }
}

bool ParameterMap::Contains(std::string_view name) const {
    return std::ranges::find(entries, name, &Parameter::name) != entries.end();
}

}  // namespace PL
