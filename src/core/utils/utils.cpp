#include "core/utils/utils.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/platform/shared_library.h"
#include "engine/services/device.h"
#include "engine/services/strings.h"
#include "sdk/crash_reporter.h"

namespace PL {
namespace {

/// The library's functions. It is loaded when first needed: the game needs it only for the service menu, and it would
/// slow every start.
struct CryptoLibrary {
    SharedLibrary library{"libcrypto.so.3"};
    decltype(&SHA256) sha256 = library.Find("SHA256");
    decltype(&EVP_Digest) digest = library.Find("EVP_Digest");
    decltype(&EVP_md5) md5 = library.Find("EVP_md5");
    decltype(&RAND_bytes) randomBytes = library.Find("RAND_bytes");
};

const CryptoLibrary& Crypto() {
    static const CryptoLibrary library;
    return library;
}

}  // namespace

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
    if (!Crypto().sha256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data())) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string CryptUtils::Md5(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (Crypto().digest(bytes.data(), bytes.size(), digest.data(), &length, Crypto().md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(std::span(digest.data(), length), ""));
}

std::string CryptUtils::NewStrongGuid() {
    std::array<unsigned char, 16> bytes{};
    if (Crypto().randomBytes(bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("The system has no strong random source");
    }
    // Version 4 and the standard variant, as any reader of GUIDs expects.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    const auto hex = [&](size_t from, size_t to) {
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
