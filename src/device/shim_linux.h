#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/device/native_shim.h"

namespace PL {

class PackagedFiles;
struct Device;

/// The platform's answers on a Linux desktop. Its ids are random and kept in the data folder, so they name an
/// installation and say nothing about the machine or its user.
class ShimLinux final : public INativeShim {
public:
    /// `handlerLists` are the desktop's files that say which application opens what.
    ShimLinux(const Device& device, const PackagedFiles& files, uint64_t seed,
              std::vector<std::string> handlerLists = DesktopHandlerLists());

    static std::vector<std::string> DesktopHandlerLists();

    std::string ApplicationBuildNumber() const override;
    std::string DevicePlatform() const override;
    std::string OperatingSystem() const override;
    /// A desktop has no such level; 0 is below every one that asks for a permission.
    int SdkVersion() const override { return 0; }
    std::string LocaleCurrentRegionCode() const override;
    std::string NetworkAcceptLanguages() const override;
    std::string TimeZoneId() const override;
    std::optional<std::string> VendorIdentifier() const override;
    void AdvertisingIdentifierAsync(AdvertisingIdCallback callback) override { callback(advertisingId); }
    std::optional<std::string> RawAndroidId() const override { return androidId; }
    std::optional<std::string> DirectoryPath(Directory directory) const override;
    std::string AssetsFileContent(std::string_view fileName) const override;
    bool CanOpenURL(std::string_view url) const override;

private:
    const Device& device;
    const PackagedFiles& files;
    std::vector<std::string> handlerLists;
    std::string advertisingId;
    std::string androidId;
};

}  // namespace PL
