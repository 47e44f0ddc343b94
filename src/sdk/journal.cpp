/*
 * Records named messages either as entries in memory or as lines of JSON in a file. Write converts
 * its parameters and hands them to WriteTyped, which picks memory when the path is empty and the
 * file otherwise. Append rotates, reopens and writes, and depends on the descriptor and byte count
 * that Open sets. Nothing here takes a lock, so calls on one journal must not overlap between
 * threads.
 */
#include "sdk/journal.h"

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text.h"
#include "engine/services/engine_log.h"

namespace PL {
namespace {

struct AsText {
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return FormatNumber(value); }
};

JournalEntry ToEntry(std::string_view to, std::string_view name, const TypedJournalParams& params) {
    JournalEntry entry{std::string(to), std::string(name), {}};
    for (const auto& [key, value] : params) {
        entry.params.emplace_back(key, std::visit(AsText(), value));
    }
    return entry;
}

std::string ToLine(std::string_view to, std::string_view name, TypedJournalParams params) {
    using Line = nlohmann::ordered_json;
    // The parameters start as an empty object, so a message without them is written with {} and
    // not null.
    Line line = {{"to", to}, {"name", name}, {"params", Line::object()}};
    for (auto& [key, value] : params) {
        line["params"][key] = std::visit([](auto& held) { return Line(std::move(held)); }, value);
    }
    // An indent of -1 keeps the JSON on one line, and line breaks inside a text are escaped, so a
    // newline ends exactly one record. Bytes that are not UTF-8 are replaced, where the default
    // handler would throw.
    return line.dump(-1, ' ', false, Line::error_handler_t::replace) + '\n';
}

}  // namespace

std::string JournalEntry::Param(std::string_view key) const {
    for (const auto& [paramKey, value] : params) {
        if (paramKey == key) {
            return value;
        }
    }
    return {};
}

Journal::Journal(std::string path) : path(std::move(path)) {
    Open();
}

Journal::~Journal() {
    Close();
}

void Journal::Write(std::string_view to, std::string_view name, JournalParams params) {
    WriteTyped(to, name, TypedJournalParams(std::move_iterator(params.begin()), std::move_iterator(params.end())));
}

void Journal::WriteTyped(std::string_view to, std::string_view name, TypedJournalParams params) {
    if (path.empty()) {
        entries.push_back(ToEntry(to, name, params));
        return;
    }
    const bool written = Append(ToLine(to, name, std::move(params)));
    if (!written && !isFailing) {
        // errno still belongs to the step that failed in Append, so no call that may change it can
        // come in between.
        EngineLog::Error(fmt::format("can't write {}: {}", path, std::generic_category().message(errno)));
    }
    isFailing = !written;
}

std::vector<JournalEntry> Journal::Entries(std::string_view to, std::string_view name) const {
    std::vector<JournalEntry> found;
    for (const auto& entry : entries) {
        if (entry.to == to && (name.empty() || entry.name == name)) {
            found.push_back(entry);
        }
    }
    return found;
}

void Journal::Open() {
    descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // The end of an existing file becomes the starting size, so what earlier runs wrote counts
    // towards rotation.
    const auto end = descriptor < 0 ? 0 : lseek(descriptor, 0, SEEK_END);
    size = end > 0 ? static_cast<size_t>(end) : 0;
}

void Journal::Close() {
    if (descriptor >= 0) {
        close(std::exchange(descriptor, -1));
    }
}

bool Journal::Append(const std::string& line) {
    // A file of 1,048,500 bytes still takes a line of 76, which brings it exactly to the limit,
    // while a line of 77 rotates it first. An empty file is not rotated, so a line above the limit
    // is still written.
    if (size > 0 && size + line.size() > rotationBytes) {
        Close();
        if (std::rename(path.c_str(), (path + ".1").c_str()) != 0 && errno != ENOENT) {
            return false;
        }
    }
    // A file deleted under the game would take every later line with it; one is made again once the folder is back.
    if (struct stat status{}; descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_nlink == 0) {
        Close();
    }
    if (descriptor < 0) {
        Open();
    }
    const auto written = descriptor < 0 ? -1 : write(descriptor, line.data(), line.size());
    if (std::cmp_equal(written, line.size())) {
        size += line.size();
        return true;
    }
    // Half a line would spoil the next one too.
    if (written > 0 && ftruncate(descriptor, static_cast<off_t>(size)) == 0) {
        // A short write sets no errno, so the reason for the report is given here once the half
        // line is cut off.
        errno = ENOSPC;
    }
    return false;
}

}  // namespace PL
