/*
 * Plays a turn's merges by taking events from the turn story in the order they were told. A tap
 * enters MergeTiles, which raises the tile and, if a group follows, starts MoveTiles; that flies
 * the tiles in, scores the merge and calls MergeTiles again, until no group follows and the chain
 * closes. AfterFallMerge plays the rounds after a fall with the same ReadGroup, EliminateAndMove,
 * PlayRaise and PlayScore. originNode and mergeIter carry the tap chain's state between calls, and
 * the after-fall path leaves them alone.
 */
#include "game/merge/MergeManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/services/Haptics.h"
#include "engine/time/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/hooks/Announcer.h"
#include "game/play/ScoreManager.h"
#include "game/tiles/Tile.h"
#include "game/tutorial/Tutorial.h"

namespace game {

using rules::StoryKind;

void MergeManager::Awake() {
    const GameplayConfiguration& gameplayConfig = *GameplayConfiguration::instance();
    mergeTime = gameplayConfig.MergeTime;
    mergeSpeedCurve = gameplayConfig.MergeSpeedCurve;
}

void MergeManager::OnEnable() { EventBus::Subscribe<&MergeManager::MergeTiles>(this); }

void MergeManager::OnDisable() { EventBus::Unsubscribe<&MergeManager::MergeTiles>(this); }

rules::StoryReader& MergeManager::Story() { return GameManager::instance()->TurnStory(); }

void MergeManager::RequireTile(const GridNode* node, const char* operation) {
    if (!node || !node->Tile)
        throw std::logic_error(std::string("MergeManager::") + operation + ": the cell holds no tile");
}

void MergeManager::MergeTiles(const event::TapAccepted& tap) {
    RequireTile(tap.tapped, "MergeTiles");
    rules::StoryReader& story = Story();
    // An empty originNode marks a fresh tap. In a chain of two merges mergeIter goes 0, 1, 2 over
    // three calls, and the third publishes ChainComplete with 2.
    const bool isTap = !originNode;
    if (isTap) story.Require(StoryKind::Tap);
    PlayRaise(*tap.tapped, isTap);
    if (!isTap) tap.tapped->Tile->PlayMerge();
    if (const rules::StoryEvent* group = story.Take(StoryKind::Group)) {
        // Input goes off at the chain's first merge; a tap that merges nothing never gets here and
        // leaves it on.
        if (isTap) EventBus::Publish(event::DisableInput{});
        Tutorial::instance()->HideHand();
        originNode = tap.tapped;
        ++mergeIter;
        StartSequence(MoveTiles(ReadGroup(*group), tap.tapsLeft));
        return;
    }
    story.Take(StoryKind::ChainEnd);
    // A tap without a merge skips this event, so it sets off no gravity pass.
    if (!isTap) EventBus::Publish(event::ChainComplete{mergeIter, tap.tapped->Position()});
    if (mergeIter == 0) EventBus::Publish(event::TapsChanged{tap.tapsLeft});
    // Reset last, since the lines above still read the count. If originNode stayed set, the next
    // tap would be taken for a re-check.
    mergeIter = 0;
    originNode = nullptr;
}

MergeManager::Group MergeManager::ReadGroup(const rules::StoryEvent& told) {
    const GridManager& grid = *GridManager::instance();
    Group group{&grid.NodeOfCell(told.cell), {}};
    int layer = 0;
    // told.count includes the receiving tile, so a group of 4 has 3 Leave events. Leave counts of
    // 2, 2, 1 give a layer of two flights and then a layer of one.
    for (int i = 1; i < told.count; ++i) {
        const rules::StoryEvent& leave = Story().Require(StoryKind::Leave);
        // The empty check opens the first layer even if its count equals the starting 0.
        if (group.layers.empty() || leave.count != layer) group.layers.emplace_back();
        layer = leave.count;
        group.layers.back().push_back({&grid.NodeOfCell(leave.cell), &grid.NodeOfCell(leave.other)});
    }
    return group;
}

void MergeManager::PlayRaise(GridNode& node, bool isTap) {
    rules::StoryReader& story = Story();
    if (const rules::StoryEvent* highest = story.Take(StoryKind::NewHighest)) {
        EventBus::Publish(event::NewBiggestNumber{highest->number, true});
        ScoreManager::AddPoints(highest->points);
    }
    const rules::StoryEvent& raise = story.Require(StoryKind::Raise);
    // A mismatch means playback and story are out of step, so it stops before the wrong tile
    // changes.
    if (raise.cell != node.Cell) throw std::logic_error("MergeManager: the story raises another cell");
    // InitMaterial takes one less than the told number: a raise to 4 passes 3.
    node.Tile->InitMaterial(raise.number - 1);
    if (isTap) node.Tile->PlaySelect();
}

void MergeManager::PlayScore(engine::Vector3 position, const rules::StoryEvent& score) {
    if (GameSettings::VibrationOn()) engine::Haptics::Current()->Medium();
    EventBus::Publish(event::Combo{score.count, position});
    ScoreManager::AddPoints(score.points);
}

engine::Sequence MergeManager::MoveTiles(Group group, int newTapsLeft) {
    // The chain's first merge runs with mergeIter at 1 and so starts without the pause.
    if (mergeIter > 1) co_await engine::WaitForSeconds{kChainPause};
    // Copied out now because the next statement moves the group away.
    const GridNode* receiving = group.receiving;
    co_await StartSequence(EliminateAndMove(std::move(group)));
    co_await engine::WaitForSeconds{mergeTime / 5};  // the receiving tile settles
    const rules::StoryEvent& score = Story().Require(StoryKind::Score);
    // The receiving tile still shows the group's number: it rises in the MergeTiles below.
    Announcer::instance()->Merged(score.count, receiving->Tile->Number);
    PlayScore(receiving->Position(), score);
    // originNode is still set, so this call counts as a re-check: it needs no Tap event and may
    // start the chain's next merge.
    MergeTiles(event::TapAccepted{originNode.get(), newTapsLeft});
}

engine::Sequence MergeManager::MoveTiles(Group group) {
    co_await engine::WaitForSeconds{kAfterFallLeadIn};
    co_await StartSequence(EliminateAndMove(std::move(group)));
}

engine::Sequence MergeManager::EliminateAndMove(Group group) {
    group.receiving->Tile->PlayEliminated();
    for (const std::vector<Flight>& layer : group.layers)
        for (const Flight& flight : layer) flight.from->Tile->PlayEliminated();
    co_await engine::WaitForSeconds{kEliminatePause};
    for (const std::vector<Flight>& layer : group.layers) {
        MoveLayer(layer);
        // Waiting a full flight per layer lets the outer tiles arrive before the tiles they flew
        // into leave in their turn.
        co_await engine::WaitForSeconds{mergeTime};
    }
}

void MergeManager::MoveLayer(const std::vector<Flight>& layer) {
    for (const Flight& flight : layer) {
        RequireTile(flight.from, "MoveTiles");
        // The target still holds its tile: it is nearer, or of this layer and still to move.
        RequireTile(flight.into, "MoveTiles");
        // The cell is emptied when the flight starts, not when it ends, so the board already
        // counts it as free.
        Tile* tile = std::exchange(flight.from->Tile, nullptr);
        engine::Tween::Move(tile->transform(), flight.into->Position() + kBehindTarget, mergeTime)
            .SetEase(mergeSpeedCurve)
            .OnComplete([tileObject = engine::Ref<engine::GameObject>(&tile->gameObject())] {
                // The flight may outlive the object, so the Ref is tested before use.
                if (tileObject) tileObject->SetActive(false);
            });
    }
}

engine::Sequence MergeManager::AfterFallMerge() {
    rules::StoryReader& story = Story();
    while (story.NextIs(StoryKind::Group)) {
        // Every group of the round moves at once.
        std::vector<GridNode*> receiving;
        std::vector<engine::SequenceHandle> moves;
        while (const rules::StoryEvent* group = story.Take(StoryKind::Group)) {
            Group told = ReadGroup(*group);
            receiving.push_back(told.receiving);
            // Started without being awaited, so the next group can start beside it; the handle is
            // kept to await the end below.
            moves.push_back(StartSequence(MoveTiles(std::move(told))));
        }
        // The receiving tiles rise once all have arrived, however late a long frame made the
        // last move: a rise before it would leave a tile without its target.
        for (engine::SequenceHandle& move : moves) co_await move;
        // The story tells the raises and scores in the order of the groups, which is the order
        // kept in receiving.
        for (GridNode* cell : receiving) {
            cell->Tile->PlayMerge();
            PlayRaise(*cell, false);
            const rules::StoryEvent& score = story.Require(StoryKind::Score);
            // The tile has risen by now, so one less gives the group's number. The tap path needs
            // no such step, as it announces before the rise.
            Announcer::instance()->Merged(score.count, cell->Tile->Number - 1);
            PlayScore(cell->Position(), score);
        }
    }
}

}  // namespace game
