// The browser ships the font cut down to the characters listed in web/font-characters.txt. Every
// text the game can draw must be made of those: the labels of the whole scene as it is built
// (every screen, shown or not) and each display format filled with every digit. A character
// missing from the list would fall back to another font in the browser, or to nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/TextLabel.h"
#include "game/tutorial/TutorialText.h"
#include "game/ui/hud/NewBiggestNumber.h"
#include "game/ui/hud/ScoreText.h"
#include "game/ui/hud/ScoreTextLose.h"
#include "game/ui/hud/ShowCombo.h"
#include "game/ui/hud/TapsLeftUpdate.h"
#include "game/ui/hud/TextFormat.h"
#include "tests/support/GameFixture.h"

namespace {

// The code points of UTF-8 text (the game's texts are checked as UTF-8 elsewhere).
std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// What a label shows of its text: the runs between the rich-text tags.
std::string Shown(const std::string& text) {
    std::string shown;
    for (const engine::RichTextRun& run : engine::RichText::Parse(text)) shown += run.text;
    return shown;
}

std::vector<std::string> SceneTexts() {
    testing_support::GameFixture game;
    std::vector<std::string> texts;
    for (const auto& root : game.Session().scene().roots())
        for (const engine::TextLabel* label : root->GetComponentsInChildren<engine::TextLabel>(true))
            texts.push_back(Shown(label->text));
    return texts;
}

std::vector<std::string> FormattedTexts() {
    const char* formats[] = {game::TapsLeftUpdate::kFormat,
                             game::ShowCombo::kFormat,
                             game::NewBiggestNumber::kNewHighestFormat,
                             game::NewBiggestNumber::kEliminatedFormat,
                             game::ScoreText::kScoreFormat,
                             game::ScoreText::kBestFormat,
                             game::ScoreTextLose::kScoreFormat,
                             game::ScoreTextLose::kBestFormat,
                             game::TutorialText::kTapsFormat};
    std::vector<std::string> texts;
    for (const char* format : formats) texts.push_back(Shown(game::FormatNumber(format, 1234567890)));
    return texts;
}

}  // namespace

TEST(FontCharactersTest, EveryTextTheGameDrawsIsInTheBrowserFontsCharacters) {
    std::ifstream file(CHAINUP_WEB_FONT_CHARACTERS, std::ios::binary);
    ASSERT_TRUE(file) << CHAINUP_WEB_FONT_CHARACTERS;
    const std::string listed{std::istreambuf_iterator<char>(file), {}};
    std::set<char32_t> characters;
    for (const char32_t point : CodePoints(listed))
        if (point != U'\n') characters.insert(point);

    std::vector<std::string> texts = SceneTexts();
    ASSERT_GT(texts.size(), 5u) << "the scene's labels were found";
    for (std::string& text : FormattedTexts()) texts.push_back(std::move(text));
    for (const std::string& text : texts) {
        for (const char32_t point : CodePoints(text))
            EXPECT_TRUE(characters.contains(point))
                << "U+" << std::hex << static_cast<unsigned>(point) << " of \"" << text << "\" is not in the list";
    }
}
