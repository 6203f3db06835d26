// What the player sees: offscreen frames of the real scene, saved as PNG and read back.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/display/OffscreenDisplay.h"
#include "engine/base/Screen.h"
#include "engine/math/Color.h"
#include "engine/present/RenderPass.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/Look.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/core/config/ColorTheme.h"
#include "game/flow/GameSettings.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"
#include "game/ui/looks/LookShades.h"
#include "tests/engine/render/FakeRenderer.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Picture.h"

using namespace testing_support;

namespace {

class LookTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // How many pixels show the palette colour of a number exactly, as a tile's body does.
    static int PixelsOfNumber(const Picture& picture, int number) {
        const auto& palette = game::AssetsConfiguration::instance()->ColorTheme->TileMaterials;
        const engine::Color colour = palette[(number - 1) % palette.size()]->color;
        return picture.CountExactly({colour.R8(), colour.G8(), colour.B8()});
    }

    static std::string Shot(GameFixture& game, const std::string& name) {
        const auto path = (game.dataDir() / name).string();
        game.Session().Screenshot(path);
        return path;
    }

    static bool Blank(const Picture& picture) {
        const Rgb first = picture.At(0, 0);
        return picture.Count([first](Rgb p) { return p.r != first.r || p.g != first.g || p.b != first.b; }) <
               picture.width() * picture.height() / 100;
    }
};

// Every pixel of the PNG fully opaque, or no alpha channel at all.
bool Opaque(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y)
        for (int x = 0; x < rgba->w && opaque; ++x) opaque = pixels[y * rgba->pitch + x * 4 + 3] == 255;
    SDL_FreeSurface(rgba);
    return opaque;
}

