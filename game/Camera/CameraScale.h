#pragma once
// The main camera's framing: once, at creation, the camera takes the screen above the folded bottom
// banner (the playfield is never under it) and its orthographic size grows where that part is narrower
// than 9:16, so the designed width stays visible; during puzzle levels the camera stands still at the
// origin; during fights it frames every fighter, zooming out as they spread apart.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace game {

class CameraScale : public engine::Component {
  public:
    static constexpr float DesignAspect = 0.5625f;  // 9:16
    static constexpr float PuzzleZ = -10;
    // Fight framing: margin around the fighters, the camera's top speed per unscaled second and the
    // zoom rate.
    static constexpr float FollowMargin = 6;
    static constexpr float FollowSpeed = 15;
    static constexpr float ZoomRate = 3;

    engine::Ref<engine::Camera> _camera;
    float _cameraSizeOrigin = 0;  // the size after the screen adaptation, to which the camera returns

    // Where the camera wants to be and how large it wants to be to frame these points.
    struct Framing {
        engine::Vec3 target;
        float size = 0;
    };
    static Framing FrameFollowPoints(const std::vector<engine::Vec2>& points, float sizeOrigin);
    // The camera's part of a screen of this size (viewport units): all of it above the banner.
    static engine::Rect LevelViewport(engine::Vec2 screen);
    // The orthographic size for that part, from the size designed for 9:16.
    static float AdaptedSize(engine::Vec2 screen, float designSize);

    // The per-frame camera step.
    void FollowPlayerGameSpecial();

    void Awake() override;
    void LateUpdate() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("_camera", &CameraScale::_camera);
    }

  private:
    bool FightIsFollowed() const;
    std::vector<engine::Vec2> FollowPoints() const;
};

}  // namespace game
