#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct XXH3_state_s;

namespace PL {

/// A 64-bit digest of bytes that are given in pieces of any size, to tell a file changed on the disk from the one that
/// the build made: XXH3's, so that `xxhsum -H3` gives the same for a file. It is fast rather than secret: anyone who
/// wants to can make other bytes with the same digest.
class Digest {
public:
    Digest();
    Digest(Digest&&) noexcept;
    Digest& operator=(Digest&&) noexcept;
    ~Digest();

    void Add(std::string_view bytes);
    uint64_t Value() const;
    /// Sixteen lower-case hexadecimal digits.
    std::string Text() const;

    /// The text of the digest of `bytes`, given whole.
    static std::string Of(std::string_view bytes);

private:
    struct Release {
        void operator()(XXH3_state_s* state) const;
    };

    std::unique_ptr<XXH3_state_s, Release> state;
};

}  // namespace PL
