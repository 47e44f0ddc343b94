#include "engine/services/engine_log.h"

#include <cstdio>

namespace PL::EngineLog {
namespace {

void WriteLine(const char* severity, std::string_view message) noexcept {
    // One call for the whole line, so that lines from two threads never interleave.
    std::fprintf(stderr, "%s%.*s\n", severity, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Info(std::string_view message) noexcept {
    WriteLine("", message);
}

void Warning(std::string_view message) noexcept {
    WriteLine("warning: ", message);
}

void Error(std::string_view message) noexcept {
    WriteLine("error: ", message);
}

}  // namespace PL::EngineLog
