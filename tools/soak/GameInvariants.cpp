/*
 * Reads the game's managers and the board and turns each broken rule into a line of text. The
 * checks build on each other: SoundPlay starts from the lines of PlayableOrLost, which looks at
 * the board and the taps only in Gameplay and once Settled holds. An empty list means that nothing
 * was found broken.
 */
#include "tools/soak/GameInvariants.h"

#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/play/PlayerInput.h"
#include "game/play/TapManager.h"

namespace soak {

namespace {

using game::GameState;

bool InPlayableState(GameState state) {
    return state == GameState::Tutorial || state == GameState::PreGameplay || state == GameState::Gameplay ||
           state == GameState::GameOverLose;
}

// Stops at the first bad cell, so one board gives at most one line: 0 is "an empty cell", -2 gives
// "a tile shows -2".
std::string BoardProblem(const chainup::Board& board) {
    if (board.empty() || board.front().empty()) return "the board has no cells";
    for (const auto& row : board)
        for (const int number : row)
            if (number < 1)
                return number == 0 ? "the board has an empty cell" : "a tile shows " + std::to_string(number);
    return "";
}

}  // namespace

bool Settled(chainup::GameSession& session) {
    return session.scene().Idle() && game::PlayerInput::instance()->inputEnabled();
}

std::vector<std::string> PlayableOrLost(chainup::GameSession& session) {
    std::vector<std::string> broken;
    const GameState state = game::GameManager::instance()->GameState();
    if (!InPlayableState(state)) broken.push_back("the game is in state " + game::ToString(state));
    // Other states, and play still in motion, are judged by the state alone: an empty cell or 0
    // taps is not reported there.
    if (state != GameState::Gameplay || !Settled(session)) return broken;
    if (const std::string problem = BoardProblem(session.CurrentBoard()); !problem.empty())
        broken.push_back("settled in Gameplay, but " + problem);
    if (const int taps = game::TapManager::instance()->TapsLeft(); taps < 1)
        broken.push_back("settled in Gameplay with " + std::to_string(taps) + " taps left");
    return broken;
}

std::vector<std::string> SoundPlay(chainup::GameSession& session) {
    std::vector<std::string> broken = PlayableOrLost(session);
    const int taps = game::TapManager::instance()->TapsLeft();
    const int score = game::ScoreManager::Score(), best = game::ScoreManager::BestScore();
    // 0 taps pass here. Settled play with -1 taps gives two lines, this one and the one from
    // PlayableOrLost.
    if (taps < 0) broken.push_back(std::to_string(taps) + " taps left");
    if (score < 0) broken.push_back("a score of " + std::to_string(score));
    if (score > best)
        broken.push_back("a score of " + std::to_string(score) + " above the best of " + std::to_string(best));
    return broken;
}

}  // namespace soak
