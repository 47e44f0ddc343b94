#include "remote/backend/serializers.h"

#include <nlohmann/json.hpp>

namespace PL {

std::optional<std::string> DefaultJsonSerializer::Serialize(const std::optional<ParameterMap>& parameters) const {
    if (!parameters) {
        return "null";
    }
    Json body = Json::object();
    for (const auto& [name, value] : *parameters) {
        body[name] = value.AsJson();
    }
    return DumpJson(body);
}

void DefaultJsonSerializer::Read(std::string_view response, const std::function<void(const JsonReader&)>& read) const {
    const TimeZone utc;
    read(JsonReader(ParseJson(response), utc));
}

}  // namespace PL
