#include "engine/assets/qoi.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace PL {
namespace {

using namespace std::string_literals;

const std::string header = "qoif\0\0\0\4\0\0\0\2\4\0"s;
const std::string endMark = "\0\0\0\0\0\0\0\1"s;
// A literal, a run of two, a small step, a green step, a colour, the first pixel recalled, and a run that overshoots.
const std::string chunks =
    "\xff\x0a\x14\x1e\x28"
    "\xc1"
    "\x79"
    "\xa5\x6b"
    "\xfe\x01\x02\x03"
    "\x0c"
    "\xc9"s;

TEST(Qoi, EveryKindOfChunkIsUnpacked) {
    std::vector<uint8_t> pixels(32);
    ASSERT_TRUE(DecodeQoi(header + chunks + endMark, pixels));
    EXPECT_EQ(pixels, (std::vector<uint8_t>{10, 20, 30, 40, 10, 20, 30, 40, 10, 20, 30, 40, 11, 20, 29, 40,
                                            14, 25, 37, 40, 1,  2,  3,  40, 10, 20, 30, 40, 10, 20, 30, 40}));
}

TEST(Qoi, AnImageReadAFewPixelsAtATimeComesOutTheSame) {
    const std::string file = header + chunks + endMark;
    std::vector<uint8_t> whole(32);
    ASSERT_TRUE(DecodeQoi(file, whole));
    // A stretch of one pixel cuts the run of two, and one of three cuts the run that overshoots.
    for (const size_t stretch : {1, 3}) {
        QoiReader reader(file);
        std::vector<uint8_t> pixels(32);
        for (size_t first = 0; first < 8; first += stretch) {
            ASSERT_TRUE(reader.Read(std::span(pixels).subspan(first * 4, std::min<size_t>(stretch, 8 - first) * 4)));
        }
        EXPECT_EQ(pixels, whole) << stretch;
    }
}

TEST(Qoi, AFileThatIsCutShortOrOfAnotherSizeIsRefused) {
    const std::string file = header + chunks + endMark;
    std::vector<uint8_t> pixels(32);
    for (size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(DecodeQoi(file.substr(0, length), pixels)) << length;
    }
    EXPECT_FALSE(DecodeQoi(file, std::span(pixels).first(28)));
}

}  // namespace
}  // namespace PL
