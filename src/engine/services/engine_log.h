#pragma once

#include <string_view>

/// Lines on standard error that are seen in every build, whatever the log level.
namespace PL::EngineLog {

void Info(std::string_view message) noexcept;
void Warning(std::string_view message) noexcept;
void Error(std::string_view message) noexcept;

}  // namespace PL::EngineLog
