#pragma once
// Says in words what a sighted player sees change, for screen readers (engine::ScreenReader):
//   - the score and the taps left when a level starts and whenever a tap or a landing star
//     changes them outside a turn ("Score 4,100. 3 taps left."), said once per change;
//   - each merge ("Merged four 3s into a 4"), from the merge itself, which knows the number;
//   - every refused tap, in the words of the refusal's notice ("The highest number can't be
//     tapped");
//   - the banners: a new highest number, the removal of tiles grown too small;
//   - the end of a game ("Game over: score 12,340, best 20,000").
// The tutorial's caption is said as its taps change.
#include <string>

#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/core/SingletonBehaviour.h"
#include "game/rules/Game.h"

namespace game {

class Announcer : public SingletonBehaviour<Announcer> {
public:
    // `count` tiles showing `number` became one tile of number + 1.
    void Merged(int count, int number);

    // 12340 as "12,340".
    static std::string Grouped(int value);
    // "a 4", "an 8", "an 11".
    static std::string WithArticle(int number);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStateChange(const event::GameStateChanged& change);
    void OnTapUpdate(const event::TapsChanged& taps);
    void OnTapRefused(const event::TapRefused& refused);
    void OnEnableInput(const event::EnableInput&);
    void OnNewBiggestNumber(const event::NewBiggestNumber& biggest);
    void SayStanding(int tapsLeft);
    void Say(const std::string& sentence);

    std::string lastStanding;
};

}  // namespace game
