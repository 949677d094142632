/*
 * Sets up a level's sound, head animation and screen-edge walls, then plays out its win. Win runs
 * once and works on timers: the head changes at once, the win objects are swapped after 0.5 s, and
 * the controller's DoWin follows at 2.5 s, leaving time for the scene to be seen.
 */
#include "game/Level/LevelContent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void LevelContent::OnEnable() {
    MuteAudioSources();
}

void LevelContent::MuteAudioSources() {
    // Without the manager (a level loaded on its own) the stored switch is what it would have read.
    bool soundOn =
        SoundManager::instance ? SoundManager::instance->soundEnable : SectionSettings::SoundEnable();
    // Passing true includes inactive children, so a source switched on later already has the right
    // mute state.
    for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
        source->SetMute(!soundOn);
}

void LevelContent::Start() {
    if (amin) amin->SetAnimation(0, aminheadOld, true);
    SetWallPos();
}

void LevelContent::HideHint() {
    if (ObHint) ObHint->SetActive(false);
}

bool LevelContent::CreateWalls() {
    engine::SceneObject* walls = engine::Templates::Instantiate(WallPath, transform());
    if (walls == nullptr) return false;
    engine::Transform* t = walls->transform();
    // Checked before any wall is assigned, so a template with too few children leaves all four
    // references as they were.
    if (t->childCount() < 4) {
        engine::Log::Error(std::string(WallPath) +
                           ": expected four walls (left, right, up, down) as its first "
                           "children, found " +
                           std::to_string(t->childCount()));
        return false;
    }
    // The walls are told apart by child order alone, so reordering the template's children would
    // swap them.
    leftWall = t->GetChild(0)->gameObject();
    rightWall = t->GetChild(1)->gameObject();
    upWall = t->GetChild(2)->gameObject();
    downWall = t->GetChild(3)->gameObject();
    return true;
}

void LevelContent::SetWallPos() {
    // Walls are created only when both side walls are unset. If just one is assigned, the existing
    // set is used and place skips the missing ones.
    if (!leftWall && !rightWall && !CreateWalls()) return;
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Error("Level " + name() + ": no main camera to place the walls on the screen edges");
        return;
    }
    auto place = [camera](const engine::Ref<engine::SceneObject>& wall, engine::Vec3 viewport) {
        if (wall) wall->transform()->SetPosition(camera->ViewportToWorldPoint(viewport));
    };
    // Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the top right, so each
    // wall lands on the middle of its edge whatever the screen's aspect.
    place(rightWall, {1, 0.5f, 0});
    place(leftWall, {0, 0.5f, 0});
    place(upWall, {0.5f, 1, 0});
    place(downWall, {0.5f, 0, 0});
}

void LevelContent::Win() {
    // Repeated calls would queue the timers and report the completed level again.
    if (isWin_) return;
    isWin_ = true;
    engine::Log::Info("Win!");
    if (amin) amin->SetAnimation(0, aminheadNew, true);
    ShowHideWin();
    TaskUtil::Delay(
        this,
        [this] {
            StartSequence(ShowOnOff(true));
            if (dragging) dragging->SetActive(false);
        },
        2.5f);
    if (GameController::instance)
        if (Bridge* bridge = Bridge::Instance())
            bridge->AdvancedTrackingLevelCompleted(GameController::instance->currentLevelID);
}

void LevelContent::ShowHideWin() {
    TaskUtil::Delay(
        this,
        [this] {
            for (auto& shown : winShows)
                if (shown) shown->SetActive(true);
            for (auto& hidden : winhides)
                if (hidden) hidden->SetActive(false);
        },
        0.5f);
}

// DoWin runs before the first wait, so the pause of one frame does not delay it; with false
// nothing is shown.
engine::Sequence LevelContent::ShowOnOff(bool isShow) {
    if (isShow && GameController::instance) GameController::instance->DoWin();
    co_await engine::NextFrame{};
}

ENGINE_REGISTER_COMPONENT(LevelContent)

}  // namespace game
