/*
 * Serves config values from two layers: sourceData, fetched or restored from disk, and behind it
 * defaultData. Construction restores the kept files and loads the defaults; an update fetches a
 * list, swaps in a new map, has a worker store it and raises remoteConfigChanged. Typed readings
 * go through Find, which takes the first layer whose value fits the type. A failed fetch leaves
 * the values in place and marks the emergency state in meta. Networking must be configured before
 * Initialize or AwaitUpdate, which is why QuibRemoteConfig awaits the core first.
 */
#include "remote/server_config/server_remote_config.h"

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

#include "api/device/native_shim.h"
#include "core/dev_log.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/preference_store.h"
#include "remote/backend/quib_network_request.h"
#include "remote/errors.h"
#include "remote/remote_config_reader.h"

namespace PL {
namespace {

constexpr LogCategory category = LogCategory::RemoteConfig;
constexpr std::string_view appVersionKey = "remote_config_app_version_key";

DateTime FileTimeEpoch() {
    return DateTime::Of(1601, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

// Flattens a list of entries with "key" and "value" into a map. Null in place of the list gives an
// empty map. An entry without a text key or with a null value is skipped, and of two entries with
// the same key the later one wins.
std::shared_ptr<const RemoteConfigMap> ParseResponse(const Json& list) {
    if (!list.is_array() && !list.is_null()) {
        throw JsonError("expected an array");
    }
    auto values = std::make_shared<RemoteConfigMap>();
    for (const Json& entry : list) {
        const auto key = entry.find("key");
        const auto value = entry.find("value");
        if (key != entry.end() && value != entry.end() && key->is_string() && !value->is_null()) {
            (*values)[key->get<std::string>()] = *value;
        }
    }
    // More could be stored, but not read back.
    return values->size() <= maxJsonMembers ? values : throw JsonError("too many members");
}

std::shared_ptr<const RemoteConfigMap> ParseMembers(const Json& object) {
    auto values = std::make_shared<RemoteConfigMap>();
    for (const auto& [key, value] : object.items()) {
        // A null member is left out, so a reading treats the key as missing.
        if (!value.is_null()) {
            (*values)[key] = value;
        }
    }
    return values;
}

/// The values fetched serve this run all the same; only the next start may begin from older ones.
void ReportStoreFailure(ErrorSink& errors, const std::exception& error) {
    DevLog::Error(category, "failed to store {}", FullText(error));
    // Works only while an exception is being handled, so this function must be called from a catch
    // block.
    errors.Report(std::current_exception());
}

// The JSON library keeps large positive numbers as unsigned, so 9223372036854775808 is an integer
// to it but does not fit int64_t and is refused. 5.0 is refused as well, being a floating-point
// value.
bool IsLong(const Json& value) {
    return value.is_number_integer() && (!value.is_number_unsigned() || std::in_range<int64_t>(value.get<uint64_t>()));
}

// Lenient on purpose of the float and double readings: true gives 1 and the text "2.5" gives 2.5,
// while null, lists and objects give nothing.
std::optional<double> AsNumber(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_string()) {
        return ParseDouble(value.get_ref<const std::string&>());
    }
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

}  // namespace

/// What the workers touch. Writes may reach them out of order, so each is numbered and an overtaken one is dropped.
struct RemoteConfig::Files {
    explicit Files(RemoteConfigPersistence persistence) : persistence(std::move(persistence)) {}

    // Values and state are counted apart because a write may carry state only. If such a write 2
    // arrives before write 1, write 1 still stores its values, but its older state is dropped.
    void Write(long number, const RemoteConfigMap* values, const RemoteConfigMeta& meta) {
        const std::lock_guard lock(mutex);
        if (values && number > valuesNumber) {
            valuesNumber = number;
            // The values go first: if this throws, the state is not written, and so does not vouch
            // for values that never reached the disk.
            persistence.StoreRemoteConfig(*values);
        }
        if (number > metaNumber) {
            metaNumber = number;
            persistence.StoreRemoteConfigMeta(meta);
        }
    }

    const RemoteConfigPersistence persistence;
    std::mutex mutex;
    long valuesNumber = 0;
    long metaNumber = 0;
};

RemoteConfig::RemoteConfig(const BackendPlatform& platform, QuibCore& core, PreferenceStore& store,
                           const Configuration& configuration)
    : platform(platform),
      core(core),
      files(std::make_shared<Files>(RemoteConfigPersistence(core.StorageDirectory(), core.Options().server))),
      scope(platform.scheduler) {
    // Has to come before the version check at the end, which writes meta back to its file and
    // would otherwise replace the kept state with a blank one.
    Restore(configuration);
    scope.Listen(core.applicationFocused, [this] { OnApplicationFocused(); });
    if (configuration.defaults) {
        SetDefaults(*configuration.defaults);
    }
    ResetFetchDateOnVersionChange(store);
}

void RemoteConfig::Restore(const Configuration& configuration) {
    meta = {.schemaVersion = configuration.schemaVersion};
    try {
        const std::optional<std::string> keptMeta = ReadFile(files->persistence.fileMetaPath);
        const std::optional<std::string> keptValues = ReadFile(files->persistence.filePath);
        // Until both are kept there is nothing to restore, and the defaults serve.
        if (keptMeta && keptValues) {
            meta = FromJson<RemoteConfigMeta>(*keptMeta);
            // An empty optional makes value() throw, which counts as damage like unreadable text.
            // As meta has been replaced by then, the handler sets it back.
            sourceData =
                std::make_shared<RemoteConfigMap>(FromJson<std::optional<RemoteConfigMap>>(*keptValues).value());
        }
    } catch (const std::exception&) {
        // Kept files that can't be read are damage: the start goes on from the defaults, and the failure is the
        // game's to count and report.
        meta = {.schemaVersion = configuration.schemaVersion};
        platform.scheduler.Report(std::current_exception());
    }
    // With kept version 1 and configured version 2, the flag decides: if set, the kept values are
    // dropped in favour of the defaults; if not, they go on serving under their old version.
    if (meta.schemaVersion != configuration.schemaVersion && configuration.deleteRemoteConfigIfMigrationNeeded) {
        meta.source = RemoteConfigSource::Default;
        meta.schemaVersion = configuration.schemaVersion;
    }
    // Keeps the two in step: values are held only while meta names the remote as their source.
    if (meta.source != RemoteConfigSource::Remote) {
        sourceData = nullptr;
    }
}

void RemoteConfig::SetDefaults(const std::string& path) {
    try {
        const Json defaults = ParseJson(platform.shim.AssetsFileContent(path));
        // The game ships its tunables as one object, for both sources; a list in the reply's form is read as well.
        defaultData = defaults.is_object() ? ParseMembers(defaults) : ParseResponse(defaults);
    } catch (const std::exception& error) {
        // Each reading then falls back to its own default.
        DevLog::Error(category, "defaults remote config values cannot be loaded {}", FullText(error));
        platform.scheduler.Report(std::current_exception());
    }
}

void RemoteConfig::OverrideDefaults(const RemoteConfigMap& values) {
    auto merged = std::make_shared<RemoteConfigMap>(values);
    if (defaultData) {
        // Insertion does not replace a key that is already there, so the given values win: {a: 1}
        // over the defaults {a: 2, b: 3} gives {a: 1, b: 3}.
        merged->insert(defaultData->begin(), defaultData->end());
    }
    defaultData = std::move(merged);
}

void RemoteConfig::ResetFetchDateOnVersionChange(PreferenceStore& store) {
    const std::string& version = platform.device.application.version;
    if (store.GetString(appVersionKey) == version) {
        return;
    }
    store.SetString(appVersionKey, version);
    try {
        files->persistence.StoreRemoteConfigMeta(meta);
        DevLog::Info(category, "fetched config meta stored");
    } catch (const std::exception& error) {
        ReportStoreFailure(platform.scheduler, error);
    }
}

void RemoteConfig::Initialize() {
    Validate();
    // Asks for the announcement in any case, so listeners hear of the restored or default values
    // even when no fetch is due or the fetch fails.
    scope.Run(Update(true, false));
}

void RemoteConfig::Validate() const {
    if (!core.networking.IsConfigured()) {
        constexpr char message[] = "QuibNetworking should be initialized before Remote Config";
        DevLog::Error(category, message);
        throw InvalidOperationError(message);
    }
}

bool RemoteConfig::IsPossibleUpdateAtThisTime() const {
    if (!settings.isUpdateOncePerDay) {
        // With an interval of 3600, an update that succeeded at second 100 holds back the next
        // until second 3700. Only a success in this run sets lastUpdateTime, so a failed fetch can
        // be retried without waiting.
        return !lastUpdateTime || platform.scheduler.Now(Clock::Real) - *lastUpdateTime >=
                                      static_cast<double>(settings.minimumFetchIntervalInSeconds);
    }
    // The daily limit counts only for a successful fetch whose values are in use.
    // ActivateEmergency sets the time to 0, so after a failure this lets the next attempt through.
    if (meta.lastFetchTime == 0 || meta.lastFetchStatus != FetchStatus::Success ||
        meta.source != RemoteConfigSource::Remote) {
        return true;
    }
    const TimeSpan sinceEpoch{std::clamp<int64_t>(meta.lastFetchTime, 0, DateTime::maxTicks)};
    // Compares calendar days in local time, not elapsed hours: a fetch at 23:50 permits another at
    // 00:10.
    return platform.clock.zone.ToLocal(FileTimeEpoch() + sinceEpoch).Date() != platform.clock.Today();
}

void RemoteConfig::OnApplicationFocused() {
    if (core.networking.IsConfigured() && settings.isAutoUpdateEnabled && IsPossibleUpdateAtThisTime() && !isUpdating) {
        // A failure on this path is not announced to the listeners, but a success is, since
        // TryUpdate then answers true whatever was asked.
        scope.Run(Update(false, false));
    }
}

Task<> RemoteConfig::AwaitUpdate(bool force) {
    Validate();
    // The update is this object's own, so that it ends in order even if the caller gives up.
    const Completion<> finished;
    scope.Run(Update(true, force, finished));
    // Resumes after a failed or cancelled fetch too; the caller is not told which it was.
    co_await finished;
}

Task<> RemoteConfig::Update(bool notify, bool force, Completion<> finished) {
    bool announce = notify;
    // An update that is not due skips the fetch but still announces, if asked to, and still
    // completes.
    const bool isDue = force || IsPossibleUpdateAtThisTime();
    if (isDue) {
        isUpdating = true;
        DevLog::Debug(category, "start updating");
        const CancellationSource own;
        // Puts the new source in place and cancels the fetch that ran before, so a forced update
        // takes over from an older one.
        std::exchange(runningFetch, own).Cancel();
        announce = co_await TryUpdate(notify, own.Token());
    }
    if (announce) {
        // Comes before the completion is set, so listeners are notified ahead of whoever awaits
        // the update.
        remoteConfigChanged.Raise();
    }
    if (isDue) {
        DevLog::Debug(category, "finish updating");
        isUpdating = false;
    }
    finished.Set();
}

/// Answers whether the listeners are to be told.
Task<bool> RemoteConfig::TryUpdate(bool notify, CancellationToken token) {
    // Carries the error text out of the handler, because C++ does not allow co_await inside a
    // catch block and the emergency step has to be awaited.
    std::string failure;
    try {
        co_await ActivateFetched(co_await FetchConfig(token));
        co_return true;
    } catch (const OperationCancelled& cancelled) {
        // A cancelled fetch is no failure: it brings on no emergency state and tells nobody.
        DevLog::Debug(category, "fetch cancelled {}", FullText(cancelled));
        co_return false;
    } catch (const std::exception& error) {
        failure = FullText(error);
    }
    co_await ActivateEmergency();
    DevLog::Error(category, "can't fetch remote config {}", failure);
    // The values have not changed, so listeners are told only if the caller wanted an announcement
    // in any case.
    co_return notify;
}

Task<RemoteConfig::Values> RemoteConfig::FetchConfig(CancellationToken token) {
    const auto request =
        RemoteConfigRequest::GetConfig(core.networking, core.Options().server, settings.customParameters);
    Json reply = co_await core.networking.Request<Json>(request, QuibNetworking::Options::None, token);
    // Parsing a long list is left to a worker, and the reply is moved there, not copied. A
    // malformed list throws JsonError, which TryUpdate treats like a failed request.
    co_return co_await scope.OnWorker([list = std::move(reply)] { return ParseResponse(list); });
}

// Not a coroutine itself: state and values are switched as soon as it is called, and only the
// storing is awaited. The new values therefore serve even if they can't be written to disk.
Task<> RemoteConfig::ActivateFetched(Values fetched) {
    meta.lastFetchTime = (platform.clock.UtcNow() - FileTimeEpoch()).ticks;
    meta.isEmergencyStateActive = false;
    meta.lastFetchStatus = FetchStatus::Success;
    meta.source = RemoteConfigSource::Remote;
    // Replaces the pointer and leaves the old map untouched, so other holders of that map are not
    // disturbed.
    sourceData = fetched;
    lastUpdateTime = platform.scheduler.Now(Clock::Real);
    return Store(std::move(fetched));
}

// Leaves sourceData alone, so the values from before the failure go on serving. The null passed on
// means that only the state is written.
Task<> RemoteConfig::ActivateEmergency() {
    meta.isEmergencyStateActive = true;
    meta.lastFetchTime = 0;
    return Store(nullptr);
}

Task<> RemoteConfig::Store(Values fetched) {
    try {
        // The number and the copy of meta are taken before the work is handed over, so the worker
        // sees the state of this moment and the numbers follow the order of the calls. Sharing the
        // files keeps them alive until the write ends, even if this object is gone.
        co_await scope.OnWorker([files = files, number = ++writeCount, fetched, meta = meta] {
            files->Write(number, fetched.get(), meta);
        });
        if (fetched) {
            DevLog::Info(category, "fetched config stored");
        }
        DevLog::Info(category, "fetched config meta stored");
    } catch (const std::exception& error) {
        // The error stops here, so a fetch whose values could not be stored still counts as a
        // success.
        ReportStoreFailure(platform.scheduler, error);
    }
}

const Json* RemoteConfig::Find(std::string_view key, std::string_view type,
                               const std::function<bool(const Json&)>& accept) const {
    // The fetched layer comes first, but a value there that does not fit the type does not hide
    // the default: a fetched "abc" with a default of 5 reads as 5 for a whole number.
    for (const RemoteConfigMap* values : {sourceData.get(), defaultData.get()}) {
        if (!values) {
            continue;
        }
        if (const auto found = values->find(key); found != values->end() && accept(found->second)) {
            // Points into the layer's map, so it must be used before that layer is replaced.
            return &found->second;
        }
    }
    DevLog::Error(category, "Please verify default config. Missing value for key = {}, type = {}", key, type);
    return nullptr;
}

double RemoteConfig::ReadNumber(std::string_view key, std::string_view type) const {
    const Json* value = Find(key, type, [](const Json& candidate) { return AsNumber(candidate).has_value(); });
    // The test in Find only proved that the value converts, so the conversion is done again here.
    // With no usable value the reading is 0.
    return value ? *AsNumber(*value) : 0;
}

int RemoteConfig::operator[](RemoteConfigKeyInt key) const {
    using Limits = std::numeric_limits<int>;
    // Goes through the long reading and clamps, so 3000000000 reads as 2147483647 and does not
    // wrap around.
    return static_cast<int>(
        std::clamp<int64_t>((*this)[RemoteConfigKeyLong{key.rawValue}], Limits::min(), Limits::max()));
}

int64_t RemoteConfig::operator[](RemoteConfigKeyLong key) const {
    // Stricter than the float and double readings: the text "5" is refused here, and the default
    // layer is tried next.
    const Json* value = Find(key.rawValue, "long", IsLong);
    return value ? value->get<int64_t>() : 0;
}

bool RemoteConfig::operator[](RemoteConfigKeyBool key) const {
    // Accepts true and false only; the number 1 is not taken for true.
    const Json* value = Find(key.rawValue, "bool", &Json::is_boolean);
    return value && value->get<bool>();
}

float RemoteConfig::operator[](RemoteConfigKeyFloat key) const {
    return static_cast<float>(ReadNumber(key.rawValue, "float"));
}

double RemoteConfig::operator[](RemoteConfigKeyDouble key) const {
    return ReadNumber(key.rawValue, "double");
}

std::string RemoteConfig::operator[](RemoteConfigKeyString key) const {
    const Json* value = Find(key.rawValue, "string", &Json::is_string);
    return value ? value->get<std::string>() : "";
}

Json RemoteConfig::operator[](RemoteConfigKeyList key) const {
    const Json* value = Find(key.rawValue, "list", &Json::is_array);
    return value ? *value : Json::array();
}

Json RemoteConfig::operator[](RemoteConfigKeyDictionary key) const {
    const Json* value = Find(key.rawValue, "dictionary", &Json::is_object);
    return value ? *value : Json::object();
}

void RemoteConfig::ReadRecord(std::string_view key, const RecordReader& read) const {
    // Uses the search of Find for its side effect: the reading happens inside the test, and the
    // pointer found is ignored. A fetched record that fails is followed by the default one, so
    // `read` may be called twice and must cope with what its first call left behind.
    Find(key, "record", [this, &read](const Json& candidate) {
        // Objects and lists alone can hold a record; any other value is passed over without a call
        // to `read`.
        if (!candidate.is_structured()) {
            return false;
        }
        try {
            read(JsonReader(candidate, platform.clock.zone));
            return true;
        } catch (const JsonError& error) {
            // A record that does not read is outside input to refuse, as often as it is read: the next candidate, or
            // the reading's own default, serves.
            DevLog::LogException(category, error);
            return false;
        } catch (const std::exception&) {
            // Any other failure is a fault of ours, to count and report; the same fallback serves.
            platform.scheduler.Report(std::current_exception());
            return false;
        }
    });
}

Task<> QuibRemoteConfig::Configure() {
    // Must finish first, because Initialize throws while networking is not configured.
    co_await core.Configure();
    // Connected before Initialize, so that the announcement of the first update is logged too.
    changed = Client().remoteConfigChanged.Connect(
        [this] { DevLog::Info(category, "config changed {}", EnumName(client->Info().source)); });
    client->Initialize();
}

RemoteConfig& QuibRemoteConfig::Client() {
    // The client is built on first use and then kept, so references to it stay valid for as long
    // as this object lives.
    if (!client) {
        client.emplace(
            platform, core, store,
            RemoteConfig::Configuration{.defaults = std::string(RemoteConfigReader::defaultRemoteConfigFilename)});
    }
    return *client;
}

// The members build on each other: the starter creates the client, and the connection passes the
// client's changes on to this service's own listeners.
ServerRemoteConfigService::ServerRemoteConfigService(const BackendPlatform& platform, QuibCore& core,
                                                     PreferenceStore& store, const RemoteConfigMap& replacedDefaults)
    : starter(platform, core, store),
      client(starter.Client()),
      changed(client.remoteConfigChanged.Connect([this] { remoteConfigChanged.Raise(); })) {
    // Runs after the client has loaded the packaged defaults, so these values replace them key by
    // key. Fetched values still come first in a reading.
    client.OverrideDefaults(replacedDefaults);
}

Json ServerRemoteConfigService::operator[](RemoteConfigKeyList key) const {
    return client[key];
}

Json ServerRemoteConfigService::operator[](RemoteConfigKeyDictionary key) const {
    return client[key];
}

}  // namespace PL
