#include "base/digest.h"

#include <set>

#include <gtest/gtest.h>

namespace PL {
namespace {

// Longer than a few stripes, with a tail that fills no whole word.
const std::string text = "The quick brown rings jump over the lazy stick, again and again, 0123456789 abcdefghijk.";

TEST(Digest, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
    const std::string whole = Digest::Of(text);
    for (size_t first = 0; first <= text.size(); ++first) {
        for (const size_t second : {size_t{0}, size_t{1}, size_t{7}, size_t{31}, size_t{32}, size_t{33}}) {
            Digest digest;
            const std::string_view rest = std::string_view(text).substr(first);
            digest.Add(std::string_view(text).substr(0, first));
            digest.Add(rest.substr(0, second));
            digest.Add(rest.substr(std::min(second, rest.size())));
            ASSERT_EQ(digest.Text(), whole) << first << " " << second;
        }
    }
}

TEST(Digest, TellsApartWhatDamageMakesOfAFile) {
    std::set<std::string> digests = {Digest::Of(text)};
    // Every byte changed, as a flipped bit or a zeroed byte.
    for (size_t at = 0; at < text.size(); ++at) {
        for (char (*damage)(char) :
             {+[](char byte) { return static_cast<char>(byte ^ 1); }, +[](char) { return '\0'; }}) {
            std::string damaged = text;
            damaged[at] = damage(damaged[at]);
            EXPECT_TRUE(digests.insert(Digest::Of(damaged)).second) << at;
        }
    }
    std::string swapped = text;
    std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
    const std::string zeros(4096, '\0');
    for (const std::string& other : {swapped, std::string(), std::string(1, '\0'), std::string(2, '\0'), zeros,
                                     zeros + '\0', text + '\0', text.substr(1)}) {
        EXPECT_TRUE(digests.insert(Digest::Of(other)).second) << other.size();
    }
    EXPECT_EQ(Digest::Of("").size(), 16);
}

}  // namespace
}  // namespace PL
