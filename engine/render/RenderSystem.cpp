/*
 * Turns the registered cameras, overlays and debug sources into finished frames, on the window or
 * in memory. Both paths end in DrawScreen, which draws the cameras in order and then the overlays;
 * DrawWorld picks and sorts the renderers for one camera. The registered lists hold plain pointers
 * that are not owned, so an entry must be removed before its object dies. The working lists are
 * members reused by each call, so drawing must not re-enter itself or run on two threads.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/ImageIO.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

const std::string kMainCameraTag = "MainCamera";

// Walks depth first, parent before children, which gives the hierarchy order used to break ties.
// An inactive or dying object hides its whole subtree, while a layer or z mismatch skips just that
// object's own renderers and the children are still visited.
void Collect(Transform* t, const Camera& camera, float zMin, float zMax, std::vector<Renderer*>& out) {
    SceneObject* object = t->gameObject();
    if (!object->activeInHierarchy() || object->destroyPending()) return;
    if (camera.cullingMask & (1 << (object->layer() & 31))) {
        float z = t->position().z;
        if (z >= zMin && z <= zMax) {
            for (const auto& component : object->components()) {
                auto* renderer = dynamic_cast<Renderer*>(component.get());
                if (renderer && renderer->enabled()) out.push_back(renderer);
            }
        }
    }
    for (Transform* child : t->children()) Collect(child, camera, zMin, zMax, out);
}

// A stable sort in place: what comes first stays first among equals.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
    for (size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        size_t j = i;
        // The comparison must be strict: one that also accepts equals would carry an item past its
        // peers and lose the registration order.
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetScreen(RenderBackend* backend) {
    screen_ = backend;
    // The canvas exists exactly when the backend does, which is why OnRender tests the backend
    // alone before using the canvas.
    screenCanvas_ = backend ? std::make_unique<Canvas2D>(*backend) : nullptr;
}

void RenderSystem::RequestCapture(std::string path, int width, int height) {
    // A size of 0 is kept as it is and resolved at the end of the frame, against the screen size
    // at that time.
    captures_.push_back({std::move(path), width, height});
}

void RenderSystem::AddCamera(Camera* camera) {
    // A second registration is ignored, as it would draw the camera twice.
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

// A tagged camera beats any untagged one, then the lower depth wins, then the earlier
// registration. With an untagged camera at depth -5 and tagged ones at 3 and 1, the tagged one at
// 1 is chosen. Null when no camera is registered.
Camera* RenderSystem::mainCamera() const {
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* camera : cameras_) {
        bool tagged = camera->CompareTag(kMainCameraTag);
        if (!best || (tagged && !bestTagged) || (tagged == bestTagged && camera->depth < best->depth)) {
            best = camera;
            bestTagged = tagged;
        }
    }
    return best;
}

void RenderSystem::AddOverlay(ScreenOverlay* overlay) {
    if (std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void RenderSystem::RemoveOverlay(ScreenOverlay* overlay) {
    std::erase(overlays_, overlay);
}

void RenderSystem::AddDebugSource(DebugDrawSource* source) {
    if (std::find(debugSources_.begin(), debugSources_.end(), source) == debugSources_.end())
        debugSources_.push_back(source);
}

void RenderSystem::RemoveDebugSource(DebugDrawSource* source) {
    std::erase(debugSources_, source);
}

std::vector<Renderer*> RenderSystem::VisibleRenderers(const Camera& camera) const {
    std::vector<Renderer*> out;
    VisibleRenderersInto(camera, out);
    return out;
}

void RenderSystem::VisibleRenderersInto(const Camera& camera, std::vector<Renderer*>& out) const {
    out.clear();
    float cameraZ = camera.transform()->position().z;
    // The clip planes are offsets from the camera along z: a camera at z -10 with planes 1 and 100
    // accepts z from -9 to 90, both ends included.
    for (Transform* root : scene().Roots())
        Collect(root, camera, cameraZ + camera.nearClipPlane, cameraZ + camera.farClipPlane, out);
    // Stable through the hierarchy index as the last key, and in place (a stable sort's buffer would
    // be an allocation every frame).
    std::vector<SortKey>& keys = sortKeys_;
    keys.clear();
    for (size_t i = 0; i < out.size(); ++i)
        keys.push_back({out[i]->sortingOrder, out[i]->sortingDepth, static_cast<uint32_t>(i), out[i]});
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.index < b.index;
    });
    // The keys carry the pointers themselves, so overwriting the list in place loses nothing.
    for (size_t i = 0; i < keys.size(); ++i) out[i] = keys[i].renderer;
}

void RenderSystem::DrawWorld(const Camera& camera, Canvas2D& canvas) {
    VisibleRenderersInto(camera, visible_);
    for (Renderer* renderer : visible_) {
        // Each renderer gets its own saved state, so a transform or clip it leaves behind cannot
        // reach the next one.
        canvas.Save();
        renderer->Render(canvas);
        canvas.Restore();
    }
    if (!debugDraw || debugSources_.empty()) return;
    DebugDraw draw(canvas);
    for (DebugDrawSource* source : debugSources_) source->DrawDebug(draw);
}

void RenderSystem::DrawScreen(Canvas2D& canvas) {
    std::vector<Camera*>& order = cameraOrder_;
    order.clear();
    for (Camera* camera : cameras_)
        if (!camera->targetTexture()) order.push_back(camera);
    InsertionSort(order, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The first full-screen camera's background is the frame's clear colour.
    bool clearedByFrame =
        !order.empty() && order.front()->clearBackground && order.front()->rect == Rect{0, 0, 1, 1};
    canvas.BeginFrame(clearedByFrame ? order.front()->backgroundColor : Color::Black(), ScreenSize());
    // The front camera is told not to clear when BeginFrame has already painted its background.
    // Later cameras keep their own setting, since they draw over what is there.
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->RenderTo(canvas, order[i]->clearBackground && !(i == 0 && clearedByFrame));
    std::vector<ScreenOverlay*>& overlays = overlayOrder_;
    // Sorting a copy leaves the registered order intact for ties, and an overlay that registers or
    // removes another while drawing does not disturb this loop.
    overlays.assign(overlays_.begin(), overlays_.end());
    InsertionSort(overlays, [](const ScreenOverlay* a, const ScreenOverlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    for (ScreenOverlay* overlay : overlays) {
        canvas.Save();
        overlay->DrawOverlay(canvas);
        canvas.Restore();
    }
    canvas.EndFrame();
    ++framesDrawn_;
}

Canvas2D& RenderSystem::CaptureCanvas(int width, int height) {
    if (!captureBackend_ || captureBackend_->width() != width || captureBackend_->height() != height) {
        // The canvas was built on the old backend, so it goes before the backend is replaced.
        captureCanvas_.reset();
        captureBackend_ = std::make_unique<SoftwareBackend>(width, height);
        captureCanvas_ = std::make_unique<Canvas2D>(*captureBackend_);
    }
    return *captureCanvas_;
}

Image RenderSystem::RenderImage(int width, int height) {
    // One missing dimension replaces both, so 800x0 becomes the full screen size. OnEndOfFrame
    // instead fills in each dimension separately.
    if (width <= 0 || height <= 0) {
        width = Screen::width();
        height = Screen::height();
    }
    Canvas2D& canvas = CaptureCanvas(width, height);
    DrawScreen(canvas);
    Image image = canvas.backend().ReadPixels();
    ReleaseCapture();
    return image;
}

bool RenderSystem::SaveImage(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        width = Screen::width();
        height = Screen::height();
    }
    if (width < FrameCapture::kMinSize || height < FrameCapture::kMinSize)
        return FrameCapture::SavePng(Image(), path, width, height);  // logs the refusal
    // Drawn a band of rows at a time as the writer asks for them, so the whole picture is never held: the
    // frame is drawn once per band, and counts as one frame drawn.
    SoftwareBackend band(width, height, kCaptureBandRows);
    Canvas2D canvas(band);
    const long frames = framesDrawn_;
    bool drawn = false;
    bool saved = ImageIO::SavePng(path, width, height, 3, [&](int y, uint8_t* rgba) {
        // The flag forces a drawing for the first row, when the band may already cover it but
        // holds no picture yet. Since the frame is redrawn for later bands, cameras and overlays
        // must draw the same thing each time or the bands will not match up.
        if (!drawn || y < band.bandFirstRow() || y >= band.bandFirstRow() + band.bandRows()) {
            band.SetBand(y);
            DrawScreen(canvas);
            drawn = true;
        }
        band.ReadRow(y, rgba);
    });
    // DrawScreen counted every band: from 10, four bands would reach 14, and this sets it to 11.
    framesDrawn_ = frames + 1;
    return saved;
}

void RenderSystem::ReleaseCapture() {
    captureCanvas_.reset();
    captureBackend_.reset();
}

void RenderSystem::OnRender() {
    if (!screen_) return;
    // Cameras with a target texture run first, so the screen pass can show what they drew this
    // frame. Headless, the return above skips them too.
    for (Camera* camera : cameras_)
        if (camera->targetTexture()) camera->Render();
    DrawScreen(*screenCanvas_);
}

void RenderSystem::OnEndOfFrame() {
    if (captures_.empty()) return;
    // The queue is taken out before drawing, so a capture requested meanwhile waits for the next
    // end of frame instead of changing the list being walked.
    std::vector<Capture> captures = std::move(captures_);
    captures_.clear();
    for (const Capture& capture : captures) {
        int w = capture.width > 0 ? capture.width : Screen::width();
        int h = capture.height > 0 ? capture.height : Screen::height();
        // SaveImage logs why a capture was refused (too small, unwritable).
        if (SaveImage(capture.path, w, h))
            Log::Info("Screenshot " + capture.path + " (" + std::to_string(w) + "x" + std::to_string(h) +
                      ")");
        else
            ++failedCaptures_;
    }
}

}  // namespace engine
