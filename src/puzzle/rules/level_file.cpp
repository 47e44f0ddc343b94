/*
 * Turns the text of level files, and the bytes inside it, into playable levels. A line goes from
 * Base64 to bytes, `RecordReader` fills a `LevelSegmentedData` from them, and `ConvertToLevelData`
 * spreads its runs into single rings and validates the result. JSON can fill the same record
 * through `MapJson`, after which the conversion is the same. The reader moves through the bytes
 * strictly forward, so the order of members in each `ReadRecord` call is the format itself.
 * Malformed input ends in a `LevelFormatError`.
 */
#include "puzzle/rules/level_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/json.h"
#include "base/text.h"
#include "puzzle/rules/level_validation.h"

namespace PL {
namespace {

// A record opens with one byte that counts its members; this value there means that no record
// follows.
constexpr int absentRecord = 255;
// A list or text opens with a four-byte length, in which -1 means absent and 0 means empty.
constexpr int absentList = -1;
/// No list of a playable level comes near this, and it keeps a few bytes from describing megabytes of records.
constexpr int longestList = 4096;

/// The value of a digit of the standard alphabet, or -1.
int Base64Digit(uint8_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

std::vector<uint8_t> DecodeBase64(std::string_view line) {
    std::vector<uint8_t> text(line.begin(), line.end());
    // Tab to carriage return covers all the ASCII line breaks, so a line cut at the line feed of a
    // CR LF pair still decodes.
    std::erase_if(text, [](uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    const auto firstPad = std::ranges::find(text, '=');
    const auto padding = text.end() - firstPad;
    // Everything from the first pad to the end must be a pad. "QQ=A" fails, for two characters
    // stand there and only one of them is a pad.
    const bool isWellPadded = text.size() % 4 == 0 && padding <= 2 && std::count(firstPad, text.end(), '=') == padding;
    if (text.empty() || !isWellPadded) {
        throw LevelFormatError("The level line is not Base64");
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (auto group = text.begin(); group != text.end(); group += 4) {
        uint32_t bits = 0;
        for (auto c = group; c != group + 4; ++c) {
            // Pads count as zero bits, and the bytes they fill are cut off after the loop: "QUI="
            // first gives 0x41, 0x42, 0x00 and ends as the two bytes of "AB".
            const int digit = c >= firstPad ? 0 : Base64Digit(*c);
            if (digit < 0) {
                throw LevelFormatError("The level line is not Base64");
            }
            bits = bits << 6 | static_cast<uint32_t>(digit);
        }
        bytes.insert(bytes.end(),
                     {static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)});
    }
    bytes.resize(bytes.size() - static_cast<size_t>(padding));
    return bytes;
}

void AppendUtf8(std::string& text, char32_t code) {
    // The number of bytes after the lead byte, each of which carries six bits. U+00E9 needs one:
    // the lead is 0xC0 | 3 = 0xC3 and the other is 0x80 | 0x29 = 0xA9.
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
}

std::string FromUtf16(std::span<const uint8_t> bytes) {
    // Low byte first. Only the first byte of a unit is checked against the end, so the length must
    // be even, which the caller ensures by taking two bytes per unit. Past the end it gives 0, so
    // a high surrogate in last place finds no partner.
    const auto unitAt = [&](size_t at) -> char32_t { return at < bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0; };
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 2) {
        char32_t code = unitAt(at);
        // A surrogate pair makes one character: 0xD83D and 0xDE00 leave 0x3D and 0x200, which join
        // as 0xF600 and become U+1F600. The extra step over the second unit keeps it from being
        // read again.
        if ((code & 0xFC00) == 0xD800 && (unitAt(at + 2) & 0xFC00) == 0xDC00) {
            at += 2;
            code = 0x10000 + ((code & 0x3FF) << 10 | (unitAt(at) & 0x3FF));
        }
        // The mask matches 0xD800 to 0xDFFF, so a surrogate without its partner becomes the
        // replacement character, as UTF-8 can't carry it.
        AppendUtf8(text, (code & ~0x7FFU) == 0xD800 ? U'\uFFFD' : code);
    }
    return text;
}

/// Reads the records of a level, checking every count against the bytes that are left before believing it.
class RecordReader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit RecordReader(std::span<const uint8_t> bytes) : rest(bytes) {}

    void Read(LevelSegmentedData& level) {
        ReadRecord("LevelSegmentedData", level.columns, level.hash, level.firstMovesHint, level.difficultyCategory,
                   level.levelType, level.layoutType, level.columnSolveMethod, level.movesLimitCount,
                   level.maxExtraColumnsCount);
    }

private:
    void Read(SegmentedColumn& column) {
        ReadRecord("SegmentedColumn", column.segments, column.maxSegmentsCount, column.hiddenItemIndexes,
                   column.lockByColor, column.receiveOnly, column.isLockedByNeighbors);
    }

    void Read(Segment& segment) {
        // A segment's two values are written twice over.
        Segment repeated;
        // The second pair is read and dropped so that the next record starts at the right byte.
        // With a count of 2 it isn't in the bytes, and none are taken for it.
        ReadRecord("Segment", segment.colorId, segment.size, repeated.colorId, repeated.size);
    }

    /// Members that a short record leaves out are zero, whatever their usual default.
    template <typename... Members>
    void ReadRecord(std::string_view name, Members&... members) {
        // The count falls by one per member, from left to right: a column record with a count of 2
        // reads its first two members and zeroes the other four without taking a byte.
        int count = Take(1)[0];
        if (count == absentRecord) {
            throw LevelFormatError(fmt::format("A {} record is absent", name));
        }
        // Members carry no size of their own, so unknown ones at the end couldn't be skipped to
        // reach the next record.
        if (count > static_cast<int>(sizeof...(members))) {
            throw LevelFormatError(
                fmt::format("Invalid member count for {}: expected {}, found {}", name, sizeof...(members), count));
        }
        ((count-- > 0 ? Read(members) : void(members = Members{})), ...);
    }

    void Read(bool& value) { value = Take(1)[0] != 0; }

    template <typename Number>
        requires std::is_enum_v<Number> || std::is_same_v<Number, int>
    void Read(Number& value) {
        // An enum takes the same four bytes as an int, whereas a bool takes one.
        value = static_cast<Number>(ReadInt());
    }

    void Read(std::string& text) {
        // The sign tells the encoding. A header of 5 means five UTF-16 units, or ten bytes; -6
        // means ~(-6) = 5 bytes of UTF-8, with another length in between. An absent text leaves
        // the member as it was.
        const int header = ReadInt();
        if (header >= 0) {
            text = FromUtf16(Take(2 * static_cast<size_t>(header)));
        } else if (header != absentList) {
            ReadInt();  // The length in UTF-16 units, which UTF-8 text has no use for.
            const auto bytes = Take(~header);
            text.assign(bytes.begin(), bytes.end());
        }
    }

    template <typename Element>
    void Read(std::optional<std::vector<Element>>& list) {
        const int count = ReadInt();
        if (count == absentList) {
            return;
        }
        if (count < 0 || count > longestList) {
            throw LevelFormatError(fmt::format("A list of {} elements is absurd", count));
        }
        // Each element takes at least one byte, so a count above the bytes left is refused before
        // any memory is set aside for it.
        Expect(count);
        for (Element& element : list.emplace(count)) {
            Read(element);
        }
    }

    template <typename Element>
    void Read(std::vector<Element>& list) {
        // For lists that have no absent state: absent and empty both come out empty.
        std::optional<std::vector<Element>> found;
        Read(found);
        list = std::move(found).value_or(std::vector<Element>{});
    }

    int ReadInt() {
        const auto bytes = Take(4);
        // Low byte first, so 02 01 00 00 is 258 and four bytes of FF are -1. The top byte is
        // widened to unsigned because shifting 128 or more by 24 doesn't fit an int.
        return static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24);
    }

    void Expect(size_t size) const {
        if (size > rest.size()) {
            throw LevelFormatError(fmt::format("Insufficient data: {} bytes needed, {} left", size, rest.size()));
        }
    }

    std::span<const uint8_t> Take(size_t size) {
        // Must come before `first`, which has undefined behaviour when asked for more than the
        // span holds.
        Expect(size);
        const auto taken = rest.first(size);
        rest = rest.subspan(size);
        return taken;
    }

    std::span<const uint8_t> rest;
};

}  // namespace

Column SegmentedColumn::ConvertToColumn() const {
    Column column{{}, maxSegmentsCount, hiddenItemIndexes, lockByColor, receiveOnly, isLockedByNeighbors};
    // The segments run from the top down and the rings from the bottom up, hence the reverse walk:
    // two rings of colour 1 above one of colour 2 give 2, 1, 1.
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        // Compares with the room that is left instead of adding up sizes, so a huge size can
        // neither overflow nor be allocated. A negative size passes and adds no rings.
        if (segment->size > maxColumnCapacity - std::ssize(column.items)) {
            throw LevelFormatError(fmt::format("A column holds more than {} rings", maxColumnCapacity));
        }
        column.items.insert(column.items.end(), std::max(segment->size, 0), Item{segment->colorId});
    }
    return column;
}

