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
    // Fight framing: the margin around the framed points, how long the
    // camera takes to catch up with the framing (unscaled seconds) and the zoom rate.
    static constexpr float FollowMargin = 2;
    static constexpr float SideMargin = 3;  // across: swinging arms and kicking legs reach further
    // A fighter reaches this far below its follow point (feet) and this far above its health bar's centre.
    static constexpr float LegsBelowFollow = 3;
    static constexpr float BarHeight = 1.2f;
    static constexpr float FollowSmoothTime = 0.2f;
    static constexpr float ZoomRate = 3;
    static constexpr float CatchUpZoomRate = 10;
    // While the camera lags, it zooms out at CatchUpZoomRate to keep fighters this far inside the view.
    static constexpr float InViewMargin = 1.5f;

    engine::Ref<engine::Camera> _camera;
    float _cameraSizeOrigin = 0;  // the size after the screen adaptation, to which the camera returns

    // Where the camera wants to be and how large it wants to be to frame these points.
    struct Framing {
        engine::Vec3 target;
        float size = 0;
    };
    // Frames the points, with FollowMargin around each, inside `clear` (the part of the view, in fractions
    // of it, that the fight screen's controls leave free) of a view `aspect` wide for its height; never
    // tighter than `sizeOrigin`. The size grows continuously with the spread, so the zoom never jumps.
    static Framing FrameFollowPoints(const std::vector<engine::Vec2>& points, float sizeOrigin, float aspect,
                                     engine::Rect clear = {0, 0, 1, 1});
    // The smallest size that keeps every point InViewMargin inside a view centred at `centre`.
    static float SizeKeepingInView(const std::vector<engine::Vec2>& points, engine::Vec2 centre,
                                   float aspect);
    // The camera's part of a screen of this size (viewport units): all of it above the banner.
    static engine::Rect LevelViewport(engine::Vec2 screen);
    // The orthographic size for that part, from the size designed for 9:16.
    static float AdaptedSize(engine::Vec2 screen, float designSize);
    // The part of the camera's view (fractions of it) clear of the fight screen's controls: above the
    // joystick and the boosters, below the top row (way back, weapon shop, coins, level name).
    static engine::Rect FightClearArea(const engine::Camera& camera);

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
    // Fills points_ with every fighter's follow point.
    void CollectFollowPoints();

    std::vector<engine::Vec2> points_;   // kept: the camera step allocates nothing per frame
    engine::Vec3 velocity_{};            // of the smoothed camera move
    const void* framedFight_ = nullptr;  // the fight last framed: a new one is framed at once
};

}  // namespace game
