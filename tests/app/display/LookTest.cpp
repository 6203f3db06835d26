// What the player sees: offscreen frames of the real scene, saved as PNG and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/display/OffscreenDisplay.h"
#include "engine/math/Color.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/core/config/ColorTheme.h"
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
    std::set<int> numbers;
    for (const auto& row : game.CurrentBoard()) numbers.insert(row.begin(), row.end());
    for (int number : numbers) EXPECT_GT(PixelsOfNumber(picture, number), kTileBody) << "number " << number;
}

}  // namespace
