/*
 * Describes the machine from environment variables, files under /sys, /proc and /etc, and a few
 * system calls. `Device::Detect` starts from the struct's defaults and overwrites only what the
 * system tells, so a source that is missing or empty leaves a usable value behind. The small text
 * helpers turn a missing file into an empty string and an unreadable number into 0, which
 * `SetIfKnown` then ignores. `IsOnline` is the part that goes on asking the system after
 * detection, at most once for each second of the clock.
 */
#include "engine/services/device.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/services/files.h"
#include "engine/services/identifiers.h"

namespace PL {
namespace {

constexpr double tabletAspect = 0.69;

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string FirstLine(std::string_view text) {
    constexpr std::string_view padding = " \t\":=";
    text = text.substr(0, text.find('\n'));
    // On a line of nothing but padding both searches find nothing: `min` turns the first result
    // into the whole length, and the second wraps round to 0 when 1 is added, so the result is
    // empty.
    text.remove_prefix(std::min(text.find_first_not_of(padding), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(padding) + 1));
}

std::string ValueOf(const std::string& path) {
    return FirstLine(ReadFile(path).value_or(""));
}

/// The value of a `label: value` or `label="value"` line.
std::string Labelled(std::string_view text, std::string_view label) {
    const auto start = text.find(label);
    return start == std::string_view::npos ? "" : FirstLine(text.substr(start + label.size()));
}

// Reads digits up to the first other character, so "2400.125" gives 2400. Text that doesn't start
// with a number leaves 0.
long LeadingNumber(const std::string& text) {
    long number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void SetIfKnown(std::string& field, std::string value) {
    if (!value.empty()) {
        field = std::move(value);
    }
}

void SetIfKnown(int& field, long value) {
    if (value > 0) {
        field = static_cast<int>(value);
    }
}

SystemDescription DetectSystem() {
    SystemDescription system;
    SetIfKnown(system.model, ValueOf("/sys/devices/virtual/dmi/id/product_name"));
    if (utsname kernel{}; uname(&kernel) == 0) {
        system.name = kernel.nodename;
        const auto distribution = Labelled(ReadFile("/etc/os-release").value_or(""), "PRETTY_NAME");
        // Trimmed once more, since an unknown distribution would leave a space at the end.
        system.operatingSystem = FirstLine(fmt::format("{} {} {}", kernel.sysname, kernel.release, distribution));
    }
    const auto processors = ReadFile("/proc/cpuinfo").value_or("");
    SetIfKnown(system.processorType, Labelled(processors, "model name"));
    SetIfKnown(system.processorCount, sysconf(_SC_NPROCESSORS_ONLN));
    // The present frequency may be that of an idle core, so the maximum wins where there is one.
    SetIfKnown(system.processorFrequencyMegahertz, LeadingNumber(Labelled(processors, "cpu MHz")));
    // The kernel gives this in kilohertz: 3600000 becomes 3600. Without the file the result is 0,
    // and the value set above stays.
    SetIfKnown(system.processorFrequencyMegahertz,
               LeadingNumber(ValueOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")) / 1000);
    SetIfKnown(system.memoryMegabytes, sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024L * 1024));
    return system;
}

/// "es_MX.UTF-8@euro" becomes "es-MX". The C locale, and anything that is no tag, names no language.
void AddLanguage(std::vector<std::string>& languages, std::string_view locale) {
    // Cuts off the encoding and the modifier. "C.UTF-8" thus becomes "C", which the length test
    // below turns away.
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    std::replace(tag.begin(), tag.end(), '_', '-');
    const auto isTagCharacter = [](unsigned char c) { return std::isalnum(c) || c == '-'; };
    if (tag.size() >= 2 && tag != "POSIX" && std::all_of(tag.begin(), tag.end(), isTagCharacter) &&
        std::find(languages.begin(), languages.end(), tag) == languages.end()) {
        languages.push_back(std::move(tag));
    }
}

std::string DetectTimeZone() {
    std::error_code error;
    // The environment wins over the system's setting. The trimming also drops the colon that may
    // lead a TZ value, as in ":America/Lima".
    std::string zone = FirstLine(Environment("TZ"));
    if (zone.empty()) {
        // The link's target names the zone: "/usr/share/zoneinfo/Europe/Madrid" is cut to
        // "Europe/Madrid" below. Where there is no link, the path is empty and the answer is UTC.
        zone = std::filesystem::read_symlink("/etc/localtime", error);
    }
    constexpr std::string_view database = "zoneinfo/";
    if (const auto start = zone.find(database); start != std::string::npos) {
        zone.erase(0, start + database.size());
    }
    return zone.empty() ? "UTC" : zone;
}

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before the family is
        // read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one asks for two things at once: the interface is
        // running, and it isn't the loopback, which is there even without a network.
        found = (family == AF_INET || family == AF_INET6) &&
                (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

Device Device::Detect(const std::string& dataDirectory, uint64_t seed) {
    Device device;
    device.application.version = RINGLET_VERSION;
    device.system = DetectSystem();
    device.uniqueIdentifier = LoadOrCreateIdentifier(dataDirectory, installationIdFile, seed);
    device.languages = SystemLanguages();
    device.timeZoneId = DetectTimeZone();
    device.dataDirectory = dataDirectory;
    // The default of `true` suits tests; a detected device has to ask the interfaces.
    device.onlineOverride.reset();
    return device;
}

std::vector<std::string> Device::SystemLanguages() {
    std::vector<std::string> languages;
    // LANGUAGE is a list in order of preference: "es_MX:en" gives "es-MX", then "en". The last
    // entry has no colon after it, so both `min` calls keep the cut within the text.
    for (auto list = Environment("LANGUAGE"); !list.empty();) {
        const auto end = std::min(list.find(':'), list.size());
        AddLanguage(languages, list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto locale = Environment(variable); !locale.empty()) {
            AddLanguage(languages, locale);
            // The first variable that is set decides, even if it names no language: LC_ALL=C hides
            // LANG.
            break;
        }
    }
    return languages.empty() ? Device{}.languages : languages;
}

bool Device::IsOnline() const {
    if (onlineOverride) {
        return *onlineOverride;
    }
    // This is asked every frame, and listing the interfaces takes a good part of a millisecond.
    const auto second = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch());
    // The steady clock doesn't jump when the time of day is set, so an old answer can't outlive
    // its second.
    if (!lastProbe || lastProbe->first != second.count()) {
        lastProbe = {second.count(), HasNetworkInterface()};
    }
    return lastProbe->second;
}

bool Device::IsTablet() const {
    // At a height of 960 the limit is 662.4, so a width of 540 is no tablet; 768 by 1024 is one,
    // its limit being 706.56.
    return screenWidth > tabletAspect * screenHeight;
}

}  // namespace PL
