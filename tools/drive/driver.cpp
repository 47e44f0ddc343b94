/*
 * Carries out a script of text commands on one game session and answers them in JSON. Run reads
 * the lines, and Execute strips the comment, wraps the rest in a Call and finds the handler by the
 * first word. The handler takes its arguments from the left of the Call's text, may add members to
 * the answer, and fails by throwing, which Execute turns into an error answer. What must outlast a
 * command, such as the place reached in the journal, belongs to Driver and is lent to the Call by
 * reference.
 */
#include "drive/driver.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/companion.h"
#include "drive/player.h"
#include "drive/state.h"
#include "engine/services/files.h"

namespace PL {
namespace {

constexpr double defaultPatience = 30;

/// One command being carried out: its words, taken from the left, and its answer.
struct Call {
    // Trims what remains, so the next call starts right at a word: `tap 10 20` gives `tap` and
    // leaves `10 20`.
    std::string Word() {
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word.empty() ? throw DriveError("an argument is missing") : std::string(word);
    }

    /// All that is left.
    std::string Text() {
        // Empties `rest`, as Execute refuses a command that leaves text behind.
        return rest.empty() ? throw DriveError("an argument is missing") : std::string(std::exchange(rest, {}));
    }

    double Number(double min = 0, double max = 1e9) {
        const std::string word = Word();
        const auto number = ParseDouble(word);
        if (!number || *number < min || *number > max) {
            throw DriveError(fmt::format("expected a number from {} to {}, not '{}'", min, max, word));
        }
        return *number;
    }

    // The default maximum fits an int, so the cast can't overflow; a larger one passed here could
    // break that.
    int Count(double max = 1e9) {
        const double number = Number(0, max);
        return number == std::trunc(number) ? static_cast<int>(number)
                                            : throw DriveError(fmt::format("expected a whole number, not {}", number));
    }

    bool Flag() { return Count(1) == 1; }

    /// A script counts from the window's top left, as a shot does; the engine from the bottom left of its frame.
    Vec2 Point() {
        // In a window from (0, 0) to (800, 600), the words `10 20` give the point (10, 580).
        // Negative numbers are allowed, so a point may lie outside the window.
        const Rect window = session.GetEngine().display.Window();
        const double x = Number(-1e5, 1e5);
        return {window.min.x + x, window.max.y - Number(-1e5, 1e5)};
    }

    Session& session;
    Monkey& monkey;
    /// The journal's lines up to the last one that `journaled` found.
    size_t& journalLinesPassed;
    // A view into the line given to Execute, so a Call must not outlive that line.
    std::string_view rest;
    Json answer = {{"ok", true}};
};

/// Up to a '#' that begins a word outside a JSON string.
std::string_view WithoutComment(std::string_view text) {
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Steps over the character after a backslash, so an escaped quote doesn't end the string.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            // `type a#b # note` becomes `type a#b`, as the first '#' is inside a word. A quote
            // that is never closed keeps every later '#' as text.
            inString = !inString;
        } else if (text[i] == '#' && !inString && (i == 0 || IsBlank(text.substr(i - 1, 1)))) {
            return Trim(text.substr(0, i));
        }
    }
    return Trim(text);
}

// `board` is a reserved name that waits for an open board; any other word is taken as a control to
// wait for.
void Until(Call& call) {
    const std::string name = call.Word();
    const double seconds = call.rest.empty() ? defaultPatience : call.Number();
    Session& session = call.session;
    if (!(name == "board" ? session.RunUntilBoard(seconds)
                          : session.RunUntil([&] { return session.CanTap(name); }, seconds))) {
        throw DriveError(fmt::format("{} did not come within {} s", name, seconds));
    }
}

void Tap(Call& call) {
    // The text is already trimmed, so a blank in it means a second word and thus a point; a single
    // word names a control.
    if (call.rest.find_first_of(" \t") == std::string_view::npos) {
        call.session.TapControl(call.Word());
    } else {
        call.session.Tap(call.Point());
    }
}

Json StateAt(const Session& session, const std::string& pointer) {
    const Json state = DescribeState(session);
    const Json::json_pointer place(pointer);
    // Asked first, because `operator[]` on a constant JSON value doesn't check that the member
    // exists.
    return state.contains(place) ? state[place] : throw DriveError(fmt::format("the state has no {}", pointer));
}

