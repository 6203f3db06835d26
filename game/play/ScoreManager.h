#pragma once
// The running score and the best score as the player sees them, one pair for the whole process:
// the merges add the points the rules scored, as each merge is shown.
// Every change of the score is published as ScoreChanged with (score, best score); the best
// score follows the score upwards and is only lowered by loading progress or clearing it.
namespace game {

class ScoreManager {
public:
    ScoreManager() = delete;

    static int Score();
    // Raises the best score to `value` if it is lower, then publishes the pair, even when unchanged.
    static void SetScore(int value);
    static int BestScore();

    // Adds the points, saturating at the top of the range.
    static void AddPoints(int points);

    // Score back to 0; the best score stays.
    static void ResetScore();
    // Stored progress: publishes `storedScore` first, then sets the best score without an event.
    static void LoadScores(int storedScore, int storedBest);
    // Publishes the current pair again.
    static void SendUpdate();
    // Clears the best score without an event.
    static void ResetBestScore();

private:
    static inline int score = 0;
    static inline int bestScore = 0;
};

}  // namespace game
