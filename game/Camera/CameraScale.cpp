/*
 * Fits the camera to the screen once, then chooses its position and zoom every frame. Awake stores
 * the adapted size in _cameraSizeOrigin, which serves both as the puzzle size and as the lower
 * limit of the fight zoom. In a followed fight, the fighters' points are gathered, reduced to one
 * framing, and approached step by step.
 */
#include "game/Camera/CameraScale.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/StickMan.h"
#include "game/UI/Layout/BannerInset.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void CameraScale::Awake() {
    if (!_camera) {
        engine::Log::Error("CameraScale on '" + name() + "': expected its _camera to be set in the scene");
        return;
    }
    const engine::Vec2 screen{static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    _camera->rect = LevelViewport(screen);
    _camera->orthographicSize = AdaptedSize(screen, _camera->orthographicSize);
    // Stored after the adaptation, because the per-frame step writes this value back whenever no
    // fight is followed.
    _cameraSizeOrigin = _camera->orthographicSize;
}

engine::Rect CameraScale::LevelViewport(engine::Vec2 screen) {
    // A 192 pixel banner on a 1920 pixel high screen reserves 0.1, giving a view from 0.1 to the
    // top. The clamp leaves the level at least half of the screen.
    const float reserved = std::clamp(BannerInset::ReservedPixels(screen.x) / screen.y, 0.f, 0.5f);
    return {0, reserved, 1, 1 - reserved};
}

float CameraScale::AdaptedSize(engine::Vec2 screen, float designSize) {
    const engine::Rect view = LevelViewport(screen);
    // On a 1080 by 2400 screen with 0.1 reserved, the view is 1080 by 2160, so r is 0.5 / 0.5625,
    // about 0.89, and a design size of 5 becomes 5.625.
    const float r = (screen.x * view.width) / (screen.y * view.height) / DesignAspect;
    // Narrower than 9:16: show more height so the designed width still fits.
    return r < 1 ? designSize / r : designSize;
}

void CameraScale::LateUpdate() {
    FollowPlayerGameSpecial();
}

// Needs both a current bonus level and a special game that asks for following; if any object on
// the way is missing, the camera keeps its puzzle framing.
bool CameraScale::FightIsFollowed() const {
    GameController* controller = GameController::instance.get();
    if (controller == nullptr || !controller->CurrentLevelBonus) return false;
    UIController* ui = UIController::instance.get();
    return ui && ui->gameSpecial && ui->gameSpecial->followCamera;
}

// Every fighter's follow point; a fight without any leaves the camera where it is.
std::vector<engine::Vec2> CameraScale::FollowPoints() const {
    std::vector<engine::Vec2> points;
    GameController* controller = GameController::instance.get();
    if (!controller || !controller->CurrentLevelBonus) return points;
    for (auto& fighter : controller->CurrentLevelBonus->sticMans) {
        // Empty slots and fighters without a follow point are skipped, so they do not affect the
        // frame.
        if (!fighter || !fighter->CameraFollow) continue;
        engine::Vec3 p = fighter->CameraFollow->position();
        points.push_back({p.x, p.y});
    }
    return points;
}

// Takes the bounding box of the points, widens it by the margin, and derives the centre and size
// from it. The points must not be empty, since the first one seeds the box.
CameraScale::Framing CameraScale::FrameFollowPoints(const std::vector<engine::Vec2>& points,
                                                    float sizeOrigin) {
    assert(!points.empty());
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (engine::Vec2 p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    minX -= FollowMargin;
    maxX += FollowMargin;
    minY -= FollowMargin;
    maxY += FollowMargin;
    const float w = maxX - minX, h = maxY - minY;
    // The size is 0.54 of the height for a tall or square box and 0.9 of the width for a wide one.
    // Points (0, 0) and (10, 2) give a box of 22 by 14, so the size is 19.8 around the centre (5,
    // 1).
    const float wanted = (w <= h ? h * 0.9f : w * 1.5f) * 0.6f;
    // The lower limit keeps fighters standing close together from zooming the camera in past its
    // normal size.
    return {{(minX + maxX) / 2, (minY + maxY) / 2, PuzzleZ}, std::max(wanted, sizeOrigin)};
}

void CameraScale::FollowPlayerGameSpecial() {
    engine::Camera* camera = _camera.get();
    if (camera == nullptr) return;
    if (!FightIsFollowed()) {
        // Size and position are set directly, without easing, so the camera snaps back on the
        // first frame after a fight.
        camera->orthographicSize = _cameraSizeOrigin;
        camera->transform()->SetLocalPosition({0, 0, PuzzleZ});
        return;
    }
    std::vector<engine::Vec2> points = FollowPoints();
    // Also upholds the rule that FrameFollowPoints gets at least one point.
    if (points.empty()) return;
    Framing framing = FrameFollowPoints(points, _cameraSizeOrigin);
    const float unscaled = engine::Time::unscaledDeltaTime();
    // A fresh velocity every frame: in effect a straight move of at most FollowSpeed per unscaled second.
    engine::Vec3 velocity{};
    engine::Transform* t = camera->transform();
    // The smoothing time scales with the frame, so the limit of 300 times 0.05 gives the 15 units
    // per second of FollowSpeed, or 0.25 units in a frame of 1/60 s.
    t->SetLocalPosition(engine::Mathf::SmoothDamp(t->localPosition(), framing.target, velocity,
                                                  0.05f * unscaled, 300, engine::Time::deltaTime()));
    // Closes a share of the remaining gap each frame, 0.05 of it at 1/60 s. The clamp makes a
    // frame longer than a third of a second land on the target size instead of overshooting it.
    camera->orthographicSize +=
        (framing.size - camera->orthographicSize) * std::clamp(ZoomRate * unscaled, 0.f, 1.f);
}

ENGINE_REGISTER_COMPONENT(CameraScale)

}  // namespace game
