/*
 * Refits the text to the main camera's zoom in every late update, and schedules the whole object's
 * removal when a number is put in.
 */
#include "game/GameSpecial/ShowHitDame.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace game {

void ShowHitDame::Start() {
    if (txtShow) txtShow->color = mautext;
    LateUpdate();
}

float ShowHitDame::ScreenSteadySize() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return 0;
    const float viewPixels = camera->pixelRect().height;
    if (viewPixels <= 0) return 0;
    // orthographicSize is half the view's height, hence the doubling: 5 over a 1920 px view gives
    // 10 / 1920 world units per pixel, so on a 1920 px screen the 64 px em becomes about 0.33.
    const float worldPerPixel = 2 * camera->orthographicSize / viewPixels;
    return EmShareOfScreen * static_cast<float>(engine::Screen::height()) * worldPerPixel;
}

void ShowHitDame::LateUpdate() {
    if (!txtShow) return;
    // Zero means no usable camera; the last size then stays.
    if (const float size = ScreenSteadySize(); size > 0) txtShow->size = size;
}

void ShowHitDame::ShowText() {
    Show(Showtext);
}

void ShowHitDame::ShowShow(int n) {
    Show(Showtext + std::to_string(n));
}

void ShowHitDame::Show(std::string text) {
    if (txtShow) txtShow->text = std::move(text);
    scene().Destroy(gameObject(), 1);
}

ENGINE_REGISTER_COMPONENT(ShowHitDame)

}  // namespace game
