#include "remote/remote_config_reader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/dev_log.h"
#include "engine/services/engine_log.h"
#include "remote/errors.h"
#include "sdk/remote_value.h"

namespace PL {
namespace {

/// A value that does not read is outside input that the game refuses, with a line in the development log, since a read
/// comes with every use of the value; any other failure is a fault, the game's to count and report. Either way the
/// shipped value serves.
bool TryRead(std::string_view key, const RemoteValue* value, const TimeZone& zone,
             const IRemoteConfigValues::RecordReader& read, ErrorSink& errors) {
    try {
        if (!value || !value->json) {
            throw JsonError(value ? "not valid JSON" : "no default");
        }
        read(JsonReader(*value->json, zone));
        return true;
    } catch (const JsonError& error) {
        DevLog::LogException(JsonError(error.what(), std::string(key)));
        return false;
    } catch (const std::exception&) {
        errors.Report(std::current_exception());
        return false;
    }
}

}  // namespace

void ReportShippedRecord(std::string_view key) {
    EngineLog::Warning(
        fmt::format("the remote value {} holds no record that the game can use; the shipped one serves", key));
}

bool IsEmptyRecord(const JsonReader& in) {
    return in.json.is_object() && in.json.empty();
}

Json RemoteConfigReader::operator[](RemoteConfigKeyList /*key*/) const {
    throw NotImplementedError("This source reads no lists");
}

Json RemoteConfigReader::operator[](RemoteConfigKeyDictionary /*key*/) const {
    throw NotImplementedError("This source reads no dictionaries");
}

void RemoteConfigReader::Expect(bool fits, const char* rule) {
    if (!fits) {
        throw JsonError(rule);
    }
}

JsonReader RemoteConfigReader::RecordIn(const RemoteValue& value) {
    static const TimeZone anyZone;
    Expect(value.json != nullptr, "expected JSON");
    return {*value.json, anyZone};
}

void RemoteConfigReader::ReadRecord(std::string_view key, const RecordReader& read) const {
    const RemoteValue* value = values.Find(key);
    const RemoteValue* shipped = values.FindDefault(key);
    if (value && !TryRead(key, value, zone, read, errors) && shipped != value) {
        TryRead(key, shipped, zone, read, errors);
    }
}

}  // namespace PL
