#include "base/digest.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

namespace PL {
namespace {

constexpr uint64_t prime1 = 0x9E3779B185EBCA87;
constexpr uint64_t prime2 = 0xC2B2AE3D27D4EB4F;
constexpr uint64_t prime3 = 0x165667B19E3779F9;

// The bytes of a word are taken in the machine's order: the build and the game that checks its files run on one.
uint64_t Word(const char* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// For a given word, a one-to-one map of the lane, so that no word can make a lane forget what came before.
uint64_t Round(uint64_t lane, uint64_t word) {
    return std::rotl(lane + word * prime2, 31) * prime1;
}

uint64_t Avalanche(uint64_t value) {
    value ^= value >> 33;
    value *= prime2;
    value ^= value >> 29;
    value *= prime3;
    return value ^ (value >> 32);
}

}  // namespace

void Digest::AddStripe(const char* bytes) {
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
        lanes[lane] = Round(lanes[lane], Word(bytes + lane * sizeof(uint64_t)));
    }
}

void Digest::Add(std::string_view bytes) {
    length += bytes.size();
    if (pendingCount > 0) {
        const size_t taken = std::min(bytes.size(), stripe - pendingCount);
        std::memcpy(pending.data() + pendingCount, bytes.data(), taken);
        pendingCount += taken;
        bytes.remove_prefix(taken);
        if (pendingCount < stripe) {
            return;
        }
        AddStripe(pending.data());
        pendingCount = 0;
    }
    for (; bytes.size() >= stripe; bytes.remove_prefix(stripe)) {
        AddStripe(bytes.data());
    }
    std::memcpy(pending.data(), bytes.data(), bytes.size());
    pendingCount = bytes.size();
}

uint64_t Digest::Value() const {
    uint64_t value = length * prime3;
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
        value = Round(value ^ std::rotl(lanes[lane], static_cast<int>(lane * 16 + 1)), lanes[lane]);
    }
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= pendingCount; at += sizeof(uint64_t)) {
        value = Round(value, Word(pending.data() + at));
    }
    // The length, counted in above, tells these zeros from bytes that were given.
    std::array<char, sizeof(uint64_t)> rest{};
    std::memcpy(rest.data(), pending.data() + at, pendingCount - at);
    return Avalanche(Round(value, Word(rest.data())));
}

std::string Digest::Text() const {
    return fmt::format("{:016x}", Value());
}

}  // namespace PL
