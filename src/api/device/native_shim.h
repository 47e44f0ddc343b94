#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace PL {

enum class Directory { Cache, ApplicationSupport };

struct FileNotFoundError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The questions about the device that only its platform can answer. Each platform brings its own implementation.
class INativeShim {
public:
    using AdvertisingIdCallback = std::function<void(std::optional<std::string>)>;

    virtual ~INativeShim() = default;

    virtual std::string ApplicationBuildNumber() const = 0;
    /// "AndroidTV", "Tablet" or "Phone".
    virtual std::string DevicePlatform() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int SdkVersion() const = 0;
    virtual std::string LocaleCurrentRegionCode() const = 0;
    /// The value of an Accept-Language header.
    virtual std::string NetworkAcceptLanguages() const = 0;
    virtual std::string TimeZoneId() const = 0;
    virtual std::optional<std::string> VendorIdentifier() const = 0;
    /// Always answers, and only once: perhaps on another thread, perhaps before it returns, perhaps without an id.
    virtual void AdvertisingIdentifierAsync(AdvertisingIdCallback callback) = 0;
    virtual std::optional<std::string> RawAndroidId() const = 0;
    virtual std::optional<std::string> DirectoryPath(Directory directory) const = 0;
    /// The text of a shipped file, without its byte-order mark. Throws FileNotFoundError.
    virtual std::string AssetsFileContent(std::string_view fileName) const = 0;
    /// Whether an installed application handles the URL's scheme.
    virtual bool CanOpenURL(std::string_view url) const = 0;
};

}  // namespace PL
