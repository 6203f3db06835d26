/*
 * Builds the gameplay, tutorial and game-over screens as trees of rectangles, with the game's own
 * components attached to the parts they drive. MakeScreen gives each root its canvas, fading
 * group, sort order and fade times, and the builders below add the contents. Movement comes from
 * two clips that compute a full pose from the time alone and write it through Pose. Starting texts
 * and hidden parts are set here, while the attached components are given pointers to the parts
 * they need.
 */
#include "game/scene/Screens.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/scene/ScreensLayout.h"
#include "game/scene/ScreensWidgets.h"
#include "game/tutorial/TutorialText.h"
#include "game/ui/fitting/ReadableText.h"
#include "game/ui/fitting/SafeAreaPanel.h"
#include "game/ui/hud/NewBiggestNumber.h"
#include "game/ui/hud/NewRecord.h"
#include "game/ui/hud/ScoreText.h"
#include "game/ui/hud/ScoreTextLose.h"
#include "game/ui/hud/ShowCombo.h"
#include "game/ui/hud/TapsLeftUpdate.h"
#include "game/ui/hud/TextFormat.h"
#include "game/ui/hud/TryAgain.h"
#include "game/ui/screens/GUIManager.h"
#include "game/ui/screens/GUIScreen.h"

namespace game::scene {

namespace {

using namespace layout;
using namespace widgets;

// Returns the screen so that a builder can add its own events, as the game-over screen does. Only
// the show time varies; the closing time is the same for all three screens.
GUIScreen& MakeScreen(engine::GameObject& root, GUIScreenType kind, int sortOrder, float showTime) {
    ScreenRoot(root);
    auto& screen = root.AddComponent<GUIScreen>();
    screen.GUIScreenType = kind;
    screen.SortOrder = sortOrder;
    screen.ShowAnimTime = showTime;
    screen.CloseAnimTime = kScreenCloseTime;
    return screen;
}

// Poses a rectangle and its group: offset from its resting place and opacity.
void Pose(engine::GameObject& object, engine::Vector2 rest, engine::Vector2 offset, float alpha) {
    // The object needs both a RectTransform and a CanvasGroup, since neither pointer is checked.
    // The position is set from rest and not added to the current one, so repeated frames do not
    // drift.
    object.GetComponent<engine::RectTransform>()->anchoredPosition = rest + offset;
    object.GetComponent<engine::CanvasGroup>()->alpha = alpha;
}

// In from the left, a rest, out to the right; hidden at both ends.
engine::AnimationClip BannerClip() {
    // The way out starts at 0.3 + 1.3 = 1.6 s and the whole clip lasts 1.9 s.
    constexpr float kOutStart = kBannerInTime + kBannerRestTime;
    return {
        kOutStart + kBannerOutTime, false, [](engine::GameObject& banner, float time) {
            if (time < kBannerInTime) {
                // Position is eased but opacity is linear: at 0.15 s t is 0.5, OutQuad gives 0.75,
                // and the banner is 300 units left of its place at half opacity.
                const float t = time / kBannerInTime;
                Pose(banner, kBannerPosition, {-kBannerTravel * (1 - engine::Evaluate(engine::Ease::OutQuad, t)), 0},
                     t);
            } else if (time < kOutStart) {
                // Written on each frame of the rest, so the banner stands exactly in place even if
                // no frame fell on the end of the slide.
                Pose(banner, kBannerPosition, {}, 1);
            } else {
                // The cap keeps a time past the end from pushing the opacity below zero. At 1.75 s
                // t is 0.5, InQuad gives 0.25, and the banner is 300 units to the right.
                const float t = std::min((time - kOutStart) / kBannerOutTime, 1.0f);
                Pose(banner, kBannerPosition, {kBannerTravel * engine::Evaluate(engine::Ease::InQuad, t), 0}, 1 - t);
            }
        }};
}

// Fades the captions out, and back in with a small rise when the next caption is due.
engine::AnimationClip CaptionsClip() {
    // Lasts 1.3 + 0.5 = 1.8 s: fading out until 0.3 s, hidden until 1.3 s, then fading in.
    return {kCaptionBackTime + kCaptionInTime, false, [](engine::GameObject& captions, float time) {
                if (time < kCaptionOutTime) {
                    Pose(captions, kCaptionPosition, {}, 1 - time / kCaptionOutTime);
                } else if (time < kCaptionBackTime) {
                    // Already at the lowered place, where the rise begins, so the captions do not
                    // jump when they start to show.
                    Pose(captions, kCaptionPosition, {0, -kCaptionRise}, 0);
                } else {
                    // The eased value drives both height and opacity: at 1.55 s it is 0.75, which
                    // puts the captions 7.5 units low at opacity 0.75.
                    const float t = engine::Evaluate(engine::Ease::OutQuad,
                                                     std::min((time - kCaptionBackTime) / kCaptionInTime, 1.0f));
                    Pose(captions, kCaptionPosition, {0, -kCaptionRise * (1 - t)}, t);
                }
            }};
}

// Hands back the object, not the text, so that callers can attach a component or reach the
// ReadableText added here.
engine::GameObject& Label(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& text, float fontSize, engine::Color color) {
    engine::GameObject& object = Element(parent, name, place);
    Text(object, text, fontSize, color);
    Readable(object);
    return object;
}

// Score and best score at the top, clear of the notch.
void BuildScores(engine::GameObject& root) {
    engine::GameObject& safeArea = Stretched(root, "SafeArea");
    safeArea.AddComponent<SafeAreaPanel>();
    engine::GameObject& score =
        Label(safeArea, "Score", {kTop, kScorePosition, kScoreSize}, "0", kScoreFontSize, kTextColor);
    score.AddComponent<ScoreText>();
    // At rest this box touches the score's: the score ends 185 units below the top, where this one
    // begins. The score has to be built first, because its rectangle is what the best score keeps
    // below.
    engine::GameObject& best = Label(safeArea, "Best", {kTop, kBestPosition, kBestSize},
                                     FormatNumber(ScoreText::kBestFormat, 0), kBestFontSize, kMutedTextColor);
    best.AddComponent<ScoreText>().isBest = true;
    // Grown for a small window, the best score makes room under the score.
    best.GetComponent<ReadableText>()->keepBelow = score.GetComponent<engine::RectTransform>();
}

// The taps counter in a pill at the bottom, where the HUD's stars land.
void BuildTapsCounter(engine::GameObject& root) {
    engine::GameObject& pill = Element(root, "TapsPill", {kBottom, kTapsPillPosition, kTapsPillSize});
    Panel(pill, kPillColor, kTapsPillSize.y / 2);
    engine::GameObject& label = Stretched(pill, "TapsLeft");
    // The 5 is only a starting text; TapsLeftUpdate sits on the same object as the label.
    Text(label, FormatNumber(TapsLeftUpdate::kFormat, 5), kTapsFontSize, kTextColor).wordWrap = false;
    // The pill is the box, so a larger text widens the panel behind it as well.
    Readable(label, &pill, true);
    label.AddComponent<TapsLeftUpdate>();
}

void BuildBanner(engine::GameObject& root) {
    engine::GameObject& banner = Element(root, "Banner", {kCentre, kBannerPosition, kBannerSize});
    // Invisible until the clip first poses it. The group must be there before the clip plays, as
    // Pose writes to it.
    banner.AddComponent<engine::CanvasGroup>().alpha = 0;
    engine::GameObject& ribbon = Stretched(banner, "Ribbon");
    // The banner lies over the board's upper half, so its ribbon must not catch the taps meant for
    // the tiles.
    Panel(ribbon, kBannerColor, kBannerSize.y / 2).raycastTarget = false;
    engine::GameObject& text = Stretched(ribbon, "Text");
    Text(text, "", kBannerFontSize, kBannerTextColor).wordWrap = false;
    // The outer banner is the box; ribbon and text both stretch over it and grow with it.
    Readable(text, &banner, true);
    banner.AddComponent<engine::ClipPlayer>().clip = BannerClip();
    banner.AddComponent<NewBiggestNumber>().display = &ribbon;
}

void BuildCombos(engine::GameObject& root) {
    engine::GameObject& holder = Stretched(root, "Combos");
    auto& combos = holder.AddComponent<ShowCombo>();
    for (int i = 0; i < kComboLabelCount; ++i) {
        engine::GameObject& combo = Element(holder, "Combo" + std::to_string(i), {kCentre, {}, kComboSize});
        auto& label = Text(combo, FormatNumber(ShowCombo::kFormat, 2), kComboFontSize, kAccentColor);
        label.wordWrap = false;
        Readable(combo, nullptr, true);
        combo.SetActive(false);
        // The two lists are filled side by side, so index i is the same combo in both. Add to them
        // together or not at all.
        combos.comboObjects.push_back(&combo);
        combos.comboLabels.push_back(&label);
    }
}

void BuildGameplayScreen(engine::GameObject& root) {
    MakeScreen(root, GUIScreenType::Gameplay, kGameplaySortOrder, kScreenShowTime);
    BuildScores(root);
    BuildTapsCounter(root);
    BuildBanner(root);
    BuildCombos(root);
}

void BuildTutorialScreen(engine::GameObject& root) {
    MakeScreen(root, GUIScreenType::Tutorial, kTutorialSortOrder, kScreenShowTime);
    engine::GameObject& captions = Element(root, "Captions", {kCentre, kCaptionPosition, kCaptionSize});
    // One group covers both captions, so a single clip fades whichever is active.
    captions.AddComponent<engine::CanvasGroup>();
    engine::GameObject& first = Stretched(captions, "FirstCaption");
    Text(first, "Tap the 1 to make a group of four", kCaptionFontSize, kTextColor);
    Readable(first, &captions);
    engine::GameObject& second = Stretched(captions, "SecondCaption");
    Text(second, "Tap the tile to increase the number", kCaptionFontSize, kTextColor);
    Readable(second, &captions);
    // Both captions fill the same rectangle, so only one may be active at a time.
    second.SetActive(false);
    captions.AddComponent<engine::ClipPlayer>().clip = CaptionsClip();
    captions.AddComponent<TutorialText>();
}

void BuildTryAgainButton(engine::GameObject& card) {
    // The listener added here does not start a level; TryAgain is attached to the same object as
    // the Button.
    engine::GameObject& button = Element(card, "TryAgain", {kCentre, kButtonPosition, kButtonSize});
    Panel(button, kButtonColor, kButtonSize.y / 2);
    auto& click = button.AddComponent<engine::Button>();
    // A second tap before the screen closes would start a second level.
    click.onClick.AddListener([] { GUIManager::instance()->ButtonOnClick(); });
    button.AddComponent<TryAgain>();
    engine::GameObject& label = Stretched(button, "Label");
    Text(label, "Try again", kButtonFontSize, kTextColor).wordWrap = false;
    Readable(label, &button, true);
}

void BuildGameoverLoseScreen(engine::GameObject& root) {
    GUIScreen& screen = MakeScreen(root, GUIScreenType::GameoverLose, kGameoverSortOrder, kPopupShowTime);
    // The screen opens under the finger of the losing tap: that touch must not press its button.
    screen.PreOpenEvent.push_back([] { GUIManager::instance()->ButtonOnClick(); });
    Panel(Stretched(root, "Dim"), kDimColor, 0);
    engine::GameObject& card = Element(root, "Card", {kCentre, {}, kCardSize});
    Panel(card, kCardColor, kCardCornerRadius);
    // The lines have fixed places, so the title and scores stay put whether or not this header
    // shows.
    engine::GameObject& record =
        Label(card, "NewRecord", {kCentre, kRecordPosition, kLineSize}, "NEW RECORD!", kRecordFontSize, kAccentColor);
    record.SetActive(false);
    // NewRecord sits on the card, not on the header, because the header starts inactive.
    card.AddComponent<NewRecord>().newRecordHeader = &record;
    Label(card, "Title", {kCentre, kTitlePosition, kLineSize}, "Out of taps", kTitleFontSize, kMutedTextColor);
    Label(card, "YourScore", {kCentre, kFinalScorePosition, kLineSize}, FormatNumber(ScoreTextLose::kScoreFormat, 0),
          kFinalScoreFontSize, kTextColor)
        .AddComponent<ScoreTextLose>();
    // The same component as on the line above; isBest tells the two apart.
    Label(card, "BestScore", {kCentre, kFinalBestPosition, kLineSize}, FormatNumber(ScoreTextLose::kBestFormat, 0),
          kFinalBestFontSize, kMutedTextColor)
        .AddComponent<ScoreTextLose>()
        .isBest = true;
    BuildTryAgainButton(card);
}

}  // namespace

// The names are lookup keys, so renaming one here means renaming it wherever the template is asked
// for.
void RegisterScreenTemplates(engine::Templates& templates) {
    templates.Register("GameplayScreen", BuildGameplayScreen);
    templates.Register("TutorialScreen", BuildTutorialScreen);
    templates.Register("GameoverLoseScreen", BuildGameoverLoseScreen);
}

}  // namespace game::scene