// A box of the screenshot, rows from the top.
struct PixelBox {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

bool White(Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }

// Where a world box centred on `centre`, `halfSize` units to each side, lands in the screenshot.
PixelBox BoxAround(engine::Vector3 centre, float halfSize, int pictureHeight) {
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector3 low = camera.WorldToScreenPoint(centre - engine::Vector3{halfSize, halfSize, 0});
    const engine::Vector3 high = camera.WorldToScreenPoint(centre + engine::Vector3{halfSize, halfSize, 0});
    return {static_cast<int>(low.x), pictureHeight - static_cast<int>(high.y), static_cast<int>(high.x),
            pictureHeight - static_cast<int>(low.y)};
}

int WhiteIn(const Picture& picture, PixelBox box) {
    int count = 0;
    for (int y = std::max(0, box.top); y < std::min(picture.height(), box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(picture.width(), box.right); ++x)
            count += White(picture.At(x, y)) ? 1 : 0;
    return count;
}

// The cell as the game's taps name it: column from the left, row from the bottom.
game::GridNode& NodeAt(int column, int row) {
    std::vector<game::GridNode*> nodes = game::GridManager::instance()->Nodes;
    std::sort(nodes.begin(), nodes.end(), [](const game::GridNode* a, const game::GridNode* b) {
        return a->Position().y != b->Position().y ? a->Position().y < b->Position().y
                                                  : a->Position().x < b->Position().x;
    });
    constexpr int kColumns = 5;
    return *nodes.at(row * kColumns + column);
}

constexpr int kFrameHeight = 1920;
constexpr int kTileBody = 100 * 100;  // a tile is about 170 pixels wide at 1080 x 1920

TEST_F(LookTest, TheFirstTutorialBoardShowsItsTiles) {
    GameFixture game({.display = chainup::MakeOffscreenDisplay});
    game.Session().Wait(1.0);  // the tutorial screen has faded in
    Picture picture(Shot(game, "tutorial.png"));
    ASSERT_TRUE(picture.loaded());
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 1920);
    EXPECT_FALSE(Blank(picture));
    EXPECT_GT(PixelsOfNumber(picture, 2), 3 * kTileBody) << "three 2s";
    EXPECT_GT(PixelsOfNumber(picture, 1), kTileBody) << "one 1";
}

TEST_F(LookTest, AGameBoardShowsTheColoursOfItsNumbers) {
    GameFixture game({.tutorialDone = true, .display = chainup::MakeOffscreenDisplay});
    game.Session().Wait(1.0);
    Picture picture(Shot(game, "game.png"));
    ASSERT_TRUE(picture.loaded());
    EXPECT_FALSE(Blank(picture));
    EXPECT_TRUE(Opaque(game.dataDir() / "game.png")) << "a picture for any page, light or dark";
    std::set<int> numbers;
    for (const auto& row : game.CurrentBoard()) numbers.insert(row.begin(), row.end());
    for (int number : numbers) EXPECT_GT(PixelsOfNumber(picture, number), kTileBody) << "number " << number;
}

// The three 2s of the bottom row fly into the middle one, passing behind it: over the middle
// tile's body, nothing white shows but its own number, in the box the number takes at rest.
TEST_F(LookTest, ATileInFrontHidesTheNumbersOfTheTilesBehindIt) {
    GameFixture game({.saved = SavedLevel{TwoStepChain()}, .display = chainup::MakeOffscreenDisplay});
    game.Session().Wait(1.0);
    game.Tap(1, 0);  // the 1 rises to a 2 beside two 2s
    const game::Tile* receiving = NodeAt(1, 0).Tile;
    ASSERT_NE(receiving, nullptr);
    int overlapping = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game.Session().Frames(1);
        if (receiving->GetComponent<engine::Animator>()->currentState() != game::Tile::Eliminated) continue;
        const engine::Transform& body = receiving->gameObject().GetChild(0).transform();
        const float scale = body.lossyScale().y;
        const PixelBox front = BoxAround(body.position(), 0.42f * scale, kFrameHeight);
        const PixelBox ownNumber = BoxAround(body.position(), 0.2f * scale, kFrameHeight);
        Picture picture(Shot(game, "flight.png"));
        ASSERT_TRUE(picture.loaded());
        int stray = 0;
        for (int y = front.top; y < front.bottom; ++y)
            for (int x = front.left; x < front.right; ++x)
                stray += !ownNumber.Contains(x, y) && White(picture.At(x, y)) ? 1 : 0;
        EXPECT_EQ(stray, 0) << "frame " << frame;
        ++overlapping;
    }
    EXPECT_GT(overlapping, 5) << "the flight was seen";
}

// A tap that merges nothing plays the tile's Select state: its number stays as readable as at rest
// through the pop and the burst.
TEST_F(LookTest, ATappedTileKeepsShowingItsNumber) {
    GameFixture game({.saved = SavedLevel{CornerMerge()}, .display = chainup::MakeOffscreenDisplay});
    game.Session().Wait(1.0);
    const game::GridNode& node = NodeAt(4, 6);
    const PixelBox number = BoxAround(node.Position(), 0.3f, kFrameHeight);
    const int atRest = WhiteIn(Picture(Shot(game, "rest.png")), number);
    ASSERT_GT(atRest, 200) << "the number drawn at rest";
    game.Tap(4, 6);
    ASSERT_EQ(node.Tile->GetComponent<engine::Animator>()->currentState(), game::Tile::Select);
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_GT(WhiteIn(Picture(Shot(game, "tap.png")), number), atRest * 2 / 3) << "frame " << frame;
        game.Session().Frames(1);
    }
}

