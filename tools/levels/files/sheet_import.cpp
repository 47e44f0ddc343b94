/*
 * Brings designers' sheets into the project: it loads the text from disk or over the network, cuts
 * it into a grid and reads star limits or names out of that. The names can then be merged into the
 * settings file. An unreadable file throws, whereas a failed download ends as a grid without rows,
 * so callers that care must check for that.
 */
#include "levels/files/sheet_import.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"

namespace PL {

namespace {

// In seconds, for the whole transfer. It is a `long` because `curl_easy_setopt` takes variadic
// arguments and reads this one as a `long`.
constexpr long timeoutToFetchData = 30;

// The values serve as column indexes counted from 0, so their order must follow the sheet.
enum SheetColumns {
    LevelPosition,
    ThreeStarsStepsAmount,
    TwoStarsStepsAmount,
    OneStarStepsAmount,
    LevelId,
    LevelOldId,
    LevelHash
};
constexpr size_t startRow = 1;
constexpr size_t botNameColumn = 0;

// libcurl may deliver the body in several pieces, hence the appending. Returning any other number
// than it passed would abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

bool IsAllowed(const std::string& url) {
    // Asked of the parser that the download uses, so that a user name in the address can't pass for its host.
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    bool allowed = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string_view name(host);
        // https passes for every host, other schemes only for these three. Names are compared
        // whole, so one that merely starts with "localhost" fails; curl returns an IPv6 host with
        // its brackets.
        allowed = std::string_view(scheme) == "https" || name == "127.0.0.1" || name == "localhost" || name == "[::1]";
    }
    // Either pointer is still null if the address didn't parse, which `curl_free` accepts.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return allowed;
}

std::string Download(const std::string& url) {
    if (!IsAllowed(url)) {
        fmt::print(stderr, "Problems while downloading. Plain http is only for loopback: {}\n", url);
        return "";
    }
    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutToFetchData);
    // `IsAllowed` has judged only this address, and a redirect could lead to one that it would
    // refuse.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Makes a status of 400 or above a failure; otherwise the text of an error page would be read
    // as a sheet.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK) {
        fmt::print(stderr, "Problems while downloading. {}\n", curl_easy_strerror(result));
        return "";
    }
    return body;
}

int CellNumber(const std::string& text) {
    return ParseInt(text).value_or(0);
}

}  // namespace

CsvGrid::CsvGrid(std::string_view csv) {
    std::string line;
    const auto addLine = [this](std::string& text) {
        // Also absorbs Windows line ends: "\r" closes the line, and "\n" then finds nothing to
        // add.
        if (!text.empty()) {
            std::erase(text, '"');
            std::vector<std::string>& row = grid.emplace_back();
            for (const std::string_view cell : Split(text, ',')) {
                row.emplace_back(cell);
            }
        }
        text.clear();
    };
    for (const char c : csv) {
        if (c == '\r' || c == '\n') {
            addLine(line);
        } else {
            line += c;
        }
    }
    // The last line may have no line end.
    addLine(line);
}

// The row must exist; only the column is checked. The reference stays valid as long as the grid
// does, or for good if it is the shared empty string.
const std::string& CsvGrid::operator()(size_t column, size_t row) const {
    static const std::string none;
    return column < grid[row].size() ? grid[row][column] : none;
}

std::string LoadSheet(const std::string& source) {
    if (source.starts_with("http://") || source.starts_with("https://")) {
        return Download(source);
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) {
        throw std::runtime_error(fmt::format("Can't read {}", source));
    }
    return (std::ostringstream() << file.rdbuf()).str();
}

std::vector<StarLimits> ReadStarLimitsSheet(const CsvGrid& grid) {
    std::vector<StarLimits> rows;
    for (size_t row = startRow; row < grid.RowsCount(); ++row) {
        // Checked before the hash, so even a row that would be skipped can reveal a wrong sheet.
        if (grid(LevelId, row) != grid(LevelOldId, row)) {
            throw std::runtime_error("LevelId and LevelOldId are different for level " + grid(LevelId, row));
        }
        if (grid(LevelHash, row).empty()) {
            continue;
        }
        // The sheet lists three stars first, `StarLimits` one star first. A cell that holds no
        // number counts as 0.
        rows.push_back({grid(LevelHash, row), CellNumber(grid(OneStarStepsAmount, row)),
                        CellNumber(grid(TwoStarsStepsAmount, row)), CellNumber(grid(ThreeStarsStepsAmount, row))});
    }
    return rows;
}

std::vector<std::string> ReadBotNamesSheet(const CsvGrid& grid) {
    std::vector<std::string> names;
    for (size_t row = 0; row < grid.RowsCount(); ++row) {
        if (const std::string& name = grid(botNameColumn, row); !name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

void WriteBotNames(const std::string& root, const std::vector<std::string>& names) {
    const std::string path = root + "/assets/settings/rating_quest_bots.json";
    Json json = Json::object();
    if (std::ifstream file(path, std::ios::binary); file) {
        json = ParseJson((std::ostringstream() << file.rdbuf()).str());
    }
    // Replaces the whole list, even with an empty one. If there was no file, the names become its
    // only entry.
    json["botsNames"] = names;
    WriteTextFile(path, DumpJson(json, 2) + "\n");
}

}  // namespace PL
