/*
 * Turns SVG templates into finished drawings. ReadDrawings looks in the raw source for a variant
 * table, has an Expander fill in the {{...}} once for each row, and lets Describe read sizes and
 * options from the root tag of the result. Expander's three methods call one another: Expand finds
 * an expression, Evaluate carries it out, and the text of a field or file goes back through Expand
 * one level deeper. The helpers throw plain messages, to which ReadDrawings adds the file's name.
 */
#include "drawing.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace PL::Art {
namespace {

namespace fs = std::filesystem;
using Fields = std::map<std::string, std::string>;

// Counts fields' values as well as files, so a field that names itself ends in an error instead of
// endless recursion.
constexpr int maxIncludeDepth = 8;

// Looks only at the first <svg tag, up to its first '>', so no value there may hold that
// character. Gives nullopt when the attribute is absent.
std::optional<std::string> RootAttribute(const std::string& svg, const std::string& name) {
    const size_t begin = svg.find("<svg");
    if (begin == std::string::npos) {
        throw std::runtime_error("no <svg> tag");
    }
    const std::string tag = svg.substr(begin, svg.find('>', begin) - begin);
    for (size_t at = tag.find(name + '='); at != std::string::npos; at = tag.find(name + '=', at + 1)) {
        // Needs white space before the name, or "width" would match inside "data-width=".
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0) {
            continue;
        }
        const size_t quote = at + name.size() + 1;
        return tag.substr(quote + 1, tag.find(tag.at(quote), quote + 1) - quote - 1);
    }
    return std::nullopt;
}

// Returns the given defaults if the attribute is absent. One that is present must hold at least
// Count numbers, parted by spaces; "10 20" is an error for a slice.
template <size_t Count>
std::array<float, Count> Numbers(const std::string& svg, const std::string& name, std::array<float, Count> values) {
    if (const auto text = RootAttribute(svg, name)) {
        std::istringstream words(*text);
        for (float& value : values) {
            if (!(words >> value)) {
                throw std::runtime_error(fmt::format("{} needs {} number(s)", name, Count));
            }
        }
    }
    return values;
}

std::array<float, 3> ParseColor(const std::string& text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) {
        throw std::runtime_error(fmt::format("'{}' is not a colour", text));
    }
    const size_t digits = text.size() / 3;
    std::array<float, 3> color{};
    for (size_t i = 0; i < color.size(); ++i) {
        // A single digit stands for a doubled one: "#3a0" has one digit per channel, and 0x3 x 17
        // = 51 = 0x33.
        color[i] =
            static_cast<float>(std::stoi(text.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1));
    }
    return color;
}

