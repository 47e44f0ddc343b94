/*
 * Runs one of six commands that make, solve, check, measure or print puzzle levels and keep their
 * star limits. Describe binds the command line to a single Options object and gives each command a
 * callback, which CLI11 calls inside the parse, so the work is over once main gets past that line.
 * Results pass from command to command through the source tree under the root: levels first, then
 * their solutions, then the star limits worked out from those. A command that fails throws, and
 * main turns the exception into one line and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "levels/design/generator.h"
#include "levels/files/sheet_import.h"
#include "levels/files/star_limits.h"
#include "levels/report.h"
#include "levels/verifier.h"

namespace PL {
namespace {

// Every command takes its settings from here, and a field's initial value holds when its option is
// left out. CLI11 keeps references to the fields, so the object must outlive the parser.
struct Options {
    std::string root = ".";
    Workers workers{.showsProgress = true};
    // At about 250 bytes a board, a search that uses up this budget takes some 375 MB, and
    // searches on several threads add up. Keep memory in mind when raising it together with the
    // thread count.
    SolveOptions solve{.budget = 1'500'000};
    uint64_t seed = 1;
    std::vector<std::string> lists;
    std::string plot;
    std::string list;
    size_t index = 0;
    std::string starsSheet;
    std::string botsSheet;
    size_t starsMode = 0;
    std::string starsPack;
};

void PrintProven(std::string_view name, const GeneratedList& list) {
    fmt::print("{}: {} levels, {} solutions proven shortest\n", name, list.levels.size(), list.proven);
}

// Generate calls this too, but a run has exactly one command, so a pack path can come only from
// the stars command.
void WriteStars(const Options& options) {
    const StarLimitsFile file(options.root);
    // Packing returns before the table is worked out afresh, so rows imported from a sheet reach
    // the packed file. Without a path both modes are overwritten from the solutions, imported rows
    // included.
    if (!options.starsPack.empty()) {
        PackStarLimits(file, options.starsPack);
        return;
    }
    WriteStarLimits(LevelStore(options.root), file);
    fmt::print("{}: star limits of {} levels\n", file.Path(), file.Read(0).size());
}

void ImportSheets(const Options& options) {
    if (options.starsSheet.empty() && options.botsSheet.empty()) {
        throw std::runtime_error("Give --stars or --bots");
    }
    if (!options.starsSheet.empty()) {
        // The sheet is parsed in full before the file is written, so an exception on the way
        // leaves the table alone. The opponents come afterwards: if their sheet fails, the new
        // star limits are already in place.
        const std::vector<StarLimits> rows = ReadStarLimitsSheet(CsvGrid(LoadSheet(options.starsSheet)));
        const StarLimitsFile file(options.root);
        file.Write(options.starsMode, rows);
        fmt::print("{}: star limits of {} levels in mode {}\n", file.Path(), rows.size(), options.starsMode);
    }
    if (!options.botsSheet.empty()) {
        const std::vector<std::string> names = ReadBotNamesSheet(CsvGrid(LoadSheet(options.botsSheet)));
        WriteBotNames(options.root, names);
        fmt::print("{} opponents' names\n", names.size());
    }
}

// Each list is saved as soon as it is ready, so a failure halfway leaves the earlier lists
// replaced and the later ones as they were.
void Generate(const Options& options) {
    const LevelStore store(options.root);
    Generator generator(options.seed, options.solve, options.workers);
    const auto save = [&](std::string_view name, const GeneratedList& list) {
        store.WriteLevels(name, list.levels);
        store.WriteSolutions(name, list.levels);
        PrintProven(name, list);
    };
    save(tutorialListName, generator.Adopt(tutorialListName, TutorialLevels()));
    for (const LevelList& list : GeneratedLists()) {
        save(list.name, generator.Generate(list));
    }
    // The limits are read off the solutions on disk, so this must follow the last save.
    WriteStars(options);
}

// Writes solutions only and leaves the levels as they are. The star limits depend on the
// solutions' lengths, so the stars command has to run afterwards to bring the table into line.
void Solve(const Options& options) {
    const LevelStore store(options.root);
    for (const std::string& name : options.lists.empty() ? store.ListNames() : options.lists) {
        const GeneratedList list = SolveAll(name, store.ReadLevels(name), options.solve, options.workers);
        store.WriteSolutions(name, list.levels);
        PrintProven(name, list);
    }
}

// The number of moves is the length of the stored solution, so the measure is only as fresh as the
// solutions file.
MeasuredLevel Measure(const SolvedLevel& solved) {
    return {solved.level, MeasureDifficulty(solved.level, static_cast<int>(solved.moves.size()))};
}

void Verify(const Options& options) {
    const LevelStore store(options.root);
    // One verifier sees all the lists, so that a board repeated in another list is found as well.
    Verifier verifier;
    MeasuredLists measured;
    int problemCount = 0;
    for (const std::string& list : store.ListNames()) {
        const std::vector<SolvedLevel> levels = store.ReadSolved(list);
        for (size_t index = 0; index < levels.size(); ++index) {
            const std::string name = fmt::format("{} {}", list, index);
            for (const std::string& problem : verifier.Check(name, levels[index])) {
                fmt::print(stderr, "{}: {}\n", name, problem);
                ++problemCount;
            }
        }
        // The results get their full size before the threads start. Each job then writes only the
        // element of its own index, so no lock is needed and the order of the jobs doesn't matter.
        auto& results = measured[list] = std::vector<MeasuredLevel>(levels.size());
        options.workers.Run("Measuring " + list, static_cast<int>(levels.size()),
                            [&](int index) { results[index] = Measure(levels[index]); });
    }
    // Problems are counted and not thrown at once, so that one run reports them all. A single one
    // is enough to hold back the summary and the plot.
    if (problemCount > 0) {
        throw std::runtime_error(fmt::format("{} problems found", problemCount));
    }
    fmt::print("Every level is sound. Least / median / most:\n\n{}", SummaryTable(measured));
    if (!options.plot.empty()) {
        WriteTextFile(options.plot, PlotCurve(measured));
    }
}

void Show(const Options& options) {
    const std::vector<SolvedLevel> levels = LevelStore(options.root).ReadSolved(options.list);
    // Indexes count from 0, as in Verify's messages: a list of 10 levels takes 0 to 9.
    if (options.index >= levels.size()) {
        throw std::runtime_error(fmt::format("{} has only {} levels", options.list, levels.size()));
    }
    const SolvedLevel& solved = levels[options.index];
    const Difficulty difficulty = Measure(solved).difficulty;
    fmt::print("{} {} ({}): {} colours, {} moves (limit {}), {:.0f}% dead ends\n\n{}\n{}\n", options.list,
               options.index, solved.level.hash, ColorCount(solved.level), difficulty.moves,
               solved.level.movesLimitCount, 100 * difficulty.deadEndRate, DrawBoard(solved.level),
               FormatMoves(solved.moves));
}

void Describe(CLI::App& app, Options& options) {
    // Fallthrough lets a general option stand after the command, as in "solve --budget 5000".
    // Subcommands inherit the setting when they are added, so it has to come first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--root", options.root, "The source tree")->check(CLI::ExistingDirectory)->capture_default_str();
    // The default of 0 lies outside the accepted range, so it can be had only by leaving the
    // option out.
    app.add_option("--threads", options.workers.threads, "By default one for each core")->check(CLI::Range(1, 1024));
    app.add_option("--budget", options.solve.budget, "The most boards that one search may keep")
        ->check(CLI::Range(1, 1'000'000'000))
        ->capture_default_str();

    auto* generate = app.add_subcommand("generate", "Replace every level list and its solutions");
    generate->add_option("--seed", options.seed)->capture_default_str();
    generate->callback([&] { Generate(options); });

    auto* solve = app.add_subcommand("solve", "Write the solutions of the levels as they are");
    solve->add_option("lists", options.lists, "By default all");
    solve->callback([&] { Solve(options); });

    auto* verify = app.add_subcommand("verify", "Check every level, replay its solution and measure it");
    verify->add_option("--plot", options.plot, "Also draw the difficulty curve into this SVG file");
    verify->callback([&] { Verify(options); });

    auto* stars = app.add_subcommand("stars", "Write the leaderboard's star limits from the solutions");
    stars->add_option("--pack", options.starsPack,
                      "Only write the table as it stands, in the form that the game ships, to this file");
    stars->callback([&] { WriteStars(options); });

    auto* sheets =
        app.add_subcommand("import-sheets", "Take the star limits or the opponents from the designers' sheets");
    sheets->add_option("--stars", options.starsSheet, "A CSV file or URL of the levels' limits");
    sheets->add_option("--mode", options.starsMode, "The remote mode that the limits are for")->capture_default_str();
    sheets->add_option("--bots", options.botsSheet, "A CSV file or URL of the opponents' names");
    sheets->callback([&] { ImportSheets(options); });

    auto* show = app.add_subcommand("show", "Print one level with its solution");
    show->add_option("list", options.list, "Such as standard")->required();
    show->add_option("index", options.index, "From 0")->required();
    show->callback([&] { Show(options); });
}

}  // namespace
}  // namespace PL

int main(int argc, char** argv) {
    try {
        PL::Options options;
        CLI::App app("Makes, solves and checks Ringlet's levels.", "ringlet-levels");
        PL::Describe(app, options);
        // The macro turns CLI11's own errors, and a request for help, into a message and an exit
        // code. Other exceptions thrown by a command pass through it to the handler below.
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringlet-levels: {}\n", error.what());
        return 1;
    }
}
