/*
 * Computes SHA-256 and MD5 digests and draws random bytes with libcrypto functions that are looked
 * up at run time. Each public function goes through `Library()`, whose first call opens the
 * library and finds the symbols for all later ones. A failure that libcrypto reports becomes an
 * exception, so callers never get a half-made digest.
 */
#include "engine/services/crypto.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/platform/shared_library.h"

namespace PL::Crypto {
namespace {

struct CryptoLibrary {
    // Stays the first member: members are initialised in order, and each pointer below is looked
    // up in it.
    SharedLibrary library{"libcrypto.so.3"};
    decltype(&SHA256) sha256 = library.Find("SHA256");
    decltype(&EVP_Digest) digest = library.Find("EVP_Digest");
    decltype(&EVP_md5) md5 = library.Find("EVP_md5");
    decltype(&RAND_bytes) randomBytes = library.Find("RAND_bytes");
};

const CryptoLibrary& Library() {
    // Built once even when threads race here. If the constructor throws, nothing is kept and the
    // next call tries again.
    static const CryptoLibrary library;
    return library;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::array<uint8_t, 32> Sha256(std::string_view bytes) {
    static_assert(SHA256_DIGEST_LENGTH == 32);
    std::array<uint8_t, 32> digest{};
    if (Library().sha256(Bytes(bytes), bytes.size(), digest.data()) == nullptr) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return digest;
}

std::array<uint8_t, 16> Md5(std::string_view bytes) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (Library().digest(bytes.data(), bytes.size(), digest.data(), &length, Library().md5(), nullptr) != 1 ||
        length != 16) {
        throw std::runtime_error("MD5 is not available");
    }
    std::array<uint8_t, 16> md5{};
    std::copy_n(digest.begin(), md5.size(), md5.begin());
    return md5;
}

void RandomBytes(std::span<uint8_t> bytes) {
    if (Library().randomBytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The system has no strong random source");
    }
}

}  // namespace PL::Crypto
