/*
 * Checks the digest of shipped files in three ways: against known XXH3 values, for independence
 * from how the input is cut into pieces, and for telling damaged content from intact content. The
 * last two work on one long text built when the program starts.
 */
#include "base/digest.h"

#include <set>

#include <gtest/gtest.h>

namespace PL {
namespace {

// Past the lengths that are digested whole and past a block of stripes, with a tail that fills no whole stripe.
const std::string text = [] {
    std::string text;
    // The line numbers keep the blocks from being alike. The loop stops after 17 lines, at 1163
    // bytes.
    for (int line = 0; text.size() < 1100; ++line) {
        text += "The quick brown rings jump over the lazy stick, again and again, " + std::to_string(line) + ".\n";
    }
    return text;
}();

TEST(Digest, IsXxh3SoThatAnyoneCanCheckAShippedFile) {
    // As `xxhsum -H3` gives them.
    EXPECT_EQ(Digest::Of(""), "2d06800538d394c2");
    EXPECT_EQ(Digest::Of("a"), "e6c632b61e964e1f");
    EXPECT_EQ(Digest::Of(std::string(1000, 'r')), "9bd71b71f00c8d77");
}

TEST(Digest, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
    const std::string whole = Digest::Of(text);
    for (size_t first = 0; first <= text.size(); ++first) {
        // The middle piece varies from nothing to 257 bytes, so that with each possible start the
        // cuts fall before, on and after the borders of 64-byte stripes.
        for (const size_t second : {size_t{0}, size_t{1}, size_t{7}, size_t{64}, size_t{240}, size_t{257}}) {
            Digest digest;
            const std::string_view rest = std::string_view(text).substr(first);
            digest.Add(std::string_view(text).substr(0, first));
            digest.Add(rest.substr(0, second));
            // substr throws when its start lies past the end, so the start is limited to what
            // remains.
            digest.Add(rest.substr(std::min(second, rest.size())));
            ASSERT_EQ(digest.Text(), whole) << first << " " << second;
        }
    }
}

TEST(Digest, TellsApartWhatDamageMakesOfAFile) {
    // Holds each digest seen so far, the intact one included. An insertion that adds nothing means
    // that two different inputs share a digest.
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
    // Exchanges the first two groups of eight bytes, which keeps the length and the set of bytes
    // and changes their order alone.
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
