/*
 * Builds the scene in a fixed order: templates first, then the camera, the managers and the HUD. A
 * component that needs its settings before it wakes is added to a switched-off object, configured,
 * and only then switched back on. Managers find one another through static instances, and the
 * hooks wired here look those up when they are called, so a hook may name a manager that is
 * created further down.
 */
#include "game/scene/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Scene.h"
#include "game/board/GridManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/hooks/AnalyticsReporter.h"
#include "game/hooks/Announcer.h"
#include "game/merge/Gravity.h"
#include "game/merge/MergeManager.h"
#include "game/play/PlayerInput.h"
#include "game/play/PressedTile.h"
#include "game/play/TapManager.h"
#include "game/scene/GameTemplates.h"
#include "game/scene/Hud.h"
#include "game/scene/SceneValues.h"
#include "game/sound/SoundPlayer.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/SpawnManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/fitting/CameraResolution.h"
#include "game/ui/flights/ParticleManager.h"
#include "game/ui/looks/LookPainter.h"
#include "game/ui/looks/LookTint.h"
#include "game/ui/screens/GUIManager.h"

namespace game::scene {

namespace {

// Adds a component whose scene settings must be in place before it wakes.
template <class T, class Configure>
T& AddConfigured(engine::GameObject& object, Configure configure) {
    // The earlier state is put back rather than forced on, so an object that was off stays off.
    const bool wasActive = object.activeSelf();
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    configure(component);
    // The component wakes here with its fields filled, provided the object was active on entry.
    object.SetActive(wasActive);
    return component;
}

void BuildCamera(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.transform().SetPosition(kCameraPosition);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = kBackgroundColor;
    LookTint::Follow(cameraObject, camera.backgroundColor);
    AddConfigured<CameraResolution>(cameraObject,
                                    [&](CameraResolution& fit) { fit.Camera = &cameraObject.transform(); });
}

// The managers reach lower ones directly; what a lower one needs of a higher one is wired here.
void BuildManagers(engine::Scene& scene) {
    auto& game = AddConfigured<GameManager>(scene.CreateGameObject("GameManager"), [](GameManager& manager) {
        // A turn is over once its stars have landed too: a late one would add to the next board's budget.
        manager.turnInProgress = [] {
            // Neither PlayerInput nor TapManager exists while this hook is set; both are created
            // later in this function, so the lookup has to wait for the call.
            return PlayerInput::instance()->TurnInProgress() || TapManager::instance()->RewardInFlight();
        };
        manager.tutorialRestarted = [] { Tutorial::instance()->Restart(); };
    });
    AddConfigured<GameSettings>(scene.CreateGameObject("GameSettings"), [](GameSettings& settings) {
        settings.musicSwitched = [] { SoundPlayer::instance()->UpdateMusic(); };
        settings.lookChanged = [](Look look) { LookPainter::Paint(look); };
    });
    engine::GameObject& grid = scene.CreateGameObject("Grid");
    engine::GameObject& container = grid.CreateChild("GridContainer");
    // Created ahead of GridManager, which needs the address of the clip area on this object; the
    // ObjectPooler component itself joins later.
    engine::GameObject& pool = scene.CreateGameObject("ObjectPooler");
    auto& tileClip = pool.AddComponent<engine::ClipArea>();
    tileClip.SetEnabled(false);
    // This lambda runs inside the call, so it may capture locals by reference. The hooks stored in
    // GameManager, GameSettings and TapManager outlive this function and therefore capture
    // nothing.
    AddConfigured<GridManager>(grid, [&](GridManager& manager) {
        manager.GridContainer = &container;
        manager.TileClip = &tileClip;
    });
    grid.AddComponent<Gravity>();
    AddConfigured<ObjectPooler>(pool, [](ObjectPooler& pooler) { pooler.AmountToPool = kAmountToPool; });
    // GameManager has to exist by now, since the spawner is handed the address of its turn story.
    AddConfigured<SpawnManager>(scene.CreateGameObject("SpawnManager"),
                                [&](SpawnManager& spawner) { spawner.turnStory = &game.TurnStory(); });
    scene.CreateGameObject("MergeManager").AddComponent<MergeManager>();
    AddConfigured<TapManager>(scene.CreateGameObject("TapManager"), [](TapManager& taps) {
        taps.tapTaken = [] { AnalyticsReporter::instance()->TapTaken(); };
    });
    engine::GameObject& input = scene.CreateGameObject("PlayerInput");
    input.AddComponent<PlayerInput>();
    input.AddComponent<PressedTile>();
    scene.CreateGameObject("Tutorial").AddComponent<Tutorial>();
    scene.CreateGameObject("Analytics").AddComponent<AnalyticsReporter>();
    scene.CreateGameObject("SoundPlayer").AddComponent<SoundPlayer>();
    scene.CreateGameObject("Announcer").AddComponent<Announcer>();
    scene.CreateGameObject("ParticleManager").AddComponent<ParticleManager>();
    engine::GameObject& screens = scene.CreateGameObject("GUIManager");
    screens.AddComponent<GUIManager>();
    // The only object this function marks persistent. The HUD's roots are persistent too, and
    // their menu button calls GUIManager::instance().
    screens.MarkPersistent();
}

}  // namespace

void BuildGameScene(engine::Scene& scene, SceneChoices choices) {
    RegisterGameTemplates(scene.templates());
    // Comes before the HUD, which sizes its background and places the star effect from the
    // camera's view.
    BuildCamera(scene);
    BuildManagers(scene);
    BuildHud(scene, choices.recordingHand);
}

}  // namespace game::scene
