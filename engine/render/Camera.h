#pragma once
// Orthographic camera looking down +z: orthographicSize is half the visible height, the visible width
// follows the aspect of its pixels. Screen points are pixels with the origin at the bottom-left; viewport
// points are 0..1 across the camera's rect. The z of a screen or viewport point is the distance from the
// camera along its view.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Canvas2D.h"

namespace engine {

class RenderTexture;

struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool clearBackground = true;
    float depth = 0;        // cameras draw in increasing depth
    int cullingMask = -1;   // layers drawn, one bit per layer
    Rect rect{0, 0, 1, 1};  // part of the screen, in viewport units
    float nearClipPlane = 0.3f, farClipPlane = 1000;

    // The enabled camera tagged "MainCamera" (the lowest depth of them), else the enabled camera of lowest
    // depth; null without one.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;  // in the pixels of the screen, or of the target texture
    float aspect() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // For an orthographic camera every ray runs along +z, from the near plane.
    Ray ScreenPointToRay(Vec3 screen) const;

    // Draws into this texture instead of the screen (null: the screen). The texture must outlive its use.
    RenderTexture* targetTexture() const { return targetTexture_; }
    void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }
    // Draws what the camera sees into its target texture now.
    void Render();
    // Draws what the camera sees onto a canvas whose frame has begun; the camera's rect is taken from
    // the canvas's screen.
    void RenderTo(Canvas2D& canvas, bool clear);

    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("orthographicSize", &Camera::orthographicSize);
        f.Field("backgroundColor", &Camera::backgroundColor);
        f.Field("clearBackground", &Camera::clearBackground);
        f.Field("depth", &Camera::depth);
        f.Field("cullingMask", &Camera::cullingMask);
        f.Field("rect", &Camera::rect);
        f.Field("nearClipPlane", &Camera::nearClipPlane);
        f.Field("farClipPlane", &Camera::farClipPlane);
    }

  private:
    Vec2 TargetSize() const;
    Rect PixelRectIn(Vec2 targetSize) const;
    // World units to the pixels of a target of the given size.
    Affine2 WorldToPixels(Vec2 targetSize) const;

    RenderTexture* targetTexture_ = nullptr;
};

}  // namespace engine
