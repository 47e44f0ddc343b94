#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace PL {

/// Which of a program's two outputs is kept; the other goes where it would have gone anyway.
enum class KeptOutput { Printed, Errors };

/// What a program left once it ended.
struct ProgramRun {
    /// Why it could not be started, or empty.
    std::string startFailure;
    bool succeeded = false;
    std::string kept;
};

/// Runs a program to its end, without a shell, since its arguments are often links and paths that a shell would read
/// as words of its own. It reads nothing. Kept are its printed output, while its errors reach ours, or its errors,
/// while its printed output is dropped. The first argument is found on the search path unless it names a folder.
ProgramRun RunProgram(const std::vector<std::string>& arguments, KeptOutput keep);

/// The folder of the running program, where the game's other programs lie beside it; empty where the system can't
/// tell.
std::filesystem::path ProgramFolder();

}  // namespace PL