// Each look as drawn: its background down the screen's edge (the gradient sprite times the look's
// tint) and every number on the board in the look's colour for it.
TEST_F(LookTest, EveryLookDrawsItsBackgroundAndTheTilesInItsColours) {
    GameFixture game({.tutorialDone = true, .display = chainup::MakeOffscreenDisplay});
    game.Session().Wait(1.0);
    std::set<int> numbers;
    for (const auto& row : game.CurrentBoard()) numbers.insert(row.begin(), row.end());
    for (game::Look look : game::kLooks) {
        SCOPED_TRACE(game::NameOf(look));
        game::GameSettings::instance()->ChangeLook(look);
        game.Session().Frames(1);
        const Picture picture(Shot(game, "look.png"));
        ASSERT_TRUE(picture.loaded());
        const engine::Color tint = game::looks::kBackgroundTint.In(look);
        for (int y : {10, picture.height() / 2, picture.height() - 10}) {
            const Rgb edge = picture.At(2, y);
            const auto within = [](int channel, float tinted) {
                return channel >= static_cast<int>(0.8f * tinted * 255) - 2 &&
                       channel <= static_cast<int>(tinted * 255) + 2;
            };
            EXPECT_TRUE(within(edge.r, tint.r) && within(edge.g, tint.g) && within(edge.b, tint.b))
                << "row " << y << ": " << int{edge.r} << "," << int{edge.g} << "," << int{edge.b};
        }
        for (int number : numbers) EXPECT_GT(PixelsOfNumber(picture, number), kTileBody) << "number " << number;
    }
}

// New tiles drop in through the band between the board and the best score (clear of the best
// score, which may change meanwhile), trailing behind them:
// outside the tiles themselves, the band stays within a small difference of its still colour.
TEST_F(LookTest, FallingTilesLeaveOnlyAFaintShortTrail) {
    GameFixture game({.saved = SavedLevel{TwoStepChain()}, .display = chainup::MakeOffscreenDisplay});
    game.Session().Wait(1.0);
    float boardTop = -1e9f, boardLeft = 1e9f, boardRight = -1e9f;
    for (const game::GridNode* node : game::GridManager::instance()->Nodes) {
        boardTop = std::max(boardTop, node->Position().y + 0.5f);
        boardLeft = std::min(boardLeft, node->Position().x - 0.5f);
        boardRight = std::max(boardRight, node->Position().x + 0.5f);
    }
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector3 low = camera.WorldToScreenPoint({boardLeft, boardTop + 0.02f, 0});
    const engine::Vector3 high = camera.WorldToScreenPoint({boardRight, boardTop + 0.22f, 0});
    const PixelBox band{static_cast<int>(low.x), kFrameHeight - static_cast<int>(high.y), static_cast<int>(high.x),
                        kFrameHeight - static_cast<int>(low.y)};
    const Picture still(Shot(game, "still.png"));
    ASSERT_TRUE(still.loaded());
    game.Tap(1, 0);
    constexpr int kMaxDifference = 40;  // of 255, in any channel
    int bandPixelsSeen = 0;
    for (int frame = 0; frame < 260; ++frame) {
        game.Session().Frames(1);
        std::vector<PixelBox> tiles;
        bool dropping = false;
        for (const game::Tile* tile : game::ObjectPooler::instance()->GetActiveTiles()) {
            tiles.push_back(BoxAround(tile->transform().position(), 0.47f, kFrameHeight));
            dropping = dropping || tile->longTrail->activeSelf();
        }
        if (!dropping) continue;
        Picture picture(Shot(game, "falling.png"));
        int faults = 0;
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = band.left; x < band.right; ++x) {
                if (std::any_of(tiles.begin(), tiles.end(), [&](const PixelBox& t) { return t.Contains(x, y); }))
                    continue;
                ++bandPixelsSeen;
                const Rgb a = picture.At(x, y), b = still.At(x, y);
                faults += std::abs(a.r - b.r) > kMaxDifference || std::abs(a.g - b.g) > kMaxDifference ||
                                  std::abs(a.b - b.b) > kMaxDifference
                              ? 1
                              : 0;
            }
        EXPECT_EQ(faults, 0) << "frame " << frame;
    }
    EXPECT_GT(bandPixelsSeen, 0);
}

