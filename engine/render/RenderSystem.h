#pragma once
// The render pass of the frame loop. With a window it draws every frame onto the window's backend: the
// cameras in depth order, each drawing the scene's renderers (sorting order, then hierarchy order) and
// the physics debug view, then the screen overlays. Headless nothing is drawn except the frames that are
// captured: drawing a portrait frame in software costs about 10 ms, and the simulation must not wait for
// it. Captures are drawn at the end of the frame, so they show everything that frame produced.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Camera;
class Renderer;

class RenderSystem final : public SceneSystem {
  public:
    using SceneSystem::SceneSystem;
    ~RenderSystem() override;

    // The window's backend, drawn and presented every frame (null: headless). It must outlive its use
    // here: unset it before destroying it.
    void SetScreen(RenderBackend* backend);
    RenderBackend* screen() const { return screen_; }

    // Writes the screen as an RGB PNG at the end of this frame; width/height 0: the screen's size.
    void RequestCapture(std::string path, int width = 0, int height = 0);
    // Draws the screen as it is now into an image of that size (0: the screen's size), letterboxed when
    // the shape differs.
    Image RenderImage(int width = 0, int height = 0);
    // The same drawing written straight to an RGB PNG, encoded from the drawing surface row by row with
    // no copy of the picture (sizes under FrameCapture::kMinSize are refused with a log line).
    bool SaveImage(const std::string& path, int width = 0, int height = 0);

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    Camera* mainCamera() const;

    void AddOverlay(ScreenOverlay* overlay);
    void RemoveOverlay(ScreenOverlay* overlay);
    void AddDebugSource(DebugDrawSource* source);
    void RemoveDebugSource(DebugDrawSource* source);
    bool debugDraw = false;

    // What a camera draws in world units: called by the camera with the canvas set up.
    void DrawWorld(const Camera& camera, Canvas2D& canvas);
    // The renderers a camera sees, in drawing order.
    std::vector<Renderer*> VisibleRenderers(const Camera& camera) const;
    // The same into `out` (cleared first): a kept buffer allocates only to grow.
    void VisibleRenderersInto(const Camera& camera, std::vector<Renderer*>& out) const;

    long framesDrawn() const { return framesDrawn_; }
    // Requested captures that could not be written (each logged as an error).
    int failedCaptures() const { return failedCaptures_; }

    void OnRender() override;
    void OnEndOfFrame() override;

  private:
    struct Capture {
        std::string path;
        int width, height;
    };
    void DrawScreen(Canvas2D& canvas);
    Canvas2D& CaptureCanvas(int width, int height);
    // The capture surface is as big as the screen: it is dropped after each use rather than kept.
    void ReleaseCapture();

    RenderBackend* screen_ = nullptr;
    std::unique_ptr<Canvas2D> screenCanvas_;
    static constexpr int kCaptureBandRows = 480;
    std::unique_ptr<SoftwareBackend> captureBackend_;
    std::unique_ptr<Canvas2D> captureCanvas_;
    std::vector<Capture> captures_;
    std::vector<Camera*> cameras_;
    std::vector<ScreenOverlay*> overlays_;
    std::vector<DebugDrawSource*> debugSources_;
    // A frame's working lists, kept so that drawing allocates nothing once they have grown.
    std::vector<Renderer*> visible_;
    struct SortKey {
        int order;
        float depth;
        uint32_t index;
        Renderer* renderer;
    };
    mutable std::vector<SortKey> sortKeys_;
    std::vector<Camera*> cameraOrder_;
    std::vector<ScreenOverlay*> overlayOrder_;
    long framesDrawn_ = 0;
    int failedCaptures_ = 0;
};

}  // namespace engine
