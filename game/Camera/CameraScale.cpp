/*
 * Awake fixes the viewport and a resting orthographic size once; after that LateUpdate runs one
 * camera step per frame. In a followed fight the step turns the fighters into points, measures
 * which part of the view the controls leave free, computes a target position and size from both,
 * and eases the camera towards them. Outside such a fight it puts the resting size and position
 * back every frame. The resting size also serves as the lower limit of the fight zoom, so Awake
 * has to run before the first step.
 */
#include "game/Camera/CameraScale.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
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
    // The order matters: the size is adapted from the designed one, and only the result is kept as
    // the resting size. Running this again would adapt an already adapted size.
    _camera->rect = LevelViewport(screen);
    _camera->orthographicSize = AdaptedSize(screen, _camera->orthographicSize);
    _cameraSizeOrigin = _camera->orthographicSize;
}

engine::Rect CameraScale::LevelViewport(engine::Vec2 screen) {
    // The banner's share of the height, at most half. On a 1080x2400 screen with 240 pixels
    // reserved it is 0.1, so the view starts at 0.1 and is 0.9 high.
    const float reserved = std::clamp(BannerInset::ReservedPixels(screen.x) / screen.y, 0.f, 0.5f);
    return {0, reserved, 1, 1 - reserved};
}

float CameraScale::AdaptedSize(engine::Vec2 screen, float designSize) {
    const engine::Rect view = LevelViewport(screen);
    // r compares the view's aspect with 9:16. That same screen leaves 1080x2160, aspect 0.5, so r
    // is about 0.89 and a designed size of 5 becomes 5.625.
    const float r = (screen.x * view.width) / (screen.y * view.height) / DesignAspect;
    // Narrower than 9:16: show more height so the designed width still fits.
    return r < 1 ? designSize / r : designSize;
}

void CameraScale::LateUpdate() {
    FollowPlayerGameSpecial();
}

// Any missing link, such as no controller, no bonus level or no fight screen, counts as not
// followed.
bool CameraScale::FightIsFollowed() const {
    GameController* controller = GameController::instance.get();
    if (controller == nullptr || !controller->CurrentLevelBonus) return false;
    UIController* ui = UIController::instance.get();
    return ui && ui->gameSpecial && ui->gameSpecial->followCamera;
}

void CameraScale::CollectFollowPoints() {
    points_.clear();
    GameController* controller = GameController::instance.get();
    if (!controller || !controller->CurrentLevelBonus) return;
    for (auto& fighter : controller->CurrentLevelBonus->sticMans) {
        if (!fighter || !fighter->CameraFollow) continue;
        // Two points a fighter: below its follow point for the legs, and under its health bar's top; the
        // margin around them then holds the whole fighter with its bar.
        engine::Vec3 p = fighter->CameraFollow->position();
        // FrameFollowPoints adds FollowMargin back, so the framed box ends exactly LegsBelowFollow
        // under the follow point: 1 below here, 3 below after the margin.
        points_.push_back({p.x, p.y - LegsBelowFollow + FollowMargin});
        points_.push_back({p.x, p.y + fighter->healthBarOffset.y + BarHeight - FollowMargin});
    }
}

