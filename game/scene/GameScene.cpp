#include "game/scene/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Scene.h"
#include "game/board/GridManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/hooks/AnalyticsReporter.h"
#include "game/hooks/Announcer.h"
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
#include "game/ui/looks/LookTint.h"
#include "game/ui/screens/GUIManager.h"

namespace game::scene {

namespace {

// Adds a component whose scene settings must be in place before it wakes.
template <class T, class Configure>
T& AddConfigured(engine::GameObject& object, Configure configure) {
    const bool wasActive = object.activeSelf();
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    configure(component);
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

void BuildManagers(engine::Scene& scene) {
    scene.CreateGameObject("GameManager").AddComponent<GameManager>();
    scene.CreateGameObject("GameSettings").AddComponent<GameSettings>();
    engine::GameObject& grid = scene.CreateGameObject("Grid");
    engine::GameObject& container = grid.CreateChild("GridContainer");
    engine::GameObject& pool = scene.CreateGameObject("ObjectPooler");
    auto& tileClip = pool.AddComponent<engine::ClipArea>();
    tileClip.SetEnabled(false);
    AddConfigured<GridManager>(grid, [&](GridManager& manager) {
        manager.GridContainer = &container;
        manager.TileClip = &tileClip;
    });
    AddConfigured<ObjectPooler>(pool, [](ObjectPooler& pooler) { pooler.AmountToPool = kAmountToPool; });
    scene.CreateGameObject("SpawnManager").AddComponent<SpawnManager>();
    scene.CreateGameObject("MergeManager").AddComponent<MergeManager>();
    scene.CreateGameObject("TapManager").AddComponent<TapManager>();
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
    screens.MarkPersistent();
}

}  // namespace

void BuildGameScene(engine::Scene& scene, SceneChoices choices) {
    RegisterGameTemplates(scene.templates());
    BuildCamera(scene);
    BuildManagers(scene);
    BuildHud(scene, choices.recordingHand);
}

}  // namespace game::scene
