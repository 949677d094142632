/*
 * Builds the scene a level needs, lets the game controller load the level into it, and answers
 * questions about the camera's view and the level's objects. The constructor sets the screen size,
 * preference store and audio device for the whole process before it creates any object, then runs
 * one frame. Because that state is shared, two worlds must not live at the same time.
 */
#include "tools/levelcheck/LevelWorld.h"

#include <cassert>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Camera/CameraScale.h"
#include "game/Camera/ShakeSceneObject.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace levelcheck {

LevelWorld::LevelWorld(int screenWidth, int screenHeight) {
    engine::Screen::SetSize(screenWidth, screenHeight);
    engine::PreferenceStore::SetCurrent(&store_);
    // Not a first start: that would open level 1 by itself, and its bodies would share the first physics
    // step of the level loaded here (a destroyed level leaves at the end of the frame).
    game::SectionSettings::SetFirstOpen(false);
    // Written only when they differ from the defaults, so an ordinary world leaves both sliders
    // unset in its store.
    if (current_ != SpringSettings{}) {
        game::SectionSettings::SetStiffnessSlider(current_.stiffness);
        game::SectionSettings::SetElasticitySlider(current_.elasticity);
    }
    engine::RecordingAudioDevice::Install();

    // As in the game scene: the camera under the shaker, framed for the screen by CameraScale.
    engine::SceneObject* shaker = h_.Create("CameraShaker");
    shaker->AddComponent<game::ShakeSceneObject>();
    engine::SceneObject* cameraObject = h_.Create("Main Camera", shaker->transform());
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0, 0, game::CameraScale::PuzzleZ});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    camera_->orthographicSize = CameraSize;
    auto* scale = static_cast<game::CameraScale*>(engine::TypeRegistry::AddTo(
        *cameraObject, *engine::TypeRegistry::Find(typeid(game::CameraScale)), false));
    scale->_camera = camera_;
    h_.scene().Awaken(cameraObject);

    h_.Create("UIController")->AddComponent<game::UIController>();
    engine::SceneObject* sound = h_.Create("SoundManager");
    auto* effects = sound->AddComponent<engine::AudioSource>();
    sound->AddComponent<game::SoundManager>()->audioSource = effects;

    engine::SceneObject* levels = h_.Create("Levels");
    engine::SceneObject* controller = h_.scene().CreateObject("GameController", nullptr, true);
    // The parent is assigned before Awaken, so it is in place when the controller wakes; instance
    // is read only after that.
    controller->AddComponent<game::GameController>()->levelParent = levels->transform();
    h_.scene().Awaken(controller);
    controller_ = game::GameController::instance.get();
    assert(controller_ != nullptr);
    h_.Step();
}

// The global pointer refers to store_, a member, so it has to be dropped here, before the members
// are destroyed, or it would dangle.
LevelWorld::~LevelWorld() {
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
}

game::LevelContent* LevelWorld::Load(int n) {
    controller_->LoadLevel(n);
    h_.Step();
    return level();
}

game::LevelContent* LevelWorld::level() const {
    return controller_->currentLevel.get();
}

engine::Vec2 LevelWorld::ToScreen(engine::Vec2 world) const {
    engine::Vec3 s = camera_->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

// Takes two opposite corners of the viewport at depth 10, which from a camera at z -10 is the
// level's plane, z 0. With size 5 at 1080 x 1920, before CameraScale changes anything, the result
// would be 10 units high and 5.625 wide.
engine::Rect LevelWorld::View() const {
    const engine::Vec3 a = camera_->ViewportToWorldPoint({0, 0, 10});
    const engine::Vec3 b = camera_->ViewportToWorldPoint({1, 1, 10});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

engine::SceneObject* LevelWorld::InLevel(const std::string& path) const {
    game::LevelContent* content = level();
    if (content == nullptr) return nullptr;
    engine::Transform* t = content->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace levelcheck
