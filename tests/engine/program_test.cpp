/*
 * Starts real programs through RunProgram and checks what comes back: startFailure stays empty
 * once a program has started, succeeded needs an exit code of zero, and kept holds just the stream
 * asked for.
 */
#include "engine/platform/program.h"

#include <gtest/gtest.h>

namespace PL {
namespace {

/// Says something on each output, then ends as asked.
std::vector<std::string> Speaker(const std::string& exitCode) {
    return {"/bin/sh", "-c", "echo printed; echo complained >&2; exit " + exitCode};
}

TEST(RunProgram, KeepsTheAskedOutputAndTellsHowItEnded) {
    struct Case {
        std::vector<std::string> arguments;
        KeptOutput keep;
        bool succeeded;
        std::string kept;
    };
    // The last row dies of a signal and so has no exit code, yet it must count as not succeeded.
    const Case cases[] = {
        {Speaker("0"), KeptOutput::Printed, true, "printed\n"},
        {Speaker("3"), KeptOutput::Printed, false, "printed\n"},
        {Speaker("3"), KeptOutput::Errors, false, "complained\n"},
        // A shell would have run the second half.
        {{"printf", "%s", "$HOME; echo; `id`"}, KeptOutput::Printed, true, "$HOME; echo; `id`"},
        {{"/bin/sh", "-c", "kill -9 $$"}, KeptOutput::Printed, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ProgramRun run = RunProgram(c.arguments, c.keep);
        EXPECT_EQ(run.startFailure, "");
        EXPECT_EQ(run.succeeded, c.succeeded);
        EXPECT_EQ(run.kept, c.kept);
    }
}

TEST(RunProgram, SaysWhyAMissingProgramDidNotStart) {
    // A bare name is searched for on the PATH, while one with a slash is not.
    for (const std::string program : {"/nowhere/ringlet-nothing", "ringlet-nothing-on-the-path"}) {
        const ProgramRun run = RunProgram({program}, KeptOutput::Errors);
        EXPECT_NE(run.startFailure, "") << program;
        EXPECT_FALSE(run.succeeded);
    }
}

}  // namespace
}  // namespace PL
