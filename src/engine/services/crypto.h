#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// Digests and strong random bytes from the system's crypto library. It is loaded when first needed: the game needs it
/// only for the service menu, and loading it would slow every start. Each throws where the library can't be loaded.
namespace PL::Crypto {

std::array<uint8_t, 32> Sha256(std::string_view bytes);
std::array<uint8_t, 16> Md5(std::string_view bytes);
void RandomBytes(std::span<uint8_t> bytes);

}  // namespace PL::Crypto
