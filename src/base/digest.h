#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace PL {

/// A 64-bit digest of bytes that are given in pieces of any size, to tell a file changed on the disk from the one that
/// the build made. It is fast rather than secret: anyone who wants to can make other bytes with the same digest.
class Digest {
public:
    void Add(std::string_view bytes);
    uint64_t Value() const;
    /// Sixteen lower-case hexadecimal digits.
    std::string Text() const;

    static std::string Of(std::string_view bytes) {
        Digest digest;
        digest.Add(bytes);
        return digest.Text();
    }

private:
    static constexpr size_t stripe = 32;

    void AddStripe(const char* bytes);

    std::array<uint64_t, 4> lanes = {0x9E3779B97F4A7C15, 0xC2B2AE3D27D4EB4F, 0x165667B19E3779F9, 0xD6E8FEB86659FD93};
    std::array<char, stripe> pending{};
    size_t pendingCount = 0;
    uint64_t length = 0;
};

}  // namespace PL