void Expect(Call& call) {
    const std::string pointer = call.Word();
    const Json expected = ParseJson(call.Text());
    const Json actual = StateAt(call.session, pointer);
    // Compared as unordered JSON, since the order of members means nothing to a script.
    if (nlohmann::json(actual) != nlohmann::json(expected)) {
        throw DriveError(fmt::format("{} is {}, not {}", pointer, DumpJson(actual), DumpJson(expected)));
    }
}

void Contains(Call& call) {
    const std::string pointer = call.Word();
    const Json item = ParseJson(call.Text());
    const Json items = StateAt(call.session, pointer);
    // Goes through the elements of an array, or the values of an object's members but not their
    // names. Null has nothing to go through, so it contains no item.
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        throw DriveError(fmt::format("{} is {}, without {}", pointer, DumpJson(items), DumpJson(item)));
    }
}

void Lacks(Call& call) {
    const std::string pointer = call.Word();
    // A member whose value is null is still there, so it fails this check.
    if (DescribeState(call.session).contains(Json::json_pointer(pointer))) {
        throw DriveError(fmt::format("the state has {}", pointer));
    }
}

/// The same service and name, and at least the parameters that `wanted` gives.
bool Holds(const Json& entry, const Json& wanted) {
    // A missing member counts as empty on both sides, so leaving out `name` matches only entries
    // without a name. It is not a wildcard, unlike a parameter left out of `wanted`.
    if (entry.value("to", "") != wanted.value("to", "") || entry.value("name", "") != wanted.value("name", "")) {
        return false;
    }
    const Json params = entry.value("params", Json::object());
    const Json wantedParams = wanted.value("params", Json::object());
    for (const auto& [key, value] : wantedParams.items()) {
        if (!params.contains(key) || params[key] != value) {
            return false;
        }
    }
    return true;
}

/// Goes on from the line that it found last, so that several of them tell an order.
void Journaled(Call& call) {
    const Json wanted = ParseJson(call.Text());
    const std::string journal = ReadFile(call.session.GetEngine().device.dataDirectory + "/journal.jsonl").value_or("");
    const auto lines = Split(Trim(journal), '\n');
    // A match at index 4 makes the next search start at 5, so one entry can't satisfy two
    // commands. A failed search leaves the place as it was.
    for (size_t i = call.journalLinesPassed; i < lines.size(); ++i) {
        if (!lines[i].empty() && Holds(ParseJson(lines[i]), wanted)) {
            call.journalLinesPassed = i + 1;
            return;
        }
    }
    throw DriveError(fmt::format("the journal has no {} after its line {}", DumpJson(wanted), call.journalLinesPassed));
}

void State(Call& call) {
    // Described before the sounds are forgotten, not after. Expect, Contains and Lacks describe
    // the state too, but leave the sounds alone.
    call.answer.update(DescribeState(call.session));
    call.session.ForgetSounds();
}

void Where(Call& call) {
    const std::string name = call.Word();
    Engine& engine = call.session.GetEngine();
    const auto point = name == "column" ? call.session.ColumnPoint(call.Count()) : engine.canvas.ReachablePoint(name);
    if (!point) {
        throw DriveError(name + " is absent, disabled or covered");
    }
    // Undoes the conversion of Call::Point, so the two numbers can be handed to `tap`, apart from
    // the rounding to whole ones.
    const Rect window = engine.display.Window();
    call.answer["x"] = RoundToInt(point->x - window.min.x);
    call.answer["y"] = RoundToInt(window.max.y - point->y);
}

void Key(Call& call) {
    static const std::map<std::string_view, KeyCode> keys = {
        {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete}, {"enter", KeyCode::Enter},
        {"escape", KeyCode::Escape},       {"left", KeyCode::Left},     {"right", KeyCode::Right},
        {"home", KeyCode::Home},           {"end", KeyCode::End},
    };
    const std::string name = call.Word();
    const auto key = keys.find(name);
    call.session.Send(key != keys.end() ? key->second : throw DriveError(fmt::format("there is no key '{}'", name)));
}

