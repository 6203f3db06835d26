#pragma once
// The runner's script language, one command per line ('#' starts a comment):
//   frames N        run N frames of the fixed step
//   wait SECONDS    run for that much game time
//   settle          run until nothing is pending and input is on, or the game is lost
//   tap C R         touch the centre of the cell in column C (0 = left) and row R (0 = bottom)
//   key NAME        press and release a key: a letter, up, down, left, right, space, enter,
//                   escape, f11, or ctrl+ before one of them
//   press LABEL     touch the on-screen button whose text is LABEL (the rest of the line)
//   pause | resume  the app's pause callbacks
//   quit            the app's quit callback; ends the script
//   dump            print the game's state as one line of JSON, the open screen's buttons and
//                   the best games too
//   screenshot FILE save the current frame as PNG (offscreen runs only)
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace chainup {

class GameSession;

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Command {
    enum class Kind { Frames, Wait, Settle, Tap, Key, Press, Pause, Resume, Quit, Dump, Screenshot };
    Kind kind;
    int line = 0;
    double number = 0;  // frames N, wait SECONDS
    int column = 0, row = 0;
    int key = 0;           // key NAME: the key's code
    bool control = false;  // key ctrl+NAME
    std::string path;      // screenshot FILE, press LABEL
    std::string text;      // the line as written, for messages
};

// Reads the whole script first, so a bad line is reported before anything runs.
std::vector<Command> ParseScript(std::istream& input);
// Runs the commands; dumps go to `out`. A command that cannot be carried out, a dump that cannot
// be written included, throws ScriptError naming its line. A quit signal ends the run between
// frames, and no further command runs. Returns true if the script ended with quit (the app's quit
// callbacks have run).
bool RunScript(const std::vector<Command>& commands, GameSession& session, std::ostream& out);

}  // namespace chainup