// Tiles dropping in from above the board appear at its top edge: nothing of their colours shows
// above it, where the score and the best score are.
TEST_F(LookTest, TilesDroppingInNeverShowAboveTheBoard) {
    GameFixture game({.saved = SavedLevel{TwoStepChain()}, .display = chainup::MakeOffscreenDisplay});
    game.Session().Wait(1.0);
    float boardTop = -1e9f;
    for (const game::GridNode* node : game::GridManager::instance()->Nodes)
        boardTop = std::max(boardTop, node->Position().y + 0.5f);
    constexpr float kPopRoom = 0.1f;  // a top-row tile's merge pop reaches past its cell
    const int aboveBoard =
        kFrameHeight - static_cast<int>(engine::Camera::main()->WorldToScreenPoint({0, boardTop + kPopRoom, 0}).y) - 1;
    const auto& palette = game::AssetsConfiguration::instance()->ColorTheme->TileMaterials;
    auto tileColoured = [&palette](Rgb p) {
        return std::any_of(palette.begin(), palette.end(), [p](const auto& material) {
            const engine::Color c = material->color;
            return p.r == c.R8() && p.g == c.G8() && p.b == c.B8();
        });
    };
    const Picture still(Shot(game, "still.png"));
    ASSERT_TRUE(still.loaded());
    game.Tap(1, 0);
    int droppingFrames = 0;
    for (int frame = 0; frame < 260; ++frame) {
        game.Session().Frames(1);
        const auto tiles = game::ObjectPooler::instance()->GetActiveTiles();
        if (std::none_of(tiles.begin(), tiles.end(), [](const game::Tile* t) { return t->longTrail->activeSelf(); }))
            continue;
        ++droppingFrames;
        const Picture picture(Shot(game, "dropping.png"));
        int shown = 0;
        for (int y = 0; y < aboveBoard; ++y)
            for (int x = 0; x < picture.width(); ++x)
                shown += tileColoured(picture.At(x, y)) && !tileColoured(still.At(x, y)) ? 1 : 0;
        EXPECT_EQ(shown, 0) << "frame " << frame;
    }
    EXPECT_GT(droppingFrames, 0);
}

// Every state of a tile's animator, frame by frame through its clip and the selection burst: the
// number is drawn at a readable size and full opacity, after everything of its own colour.
TEST_F(LookTest, ATileNumberStaysReadableInEveryAnimatorState) {
    GameFixture game({.saved = SavedLevel{Staircase()}});
    game.Session().Wait(1.0);
    game::Tile& tile = *NodeAt(2, 3).Tile;
    tile.InitMaterial(8);  // a 9, the only one on the board
    const engine::Color own = tile.Render->color();
    testing_support::FakeRenderer renderer;
    engine::RenderPass pass(game.Session().scene(), renderer);
    // The number's line height, or 0 when it is missing, hidden or covered by its own colour.
    auto readableHeight = [&] {
        pass.Build();
        float height = 0;
        for (const engine::DrawCommand& command : pass.drawList().commands()) {
            if (command.kind == engine::DrawCommand::Kind::Text && pass.drawList().TextOf(command) == "9")
                height = command.color.a > 0.99f ? command.lineHeight : 0;
            else if (height > 0 && command.color.r == own.r && command.color.g == own.g && command.color.b == own.b &&
                     command.color.a > 0)
                height = 0;
        }
        return height;
    };
    const float atRest = readableHeight();
    ASSERT_GT(atRest, 0);
    const struct {
        std::string_view state;
        void (game::Tile::*play)();
    } states[] = {{game::Tile::Idle, &game::Tile::PlayIdle},
                  {game::Tile::Select, &game::Tile::PlaySelect},
                  {game::Tile::Merge, &game::Tile::PlayMerge},
                  {game::Tile::Eliminated, &game::Tile::PlayEliminated}};
    for (const auto& state : states) {
        (tile.*state.play)();
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_GT(readableHeight(), 0.55f * atRest) << state.state << ", frame " << frame;
            game.Session().Frames(1);
        }
    }
}

}  // namespace

