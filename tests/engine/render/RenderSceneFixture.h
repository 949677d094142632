#pragma once
// A headless scene with a camera showing 10 x 10 world units on a small screen, and helpers to place
// vector sprites and read back what the screen shows.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace engine::test {

inline SpritePtr ShapeSprite(SpriteShape shape, Vec2 size, Color fill, Color outline = Color::Clear(),
                             float outlineWidth = 0) {
    auto sprite = std::make_shared<Sprite>();
    sprite->shape = shape;
    sprite->size = size;
    sprite->fill = fill;
    sprite->outline = outline;
    sprite->outlineWidth = outlineWidth;
    return sprite;
}

class RenderSceneTest : public ::testing::Test {
  protected:
    static constexpr Color kBackground{0.1f, 0.1f, 0.2f, 1};

    void SetUp() override {
        Screen::SetSize(200, 200);
        SceneObject* object = harness.Create("Main Camera");
        object->transform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5;  // 20 pixels per unit
        camera->backgroundColor = kBackground;
    }
    void TearDown() override { Screen::SetSize(1080, 1920); }

    SpriteRenderer* AddSprite(const std::string& name, SpritePtr sprite, Vec2 position, int order = 0,
                              Transform* parent = nullptr) {
        SceneObject* object = harness.Create(name, parent);
        object->transform()->SetPosition({position.x, position.y, 0});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->sortingOrder = order;
        return renderer;
    }

    RenderSystem& render() { return harness.scene().System<RenderSystem>(); }
    Image Frame() { return render().RenderImage(); }
    // Screen pixel (origin bottom-left) of a world point.
    static Rgba8 At(const Image& frame, Vec2 world) {
        int x = static_cast<int>(100 + world.x * 20), y = static_cast<int>(100 + world.y * 20);
        return frame.At(x, frame.height() - 1 - y);
    }

    Harness harness;
    Camera* camera = nullptr;
};

}  // namespace engine::test