void Resize(Call& call) {
    const double width = call.Number(120, 8192);
    // The height is checked before the engine is called, so a bad one leaves the size unchanged.
    call.session.GetEngine().Resize({width, call.Number(120, 8192)});
}

// Each handler must take all of its words, or the command fails after it has run.
const std::map<std::string_view, void (*)(Call&)> commands = {
    {"wait", [](Call& call) { call.session.Wait(call.Number()); }},
    {"until", Until},
    {"tap", Tap},
    {"hold", [](Call& call) { call.session.HoldControl(call.Word(), call.Number()); }},
    {"column", [](Call& call) { call.session.TapColumn(call.Count()); }},
    {"press", [](Call& call) { call.session.Press(call.Point()); }},
    {"move", [](Call& call) { call.session.Move(call.Point()); }},
    {"release", [](Call& call) { call.session.Release(); }},
    {"type", [](Call& call) { call.session.Send(call.Text()); }},
    {"key", Key},
    {"solve", [](Call& call) { Solve(call.session); }},
    {"reach", [](Call& call) { ReachControl(call.session, call.Word()); }},
    {"play", [](Call& call) { Play(call.session, call.Count()); }},
    {"monkey", [](Call& call) { call.monkey.Run(call.Count()); }},
    {"state", State},
    {"expect", Expect},
    {"contains", Contains},
    {"lacks", Lacks},
    {"journaled", Journaled},
    {"where", Where},
    {"shot", [](Call& call) { call.session.GetEngine().Screenshot(call.Text()); }},
    {"pause", [](Call& call) { call.session.SetPaused(true); }},
    {"resume", [](Call& call) { call.session.SetPaused(false); }},
    {"focus", [](Call& call) { call.session.GetEngine().SetFocus(call.Flag()); }},
    {"online", [](Call& call) { call.session.GetEngine().device.onlineOverride = call.Flag(); }},
    {"link", [](Call& call) { call.session.GetEngine().OpenLink(call.Text()); }},
    {"companion", [](Call& call) { call.answer["link"] = AnswerAsCompanion(call.session); }},
    {"clock", [](Call& call) { call.session.JumpClock(call.Number(-1e10, 1e10)); }},
    {"tick", [](Call& call) { call.session.GetEngine().clock.stepPerRead = TimeSpan::FromSeconds(call.Number(0, 1)); }},
    {"resize", Resize},
    {"restart", [](Call& call) { call.session.Restart(); }},
    {"quit", [](Call& call) { call.session.Quit(); }},
    // Carried out once it has been answered.
    {"kill", [](Call&) {}},
};

}  // namespace

bool Driver::Run(std::istream& script, std::ostream& answers) {
    // Looks for a quit before reading, so no line after `quit` is taken from the stream.
    for (std::string line; !session.HasQuit() && std::getline(script, line);) {
        if (const Json answer = Execute(line); !answer.is_null()) {
            answers << DumpJson(answer) << std::endl;
        }
        // Comes after the answer has been written and flushed, so the reader has it before the
        // session is killed. `kill now` doesn't get here: it fails for its leftover word, and the
        // script goes on.
        if (WithoutComment(line) == "kill") {
            session.Kill(hasFailed ? EXIT_FAILURE : EXIT_SUCCESS);
        }
    }
    // Also reached after a `quit` command, so Quit must bear being called twice.
    session.Quit();
    return !hasFailed;
}

Json Driver::Execute(std::string_view line) {
    try {
        Call call{session, monkey, journalLinesPassed, WithoutComment(line)};
        if (call.rest.empty()) {
            return nullptr;
        }
        const std::string name = call.Word();
        if (!commands.contains(name)) {
            throw DriveError(fmt::format("there is no command '{}'", name));
        }
        commands.at(name)(call);
        // Checked only after the handler, so `wait 1 2` waits a second and then fails.
        return call.rest.empty() ? call.answer : throw DriveError(fmt::format("'{}' was left over", call.rest));
    } catch (const std::exception& error) {
        // Never reset here: one failure decides the result of Run, though the lines after it are
        // still carried out.
        hasFailed = true;
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace PL