namespace {

// Near the colour or a darker shade of it (a tinted body): the same proportions, within a little.
bool ShadeOf(Rgb p, engine::Color colour) {
    const float k = static_cast<float>(std::max({p.r, p.g, p.b})) / (255 * std::max({colour.r, colour.g, colour.b}));
    if (k < 0.3f || k > 1.05f) return false;
    const auto near = [k](Uint8 channel, float c) { return std::abs(static_cast<float>(channel) - k * 255 * c) < 8; };
    return near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b);
}

// The body's shades in the box: their mean column, and how many are the exact colour at rest.
struct BodyInBox {
    float meanX = 0;
    int shaded = 0;
    int exact = 0;
};

BodyInBox BodyIn(const Picture& picture, PixelBox box, engine::Color colour) {
    BodyInBox found;
    double sumX = 0;
    for (int y = std::max(0, box.top); y < std::min(picture.height(), box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(picture.width(), box.right); ++x) {
            const Rgb p = picture.At(x, y);
            if (!ShadeOf(p, colour)) continue;
            ++found.shaded;
            sumX += x;
            found.exact += p.r == colour.R8() && p.g == colour.G8() && p.b == colour.B8() ? 1 : 0;
        }
    found.meanX = found.shaded > 0 ? static_cast<float>(sumX / found.shaded) : 0;
    return found;
}

int ChangedIn(const Picture& before, const Picture& after, PixelBox box) {
    int changed = 0;
    for (int y = std::max(0, box.top); y < std::min(before.height(), box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(before.width(), box.right); ++x) {
            const Rgb a = before.At(x, y), b = after.At(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30 ? 1 : 0;
        }
    return changed;
}

// A refused tap, at a phone's size and at a small window's: the tile swings a tenth of a cell
// sideways, its colour flashes dim, and a line comes up over the board's top row.
TEST_F(LookTest, ARefusedTapIsPlainToSeeAtEveryWindowSize) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{360, 640}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        GameFixture game({.saved = SavedLevel{Staircase(), 5}, .display = [w = width, h = height](engine::Scene& s) {
                              engine::Screen::SetSize(w, h);
                              return chainup::MakeOffscreenDisplay(s);
                          }});
        game.Session().Wait(1.0);
        const game::GridNode& node = NodeAt(1, 1);  // the staircase's highest number, 4
        const engine::Camera& camera = *engine::Camera::main();
        const float cell = camera.WorldToScreenPoint({1, 0, 0}).x - camera.WorldToScreenPoint({0, 0, 0}).x;
        const engine::Color four = game::AssetsConfiguration::instance()->ColorTheme->TileMaterials[3]->color;
        const PixelBox box = BoxAround(node.Position(), 0.75f, height);
        const Picture rest(Shot(game, "rest.png"));
        const BodyInBox atRest = BodyIn(rest, box, four);
        ASSERT_GT(atRest.exact, 0.3f * cell * cell) << "the 4 drawn at rest";

        game.Tap(1, 1);
        float widest = 0;
        int leastExact = atRest.exact;
        for (int frame = 0; frame < 30; ++frame) {
            const BodyInBox now = BodyIn(Picture(Shot(game, "shake.png")), box, four);
            widest = std::max(widest, std::abs(now.meanX - atRest.meanX));
            leastExact = std::min(leastExact, now.exact);
            game.Session().Frames(1);
        }
        EXPECT_GT(widest, 0.085f * cell) << "the swing, in pixels of a " << cell << "-pixel cell";
        EXPECT_LT(leastExact, atRest.exact / 10) << "the flash dims the whole body";

        const float scale = static_cast<float>(height) / 1920;
        const auto centre = [&](float offset) {
            return static_cast<int>(static_cast<float>(height) / 2 - offset * scale);
        };
        const PixelBox line{static_cast<int>(width / 2 - 300 * scale), centre(560 + 30),
                            static_cast<int>(width / 2 + 300 * scale), centre(560 - 30)};
        const Picture told(Shot(game, "told.png"));  // still within the line's moment
        const int area = (line.right - line.left) * (line.bottom - line.top);
        EXPECT_GT(ChangedIn(rest, told, line), area / 2) << "a line over the board's top row";
    }
}

}  // namespace
