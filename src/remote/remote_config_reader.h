#pragma once

#include "remote/remote_config.h"

namespace PL {

struct RemoteValueSet;

/// The typed reads of a source that keeps activated values over shipped defaults. An int is the low 32 bits of the
/// value. Lists and dictionaries are not offered: read a record instead.
class RemoteConfigReader : public IRemoteConfigService {
public:
    static constexpr std::string_view defaultRemoteConfigFilename = "Config/default_config.android.json";

    int operator[](RemoteConfigKeyInt key) const final;
    int64_t operator[](RemoteConfigKeyLong key) const final;
    bool operator[](RemoteConfigKeyBool key) const final;
    float operator[](RemoteConfigKeyFloat key) const final;
    double operator[](RemoteConfigKeyDouble key) const final;
    std::string operator[](RemoteConfigKeyString key) const final;
    Json operator[](RemoteConfigKeyList key) const final;
    Json operator[](RemoteConfigKeyDictionary key) const final;
    void ReadRecord(std::string_view key, const RecordReader& read) const final;

protected:
    RemoteConfigReader(const RemoteValueSet& values, const TimeZone& zone) : values(values), zone(zone) {}

private:
    const RemoteValueSet& values;
    const TimeZone& zone;
};

}  // namespace PL
