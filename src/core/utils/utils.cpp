#include "core/utils/utils.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/services/device.h"
#include "engine/services/strings.h"
#include "sdk/crash_reporter.h"

namespace PL {

bool DeviceUtils::IsTablet(const Device& device) {
    return device.IsTablet();
}

bool DeviceUtils::IsElongatedPhone(const Device& device) {
    constexpr float elongatedAspectRatioThreshold = 1.79f;
    return static_cast<float>(device.screenHeight) / static_cast<float>(device.screenWidth) >
           elongatedAspectRatioThreshold;
}

std::optional<std::string> LocalizationUtils::GetLocalization(
    const Strings& strings, const std::optional<std::map<std::string, std::string>>& data) {
    if (!data) {
        return std::nullopt;
    }
    return data->at(data->contains(strings.Locale()) ? strings.Locale() : Strings::defaultLocale);
}

int LocalizationUtils::GetCurrentLanguageIndex(const Strings& strings) {
    return static_cast<int>(std::ranges::find(strings.Locales(), strings.Locale()) - strings.Locales().begin());
}

void LocalizationUtils::SetLanguage(Strings& strings, int index) {
    const int count = static_cast<int>(strings.Locales().size());
    strings.SetLocale(strings.Locales()[(index % count + count) % count]);
}

std::string CryptUtils::Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data())) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void CrashlyticsUtils::DropActionBreadCrumb(ICrashReporter& reporter, std::string_view className,
                                            std::string_view methodName, int64_t auctionId,
                                            std::string_view generalData) {
    reporter.Log(fmt::format("Action: {} - {} - {} - [{}]", className, methodName, auctionId, generalData));
}

}  // namespace PL
