/*
 * Stateless helpers for screen shape, language choice, digests, GUIDs and crash logs. They work on
 * the services or bytes passed in and keep nothing between calls.
 */
#include "core/utils/utils.h"

#include <array>
#include <span>

#include <fmt/format.h>

#include "engine/services/crypto.h"
#include "engine/services/device.h"
#include "engine/services/strings.h"
#include "sdk/crash_reporter.h"

namespace PL {

bool DeviceUtils::IsTablet(const Device& device) {
    return device.IsTablet();
}

bool DeviceUtils::IsElongatedPhone(const Device& device) {
    constexpr float elongatedAspectRatioThreshold = 1.79f;
    // Height over width takes the screen as upright: 1920 by 1080 gives 1.78 and is not elongated,
    // 2340 by 1080 gives 2.17 and is.
    return static_cast<float>(device.screenHeight) / static_cast<float>(device.screenWidth) >
           elongatedAspectRatioThreshold;
}

std::optional<std::string> LocalizationUtils::GetLocalization(
    const Strings& strings, const std::optional<std::map<std::string, std::string>>& data) {
    if (!data) {
        return std::nullopt;
    }
    // `at` throws std::out_of_range when the map has neither the selected language nor the default
    // one.
    return data->at(data->contains(strings.Locale()) ? strings.Locale() : Strings::defaultLocale);
}

int LocalizationUtils::GetCurrentLanguageIndex(const Strings& strings) {
    // A locale missing from the list gives the list's size, one past the last position.
    return static_cast<int>(std::ranges::find(strings.Locales(), strings.Locale()) - strings.Locales().begin());
}

void LocalizationUtils::SetLanguage(Strings& strings, int index) {
    const int count = static_cast<int>(strings.Locales().size());
    // With five locales, -1 becomes -1 + 5 = 4, and 5 becomes 0. The count is added because a C++
    // remainder keeps the sign of the index. The list must not be empty.
    strings.SetLocale(strings.Locales()[(index % count + count) % count]);
}

std::string CryptUtils::Sha256(std::string_view bytes) {
    // The format applies to each byte, so 0x0a stays "0a" and the length is fixed.
    return fmt::format("{:02x}", fmt::join(Crypto::Sha256(bytes), ""));
}

std::string CryptUtils::Md5(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Crypto::Md5(bytes), ""));
}

std::string CryptUtils::NewStrongGuid() {
    std::array<uint8_t, 16> bytes{};
    Crypto::RandomBytes(bytes);
    // Version 4 and the standard variant, as any reader of GUIDs expects.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    const auto hex = [&](size_t from, size_t to) {
        // `to` is exclusive: the ranges below give groups of 8, 4, 4, 4 and 12 digits.
        return fmt::format("{:02X}", fmt::join(std::span(bytes).subspan(from, to - from), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", hex(0, 4), hex(4, 6), hex(6, 8), hex(8, 10), hex(10, 16));
}

void CrashlyticsUtils::DropActionBreadCrumb(ICrashReporter& reporter, std::string_view className,
                                            std::string_view methodName, int64_t auctionId,
                                            std::string_view generalData) {
    reporter.Log(fmt::format("Action: {} - {} - {} - [{}]", className, methodName, auctionId, generalData));
}

}  // namespace PL
