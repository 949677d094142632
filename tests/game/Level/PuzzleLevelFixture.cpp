/*
 * Builds the scene that puzzle level tests play in, and finds things in the level loaded there.
 * The constructor installs the settings store first, then creates the camera, the screen and sound
 * objects and finally the game controller. Load puts a level under that controller, and the
 * lookups go through the controller's current level, so they follow a reload. The destructor takes
 * the global settings store and audio device away again.
 */
#include "game/Level/PuzzleLevelFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Camera/CameraScale.h"
#include "game/Camera/ShakeSceneObject.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/UIController.h"

namespace game::test {

PuzzleLevelTest::PuzzleLevelTest(float frameTime) : h(frameTime) {
    engine::Screen::SetSize(1080, 1920);
    // Installed before any component exists, so none of them reads settings from another store.
    engine::PreferenceStore::SetCurrent(&store);
    engine::SceneObject* shaker = h.Create("CameraShaker");
    shaker->AddComponent<ShakeSceneObject>();
    engine::SceneObject* cameraObject = h.Create("Main Camera", shaker->transform());
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    // CameraScale is added through the registry, so that _camera can be filled in before Awaken
    // runs on the object.
    auto* scale = static_cast<CameraScale*>(
        engine::TypeRegistry::AddTo(*cameraObject, *engine::TypeRegistry::Find(typeid(CameraScale)), false));
    scale->_camera = camera;
    h.scene().Awaken(cameraObject);

    h.Create("UIController")->AddComponent<UIController>();
    engine::SceneObject* sound = h.Create("SoundManager");
    auto* effects = sound->AddComponent<engine::AudioSource>();
    auto* manager = sound->AddComponent<SoundManager>();
    manager->audioSource = effects;
    manager->Drag = engine::AudioClip::Load("Sounds/drag");
    manager->listMusicBodyHit = {engine::AudioClip::Load("Sounds/hit")};
    manager->listMusicDau = {engine::AudioClip::Load("Sounds/pain")};

    engine::SceneObject* levels = h.Create("Levels");
    engine::SceneObject* gameController = h.scene().CreateObject("GameController", nullptr, true);
    // levelParent is set before Awaken, and GameController::instance is read only after it.
    gameController->AddComponent<GameController>()->levelParent = levels->transform();
    h.scene().Awaken(gameController);
    controller = GameController::instance.get();
    h.Step();
}

// The store is a member of this fixture, so the global pointer to it is cleared before the member
// is destroyed.
PuzzleLevelTest::~PuzzleLevelTest() {
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
}

LevelContent* PuzzleLevelTest::Load(int n) {
    controller->LoadLevel(n);
    h.Step();
    return controller->currentLevel.get();
}

// Null both when no level is loaded and when the path leads nowhere.
engine::SceneObject* PuzzleLevelTest::InLevel(const std::string& path) const {
    LevelContent* level = controller->currentLevel.get();
    if (level == nullptr) return nullptr;
    engine::Transform* t = level->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

engine::Vec2 PuzzleLevelTest::ToScreen(engine::Vec2 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

// A missing object gives a default Vec2; use InLevel where its absence matters.
engine::Vec2 PuzzleLevelTest::WorldOf(const std::string& path) const {
    engine::SceneObject* o = InLevel(path);
    return o ? engine::Vec2(o->transform()->position()) : engine::Vec2{};
}

}  // namespace game::test