CameraScale::Framing CameraScale::FrameFollowPoints(const std::vector<engine::Vec2>& points, float sizeOrigin,
                                                    float aspect, engine::Rect clear) {
    assert(!points.empty());
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (engine::Vec2 p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The view is 2 * size high and 2 * size * aspect wide, and only the clear fraction of it
    // counts. Points 3.2 apart in height and 0 across give h = 7.2 and w = 6; with all of a 9:16
    // view clear that asks for 3.6 and 5.33, so the width decides. The lower limits on the
    // divisors prevent division by zero.
    const float w = maxX - minX + 2 * SideMargin, h = maxY - minY + 2 * FollowMargin;
    const float across = std::max(clear.width, 0.05f) * 2 * std::max(aspect, 0.01f);
    const float up = std::max(clear.height, 0.05f) * 2;
    const float size = std::max({sizeOrigin, w / across, h / up});
    // The centre of the box goes to the centre of the clear area.
    const engine::Vec2 c = clear.Center();
    // A clear centre at 0.6 of the height with size 10 puts the camera 2 units below the box's
    // centre, which lifts the fighters into the clear part.
    const float x = (minX + maxX) / 2 - (2 * c.x - 1) * size * aspect;
    const float y = (minY + maxY) / 2 - (2 * c.y - 1) * size;
    return {{x, y, PuzzleZ}, size};
}

// Measures against the whole view, not the clear area. A point 6 to the side at aspect 0.5 needs
// (6 + 1.5) / 0.5 = 15. No points give 0.
float CameraScale::SizeKeepingInView(const std::vector<engine::Vec2>& points, engine::Vec2 centre,
                                     float aspect) {
    float size = 0;
    for (engine::Vec2 p : points)
        size = std::max({size, (std::fabs(p.x - centre.x) + InViewMargin) / std::max(aspect, 0.01f),
                         std::fabs(p.y - centre.y) + InViewMargin});
    return size;
}

engine::Rect CameraScale::FightClearArea(const engine::Camera& camera) {
    const engine::Rect view = camera.pixelRect();
    UIController* ui = UIController::instance.get();
    GameSpecial* hud = ui ? ui->gameSpecial.get() : nullptr;
    if (!hud || view.height <= 0) return {0, 0, 1, 1};
    float bottom = view.yMin(), top = view.yMax();
    // Controls that are absent or hidden do not narrow the clear area.
    auto edge = [](engine::SceneObject* o, auto&& use) {
        if (!o || !o->activeInHierarchy()) return;
        if (auto* rect = o->GetComponent<engine::RectTransform>()) use(rect->ScreenRect());
    };
    auto find = [hud](const char* name) {
        engine::Transform* t = hud->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    for (const char* below : {"Joystick", "BtnHeal", "BtnWeapon", "BtnDamage"})
        edge(find(below), [&](engine::Rect r) { bottom = std::max(bottom, r.yMax()); });
    for (const char* above : {"BtnBack", "BtnWeaponShop", "LevelName", "LevelBoss", "BestKill"})
        edge(find(above), [&](engine::Rect r) { top = std::min(top, r.yMin()); });
    edge(ui->coinsGroup.get(), [&](engine::Rect r) { top = std::min(top, r.yMin()); });
    // Controls laid out so that nothing is left clear: frame on the whole view rather than on nothing.
    if (top - bottom < 0.15f * view.height) return {0, 0, 1, 1};
    const float side = 0.04f;
    // Pixels become fractions of the view: for a view from 200 to 2000, controls ending at 560 and
    // starting at 1820 give a bottom of 0.2 and a height of 0.7.
    return {side, (bottom - view.yMin()) / view.height, 1 - 2 * side, (top - bottom) / view.height};
}

void CameraScale::FollowPlayerGameSpecial() {
    engine::Camera* camera = _camera.get();
    if (camera == nullptr) return;
    if (!FightIsFollowed()) {
        camera->orthographicSize = _cameraSizeOrigin;
        camera->transform()->SetLocalPosition({0, 0, PuzzleZ});
        velocity_ = {};
        // Forgetting the fight makes the next one snap into place, even if it is the same object.
        framedFight_ = nullptr;
        return;
    }
    // A fight without any follow point leaves the camera where it is.
    CollectFollowPoints();
    // FrameFollowPoints requires at least one point.
    if (points_.empty()) return;
    const float aspect = camera->aspect();
    const Framing framing = FrameFollowPoints(points_, _cameraSizeOrigin, aspect, FightClearArea(*camera));
    engine::Transform* t = camera->transform();
    // Used only to compare identity, never dereferenced. The controller exists here because
    // FightIsFollowed has checked it.
    const void* fight = GameController::instance->CurrentLevelBonus.get();
    const float unscaled = engine::Time::unscaledDeltaTime();
    if (fight != framedFight_) {
        // A new fight is framed at once, not swept to from the last one.
        framedFight_ = fight;
        velocity_ = {};
        t->SetLocalPosition(framing.target);
        camera->orthographicSize = framing.size;
        return;
    }
    if (unscaled <= 0) return;
    // Smoothly after the framing on unscaled time (slow motion does not slow the camera), the zoom too.
    t->SetLocalPosition(engine::Mathf::SmoothDamp(t->localPosition(), framing.target, velocity_,
                                                  FollowSmoothTime, std::numeric_limits<float>::infinity(),
                                                  unscaled));
    // While it catches up, the camera zooms out faster to keep every fighter in view, eased all the same.
    const engine::Vec3 at = t->localPosition();
    const float inView = SizeKeepingInView(points_, {at.x, at.y}, aspect);
    const float size = camera->orthographicSize;
    const float wanted = std::max(framing.size, inView);
    // The faster rate applies only while a fighter is outside the current view and the framing
    // size alone would not hold it. Over 0.02 s, going from 5 towards 7 reaches 5.4 at the fast
    // rate and 5.12 at the normal one. The clamp below stops a long frame from overshooting.
    const float rate = inView > framing.size && inView > size ? CatchUpZoomRate : ZoomRate;
    camera->orthographicSize = size + (wanted - size) * std::clamp(rate * unscaled, 0.f, 1.f);
}

ENGINE_REGISTER_COMPONENT(CameraScale)

}  // namespace game
