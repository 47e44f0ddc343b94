#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PL {

struct ApplicationInfo {
    std::string productName = "Ringlet";
    std::string identifier = "com.pellarin.ringlet";
    std::string version = "1.0.0";
    int buildNumber = 1;
};

enum class DeviceType { Other, Handheld, Console, Desktop };

/// Where the system does not tell, the numbers are those of a modest desktop.
struct SystemDescription {
    DeviceType type = DeviceType::Desktop;
    std::string model = "PC";
    std::string name = "localhost";
    std::string operatingSystem = "Linux";
    std::string processorType = "Unknown";
    int processorCount = 4;
    int processorFrequencyMegahertz = 2000;
    int memoryMegabytes = 4096;
};

/// The numbers are what any OpenGL ES 3 device offers, until a renderer knows better.
struct GraphicsDescription {
    std::string api = "OpenGLES3";
    std::string name = "Unknown";
    std::string vendor = "Unknown";
    std::string version = "OpenGL ES 3.0";
    int memoryMegabytes = 512;
    int shaderLevel = 35;
    int maxTextureSize = 2048;
    int renderTargetCount = 4;
    bool supportsComputeShaders = false;
};

/// What the game may ask about the machine it runs on. A default one is the same everywhere, which suits tests.
struct Device {
    /// Asks the system. The identifier is drawn from `seed` at the first start and then kept in the data folder, so it
    /// names an installation and tells nothing about the machine.
    static Device Detect(const std::string& dataDirectory, uint64_t seed);
    /// The languages that the environment's locale asks for.
    static std::vector<std::string> SystemLanguages();

    bool IsOnline() const;
    /// A window has no inches, so the shape decides: as squat as a tablet's screen counts as a tablet.
    bool IsTablet() const;

    ApplicationInfo application;
    SystemDescription system;
    GraphicsDescription graphics;
    std::string uniqueIdentifier = "00000000000000000000000000000000";
    /// Language tags such as "es-MX", most wanted first; never empty.
    std::vector<std::string> languages = {"en-US"};
    std::string timeZoneId = "UTC";
    std::string dataDirectory;
    /// The game's picture in pixels; the engine keeps it up to date.
    int screenWidth = 540;
    int screenHeight = 960;
    /// When set, it answers `IsOnline` in place of the network interfaces.
    std::optional<bool> onlineOverride = true;
    /// The second in which the interfaces were last asked, and their answer.
    mutable std::optional<std::pair<int64_t, bool>> lastProbe{};
};

}  // namespace PL
