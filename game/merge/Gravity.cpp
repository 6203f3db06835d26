/*
 * Turns the end of a merge chain into a loop of falls and merges. ChainComplete starts
 * DelayedSlideTiles, which either advances the tutorial or runs a gravity pass. A pass that moved
 * a tile hands over to WaitTillSlide, which waits out the slides, awaits the after-fall merges and
 * starts DelayedSlideTiles again; a pass without falls publishes GravitySettled and ends the loop.
 * Passes and merges read the same turn story, so they must take its events in turn.
 */
#include "game/merge/Gravity.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/tween/Tween.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/board/PositionSort.h"
#include "game/core/EventBus.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/tiles/Tile.h"

namespace game {

void Gravity::Awake() { innerSlideTime = GameplayConfiguration::instance()->InnerSlideTime; }

void Gravity::OnEnable() { EventBus::Subscribe<&Gravity::SlideTiles>(this); }

void Gravity::OnDisable() { EventBus::Unsubscribe<&Gravity::SlideTiles>(this); }

void Gravity::SlideTiles(const event::ChainComplete& chain) {
    StartSequence(DelayedSlideTiles(chain.merges, chain.position));
}

engine::Sequence Gravity::DelayedSlideTiles(int, engine::Vector3) {
    GameManager& game = *GameManager::instance();
    if (game.Progress.tutorialDone) {
        RunGravityPass();
        co_return;
    }
    if (!game.Rules().TutorialDone()) {
        EventBus::Publish(event::FirstTutorialDone{});
        co_return;
    }
    EventBus::Publish(event::SecondTutorialDone{});
    co_await engine::WaitForSeconds{kTutorialEndDelay};
    // Set before StartLevel, so that a chain ending in the new level runs gravity instead of the
    // tutorial branches.
    game.Progress.tutorialDone = true;
    game.StartLevel();
}

void Gravity::RunGravityPass() {
    GridManager& grid = *GridManager::instance();
    // In rows, bottom first, as the rules list the cells once a tile has fallen.
    PositionSort::Sort(grid.Nodes, &PositionSort::DownTopLeftRight);
    rules::StoryReader& story = GameManager::instance()->TurnStory();
    story.Require(rules::StoryKind::Gravity);
    float longest = 0;
    bool fell = false;
    while (const rules::StoryEvent* fall = story.Take(rules::StoryKind::Fall)) {
        GridNode& from = grid.NodeOfCell(fall->cell);
        GridNode& landing = grid.NodeOfCell(fall->other);
        // Story and board must agree: the source cell holds a tile and the landing cell is empty.
        if (!from.Tile || landing.Tile) throw std::logic_error("Gravity: a fall the board cannot make");
        // The cells change hands at once while the picture slides afterwards, so a later fall can
        // land in the cell just emptied.
        landing.Tile = std::exchange(from.Tile, nullptr);
        const float steps = std::round(from.Position().y - landing.Position().y);
        // Time grows with the rows dropped: from y 4 to y 1 is 3 steps, and 0.1 s a step gives 0.3
        // s.
        const float duration = innerSlideTime * steps;
        engine::Tween::Move(landing.Tile->transform(), landing.Position(), duration).SetEase(engine::Ease::OutQuad);
        // The wait has to cover the longest drop, or merges would start while a tile still slides.
        longest = std::max(longest, duration);
        fell = true;
    }
    if (!fell) EventBus::Publish(event::GravitySettled{});
    else StartSequence(WaitTillSlide(longest));
}

engine::Sequence Gravity::WaitTillSlide(float time) {
    co_await engine::WaitForSeconds{time};
    // Started on the merge manager, so that it lives and dies with that object.
    MergeManager* merges = MergeManager::instance();
    co_await merges->StartSequence(merges->AfterFallMerge());
    StartSequence(DelayedSlideTiles(0, {}));
}

}  // namespace game
