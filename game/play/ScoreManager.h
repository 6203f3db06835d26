#pragma once
// The running score, the best score and the combo multiplier, one set for the whole process.
// Every change of the score is published as "OnScoreChanged" with (score, best score); the best
// score follows the score upwards and is only lowered by loading progress or clearing it.
namespace game {

class ScoreManager {
public:
    ScoreManager() = delete;

    static int Score();
    // Raises the best score to `value` if it is lower, then publishes the pair, even when unchanged.
    static void SetScore(int value);
    static int BestScore();

    static float ComboMultiplier();
    static void SetComboMultiplier(float value);

    // Adds ComboMultiplier × count × 10 points, truncated toward zero, and returns them.
    static int AddPoints(int count);
    static void ComboUp();
    static void ResetCombo();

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
    static inline float comboMultiplier = 1.0f;
    static constexpr float kComboAdd = 1.0f;
};

}  // namespace game
