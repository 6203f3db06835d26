/*
 * Converts golden games between their text file and structs, and puts the rules model into the
 * same form. ReadGoldenGames sends each turn line through ParseTurn, and WriteGoldenGames produces
 * such lines with TurnText, so the two must agree on field order. StartOf sets up a model for a
 * recorded game and TurnOf captures its state after a tap, ready to compare with the recorded
 * turn.
 */
#include "tests/support/GoldenGames.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

// Both lines begin with '#', which makes the reader skip them.
constexpr const char* kHeader =
    "# Golden games, recorded from the game scene: see tests/support/GoldenGames.h. Regenerate with\n"
    "# CHAINUP_RECORD_GOLDEN=1 build/chainup_app_tests --gtest_filter='GoldenGames*'\n";

// 10 becomes 'a' and 35 becomes 'z'. Anything outside 0 to 35 throws, since a second digit would
// shift the cells after it.
char Digit(int number) {
    if (number < 0 || number >= 36)
        throw std::out_of_range("a number beyond one base-36 digit: " + std::to_string(number));
    return "0123456789abcdefghijklmnopqrstuvwxyz"[number];
}

// "2,0 12/34 4 100 500 Gameplay" gives column 2, row 0, board "12/34", 4 taps, score 100, best
// 500. Fields are split at whitespace, so a state name has to be one word. A "-" leaves column and
// row at their default of -1.
GoldenTurn ParseTurn(const std::string& line) {
    std::istringstream in(line);
    std::string tap;
    GoldenTurn turn;
    in >> tap >> turn.board >> turn.taps >> turn.score >> turn.best >> turn.state;
    // The stream fails if a field is missing or a number does not parse, so one check covers all
    // six reads.
    if (!in) throw std::runtime_error("a golden turn that does not read: " + line);
    if (tap != "-") {
        const auto comma = tap.find(',');
        turn.column = std::stoi(tap.substr(0, comma));
        turn.row = std::stoi(tap.substr(comma + 1));
    }
    return turn;
}

}  // namespace

std::filesystem::path GoldenGamesPath() { return std::filesystem::path(CHAINUP_SOURCE_DIR) / "tests/golden/games.txt"; }

std::string BoardText(const chainup::Board& board) {
    std::string text;
    // The rows {1, 2} and {3, 4} become "12/34"; the slash goes in only once there is text before
    // it.
    for (const auto& row : board) {
        if (!text.empty()) text += '/';
        for (int number : row) text += Digit(number);
    }
    return text;
}

std::string TurnText(const GoldenTurn& turn) {
    std::ostringstream out;
    // A negative column alone marks the starting state; the row is not looked at.
    if (turn.column < 0) out << '-';
    else out << turn.column << ',' << turn.row;
    out << ' ' << turn.board << ' ' << turn.taps << ' ' << turn.score << ' ' << turn.best << ' ' << turn.state;
    return out.str();
}

std::vector<GoldenGame> ReadGoldenGames(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<GoldenGame> games;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("game ", 0) == 0) {
            // 5 is the length of "game ", so the stream begins at the policy, which must be a
            // single word.
            std::istringstream header(line.substr(5));
            GoldenGame& game = games.emplace_back();
            std::string start;
            header >> game.policy >> game.seed >> start;
            // Any word other than "tutorial" means a fresh start.
            game.tutorial = start == "tutorial";
            continue;
        }
        if (games.empty()) throw std::runtime_error("a golden turn before any game: " + line);
        // Turns belong to the latest game line above them, so the order of lines in the file
        // matters.
        games.back().turns.push_back(ParseTurn(line));
    }
    return games;
}

GoldenTurn TurnOf(const game::rules::Game& game, int column, int row) {
    const game::rules::Board& board = game.board();
    chainup::Board rows(static_cast<std::size_t>(board.Height()));
    // The model counts rows from the bottom and the text from the top, so with height 7, row 0
    // fills rows[6]. The loop variables hide the parameters of the same name; the return below
    // uses the parameters, which hold the tap.
    for (int row = 0; row < board.Height(); ++row)
        for (int column = 0; column < board.Width(); ++column)
            rows[static_cast<std::size_t>(board.Height() - 1 - row)].push_back(
                board.Number(board.IndexOf({column, row})));
    // An unfinished tutorial takes precedence, so a lost game is reported as such only once the
    // tutorial is done.
    const char* state = !game.TutorialDone() ? "Tutorial" : game.Lost() ? "GameOverLose" : "Gameplay";
    return {column, row, BoardText(rows), game.TapsLeft(), game.Score(), game.BestScore(), state};
}

// The recorded seed and kind of start are both needed for replayed taps to lead to the recorded
// boards.
game::rules::Game StartOf(const GoldenGame& golden, const game::rules::Settings& settings) {
    game::rules::Game game(settings, golden.seed);
    if (golden.tutorial) game.StartTutorial();
    else game.StartFresh();
    return game;
}

void WriteGoldenGames(const std::filesystem::path& path, const std::vector<GoldenGame>& games) {
    std::ofstream out(path, std::ios::trunc);
    out << kHeader;
    for (const GoldenGame& game : games) {
        out << "game " << game.policy << ' ' << game.seed << ' ' << (game.tutorial ? "tutorial" : "fresh") << '\n';
        for (const GoldenTurn& turn : game.turns) out << TurnText(turn) << '\n';
    }
    // A stream error stays set, so this single check also catches a file that could not be opened.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace testing_support
