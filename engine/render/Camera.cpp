/*
 * Maps points between world units, target pixels and viewport fractions for an orthographic
 * camera, and draws the world through the same mapping. Each conversion starts from the size of
 * the target texture, or of the screen without one, and cuts it down by rect. WorldToPixels builds
 * the single matrix used for drawing and for converting points, so both agree on where things are.
 * The scene's RenderSystem holds the camera between OnEnable and OnDisable and does the actual
 * drawing when RenderTo asks it.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera)

Camera* Camera::main() {
    if (!Scene::HasCurrent()) return nullptr;
    RenderSystem* system = Scene::Current().FindSystem<RenderSystem>();
    return system ? system->mainCamera() : nullptr;
}

Vec2 Camera::TargetSize() const {
    if (targetTexture_)
        return {static_cast<float>(targetTexture_->width()), static_cast<float>(targetTexture_->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::PixelRectIn(Vec2 size) const {
    return {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

Rect Camera::pixelRect() const {
    return PixelRectIn(TargetSize());
}
int Camera::pixelWidth() const {
    // Rounds instead of truncating, so a width that float arithmetic leaves at 599.9999 still
    // counts as 600.
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // A rect without height gives 1 instead of dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.f;
}

// Reads right to left: move the camera to the origin, undo its rotation, scale by k, then move to
// the centre of the rect. With size 5 and a full 800x600 target, k is 600 / 10 = 60, so a point
// one unit right of an unrotated camera lands at (460, 300).
Affine2 Camera::WorldToPixels(Vec2 targetSize) const {
    Rect r = PixelRectIn(targetSize);
    // Uniform: height / (2 size) pixels per unit, which is also width / (2 size aspect).
    float k = orthographicSize != 0 ? r.height / (2 * orthographicSize) : 1.f;
    Vec3 c = transform()->position();
    Affine2 toCamera = Affine2::Compose({}, -transform()->rotation(), false, {1, 1}) *
                       Affine2::Compose({-c.x, -c.y}, 0, false, {1, 1});
    return Affine2::Compose(r.Center(), 0, false, {k, k}) * toCamera;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 p = WorldToPixels(TargetSize()).Inverse().Apply({screen.x, screen.y});
    // Adds back the camera's z that WorldToScreenPoint subtracts, so the two round-trip.
    return {p.x, p.y, transform()->position().z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 p = WorldToPixels(TargetSize()).Apply({world.x, world.y});
    return {p.x, p.y, world.z - transform()->position().z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Rect r = pixelRect();
    // An axis of zero length maps to 0, which avoids a division by zero.
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0, r.height != 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    // The near plane replaces the caller's z, which has no effect on the ray.
    Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return {origin, {0, 0, 1}};
}

void Camera::Render() {
    if (!targetTexture_) return;
    Canvas2D& canvas = targetTexture_->canvas();
    // The texture is cleared here, over its whole area even when rect is partial, so RenderTo is
    // told not to fill the background again.
    canvas.BeginFrame(clearBackground ? backgroundColor : Color::Black());
    RenderTo(canvas, false);
    canvas.EndFrame();
}

void Camera::RenderTo(Canvas2D& canvas, bool clear) {
    Rect area = PixelRectIn(canvas.screenSize());
    bool partial = rect != Rect{0, 0, 1, 1};
    if (partial) canvas.SetClip(area);
    canvas.Save();
    // Must come before SetTransform, because area is in screen pixels and not in world units.
    if (clear) canvas.FillBox(area.Center(), area.Size(), backgroundColor);
    canvas.SetTransform(WorldToPixels(canvas.screenSize()));
    RenderSystem* system = gameObject()->scene().FindSystem<RenderSystem>();
    if (system) system->DrawWorld(*this, canvas);
    canvas.Restore();
    // Save and Restore cover only the transform, so the clip has to be reset separately. It goes
    // back to the whole screen, not to a clip the caller had set.
    if (partial) canvas.SetClip(std::nullopt);
}

void Camera::OnEnable() {
    scene().System<RenderSystem>().AddCamera(this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = scene().FindSystem<RenderSystem>()) system->RemoveCamera(this);
}

}  // namespace engine
