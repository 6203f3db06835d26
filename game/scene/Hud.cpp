/*
 * Builds what lies behind and over the board: the event system, background, star effect, notices,
 * menu button, focus ring and, on request, a recording hand. BuildHud needs a main camera and
 * hands it to the builders that turn its view or a screen point into world values. A typical
 * builder makes a persistent root with a canvas, lays out children under it, then fills the public
 * fields of the game component that works on them. Overlays that only show something carry a
 * CanvasGroup with raycasts off, so taps pass through them.
 */
#include "game/scene/Hud.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/play/KeyboardPlay.h"
#include "game/scene/ScreensLayout.h"
#include "game/scene/ScreensWidgets.h"
#include "game/ui/fitting/SafeAreaPanel.h"
#include "game/ui/fitting/TransitionInputLock.h"
#include "game/ui/flights/ShowStars.h"
#include "game/ui/hud/BlueBackground.h"
#include "game/ui/hud/RefusedTapNotice.h"
#include "game/ui/hud/SaveFailedNotice.h"
#include "game/ui/looks/LookTint.h"
#include "game/ui/recording/RecordingHand.h"
#include "game/ui/screens/GUIManager.h"
#include "game/ui/screens/GameMenu.h"

namespace game::scene {

namespace {

using namespace layout;
using namespace widgets;

// Every root object of the HUD comes through here; the children made under those roots get no mark
// of their own.
engine::GameObject& Persistent(engine::Scene& scene, const std::string& name) {
    engine::GameObject& object = scene.CreateGameObject(name);
    object.MarkPersistent();
    return object;
}

void BuildEventSystem(engine::Scene& scene) {
    engine::GameObject& object = Persistent(scene, "EventSystem");
    object.AddComponent<engine::EventSystem>();
    object.AddComponent<TransitionInputLock>();  // takes the dispatcher beside it at creation
}

// Sized to the camera's view, hidden until the first level starts.
void BuildBackground(engine::Scene& scene, const engine::Camera& camera) {
    engine::GameObject& object = Persistent(scene, "BlueBackground");
    object.transform().SetPosition({0, 0, kBackgroundDepth});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "Background";
    sprite.color = kBackgroundTint;
    LookTint::Follow(object, sprite.color);
    // orthographicSize is half the view's height, hence the 2. The width follows from this height,
    // so the overscan enlarges both sides: size 5, overscan 1.1 and aspect 0.5 would give 5.5 by
    // 11.
    const float height = 2 * camera.orthographicSize * kBackgroundOverscan;
    sprite.size = {height * camera.aspect(), height};
    sprite.sortingOrder = kBackgroundSortingOrder;
    // Hides the sprite alone; the object stays active for the BlueBackground component added next.
    sprite.SetEnabled(false);
    object.AddComponent<BlueBackground>();
}

// The effect is a world particle burst, drawn over the tiles at the counter's place.
engine::GameObject& BuildStarEffect(engine::Scene& scene, const engine::Camera& camera, engine::Vector3 counter) {
    engine::GameObject& effect = Persistent(scene, "StarVFX");
    // Switched off before the particle system is added, so the effect does not wake with its
    // fields unset. It is left off here, and ShowStars receives the pointer to it.
    effect.SetActive(false);
    // The z passed in is the distance from the camera: with the camera at z = -10 it is 10, which
    // puts the effect on the plane z = 0, at the counter's place on screen.
    const engine::Vector3 world = camera.ScreenToWorldPoint({counter.x, counter.y, -camera.transform().position().z});
    effect.transform().SetPosition(world);
    auto& particles = effect.AddComponent<engine::ParticleSystem>();
    particles.startColor = kStarEffectColor;
    LookTint::Follow(effect, particles.startColor);
    particles.burstCount = kStarEffectBurst;
    particles.sortingOrder = kStarEffectSortingOrder;
    return effect;
}

// Beside the gameplay screen's taps counter: both canvases share the reference layout.
void BuildHudCanvas(engine::Scene& scene, const engine::Camera& camera) {
    engine::GameObject& hud = Persistent(scene, "HudCanvas");
    hud.AddComponent<engine::Canvas>().sortOrder = kHudSortOrder;
    // A square whose side is the taps pill's height, shifted from the pill's position by the star
    // offset.
    engine::GameObject& target = Element(
        hud, "StarTarget", {kBottom, kTapsPillPosition + kStarTargetOffset, {kTapsPillSize.y, kTapsPillSize.y}});
    // ShowStars reads its screen point before the first frame is drawn.
    hud.GetComponent<engine::Canvas>()->ApplyLayout();
    // The target's position is read right here, so the layout pass above has to come first.
    engine::GameObject& effect = BuildStarEffect(scene, camera, target.transform().position());
    target.AddComponent<ShowStars>().starVFX = &effect;
}

void BuildSaveFailedNotice(engine::Scene& scene) {
    engine::GameObject& canvas = Persistent(scene, "SaveFailedNotice");
    canvas.AddComponent<engine::Canvas>().sortOrder = kNoticeSortOrder;
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;
    engine::GameObject& line = Element(canvas, "Line", {kBottom, kNoticePosition, kNoticeSize});
    Panel(line, kDimColor, kNoticeCornerRadius);
    engine::GameObject& text = Stretched(line, "Text");
    engine::UIText& label = Text(text, SaveFailedNotice::kText, kNoticeFontSize, kAccentColor);
    label.wordWrap = false;
    Readable(text, &line);
    // The line is switched off, not the canvas, so SaveFailedNotice sits on an active object and
    // holds the pointer to the hidden line.
    line.SetActive(false);
    auto& notice = canvas.AddComponent<SaveFailedNotice>();
    notice.notice = &line;
    notice.line = &label;
}

void BuildRefusedTapNotice(engine::Scene& scene) {
    engine::GameObject& canvas = Persistent(scene, "RefusedTapNotice");
    canvas.AddComponent<engine::Canvas>().sortOrder = kNoticeSortOrder;
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;  // the board under it takes its taps
    engine::GameObject& line = Element(canvas, "Line", {kCentre, kRefusalPosition, kRefusalSize});
    Panel(line, kDimColor, kNoticeCornerRadius);
    engine::GameObject& text = Stretched(line, "Text");
    auto& label = Text(text, "", kRefusalFontSize, kTextColor);
    label.wordWrap = false;
    Readable(text, &line);
    line.SetActive(false);
    auto& notice = canvas.AddComponent<RefusedTapNotice>();
    notice.line = &line;
    // Unlike SaveFailedNotice, this component also gets the group, which covers the whole canvas.
    notice.group = &group;
    notice.text = &label;
}

// In the top-left corner, over every screen but the menu itself.
void BuildMenuButton(engine::Scene& scene) {
    engine::GameObject& canvas = Persistent(scene, "MenuButton");
    canvas.AddComponent<engine::Canvas>().sortOrder = kMenuButtonSortOrder;
    // The button hangs from this panel rather than from the canvas, so the corner it is anchored
    // to moves with whatever area SafeAreaPanel gives the panel.
    engine::GameObject& safeArea = Stretched(canvas, "SafeArea");
    safeArea.AddComponent<SafeAreaPanel>();
    engine::GameObject& button = Element(safeArea, "Button", {{0, 1}, kMenuButtonPosition, kMenuButtonSize});
    // A radius of half the height turns the short sides into half circles: a height of 80 gives
    // 40.
    Panel(button, kPillColor, kMenuButtonSize.y / 2);
    button.AddComponent<engine::Button>().onClick.AddListener([] {
        GUIManager::instance()->ButtonOnClick();
        GameMenu::Open();
    });
    engine::GameObject& label = Stretched(button, "Label");
    Text(label, "Menu", kMenuButtonFontSize, kTextColor).wordWrap = false;
    Readable(label, &button, true);
}

// Makes one side of the focus ring. Where the two anchors differ, the bar stretches with the ring
// and size adds to that length; where they agree, size is the thickness. With a thickness of 4 on
// a ring 100 wide, the top bar is 108 wide and 4 high, and the extra length closes the corners.
engine::GameObject& RingBar(engine::GameObject& ring, const char* name, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 size) {
    engine::GameObject& bar = ring.CreateChild(name);
    auto& rect = bar.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = size;
    Panel(bar, kFocusRingColor, 0).raycastTarget = false;
    return bar;
}

void BuildFocusRing(engine::Scene& scene) {
    engine::GameObject& canvas = Persistent(scene, "FocusRing");
    canvas.AddComponent<engine::Canvas>().sortOrder = kFocusRingSortOrder;
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;
    // 100 by 100 is only a starting size. The bars are anchored to the ring's edges, so resizing
    // this one rect reshapes all four.
    engine::GameObject& ring = Element(canvas, "Ring", {kCentre, {}, {100, 100}});
    constexpr float kBar = kFocusRingThickness;
    RingBar(ring, "Top", {0, 1}, {1, 1}, {kBar * 2, kBar});
    RingBar(ring, "Bottom", {0, 0}, {1, 0}, {kBar * 2, kBar});
    RingBar(ring, "Left", {0, 0}, {0, 1}, {kBar, kBar * 2});
    RingBar(ring, "Right", {1, 0}, {1, 1}, {kBar, kBar * 2});
    // Only the ring is hidden; KeyboardPlay goes on the canvas, which stays active.
    ring.SetActive(false);
    auto& keyboard = canvas.AddComponent<KeyboardPlay>();
    keyboard.ring = ring.GetComponent<engine::RectTransform>();
    keyboard.canvas = canvas.GetComponent<engine::Canvas>();
    // The menu is reached through hooks. The one for a new game opens the confirmation page
    // instead of starting a game at once.
    keyboard.menuBack = [] { GameMenu::Back(); };
    keyboard.askNewGame = [] { GameMenu::Open(GameMenu::Page::ConfirmNewGame); };
}

void BuildRecordingHand(engine::Scene& scene) {
    engine::GameObject& canvas = Persistent(scene, "RecordingHand");
    canvas.AddComponent<engine::Canvas>().sortOrder = kHandSortOrder;
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;  // the hand never takes a tap meant for the game
    // Two levels: the holder is handed over as the position holder, and the picture stretched
    // inside it goes into HandsTR, so the picture can be transformed within a holder that moves on
    // its own.
    engine::GameObject& holder = Element(canvas, "HandPosition", {kCentre, {}, kHandSize});
    engine::GameObject& picture = Stretched(holder, "Hand");
    // A white tint leaves the picture's own colours unchanged.
    Picture(picture, "Hand", {1, 1, 1, 1});
    auto& hand = canvas.AddComponent<RecordingHand>();
    hand.handPositionHolder = holder.GetComponent<engine::RectTransform>();
    hand.posOffset = kHandOffset;
    hand.handHolderGroup = &group;
    hand.showHideKey = engine::KeyH;
    hand.stopStartMouseFollowKey = engine::KeyF;
    hand.HandsTR.push_back(picture.GetComponent<engine::RectTransform>());
}

}  // namespace

void BuildHud(engine::Scene& scene, bool recordingHand) {
    // Checked before the first object is made, so a missing camera leaves no half-built HUD
    // behind.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::logic_error("BuildHud: the scene has no camera yet");
    BuildEventSystem(scene);
    BuildBackground(scene, *camera);
    BuildHudCanvas(scene, *camera);
    BuildSaveFailedNotice(scene);
    BuildRefusedTapNotice(scene);
    BuildMenuButton(scene);
    BuildFocusRing(scene);
    // With the default SceneChoices the hand is not built, and neither is the component given the
    // H and F keys.
    if (recordingHand) BuildRecordingHand(scene);
}

}  // namespace game::scene
