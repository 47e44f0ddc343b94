/*
 * Runs a child program with one of its outputs tied to a pipe, reads that pipe to its end, and
 * then collects the exit status. A failure to start is reported as text in the result, not thrown.
 */
#include "engine/platform/program.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace PL {
namespace {

std::string ReadAll(int descriptor) {
    std::string text;
    std::array<char, 512> buffer{};
    ssize_t count = 0;
    // An interrupted read gives -1, which appends nothing and tries again; any other error ends
    // the loop with what was read so far.
    while ((count = read(descriptor, buffer.data(), buffer.size())) > 0 || (count < 0 && errno == EINTR)) {
        text.append(buffer.data(), static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
    return text;
}

bool EndedWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    // A program killed by a signal counts as failed, as does any exit code but 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& arguments, KeptOutput keep) {
    std::array<int, 2> pipeEnds{};
    // Close-on-exec keeps the pipe's own descriptors out of the child, which gets only the copy
    // made by dup2.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        return {.startFailure = std::strerror(errno)};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (keep == KeptOutput::Errors) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1],
                                     keep == KeptOutput::Printed ? STDOUT_FILENO : STDERR_FILENO);
    // These point into the arguments' own strings, and the list must end in null. There must be at
    // least one argument, as the first names the program.
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While our copy of the writing end is open, the read below would never see the end of the
    // output.
    close(pipeEnds[1]);
    // Read before waiting, or a program with much to say would wait on a full pipe for ever.
    std::string kept = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    if (failure != 0) {
        // posix_spawnp returns its error instead of setting errno.
        return {.startFailure = std::strerror(failure)};
    }
    return {.succeeded = EndedWell(child), .kept = std::move(kept)};
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace PL
