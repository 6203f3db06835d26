/*
 * Turns game events, and merges reported by a direct call, into sentences for the screen reader.
 * The score and taps can be prompted by a state change, a taps change or input coming back, so
 * those three paths share SayStanding, which drops a sentence equal to the last one it said.
 */
#include "game/hooks/Announcer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/services/ScreenReader.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"
#include "game/play/PlayerInput.h"
#include "game/play/ScoreManager.h"
#include "game/play/TapManager.h"
#include "game/play/TapRefusal.h"

namespace game {

namespace {

constexpr std::array<const char*, 11> kCountWords = {"no",  "one",   "two",   "three", "four", "five",
                                                     "six", "seven", "eight", "nine",  "ten"};

std::string CountWord(int count) {
    // The index is the count itself, so 0 gives "no" and 10 gives "ten"; 11 and up, or a negative
    // count, fall back to digits.
    return count >= 0 && count < static_cast<int>(kCountWords.size()) ? kCountWords[count] : Announcer::Grouped(count);
}

std::string TapsLeft(int taps) { return Announcer::Grouped(taps) + (taps == 1 ? " tap left." : " taps left."); }

}  // namespace

std::string Announcer::Grouped(int value) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in
    // int.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // Commas go in from the right, so the positions still to come don't shift: 1234567 becomes
    // 1234,567 and then 1,234,567. Three digits start at 0 and get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

std::string Announcer::WithArticle(int number) {
    // Said with a vowel first: eight, eleven, eighteen, and every number read from them.
    const std::string digits = std::to_string(std::max(number, 0));
    // A length of 3n + 2 means the leading group has two digits, so 11 and 18,000 take "an", while
    // 110 and 1,800 are read from "one" and take "a".
    const bool teen = digits.size() % 3 == 2 && (digits.starts_with("11") || digits.starts_with("18"));
    return (digits.front() == '8' || teen ? "an " : "a ") + Grouped(number);
}

void Announcer::OnEnable() {
    EventBus::Subscribe<&Announcer::OnGameStateChange>(this);
    EventBus::Subscribe<&Announcer::OnTapUpdate>(this);
    EventBus::Subscribe<&Announcer::OnTapRefused>(this);
    EventBus::Subscribe<&Announcer::OnEnableInput>(this);
    EventBus::Subscribe<&Announcer::OnNewBiggestNumber>(this);
}

void Announcer::OnDisable() {
    EventBus::Unsubscribe<&Announcer::OnGameStateChange>(this);
    EventBus::Unsubscribe<&Announcer::OnTapUpdate>(this);
    EventBus::Unsubscribe<&Announcer::OnTapRefused>(this);
    EventBus::Unsubscribe<&Announcer::OnEnableInput>(this);
    EventBus::Unsubscribe<&Announcer::OnNewBiggestNumber>(this);
}

void Announcer::Merged(int count, int number) {
    Say("Merged " + CountWord(count) + " " + Grouped(number) + "s into " + WithArticle(number + 1));
}

void Announcer::OnTapRefused(const event::TapRefused& refused) {
    // A refusal with no explanation stays silent.
    if (const std::string_view why = Explanation(refused.why); !why.empty()) Say(std::string(why));
}

void Announcer::OnGameStateChange(const event::GameStateChanged& change) {
    // Forgetting the last sentence lets a new level speak its standing even when score and taps
    // match the previous one.
    lastStanding.clear();
    if (change.state == GameState::Gameplay) SayStanding(TapManager::instance()->TapsLeft());
    // The loss is announced before OnLevelLose resets the score, so this still reads the final
    // one.
    if (change.state == GameState::GameOverLose)
        Say("Game over: score " + Grouped(ScoreManager::Score()) + ", best " + Grouped(ScoreManager::BestScore()));
}

void Announcer::OnTapUpdate(const event::TapsChanged& taps) {
    const GameState state = GameManager::instance()->GameState();
    // The tutorial caption skips the repeat check and is said at each taps change. After the
    // tutorial, a change in the middle of a turn is passed over here, and OnEnableInput gives the
    // standing when input returns.
    if (!GameManager::instance()->Progress.tutorialDone)
        Say("Tap the tile the hand points at to increase its number. " + TapsLeft(taps.tapsLeft));
    else if (state == GameState::Gameplay && !PlayerInput::instance()->TurnInProgress()) SayStanding(taps.tapsLeft);
}

void Announcer::OnEnableInput(const event::EnableInput&) {
    if (GameManager::instance()->GameState() == GameState::Gameplay) SayStanding(TapManager::instance()->TapsLeft());
}

void Announcer::OnNewBiggestNumber(const event::NewBiggestNumber& biggest) {
    Say(biggest.newHighest ? "New highest number: " + Grouped(biggest.number)
                           : "Eliminated: " + Grouped(biggest.number) + " and below");
}

void Announcer::SayStanding(int tapsLeft) {
    std::string standing = "Score " + Grouped(ScoreManager::Score()) + ". " + TapsLeft(tapsLeft);
    // A taps change followed by returning input, with the same score and taps, is heard once.
    if (standing == lastStanding) return;
    Say(standing);
    lastStanding = std::move(standing);
}

void Announcer::Say(const std::string& sentence) { engine::ScreenReader::Current()->Announce(sentence); }

}  // namespace game
