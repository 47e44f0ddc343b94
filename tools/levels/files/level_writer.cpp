/*
 * Encodes a level as a binary record, as Base64 text and as a short hash of its board. The record
 * is built by overloads that call each other, from level to column to segment, down to single
 * bytes. Records start with a count of their members and lists with their length. The hash is
 * taken over the same encoding, so a change to the layout changes the hashes too.
 */
#include "levels/files/level_writer.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace PL {
namespace {

constexpr int hashBytes = 6;

// Items are stored bottom first, so the walk runs backwards. Colours 1, 1, 2 give a segment of one
// 2, then a segment of two 1s.
std::vector<Segment> SegmentsTopFirst(const std::vector<Item>& items) {
    std::vector<Segment> segments;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (segments.empty() || segments.back().colorId != item->colorId) {
            segments.push_back({item->colorId, 0});
        }
        ++segments.back().size;
    }
    return segments;
}

/// Appends values in the layout that docs/levels.md describes.
class RecordWriter {
public:
    void Write(const LevelData& level) {
        WriteRecord(level.columns, level.hash, level.firstMovesHint, level.difficultyCategory,
                    static_cast<int>(level.levelDisplayType), level.layoutType,
                    static_cast<int>(level.columnSolveMethod), level.movesLimitCount, level.maxExtraColumnsCount);
    }

    std::vector<uint8_t> bytes;

private:
    void Write(const Column& column) {
        WriteRecord(SegmentsTopFirst(column.items), column.maxItemsCount, column.hiddenItemIndexes, column.lockByColor,
                    column.receiveOnly, column.isLockedByNeighbors);
    }

    void Write(const Segment& segment) { WriteRecord(segment.colorId, segment.size, segment.colorId, segment.size); }

    template <typename... Members>
    void WriteRecord(const Members&... members) {
        // The count takes one byte: 9 for a level, 6 for a column, 4 for a segment. The fold below
        // writes from left to right, so the order of the arguments is the layout.
        bytes.push_back(sizeof...(members));
        (Write(members), ...);
    }

    template <typename Element>
    void Write(const std::vector<Element>& list) {
        // Without the cast, a `size_t` would fit the `bool` and `int` overloads equally well and
        // not compile.
        Write(static_cast<int>(list.size()));
        for (const Element& element : list) {
            Write(element);
        }
    }

    // A length of -1 marks an absent list and keeps it distinct from an empty one, which has
    // length 0.
    void Write(const std::optional<std::vector<int>>& list) { list ? Write(*list) : Write(-1); }

    void Write(const std::string& text) {
        Write(static_cast<int>(text.size()));
        for (const char c : text) {
            // Each character takes two bytes, low byte first, while the length before them counts
            // characters.
            bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
        }
    }

    void Write(bool value) { bytes.push_back(value ? 1 : 0); }

    void Write(int value) {
        // Low byte first: 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
};

}  // namespace

std::vector<uint8_t> WriteLevelRecord(const LevelData& level) {
    RecordWriter writer;
    writer.Write(level);
    return std::move(writer.bytes);
}

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    // Every started group of three bytes takes four characters, and `EVP_EncodeBlock` adds a zero
    // byte that its result doesn't count. Four bytes need 8 + 1.
    std::vector<uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

std::string HashOf(const LevelData& level) {
    // Only what shapes the board is copied. Hash, hint, category and move limits keep their
    // defaults, so relabelling a level leaves its hash alone.
    const auto bytes = WriteLevelRecord({.columns = level.columns,
                                         .levelDisplayType = level.levelDisplayType,
                                         .layoutType = level.layoutType,
                                         .columnSolveMethod = level.columnSolveMethod});
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(bytes.data(), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + hashBytes, ""));
}

}  // namespace PL