LevelData LevelSegmentedData::ConvertToLevelData() const {
    LevelData level{.hash = hash,
                    .firstMovesHint = firstMovesHint,
                    .difficultyCategory = difficultyCategory,
                    .levelDisplayType = levelType,
                    .layoutType = layoutType,
                    .movesLimitCount = movesLimitCount,
                    .maxExtraColumnsCount = std::max(maxExtraColumnsCount, 1),
                    .columnSolveMethod = columnSolveMethod};
    for (const SegmentedColumn& column : columns) {
        level.columns.push_back(column.ConvertToColumn());
    }
    // Comes after the columns are in place, since the check is of the finished level.
    Validate(level);
    return level;
}

void SegmentedColumn::MapJson(JsonFields& f) {
    f("segments", segments);
    f("maxSegmentsCount", maxSegmentsCount);
    f("hiddenItemIndexes", hiddenItemIndexes);
    MapColorLock(f, lockByColor);
    f("receiveOnly", receiveOnly);
    f("isLockedByNeighbors", isLockedByNeighbors);
}

void LevelSegmentedData::MapJson(JsonFields& f) {
    // These keys differ from the member names, so a renamed member must keep its key for existing
    // texts to be read.
    f("Flasks", columns);
    f("Hash", hash);
    f("FirstMovesHint", firstMovesHint);
    f("DifficultyCategory", difficultyCategory);
    f("LevelType", levelType);
    f("Layout", layoutType);
    f("ColumnSolveMethod", columnSolveMethod);
    f("MovesLimitCount", movesLimitCount);
    f("MaxExtraColumnsCount", maxExtraColumnsCount);
}

LevelSegmentedData ReadLevelRecord(std::span<const uint8_t> bytes) {
    LevelSegmentedData level;
    RecordReader(bytes).Read(level);
    return level;
}

LevelData DecodeLevelLine(std::string_view line) {
    // The decoded bytes are a temporary that lives until the end of this statement, and the record
    // holds copies, so nothing points into them afterwards.
    return ReadLevelRecord(DecodeBase64(line)).ConvertToLevelData();
}

std::vector<std::string> SplitLevelLines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view piece : Split(text, '\n')) {
        if (!piece.empty()) {
            lines.emplace_back(piece);
        }
    }
    return lines;
}

}  // namespace PL
