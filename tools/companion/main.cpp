/*
 * Answers one subscribe link from the command line and tells by the exit status whether that
 * worked. The answer goes to standard output before the desktop is asked to open it, so a caller
 * can read it there and, with `--print-only`, open it itself. Messages about failures go to
 * standard error and never mix with the answer.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "companion/companion.h"
#include "engine/platform/program.h"

namespace PL {
namespace {

/// Through the desktop, as a browser would, so that the link reaches the game however it runs.
bool OpenLink(const std::string& link) {
    return RunProgram({"xdg-open", link}, KeptOutput::Printed).succeeded;
}

int Answer(const std::string& settingsFile, const std::string& link, bool printOnly) {
    // The secret is loaded first, being an argument of the call, so a settings file that fails is
    // reported even when the link is malformed too. Both failures arrive before anything is
    // printed.
    try {
        const std::string answer = AnswerSubscribeLink(link, LoadSecret(settingsFile));
        std::cout << answer << std::endl;
        if (!printOnly && !OpenLink(answer)) {
            std::cerr << "ringlet-companion: the desktop could not open the answer" << std::endl;
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const CompanionError& error) {
        std::cerr << "ringlet-companion: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace PL

int main(int argc, char** argv) {
    std::string settingsFile = PL::DefaultCompanionSettings();
    std::string link;
    bool printOnly = false;
    CLI::App command("Answers Ringlet's request to unlock or lock its service menu", "ringlet-companion");
    command.add_option("--settings", settingsFile, "A JSON file whose service_menu.secret is the game's");
    command.add_flag("--print-only", printOnly, "Prints the answer without opening it");
    command.add_option("LINK", link, "The game's subscribe link")->required()->type_name("");
    CLI11_PARSE(command, argc, argv);
    return PL::Answer(settingsFile, link, printOnly);
}
