#pragma once
// A small headless scene for the tile, pool, spawner and tutorial tests: the shipped settings
// assets (gameplay values pinned, so the tests don't follow the designers' tuning), the tile and
// tutorial templates, a GameManager that loads no level, a GridManager (and no gravity),
// the tile pool and the spawner, on a seeded generator in a fresh data folder. Boards are laid
// out by hand, bottom row first as gravity leaves them; nothing here depends on grid generation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/core/config/RulesSettings.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/scene/TileTemplate.h"
#include "game/scene/TutorialTemplates.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/SpawnManager.h"
#include "game/tiles/Tile.h"
#include "tests/support/EventLog.h"
#include "tests/support/FrameStep.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

inline constexpr int kSubtractor = 2;
inline constexpr float kOuterSlideTime = 0.3f;
inline constexpr int kPoolSize = 40;

class TilesFixture : public ::testing::Test {
protected:
    TilesFixture() {
        ResetGame(dataFolder.Path(), 20240611);
        PinGameplaySettings();
        game::scene::RegisterTileTemplate(scene.templates());
        game::scene::RegisterTutorialTemplates(scene.templates());
        // Disabled before their first frame: no level is loaded.
        game = &scene.CreateGameObject("GameManager").AddComponent<game::GameManager>();
        game->SetEnabled(false);
        grid = &scene.CreateGameObject("Grid").AddComponent<game::GridManager>();
        grid->SetEnabled(false);
        pooler = &scene.CreateGameObject("ObjectPooler").AddComponent<game::ObjectPooler>(kPoolSize);
        spawner = &scene.CreateGameObject("SpawnManager").AddComponent<game::SpawnManager>();
        spawner->turnStory = &game->TurnStory();
        events.Clear();  // what setting up published is no test's business
    }

    ~TilesFixture() override {
        game::GameplayConfiguration::SetInstance(nullptr);
        game::ScoreManager::ResetScore();
        game::ScoreManager::ResetBestScore();
    }

    static void PinGameplaySettings() {
        auto pinned = std::make_shared<game::GameplayConfiguration>(*game::GameplayConfiguration::instance());
        pinned->PreloadLevelOnStartup = false;
        pinned->OuterSlideTime = kOuterSlideTime;
        pinned->MaxNumberSpawnSubtractor = kSubtractor;
        game::GameplayConfiguration::SetInstance(pinned);
    }

    static const std::vector<std::shared_ptr<engine::Material>>& Palette() {
        return game::AssetsConfiguration::instance()->ColorTheme->TileMaterials;
    }

    // `cell`: its index on the rules' board.
    game::GridNode& AddNode(engine::Vector3 position, int cell) {
        engine::GameObject& object = scene.CreateGameObject("Node");
        object.transform().SetPosition(position);
        auto& node = object.AddComponent<game::GridNode>();
        node.Cell = cell;
        grid->Nodes.push_back(&node);
        return node;
    }

    // Cells centred on the origin, one unit apart, listed bottom row first, each row left to right;
    // `rows` are given top row first, as the board reads, and 0 leaves a cell empty.
    void LayBoard(const std::vector<std::vector<int>>& rows) {
        const auto height = static_cast<int>(rows.size());
        for (int row = height - 1; row >= 0; --row) {
            const auto width = static_cast<int>(rows[static_cast<std::size_t>(row)].size());
            for (int column = 0; column < width; ++column) {
                const float x = static_cast<float>(column) - static_cast<float>(width - 1) / 2;
                const float y = static_cast<float>(height - 1) / 2 - static_cast<float>(row);
                game::GridNode& node = AddNode({x, y, 0}, (height - 1 - row) * width + column);
                if (const int number = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
                    Place(node, number);
            }
        }
    }

    game::Tile& Place(game::GridNode& node, int number) {
        auto* tile = pooler->GetPooledObject(node.Position())->GetComponent<game::Tile>();
        tile->InitMaterial(number - 1);
        node.Tile = tile;
        return *tile;
    }

    // The game flow's rules model on a board of the rows, restored from them (each 0 refilled).
    void RestoreInRules(const std::vector<std::vector<int>>& rows, int taps = 5) {
        game::rules::Settings settings = game::RulesSettings();
        settings.height = static_cast<int>(rows.size());
        settings.width = static_cast<int>(rows.front().size());
        std::vector<game::rules::PlacedTile> tiles;
        for (int row = 0; row < settings.height; ++row)
            for (int column = 0; column < settings.width; ++column)
                tiles.push_back({{column, settings.height - 1 - row},
                                 rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]});
        game::rules::Game rules(settings, 20240611);
        rules.Restore(tiles, taps);
        game->SetRules(rules);
    }

    // Plays a tap in the model and reads its story up to the first event of that kind, as the
    // scene would have by then.
    void PlayUpTo(game::rules::Cell tapped, game::rules::StoryKind kind) {
        game->PlayTurn({static_cast<float>(tapped.column) - static_cast<float>(game->Rules().board().Width() - 1) / 2,
                        static_cast<float>(tapped.row) - static_cast<float>(game->Rules().board().Height() - 1) / 2,
                        0});
        game::rules::StoryReader& story = game->TurnStory();
        while (!story.NextIs(kind)) {
            bool took = false;
            for (int k = 0; k <= static_cast<int>(game::rules::StoryKind::NewBoard) && !took; ++k)
                took = story.Take(static_cast<game::rules::StoryKind>(k)) != nullptr;
            ASSERT_TRUE(took) << "the story holds no event of kind " << static_cast<int>(kind);
        }
    }

    // The number in every cell, in list order; 0 for an empty cell.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const game::GridNode* node : grid->Nodes) numbers.push_back(node->Tile ? node->Tile->Number : 0);
        return numbers;
    }

    void RunFor(double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrame) scene.RunFrame(kFrame);
    }

    // For the save file that GameManager writes on a first launch.
    TempFolder dataFolder;
    engine::Scene scene;
    EventLog events;
    game::GameManager* game = nullptr;
    game::GridManager* grid = nullptr;
    game::ObjectPooler* pooler = nullptr;
    game::SpawnManager* spawner = nullptr;
};

}  // namespace testing_support