// An amount of 0 gives `from` and 1 gives `to`: #000 to #fff by 0.25 is 63.75, rounded to 64, so
// #404040. Between 0 and 1 each channel stays within two digits.
std::string MixColors(const std::string& from, const std::string& to, float amount) {
    const auto a = ParseColor(from);
    const auto b = ParseColor(to);
    const auto channel = [&](size_t i) { return std::lround(std::lerp(a[i], b[i], amount)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

std::vector<Fields> ReadVariants(const fs::path& file) {
    std::vector<Fields> variants;
    const auto table = nlohmann::json::parse(ReadFile(file));
    for (const auto& row : table.items()) {
        Fields& fields = variants.emplace_back(Fields{{"key", row.key()}});
        for (const auto& field : row.value().items()) {
            // Text goes in without its JSON quotes, other values as JSON writes them, such as 0.5
            // or true.
            fields[field.key()] = field.value().is_string() ? field.value().get<std::string>() : field.value().dump();
        }
    }
    return variants;
}

Fields ReadVariant(const fs::path& file, const std::string& key) {
    for (Fields& fields : ReadVariants(file)) {
        if (fields.at("key") == key) {
            return std::move(fields);
        }
    }
    throw std::runtime_error(fmt::format("no row '{}' in {}", key, file.string()));
}

/// Renames every id and every reference to one, so that drawings can share a document.
std::string WithIdPrefix(std::string svg, const std::string& prefix) {
    for (const std::string_view lead : {" id=\"", "href=\"#", "url(#"}) {
        for (size_t at = svg.find(lead); at != std::string::npos; at = svg.find(lead, at + 1)) {
            svg.insert(at + lead.size(), prefix);
        }
    }
    return svg;
}

/// Fills in the {{...}} of a template from one row of a variant table.
struct Expander {
    const fs::path& root;
    const Fields& fields;

    std::string Expand(std::string text, int depth = 0) const {
        if (depth > maxIncludeDepth) {
            throw std::runtime_error("includes nest too deeply");
        }
        // Innermost first, so that an include's path may itself hold a field.
        for (size_t close = text.find("}}"); close != std::string::npos; close = text.find("}}", close)) {
            // In "{{include {{name}}.svg}}" the first "}}" closes name; once that is replaced by,
            // say, "star", the scan goes on and evaluates "include star.svg".
            const size_t open = text.rfind("{{", close);
            if (open == std::string::npos) {
                // A "}}" with nothing open before it is plain text.
                ++close;
                continue;
            }
            const std::string value = Evaluate(text.substr(open + 2, close - open - 2), depth);
            text.replace(open, close + 2 - open, value);
            // Goes on after the value, which Evaluate has already expanded.
            close = open + value.size();
        }
        return text;
    }

    std::string Evaluate(const std::string& expression, int depth) const {
        std::istringstream words(expression);
        std::string word;
        words >> word;
        if (word == "include" && words >> word) {
            return Expand(ReadFile(root / word), depth + 1);
        }
        if (word == "embed" && words >> word) {
            std::string table;
            std::string key;
            // With a table and a key the embedded file sees that row's fields only, otherwise the
            // current ones.
            const Fields row = words >> table >> key ? ReadVariant(root / (table + ".json"), key) : fields;
            // The prefix is a hash of the expression, so the same expression gives the same ids
            // each time.
            return WithIdPrefix(Expander{root, row}.Expand(ReadFile(root / word), depth + 1),
                                fmt::format("e{:x}-", std::hash<std::string>{}(expression)));
        }

        std::string value = Value(word, depth);
        // Mixes apply from left to right: "tint mix #fff 0.25 mix #000 0.5" lightens, then darkens
        // the result.
        while (words >> word) {
            std::string other;
            float amount = 0;
            if (word != "mix" || !(words >> other >> amount)) {
                throw std::runtime_error(fmt::format("cannot read '{}'", expression));
            }
            value = MixColors(value, Value(other, depth), amount);
        }
        return value;
    }

    std::string Value(const std::string& word, int depth) const {
        if (word.starts_with('#')) {
            return word;
        }
        const auto field = fields.find(word);
        if (field == fields.end()) {
            throw std::runtime_error(fmt::format("no field '{}'", word));
        }
        return Expand(field->second, depth + 1);
    }
};

Drawing Describe(std::string name, const std::string& svg) {
    // A missing width or height reads as 0 and is refused below.
    const float width = Numbers<1>(svg, "width", {0})[0];
    const float height = Numbers<1>(svg, "height", {0})[0];
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("the root tag needs a width and a height");
    }
    return {.name = std::move(name),
            .svg = svg,
            .size = {width, height},
            .pivot = Numbers<2>(svg, "data-pivot", {width / 2, height / 2}),
            .slice = Numbers<4>(svg, "data-slice", {}),
            .repeatsUpwards = RootAttribute(svg, "data-repeat") == "y",
            .pixelsPerUnit = Numbers<1>(svg, "data-unit", {Drawing{}.pixelsPerUnit})[0],
            .rasterScale = Numbers<1>(svg, "data-scale", {1})[0]};
}

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& root, const fs::path& file) try {
    const std::string source = ReadFile(file);
    const std::string name = file.stem().string();
    // Read before expansion, since the table decides how often the source is expanded.
    const auto table = RootAttribute(source, "data-variants");
    if (!table) {
        // Without a table there are no fields, so naming one throws.
        return {Describe(name, Expander{root, {}}.Expand(source))};
    }

    std::vector<Drawing> drawings;
    for (const Fields& fields : ReadVariants(root / (*table + ".json"))) {
        drawings.push_back(Describe(name + '_' + fields.at("key"), Expander{root, fields}.Expand(source)));
    }
    return drawings;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a failed write that would otherwise pass unnoticed when the stream
    // closes.
    if (!(stream << text).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace PL::Art
