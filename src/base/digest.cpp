/*
 * Hashes bytes with XXH3, either piece by piece through an owned state or in one call, and gives
 * the 64-bit result as a number or as text.
 */
#include "base/digest.h"

#include <new>

#include <fmt/format.h>
#include <xxhash.h>

namespace PL {
namespace {

// Padded with zeros, so 255 becomes 00000000000000ff.
std::string TextOf(uint64_t value) {
    return fmt::format("{:016x}", value);
}

}  // namespace

Digest::Digest() : state(XXH3_createState()) {
    if (!state) {
        throw std::bad_alloc();
    }
    // A new state must be reset before the first update.
    XXH3_64bits_reset(state.get());
}

Digest::Digest(Digest&&) noexcept = default;
Digest& Digest::operator=(Digest&&) noexcept = default;
Digest::~Digest() = default;

void Digest::Release::operator()(XXH3_state_s* state) const {
    XXH3_freeState(state);
}

void Digest::Add(std::string_view bytes) {
    XXH3_64bits_update(state.get(), bytes.data(), bytes.size());
}

// Leaves the state unchanged, so more bytes may be added afterwards.
uint64_t Digest::Value() const {
    return XXH3_64bits_digest(state.get());
}

std::string Digest::Text() const {
    return TextOf(Value());
}

std::string Digest::Of(std::string_view bytes) {
    return TextOf(XXH3_64bits(bytes.data(), bytes.size()));
}

}  // namespace PL
