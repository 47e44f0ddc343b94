#include "device/shim_linux.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "base/random.h"
#include "base/text.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/identifiers.h"

namespace PL {
namespace {

constexpr size_t androidIdLength = 16;
constexpr size_t maxAcceptLanguages = 6;

std::string AsUuid(std::string_view hex) {
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

std::string EnvironmentOr(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    return std::string(value && *value ? value : fallback);
}

bool NamesHandler(std::string_view list, std::string_view key) {
    bool isRemoved = false;
    for (const auto untrimmed : Split(list, '\n')) {
        const auto line = Trim(untrimmed);
        if (line.starts_with('[')) {
            isRemoved = line == "[Removed Associations]";
        } else if (!isRemoved && line.starts_with(key) && line.size() > key.size()) {
            return true;
        }
    }
    return false;
}

}  // namespace

ShimLinux::ShimLinux(const Device& device, const PackagedFiles& files, uint64_t seed,
                     std::vector<std::string> handlerLists)
    : device(device), files(files), handlerLists(std::move(handlerLists)) {
    Random random(seed);
    advertisingId = AsUuid(LoadOrCreateIdentifier(device.dataDirectory, "advertising_id", random.Next()));
    androidId = LoadOrCreateIdentifier(device.dataDirectory, "device_id", random.Next()).substr(0, androidIdLength);
}

std::vector<std::string> ShimLinux::DesktopHandlerLists() {
    const auto home = EnvironmentOr("HOME", "");
    std::vector<std::string> lists = {EnvironmentOr("XDG_CONFIG_HOME", home + "/.config") + "/mimeapps.list"};
    const auto folders = EnvironmentOr("XDG_DATA_HOME", home + "/.local/share") + ":" +
                         EnvironmentOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const auto folder : Split(folders, ':')) {
        lists.push_back(std::string(folder) + "/applications/mimeinfo.cache");
    }
    return lists;
}

std::string ShimLinux::ApplicationBuildNumber() const {
    return std::to_string(device.application.buildNumber);
}

std::string ShimLinux::DevicePlatform() const {
    return device.IsTablet() ? "Tablet" : "Phone";
}

std::string ShimLinux::OperatingSystem() const {
    return device.system.operatingSystem;
}

std::string ShimLinux::LocaleCurrentRegionCode() const {
    for (const std::string& tag : device.languages) {
        const auto subtags = Split(tag, '-');
        if (subtags.size() > 1 && subtags.back().size() <= 3) {
            return ToUpper(subtags.back());
        }
    }
    return "";
}

std::string ShimLinux::NetworkAcceptLanguages() const {
    std::string header = device.languages.front();
    for (size_t i = 1; i < std::min(device.languages.size(), maxAcceptLanguages); ++i) {
        header += fmt::format(", {};q=0.{}", device.languages[i], 10 - i);
    }
    return header;
}

std::string ShimLinux::TimeZoneId() const {
    return device.timeZoneId;
}

std::optional<std::string> ShimLinux::VendorIdentifier() const {
    return device.uniqueIdentifier;
}

std::optional<std::string> ShimLinux::DirectoryPath(Directory directory) const {
    if (device.dataDirectory.empty()) {
        return std::nullopt;
    }
    switch (directory) {
    case Directory::Cache:
        return device.dataDirectory + "/cache";
    case Directory::ApplicationSupport:
        return device.dataDirectory;
    }
    return std::nullopt;
}

std::string ShimLinux::AssetsFileContent(std::string_view fileName) const {
    constexpr std::string_view packageMark = "!/assets/";
    if (const auto mark = fileName.find(packageMark); mark != std::string_view::npos) {
        fileName.remove_prefix(mark + packageMark.size());
    }
    auto text = files.TryRead(fileName);
    if (!text) {
        throw FileNotFoundError(fmt::format("There is no shipped file {}", fileName));
    }
    return std::move(*text);
}

bool ShimLinux::CanOpenURL(std::string_view url) const {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const auto key = fmt::format("x-scheme-handler/{}=", ToLower(url.substr(0, colon)));
    return std::ranges::any_of(
        handlerLists, [&key](const std::string& path) { return NamesHandler(ReadFile(path).value_or(""), key); });
}

}  // namespace PL
