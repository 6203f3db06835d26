/*
 * Turns script text into a list of commands, then plays that list on a game session. ParseScript
 * trims a line and hands what is left to ParseLine, which reads the verb and its arguments into
 * one Command. RunScript later takes the commands in order and passes them to the session. A
 * Command carries its line number and text along, because BadLine needs both to word a failure
 * that shows up only while the script runs.
 */
#include "app/Script.h"

#include <cerrno>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/SystemReason.h"
#include "engine/input/InputEvent.h"

namespace chainup {

namespace {

// Cuts at the first '#' wherever it stands, so a press label cannot contain one. Without a '#',
// find gives npos and substr keeps the whole line. Dropping '\r' lets files with "\r\n" endings
// parse alike: "  tap 1 2 # x" becomes "tap 1 2", and a line of blanks becomes empty.
std::string Trim(const std::string& line) {
    const auto hash = line.find('#');
    std::string text = line.substr(0, hash);
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

ScriptError BadLine(int number, const std::string& text, const std::string& why) {
    return ScriptError("script line " + std::to_string(number) + " \"" + text + "\": " + why);
}

// Takes one word and accepts it only if from_chars uses all of it: "12" passes, "12x" stops short
// of the end, and "+5" fails because from_chars takes no plus sign. A number too large for the
// type is refused as well.
template <class Number>
bool Read(std::istringstream& words, Number& out) {
    std::string word;
    if (!(words >> word)) return false;
    const char* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, out);
    return error == std::errc{} && ptr == end;
}

// The code of a key's name, or none.
std::optional<int> KeyCode(const std::string& name) {
    static const std::map<std::string, int> kNamed = {{"up", engine::KeyUp},         {"down", engine::KeyDown},
                                                      {"left", engine::KeyLeft},     {"right", engine::KeyRight},
                                                      {"space", engine::KeySpace},   {"enter", engine::KeyReturn},
                                                      {"escape", engine::KeyEscape}, {"f11", engine::KeyF11}};
    if (const auto found = kNamed.find(name); found != kNamed.end()) return found->second;
    // A letter's code is its own character value; capitals and digits have none.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0];
    return std::nullopt;
}

// "ctrl+z" sets control and leaves "z" to look up. A missing name, or "ctrl+" alone, leaves an
// empty name, which KeyCode does not find, so both end in the same error.
void ParseKey(std::istringstream& words, Command& command) {
    std::string name;
    words >> name;
    constexpr std::string_view kControl = "ctrl+";
    command.control = name.starts_with(kControl);
    if (command.control) name.erase(0, kControl.size());
    const std::optional<int> key = KeyCode(name);
    if (!key)
        throw BadLine(command.line, command.text,
                      "key expects a letter, up, down, left, right, space, enter, escape or f11, "
                      "with ctrl+ before it or not");
    command.key = *key;
    command.kind = Command::Kind::Key;
}

Command ParseLine(int number, const std::string& text) {
    std::istringstream words(text);
    std::string verb;
    words >> verb;
    // The values follow the order of Command's fields, so a change to that order must be made here
    // too. Dump merely fills the slot until the verb is known.
    Command command{Command::Kind::Dump, number, 0, 0, 0, 0, false, {}, text};
    if (verb == "frames") {
        int frames = 0;
        if (!Read(words, frames) || frames < 0) throw BadLine(number, text, "frames expects a count of 0 or more");
        command.kind = Command::Kind::Frames;
        command.number = frames;
    } else if (verb == "wait") {
        double seconds = 0;
        // The negated comparison also refuses NaN, which from_chars reads from "nan"; a plain
        // seconds < 0 would let it through. Infinity fails the upper limit.
        if (!Read(words, seconds) || !(seconds >= 0) || seconds > 86400)
            throw BadLine(number, text, "wait expects seconds between 0 and 86400");
        command.kind = Command::Kind::Wait;
        command.number = seconds;
    } else if (verb == "tap") {
        if (!Read(words, command.column) || !Read(words, command.row))
            throw BadLine(number, text, "tap expects a column and a row");
        command.kind = Command::Kind::Tap;
    } else if (verb == "key") {
        ParseKey(words, command);
    } else if (verb == "press") {
        // Takes the rest of the line with its inner spaces, so "press New game" looks for "New
        // game". Nothing is left for the check on extra words below.
        std::getline(words >> std::ws, command.path);
        if (command.path.empty()) throw BadLine(number, text, "press expects a button's text");
        command.kind = Command::Kind::Press;
    } else if (verb == "settle") {
        command.kind = Command::Kind::Settle;
    } else if (verb == "pause") {
        command.kind = Command::Kind::Pause;
    } else if (verb == "resume") {
        command.kind = Command::Kind::Resume;
    } else if (verb == "quit") {
        command.kind = Command::Kind::Quit;
    } else if (verb == "dump") {
        command.kind = Command::Kind::Dump;
    } else if (verb == "screenshot") {
        if (!(words >> command.path)) throw BadLine(number, text, "screenshot expects a file name");
        command.kind = Command::Kind::Screenshot;
    } else {
        throw BadLine(number, text, "unknown command \"" + verb + "\"");
    }
    // A leftover word is an error, so "tap 1 2 3" is refused instead of running as "tap 1 2".
    std::string extra;
    if (words >> extra) throw BadLine(number, text, "unexpected \"" + extra + "\"");
    return command;
}

// A dump nobody can read is a script that cannot go on: its reader is what the script is for.
void WriteDump(const Command& command, GameSession& session, std::ostream& out) {
    // Cleared first, so that an older error's number is not reported as the reason for this
    // failure. The flush makes a buffered write fail here, while the command is still known.
    errno = 0;
    out << session.Dump().dump() << '\n' << std::flush;
    if (out) return;
    const int error = errno;
    throw BadLine(command.line, command.text, "cannot write the dump" + (error ? ": " + SystemReason(error) : ""));
}

}  // namespace

std::vector<Command> ParseScript(std::istream& input) {
    std::vector<Command> commands;
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (int number = 1; std::getline(input, line); ++number) {
        const std::string text = Trim(line);
        if (!text.empty()) commands.push_back(ParseLine(number, text));
    }
    return commands;
}

bool RunScript(const std::vector<Command>& commands, GameSession& session, std::ostream& out) {
    for (const Command& command : commands) {
        // Asked before each command, since a signal may have arrived during the one before.
        if (session.QuitRequested()) return false;
        try {
            switch (command.kind) {
                case Command::Kind::Frames: session.Frames(static_cast<int>(command.number)); break;
                case Command::Kind::Wait: session.Wait(command.number); break;
                case Command::Kind::Settle: session.Settle(); break;
                case Command::Kind::Tap: session.Tap(command.column, command.row); break;
                case Command::Kind::Key: session.Key(command.key, command.control); break;
                case Command::Kind::Press: session.Press(command.path); break;
                case Command::Kind::Pause: session.Pause(); break;
                case Command::Kind::Resume: session.Resume(); break;
                case Command::Kind::Dump: WriteDump(command, session, out); break;
                case Command::Kind::Screenshot: session.Screenshot(command.path); break;
                // Commands after quit have been parsed, so they must be well formed, but they do
                // not run.
                case Command::Kind::Quit: session.Quit(); return true;
            }
        } catch (const SessionError& error) {
            // Adds the line to the session's reason. WriteDump's ScriptError is not a
            // SessionError, so it passes this handler and is not wrapped twice.
            throw BadLine(command.line, command.text, error.what());
        }
    }
    return false;
}

}  // namespace chainup
