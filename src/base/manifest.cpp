#include "base/manifest.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "base/digest.h"

namespace PL::Manifest {
namespace {

// Another format, or another digest, makes another first line: a list that the game can't read is damaged.
constexpr std::string_view header = "ringlet-manifest\txxh3\t";
constexpr size_t digestLength = 16;

bool IsNamePart(std::string_view part) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    };
    return !part.empty() && part != "." && part != ".." && std::ranges::all_of(part, isAllowed);
}

bool IsDigest(std::string_view text) {
    return text.size() == digestLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// Digits only, as `Write` gives them: no sign, no leading zero, no room around.
std::optional<uint64_t> ParseSize(std::string_view text) {
    uint64_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    const bool isPlain = !text.empty() && text.front() != '+' && (text.size() == 1 || text.front() != '0');
    return isPlain && error == std::errc() && end == text.data() + text.size() ? std::optional(size) : std::nullopt;
}

/// Cuts off the text up to `separator` and returns it, or nothing if there is no separator.
std::optional<std::string_view> TakeUntil(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(at + 1);
    return taken;
}

std::optional<ShippedFile> ReadLine(std::string_view line) {
    const auto name = TakeUntil(line, '\t');
    const auto size = TakeUntil(line, '\t');
    const auto bytes = size ? ParseSize(*size) : std::nullopt;
    if (!name || !IsFileName(*name) || !bytes || !IsDigest(line)) {
        return std::nullopt;
    }
    return ShippedFile{std::string(*name), *bytes, std::string(line)};
}

}  // namespace

bool IsFileName(std::string_view name) {
    for (size_t end = 0;; name.remove_prefix(end + 1)) {
        end = std::min(name.find('/'), name.size());
        if (!IsNamePart(name.substr(0, end))) {
            return false;
        }
        if (end == name.size()) {
            return true;
        }
    }
}

std::string Write(std::vector<ShippedFile> files) {
    std::ranges::sort(files, {}, &ShippedFile::name);
    std::string lines;
    for (const ShippedFile& file : files) {
        if (!IsFileName(file.name)) {
            throw std::invalid_argument("the game can't read back a file named " + file.name);
        }
        lines += file.name + '\t' + std::to_string(file.size) + '\t' + file.digest + '\n';
    }
    return std::string(header) + Digest::Of(lines) + '\n' + lines;
}

std::optional<std::vector<ShippedFile>> Read(std::string_view text) {
    if (!text.starts_with(header)) {
        return std::nullopt;
    }
    text.remove_prefix(header.size());
    const auto digest = TakeUntil(text, '\n');
    if (!digest || !IsDigest(*digest) || *digest != Digest::Of(text)) {
        return std::nullopt;
    }
    // The digest matched, so what follows is as some build wrote it; it is read as strictly all the same, since a
    // list that names files outside the package, or one twice, must never be acted on.
    std::vector<ShippedFile> files;
    while (!text.empty()) {
        const auto line = TakeUntil(text, '\n');
        auto file = line ? ReadLine(*line) : std::nullopt;
        if (!file || (!files.empty() && files.back().name >= file->name)) {
            return std::nullopt;
        }
        files.push_back(std::move(*file));
    }
    return files;
}

}  // namespace PL::Manifest
